/*
 * Turns TQ device packets into settings, status and hardware texts for generations 3 and 4, and
 * builds the packets a write sends. Every encoder starts from a copy of the device packet,
 * overwrites only its own fields, then frames it, so bytes it does not set go back as the device
 * reported them. Configuration packets clear the marker at kTqMarkerOffset and advanced-group
 * packets set it. The generation-4 configuration packet sets it again when it carries an angle
 * table. The angle helpers convert between typed degrees, hundredths and the stored word.
 */
#include "TqSettingsCodec.h"

#include "dialogs/AdvancedCodec.h"

#include <ByteOrder.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cw::dialogs {
namespace {

constexpr size_t kMotorStateOffset = 40;  // 2 bytes: 0 run, 1 stop
constexpr size_t kIntervalOffset = 42;    // 2 bytes
constexpr size_t kGpsOffset = 58;
constexpr uint8_t kStandbyByte = 0xAA;
constexpr uint8_t kRunningByte = 0xBB;

// Generation 3.
constexpr size_t kV3StandbyOffset = 44;   // 2 bytes, the item index
constexpr size_t kV3PpsAngleOffset = 48;
constexpr size_t kV3PpsDeviationOffset = 50;  // signed
constexpr size_t kV3ZeroPositionOffset = 184;
constexpr size_t kV3EchoOffset = 185;
constexpr size_t kV3SerialOffset = 1164;
constexpr size_t kV3BoardVersionsOffset = 1184;

// Generation 4.
constexpr size_t kV4SourceOffset = 44;    // 2 bytes, the item index
constexpr size_t kV4PpsAngleOffset = 46;
constexpr size_t kV4PpsDeviationOffset = 48;
constexpr size_t kV4DefoggingOffset = 110;
constexpr size_t kV4TrailingFilterOffset = 111;
constexpr size_t kV4EchoOffset = 170;
constexpr size_t kV4ZeroPositionOffset = 173;
constexpr size_t kV4SerialOffset = 1166;
constexpr size_t kV4BoardVersionsOffset = 1186;
constexpr size_t kV4VerticalAnglesOffset = 680;    // 16 words
constexpr size_t kV4HorizontalAnglesOffset = 712;  // 16 words
constexpr uint8_t kV4CalibrationEcho = 3;          // the third echo item

constexpr int kChannels = 16;
constexpr int kMaxAngleHundredths = 32767;
constexpr float kAngleTolerance = 1.5f;

// An item index read from the device: out of the list it selects nothing.
int itemIndex(uint32_t value, int items)
{
    // Compared unsigned, so a huge word is refused like any value past the list: itemIndex(1, 2)
    // is 1, itemIndex(2, 2) is -1.
    return value < static_cast<uint32_t>(items) ? static_cast<int>(value) : -1;
}

// Writes the motor word only for a chosen item. An empty optional or -1 leaves the copied device
// bytes; index 1 writes 1 (stop) and any other non-negative index writes 0 (run).
void putMotor(uint8_t* packet, const std::optional<int>& index)
{
    if (index && *index >= 0)
        cw::putBe16(packet + kMotorStateOffset, *index == 1 ? 1 : 0);
}

// The rpm word goes through bandedRpm with kNominalSpeedBands and is then divided by 60 to give
// the speed item's Hz; a banded 600 gives item 10. encodeCommon multiplies by 60 again.
int itemHzOf(const uint8_t* d)
{
    return bandedRpm(static_cast<int>(word(d, kRpmOffset)), kNominalSpeedBands, std::size(kNominalSpeedBands)) / 60;
}

// Shared decode for both generations; only the PPS angle's place differs, so the caller passes it.
TqCommonSettings decodeCommon(const uint8_t* d, size_t ppsAngleOffset)
{
    TqCommonSettings s;
    // Assigning through the base reference fills the LanSettings part and leaves the TQ fields at
    // their defaults.
    static_cast<LanSettings&>(s) = decodeLanSettings(d);
    s.itemHz = itemHzOf(d);
    const uint32_t motor = word(d, kMotorStateOffset);
    // A motor word above 1 leaves motorIndex empty, which keeps the window's selection;
    // decodeTqV3Settings turns 2 into -1 afterwards.
    if (motor <= 1)
        s.motorIndex = static_cast<int>(motor);
    s.interval = static_cast<uint16_t>(word(d, kIntervalOffset));
    s.ppsAngleRaw = static_cast<uint16_t>(word(d, ppsAngleOffset));
    return s;
}

enum class Interval { Written, Kept };

// Writes the shared fields into a packet already copied from the device. Generation 3 passes
// Written; generation 4 passes Kept, so its interval bytes stay as read. The rpm word is itemHz *
// 60: item 20 writes 1200.
void encodeCommon(Packet& p, const TqCommonSettings& s, size_t ppsAngleOffset, Interval interval)
{
    cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(s.itemHz * 60));
    encodeLanSettings(s, p.data());
    putMotor(p.data(), s.motorIndex);
    if (interval == Interval::Written)
        cw::putBe16(p.data() + kIntervalOffset, s.interval);
    cw::putBe16(p.data() + ppsAngleOffset, s.ppsAngleRaw);
}

