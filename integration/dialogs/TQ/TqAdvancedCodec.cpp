/*
 * Converts between the fixed-offset bytes of TQ lidar device packets and the texts the
 * advanced-parameter windows show or accept, for the generation 3 and generation 4 layouts, and
 * holds the GPS time-jump rule. Decoders read words from the device packet and format them;
 * parsers turn typed text into stored words or bytes and return nothing when the text is refused.
 * Generation 3 writes go through encodeWrite, which needs the lidar's present rpm because the
 * bytes of angles 1 and 2 depend on the speed band. The functions keep no state between calls.
 */
#include "TqAdvancedCodec.h"

#include "dialogs/AdvancedCodec.h"

#include <ByteOrder.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace cw::dialogs {
namespace {

constexpr int kCalibrationItem = 2;
constexpr int kCalibrationCode = 3;
// Each version part must fit in four bits, because the second version byte packs two parts as its
// high and low nibbles.
constexpr int kMaxVersionPart = 15;
constexpr size_t kSerialLength = 20;

// A typed number in hundredths, to the nearest step, within [low, high].
std::optional<long> hundredths(const QString& text, long low, long high)
{
    return scaledNumber(text, 100.0, low, high, Rounding::Nearest);
}

}  // namespace

// ---- both generations -----------------------------------------------------------------

int tqEchoItem(int code)
{
    // Codes 2 and 3 both land on the calibration item; the write then sends 3, so a reported 2 is
    // written back as 3.
    if (code == kCalibrationCode)
        return kCalibrationItem;
    return code >= 0 && code <= kCalibrationItem ? code : -1;
}

int tqEchoCode(int item)
{
    // Any other item passes through unchanged, including -1.
    return item == kCalibrationItem ? kCalibrationCode : item;
}