// Requires device to hold at least kPacketSize bytes; the whole packet is copied so that unset
// fields are resent unchanged.
Packet copyOf(const uint8_t* device)
{
    Packet p{};
    std::copy(device, device + kPacketSize, p.begin());
    return p;
}

void putMarker(Packet& p)
{
    std::copy(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), p.begin() + kTqMarkerOffset);
}

// Zeroes the marker span, so a configuration packet never carries a marker that was in the device
// packet.
void clearMarker(Packet& p)
{
    std::fill(p.begin() + kTqMarkerOffset, p.begin() + kTqMarkerOffset + kAdvancedParamMarker.size(), 0);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// "LidarType: PD_TQ16 : 2023.1.12 v2.2.5": the board of the type byte, the program's date
// (year offset from 2020 and month in one byte, day in the next) and version.
QString programText(const char* format, uint8_t typeAndMajor, uint8_t yearAndMonth, uint8_t day, uint8_t minorAndPatch)
{
    // Each nibble fills its own argument in decimal, so a month or version nibble of 10-15 prints
    // as two digits.
    return QString::fromLatin1(format)
        .arg(tqBoardTypeName(typeAndMajor >> 4))
        .arg(2020 + (yearAndMonth >> 4))
        .arg(yearAndMonth & 0x0F)
        .arg(day)
        .arg(typeAndMajor & 0x0F)
        .arg(minorAndPatch >> 4)
        .arg(minorAndPatch & 0x0F);
}

}  // namespace

// ---- generation 3 ---------------------------------------------------------------------

TqV3Status decodeTqV3Status(const uint8_t* d)
{
    TqV3Status s;
    s.motorRpm = QString::number(word(d, kRpmOffset));
    s.mac = macText(d, QStringLiteral("-"));
    // The signed word is in hundredths: 0xFF38 reads -200 and shows -2.
    s.ppsDeviation = shortNumber(static_cast<int16_t>(word(d, kV3PpsDeviationOffset)) / 100.0);
    s.gps = gpsPosition(d + kGpsOffset);
    // FPGA program 3.0.x boards measure plate 2 against 3.3 V, the others against 2.5 V.
    const double reference = d[1196] == 3 && d[1197] < 16 ? 330.0 : 250.0;
    // The 12-bit count scales to 0..reference and 50 is then taken off: with 250, a count of 2048
    // gives 125 - 50 = 75.00.
    s.plate2Temperature = twoDecimals(word(d, 80) / 4096.0 * reference - 50.0);
    s.lvds = d[83] & 0x01;
    // FPGA program 3 up to 3.0.13 reports GPS and PPS in one bit of byte 1080.
    const bool earlyFpga = d[1202] == 3 && (d[1203] >> 4) == 0 && (d[1203] & 0x0F) < 14;
    // For example, byte 1202 = 3 with byte 1203 = 0x0D (3.0.13) counts as early; 0x0E (3.0.14)
    // does not.
    if (earlyFpga) {
        s.gpsStatus = s.ppsStatus = d[1080] & 0x01;
    } else {
        // Later FPGAs use one byte each: a zero byte selects item 1 (not connected) and any other
        // value item 0.
        s.gpsStatus = d[84] == 0 ? 1 : 0;
        s.ppsStatus = d[85] == 0 ? 1 : 0;
    }
    s.highTemperaturePause = QString::number(d[86]);
    const uint32_t stop = word(d, 87);
    // A zero word shows 0.00 instead of the formula's -50.00; otherwise it scales against 330, so
    // a count of 2048 gives 115.00.
    s.machineStopTemperature = stop == 0 ? QStringLiteral("0.00") : twoDecimals(stop / 4096.0 * 330.0 - 50.0);
    // The ten bytes are joined with no separator: 1, 2, 3 read "123".
    for (size_t i = 89; i <= 98; ++i)
        s.plate3Voltages += QString::number(d[i]);
    s.cleanliness = itemIndex(d[104], 3);
    return s;
}

QStringList tqV3HardwareList(const uint8_t* d)
{
    // Twenty serial bytes as Latin-1, then one text per board from its two version bytes.
    QStringList list{latin1Text(d + kV3SerialOffset, 20)};
    for (size_t board = 0; board < 5; ++board)
        list << boardVersionText(d + kV3BoardVersionsOffset + 2 * board);
    // FPGA program 2 from byte 1196 and the nibbles of 1197: 3 with 0x0D gives "V3.0.13".
    list << QStringLiteral("V%1.%2.%3").arg(d[1196]).arg(d[1197] >> 4).arg(d[1197] & 0x0F);
    list << QStringLiteral("%1%2.%3.%4-V.%5.%6.%7")
                .arg(d[1198])
                .arg(d[1199])
                .arg(d[1200])
                .arg(d[1201])
                .arg(d[1202])
                .arg(d[1203] >> 4)
                .arg(d[1203] & 0x0F);
    return list;
}

TqV3Settings decodeTqV3Settings(const uint8_t* d)
{
    TqV3Settings s;
    s.common = decodeCommon(d, kV3PpsAngleOffset);
    // 2 is this generation's "neither": no item; anything else leaves the choice.
    if (word(d, kMotorStateOffset) == 2)
        s.common.motorIndex = -1;
    // Out-of-range bytes give -1 for these two-item fields, which leaves the selection as it was.
    s.standbyIndex = itemIndex(word(d, kV3StandbyOffset), 2);
    s.zeroPosition = itemIndex(d[kV3ZeroPositionOffset], 2);
    s.echo = itemIndex(d[kV3EchoOffset], 2);
    return s;
}

Packet encodeTqV3Settings(const TqV3Settings& s, const uint8_t* device)
{
    Packet p = copyOf(device);
    encodeCommon(p, s.common, kV3PpsAngleOffset, Interval::Written);
    // The standby word's high byte is forced to 0 and its low byte gets the index through
    // putIndex. Zero position and echo are not touched here, so they stay as the device has them.
    p[kV3StandbyOffset] = 0;
    putIndex(p.data() + kV3StandbyOffset + 1, s.standbyIndex);
    clearMarker(p);
    frame(p);
    return p;
}

Packet tqV3AdvancedPacket(const uint8_t* device, int zeroPosition, int echo)
{
    // Only the marker, zero position and echo change; the configuration fields go back as the
    // device reported them.
    Packet p = copyOf(device);
    putMarker(p);
    putIndex(p.data() + kV3ZeroPositionOffset, zeroPosition);
    putIndex(p.data() + kV3EchoOffset, echo);
    frame(p);
    return p;
}

// ---- generation 4 ---------------------------------------------------------------------

int tqBoardType2(const uint8_t* d)
{
    return d[1198] >> 4;
}

int tqBoardType3(const uint8_t* d)
{
    return d[1202] >> 4;
}