std::optional<std::array<uint8_t, 2>> tqVersionBytes(const QString& text)
{
    QString version = text.trimmed();
    // The prefix is stripped in either case, so "V1.2.3" and "v1.2.3" both parse like "1.2.3".
    if (version.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        version.remove(0, 1);
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return std::nullopt;
    std::array<long, 3> numbers{};
    for (size_t i = 0; i < 3; ++i) {
        const auto number = wholeNumber(parts[static_cast<int>(i)], 0, kMaxVersionPart);
        // The trimmed comparison refuses a part with spaces around it, such as "1. 2.3", even
        // where the number alone would parse.
        if (!number || parts[static_cast<int>(i)].trimmed() != parts[static_cast<int>(i)])
            return std::nullopt;
        numbers[i] = *number;
    }
    // Example: "1.2.3" gives {1, 2 << 4 | 3} = {1, 35}, the pair that generation 4's
    // boardVersionTexts turns back into "1.2.3".
    return std::array<uint8_t, 2>{static_cast<uint8_t>(numbers[0]), static_cast<uint8_t>(numbers[1] << 4 | numbers[2])};
}

std::optional<std::array<uint8_t, 20>> tqSerialBytes(const QString& text)
{
    if (text.size() != static_cast<int>(kSerialLength))
        return std::nullopt;
    std::array<uint8_t, 20> bytes{};
    for (size_t i = 0; i < kSerialLength; ++i) {
        const ushort code = text[static_cast<int>(i)].unicode();
        // A character beyond Latin-1 cannot be one byte, so the whole serial is refused rather
        // than truncated.
        if (code > 0xFF)
            return std::nullopt;
        bytes[i] = static_cast<uint8_t>(code);
    }
    return bytes;
}

// ---- generation 3 ---------------------------------------------------------------------

namespace tqv3 {
namespace {

constexpr size_t kApdTemperatureOffset = 80;
constexpr size_t kBoard2HighVoltageOffset = 99;
constexpr size_t kTrailingThresholdOffset = 180;
constexpr size_t kTrailingDistanceOffset = 182;
constexpr size_t kAngle1Offset = 186;
constexpr size_t kAngle3Offset = 188;
constexpr size_t kAngle2Offset = 190;
constexpr size_t kAngle4Offset = 192;
constexpr size_t kPanOffset = 194;
constexpr size_t kSlowAnglesOffset = 196;  // angles 1 and 2 at 200-400 rpm
constexpr size_t kFastAnglesOffset = 200;  // angles 1 and 2 at 1000-1300 rpm
constexpr size_t kPerSpeedMarkOffset = 204;
constexpr uint32_t kPerSpeedMark = 0x9099;
// Negative angles are stored above this base; see angleStored and angleText.
constexpr int kNegativeAngleBase = 32767;

}  // namespace

QString apdTemperatureText(const uint8_t* d)
{
    // Scales the raw word to a temperature; for example a word of 1000 gives 1000 x 330 / 4096 -
    // 50 = 30.57.
    return QString::number(word(d, kApdTemperatureOffset) * 330.0 / 4096.0 - 50.0, 'f', 2);
}

QString board2HighVoltageText(const uint8_t* d)
{
    return shortNumber((13180.2 - word(d, kBoard2HighVoltageOffset) * 3.25) / 40.5504);
}

QStringList boardVersionTexts(const uint8_t* d)
{
    QStringList texts;
    for (size_t board = 0; board < 5; ++board)
        texts << boardVersionText(d + kVersionsOffset + 2 * board);
    return texts;
}

QString angleText(uint16_t stored)
{
    const double degrees = stored * 0.01;
    // Undoes angleStored: for -1.50, stored 32767 + 150 = 32917 reads as 329.17 degrees, above
    // 327.67, so the text is 327.67 - 329.17 = -1.50. A stored 32767 still shows as +327.67.
    return shortNumber(degrees > 327.67 ? 327.67 - degrees : degrees);
}

std::optional<uint16_t> angleStored(const QString& text)
{
    const auto value = hundredths(text, -32768, 32767);
    if (!value)
        return std::nullopt;
    // A negative value v is stored as 32767 - v; the lowest accepted value, -32768, lands on
    // 65535, the top of the word.
    return static_cast<uint16_t>(*value >= 0 ? *value : kNegativeAngleBase - *value);
}

QString panText(uint16_t stored)
{
    // Words above 32767 are negative; for example 65385 - 65535 = -150 hundredths, shown as -1.50.
    return hundredthsText(stored > 32767 ? static_cast<int>(stored) - 65535 : stored);
}

std::optional<uint16_t> panStored(const QString& text)
{
    // An empty field writes zero rather than being refused, unlike the angle fields.
    if (text.isEmpty())
        return uint16_t{0};
    const auto value = hundredths(text, -32767, 32767);
    if (!value)
        return std::nullopt;
    return static_cast<uint16_t>(*value >= 0 ? *value : *value + 65535);
}

AngleOffsets angleOffsets(int rpm, bool perSpeed)
{
    // With per-speed angles off, the speed is ignored and the single pair at 186 and 190 is used;
    // with them on, speeds outside both bands also fall back to that pair.
    if (perSpeed && rpm >= 200 && rpm <= 400)
        return {kSlowAnglesOffset, kSlowAnglesOffset + 2};
    if (perSpeed && rpm >= 1000 && rpm <= 1300)
        return {kFastAnglesOffset, kFastAnglesOffset + 2};
    return {kAngle1Offset, kAngle2Offset};
}

bool perSpeedAngles(const uint8_t* d)
{
    return word(d, kPerSpeedMarkOffset) == kPerSpeedMark;
}

Refill decodeRefill(const uint8_t* d)
{
    Refill r;
    r.trailingThreshold = QString::number(word(d, kTrailingThresholdOffset));
    r.trailingDistance = QString::number(word(d, kTrailingDistanceOffset));
    r.perSpeed = perSpeedAngles(d);
    // The speed read here picks which pair of angle 1 and 2 bytes is shown; angles 3 and 4 always
    // come from their fixed bytes.
    const AngleOffsets at = angleOffsets(static_cast<int>(word(d, kRpmOffset)), r.perSpeed);
    r.angles = {angleText(static_cast<uint16_t>(word(d, at.angle1))), angleText(static_cast<uint16_t>(word(d, at.angle2))),
                angleText(static_cast<uint16_t>(word(d, kAngle3Offset))),
                angleText(static_cast<uint16_t>(word(d, kAngle4Offset)))};
    r.pan = panText(static_cast<uint16_t>(word(d, kPanOffset)));
    return r;
}

void encodeWrite(const Write& w, int rpm, Packet& p)
{
    // No parsed trailing values means zeros are written to both words.
    const std::array<uint16_t, 2> trailing = w.trailing.value_or(std::array<uint16_t, 2>{0, 0});
    cw::putBe16(p.data() + kTrailingThresholdOffset, trailing[0]);
    cw::putBe16(p.data() + kTrailingDistanceOffset, trailing[1]);
    cw::putBe16(p.data() + kPanOffset, w.pan);
    const AngleOffsets at = angleOffsets(rpm, w.perSpeed);
    const size_t offsets[4] = {at.angle1, at.angle2, kAngle3Offset, kAngle4Offset};
    for (size_t i = 0; i < 4; ++i)
        if (w.angles[i])
            cw::putBe16(p.data() + offsets[i], *w.angles[i]);
}
}  // namespace tqv3

// ---- generation 4 ---------------------------------------------------------------------

namespace tqv4 {
namespace {

constexpr size_t kWorkingHoursResetOffset = 181;
constexpr double kDistanceStep = 0.4;
constexpr int kSpeedItemRpm[] = {300, 600, 1200, 1500, 1800, 2400, 3000, 3600};
constexpr uint8_t kClearHeader[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xBB, 0xBB};

}  // namespace

int speedItemRpm(int item)
{
    return item >= 0 && item < static_cast<int>(std::size(kSpeedItemRpm)) ? kSpeedItemRpm[item] : -1;
}

int speedItem(int rpm)
{
    // Bands are open: a reported 1250 selects item 2 (1200), while 1300 selects none, since it is
    // not below 1300 and not above 1400.
    for (size_t i = 0; i < std::size(kSpeedItemRpm); ++i)
        if (rpm > kSpeedItemRpm[i] - 100 && rpm < kSpeedItemRpm[i] + 100)
            return static_cast<int>(i);
    return -1;
}

QStringList speedItems()
{
    QStringList items;
    for (const int rpm : kSpeedItemRpm)
        items << QStringLiteral(" %1 HZ").arg(rpm / 60);
    return items;
}

QString distanceCompensationText(const uint8_t* d)
{
    // The word is read as signed; for example 0xFFFB is -5 steps, shown as -2.
    return shortNumber(static_cast<float>(static_cast<int16_t>(word(d, kDistanceCompensationOffset)) * kDistanceStep));
}

std::optional<int16_t> distanceCompensationSteps(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Rounds to the nearest 0.4 step: "1.3" gives 3.25, rounded to 3 steps, which reads back as
    // 1.2.
    const double steps = std::round(value / kDistanceStep);
    if (steps < -32768.0 || steps > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(steps);
}

QStringList boardVersionTexts(const uint8_t* d)
{
    QStringList texts;
    for (size_t board = 0; board < 5; ++board) {
        const uint8_t* pair = d + kVersionsOffset + 2 * board;
        texts << QStringLiteral("%1.%2.%3").arg(pair[0]).arg(pair[1] >> 4).arg(pair[1] & 0x0F);
    }
    return texts;
}

QStringList fpgaProgramTexts(const uint8_t* d)
{
    return tqProgramTexts(d, "%1: %2.%3.%4 v%5.%6.%7");
}

std::optional<QString> lidarNumberText(const uint8_t* d)
{
    // A zero high nibble in byte 1196 is taken as the layout without board types.
    if ((d[1196] >> 4) == 0)
        return std::nullopt;
    return tqBoardTypeName(tqBoardType3(d));
}

Packet clearWorkingHoursPacket(const uint8_t* device)
{
    Packet p{};
    std::copy(device, device + kPacketSize, p.begin());
    frame(p);
    // The header and marker are copied after frame(p), so they replace whatever it leaves in those
    // bytes; the reset flag is likewise set last.
    std::copy(std::begin(kClearHeader), std::end(kClearHeader), p.begin());
    std::copy(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), p.begin() + kTqMarkerOffset);
    p[kWorkingHoursResetOffset] = 1;
    return p;
}

cw::config::SendPlan sendPlan(bool echoOrHighVoltageChanged, bool standby)
{
    // Every write starts with the same two sends; the standby/run pairs are appended only when the
    // echo mode or the high-voltage set value changed.
    cw::config::SendPlan plan = cw::config::repeatedSends(2, 50);
    if (echoOrHighVoltageChanged) {
        const cw::config::SendPlan pairs = tqV4SendPlan(true, standby);
        plan.insert(plan.end(), pairs.begin(), pairs.end());
    }
    return plan;
}

std::optional<int> nextAvalancheValue(int setValue)
{
    // Values of 255 and above end the test, since the next value would not fit in the set-value
    // byte.
    if (setValue >= 255)
        return std::nullopt;
    return setValue + 1;
}
}  // namespace tqv4

// ---- GPS time-jump test ---------------------------------------------------------------

GpsTime gpsTimeOf(const uint8_t* device)
{
    GpsTime time{};
    std::copy(device + 52, device + 58, time.begin());
    return time;
}

QString gpsTimeText(const GpsTime& t)
{
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(t[0] + 2000)
        .arg(t[1], 2, 10, QLatin1Char('0'))
        .arg(t[2], 2, 10, QLatin1Char('0'))
        .arg(t[3], 2, 10, QLatin1Char('0'))
        .arg(t[4], 2, 10, QLatin1Char('0'))
        .arg(t[5], 2, 10, QLatin1Char('0'));
}

bool gpsTimeJumped(const GpsTime& previous, const GpsTime& current)
{
    const auto toDateTime = [](const GpsTime& t) {
        // The year byte counts from 2000; an out-of-range month, day or time makes the date-time
        // invalid.
        return QDateTime(QDate(t[0] + 2000, t[1], t[2]), QTime(t[3], t[4], t[5]), Qt::UTC);
    };
    const QDateTime before = toDateTime(previous);
    const QDateTime after = toDateTime(current);
    // A time the receiver cannot have meant (no fix yet, a garbled byte) is no step either.
    if (!before.isValid() || !after.isValid())
        return true;
    // Crossing midnight is still one second, so 23:59:59 followed by 00:00:00 of the next day is
    // no jump, while a repeated second (0) or a skipped one (2) is.
    return before.secsTo(after) != 1;
}

}  // namespace cw::dialogs