QString tqBoardTypeName(int boardType)
{
    static const char* const names[] = {"TQ32", "TQ16", "TQ8", "TQ1", "TQ32W", "RK32R", "Z301", "PD_TQ16", "TQ200"};
    // Any type outside the table is named TQ32, the same as type 0.
    return QLatin1String(boardType >= 0 && boardType < static_cast<int>(std::size(names)) ? names[boardType] : "TQ32");
}

bool tqZ301Boards(const uint8_t* d)
{
    return tqBoardType2(d) == 6 && tqBoardType3(d) == 6;
}

bool tqHasAngleTable(const uint8_t* d)
{
    return tqBoardType2(d) == 7 && tqBoardType3(d) == 7;
}

QString workingTimeText(uint32_t minutes)
{
    return QStringLiteral("%1::%2").arg(minutes / 60).arg(minutes % 60);
}

TqV4Status decodeTqV4Status(const uint8_t* d, double ldHighVoltageScale)
{
    TqV4Status s;
    s.motorRpm = QString::number(word(d, kRpmOffset));
    s.mac = macText(d, QStringLiteral("-"));
    s.ppsDeviation = shortNumber(word(d, kV4PpsDeviationOffset) / 100.0);
    s.gps = gpsPosition(d + kGpsOffset);
    s.apdTemperature = adcTemperatureText(word(d, 80), 2.5);
    s.ldTemperature = adcTemperatureText(word(d, 82), 2.5);

    // The APD high voltage has three formulas chosen by board type. Z301 scales the 12-bit count
    // to 252 (a count of 2048 gives 126). Types 8/8 use their own factor. Every other board masks
    // off bit 7 of byte 84, the second-field flag, before calling apdHighVoltageText.
    const uint32_t apd = word(d, 84);
    s.apdHighVoltageSecond = (d[84] & 0x80) != 0;
    s.z301 = tqZ301Boards(d);
    if (s.z301)
        s.apdHighVoltage = shortNumber(apd / 4096.0 * 252.0);
    else if (tqBoardType2(d) == 8 && tqBoardType3(d) == 8)
        s.apdHighVoltage = shortNumber(apd * 3.3 * 1008.0 / 256.0 / 10.0);
    else
        s.apdHighVoltage = apdHighVoltageText(apd & 0x7FFF);
    // On Z301, word 86 is the plate-2 temperature. On other boards it is the LD high voltage, and
    // words 88/90 give plate 3: temperature runs from -45 at 0 to 130 at 65535, and humidity from
    // 0 to 100.
    if (s.z301) {
        s.plate2Temperature = adcTemperatureText(word(d, 86), 2.5);
    } else {
        s.ldHighVoltage = shortNumber(word(d, 86) / 4096.0 * 2.5 * ldHighVoltageScale);
        s.plate3Temperature = shortNumber(word(d, 88) / 65535.0 * 175.0 - 45.0);
        s.plate3Humidity = shortNumber(word(d, 90) / 65535.0 * 100.0);
    }

    s.gpsPpsStatus = itemIndex(d[92], 2);
    s.ptpStatus = itemIndex(d[51], 2);
    s.coverDirtCount = QString::number(d[96]);
    s.coverDirty = d[97] != 0;
    s.coverDirtEnergy = QString::number(word(d, 98));
    s.regulated = QString::number(d[100]);
    s.inputVoltage = shortNumber(word(d, 101) / 10.0);
    s.inputCurrent = shortNumber(word(d, 103) / 100.0);
    // The total is a 32-bit word at 105; the five bands follow as 24-bit words at 112, 115, 118,
    // 121 and 124.
    s.workingHours[0] = workingTimeText(cw::be32(d + 105));
    for (size_t band = 0; band < 5; ++band)
        s.workingHours[band + 1] = workingTimeText(cw::be24(d + 112 + 3 * band));
    return s;
}

QStringList tqProgramTexts(const uint8_t* d, const char* namedFormat)
{
    // The dated form takes board 2's text from bytes 1196-1199 and board 3's from 1200-1203. In
    // each, the type byte (1198 or 1202) gives both the board name and the major version.
    if ((d[1196] >> 4) != 0)
        return {programText(namedFormat, d[1198], d[1196], d[1197], d[1199]),
                programText(namedFormat, d[1202], d[1200], d[1201], d[1203])};
    // The plain form puts the last two nibbles of byte 1203 next to each other with no dot between
    // them.
    return {QStringLiteral("v%1.%2.%3").arg(d[1196]).arg(d[1197] >> 4).arg(d[1197] & 0x0F),
            QStringLiteral("%1.%2.%3-V%4.%5.%6%7")
                .arg(cw::be16(d + 1198))
                .arg(d[1200])
                .arg(d[1201])
                .arg(d[1202] >> 4)
                .arg(d[1202] & 0x0F)
                .arg(d[1203] >> 4)
                .arg(d[1203] & 0x0F)};
}

QStringList tqV4HardwareList(const uint8_t* d)
{
    QStringList list{latin1Text(d + kV4SerialOffset, 20)};
    for (size_t board = 0; board < 5; ++board)
        list << boardVersionText(d + kV4BoardVersionsOffset + 2 * board);
    // Serial, five boards and two program texts: eight rows.
    return list + tqProgramTexts(d, "LidarType: %1 : %2.%3.%4 v%5.%6.%7");
}

TqV4Settings decodeTqV4Settings(const uint8_t* d)
{
    TqV4Settings s;
    s.common = decodeCommon(d, kV4PpsAngleOffset);
    s.sourceIndex = itemIndex(word(d, kV4SourceOffset), 3);
    // Only the AA byte means standby; BB and any other value show as normal.
    s.standbyIndex = d[cw::config::kStandbyOffset] == kStandbyByte ? 1 : 0;
    s.trailingFilter = d[kV4TrailingFilterOffset];
    s.defogging = d[kV4DefoggingOffset];
    const uint8_t echo = d[kV4EchoOffset];
    // Byte 1 gives item 1 and byte 3 gives item 2 (calibration); every other value, 2 included,
    // gives item 0.
    s.echoIndex = echo == 1 ? 1 : echo == kV4CalibrationEcho ? 2 : 0;
    s.zeroPosition = d[kV4ZeroPositionOffset] <= 3 ? d[kV4ZeroPositionOffset] : 0;
    return s;
}

TqAngles decodeTqAngles(const uint8_t* d)
{
    TqAngles angles;
    for (size_t n = 0; n < kChannels; ++n) {
        // The word is cast to 16 bits and then converted: a stored 65000 gives -535, that is -5.35
        // degrees.
        angles.vertical[n] = tqAngleFromStored(static_cast<uint16_t>(word(d, kV4VerticalAnglesOffset + 2 * n)));
        angles.horizontal[n] = tqAngleFromStored(static_cast<uint16_t>(word(d, kV4HorizontalAnglesOffset + 2 * n)));
    }
    return angles;
}

Packet encodeTqV4Settings(const TqV4Settings& s, const uint8_t* device, const std::optional<TqAngles>& angles)
{
    Packet p = copyOf(device);
    // Defogging, echo and zero position are not written here; tqV4AdvancedPacket owns them.
    encodeCommon(p, s.common, kV4PpsAngleOffset, Interval::Kept);
    p[kV4SourceOffset] = 0;
    putIndex(p.data() + kV4SourceOffset + 1, s.sourceIndex);
    // -1 keeps the device's standby byte; 1 writes AA and 0 writes BB.
    if (s.standbyIndex >= 0)
        p[cw::config::kStandbyOffset] = s.standbyIndex == 1 ? kStandbyByte : kRunningByte;
    p[kV4TrailingFilterOffset] = s.trailingFilter;
    // Cleared first so that the marker is present only when an angle table travels along.
    clearMarker(p);
    if (angles) {
        putMarker(p);
        for (size_t n = 0; n < kChannels; ++n) {
            cw::putBe16(p.data() + kV4VerticalAnglesOffset + 2 * n, tqAngleToStored(angles->vertical[n]));
            cw::putBe16(p.data() + kV4HorizontalAnglesOffset + 2 * n, tqAngleToStored(angles->horizontal[n]));
        }
    }
    frame(p);
    return p;
}

Packet tqV4AdvancedPacket(const uint8_t* device, int zeroPosition, int echoIndex, uint8_t defogging)
{
    Packet p = copyOf(device);
    p[kV4DefoggingOffset] = defogging;
    putMarker(p);
    if (echoIndex >= 0)
        p[kV4EchoOffset] = echoIndex == 2 ? kV4CalibrationEcho : static_cast<uint8_t>(echoIndex);
    putIndex(p.data() + kV4ZeroPositionOffset, zeroPosition);
    frame(p);
    return p;
}

cw::config::SendPlan tqV4SendPlan(bool keyedByteChanged, bool standby)
{
    if (!keyedByteChanged)
        return cw::config::repeatedSends(2, 200);
    // With a change there are four entries: an AA pair, then a BB pair. A lidar meant to stay in
    // standby gets a closing AA pair, for six entries.
    cw::config::SendPlan plan;
    auto pair = [&plan](uint8_t value) {
        plan.push_back({100, value, 50});
        plan.push_back({0, value, 50});
    };
    pair(kStandbyByte);
    pair(kRunningByte);
    if (standby)
        pair(kStandbyByte);
    return plan;
}

// ---- angle table ----------------------------------------------------------------------

float tqReferenceAngle(int channel)
{
    // Channel 0 gives -16 degrees and channel 15 gives 14.
    return -16.0f + 2.0f * static_cast<float>(channel);
}

int tqAngleFromStored(uint16_t stored)
{
    // Words above 32767 read as negative: 65000 gives -535, and 65535 gives 0, the same as a
    // stored 0.
    return stored > kMaxAngleHundredths ? static_cast<int>(stored) - 65535 : stored;
}

uint16_t tqAngleToStored(int hundredths)
{
    return static_cast<uint16_t>(hundredths < 0 ? hundredths + 65535 : hundredths);
}

std::optional<int> tqAngleHundredths(const QString& text)
{
    bool ok = false;
    const double degrees = text.trimmed().toDouble(&ok);
    // NaN, infinities and magnitudes above 1000 are turned away before scaling, so the range check
    // below works only on finite values.
    if (!ok || !std::isfinite(degrees) || std::fabs(degrees) > 1000.0)
        return std::nullopt;
    const double scaled = degrees * 100.0;
    const double towardZero = std::trunc(scaled);
    const double rest = scaled - towardZero;
    // A typed third decimal of 5 lands within rounding noise of one half: that is a tie.
    const bool tie = std::fabs(std::fabs(rest) - 0.5) < 1e-6;
    // -8.005 scales to about -800.5; the rest is within 1e-6 of one half, so the result is -800.
    // -8.006 is no tie and rounds to -801.
    const double hundredths = tie ? towardZero : std::round(scaled);
    // ±32767 hundredths is ±327.67 degrees, so 327.68 is refused.
    if (hundredths < -kMaxAngleHundredths || hundredths > kMaxAngleHundredths)
        return std::nullopt;
    return static_cast<int>(hundredths);
}

bool tqAngleWithinTolerance(int channel, float degrees)
{
    // Channel 3 is nominally -10: -8.5 passes at exactly 1.5, and -8.4 fails.
    const float deviation = degrees - tqReferenceAngle(channel);
    return std::fabs(deviation) <= kAngleTolerance;
}

QString tqAngleText(float degrees)
{
    return QString::number(static_cast<double>(degrees), 'f', 2);
}

std::optional<uint8_t> tqByteValue(const QString& text)
{
    // wholeNumber decides the parse with the range 0..255.
    const auto value = wholeNumber(text, 0, 255);
    return value ? std::optional<uint8_t>(static_cast<uint8_t>(*value)) : std::nullopt;
}

}  // namespace cw::dialogs
