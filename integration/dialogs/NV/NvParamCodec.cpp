/*
 * Converts NV device-packet fields between raw big-endian bytes and the text the advanced form
 * shows or accepts. A number kind combines a byte width from nvNumberWidth, a raw range and step
 * from rangeOf, a display rule in nvNumberText and a parser in nvNumberValue. A typed edit goes
 * through nvNumberValue and then putNvNumber, and a refusal quotes nvNumberLimits. Small paired
 * functions map combo indices and flag bits to codes and back, decodeNvStatus turns one packet's
 * live fields into display strings, and the JF01, WNT4 and ADC helpers serve single-type pages; no
 * state is kept between calls.
 */
#include "NvParamCodec.h"

#include "../DeviceFields.h"

#include <ByteOrder.h>

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace cw::nv {
namespace {

using cw::dialogs::hundredthsText;
using cw::dialogs::shortNumber;

// Qt's general format, six significant digits, of a value kept in double precision.
QString general(double value)
{
    return QString::number(value, 'g', 6);
}

// The same of a value rounded to single precision first.
QString generalSingle(float value)
{
    // The float cast drops precision before formatting, so the text matches a value computed in
    // single precision rather than the double one.
    return QString::number(static_cast<double>(value), 'g', 6);
}

int16_t s16(const uint8_t* at)
{
    // Reinterprets the big-endian word as two's complement: 0xFFFF reads as -1 and 0x8000 as
    // -32768.
    return static_cast<int16_t>(cw::be16(at));
}

// Raw limits of a field and the factor from the typed unit to raw steps; nvNumberValue multiplies
// by scale and then checks low and high.
struct Range {
    int64_t low;
    int64_t high;
    double scale;
};

Range rangeOf(NvNumber kind)
{
    switch (kind) {
    case NvNumber::Unsigned16:
        return {0, 65535, 1.0};
    case NvNumber::Signed16:
        return {-32768, 32767, 1.0};
    case NvNumber::Hundredths:
        return {-32768, 32767, 100.0};
    case NvNumber::Signed32:
        return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 1.0};
    case NvNumber::Byte:
    case NvNumber::HexByte:
        return {0, 255, 1.0};
    case NvNumber::SignedByte:
        return {-128, 127, 1.0};
    case NvNumber::FastAxisRpm:
        return {0, std::numeric_limits<int32_t>::max(), 1.0};
    case NvNumber::Tenths:
        return {-32768, 32767, 10.0};
    case NvNumber::TenthsByte:
        return {-128, 127, 10.0};
    case NvNumber::ThresholdVolts:
        // One raw step is 2.5/1024 V, so typing 1.0 scales to 409.6 and rounds to 410.
        return {-32768, 32767, 1024 / 2.5};
    case NvNumber::QuarterByte:
        return {0, 255, 4.0};
    }
    // Reached only for a value outside the enumerators; the range 0..0 then lets only a typed 0
    // through.
    return {0, 0, 1.0};
}

// Ticks of 32 ns in one minute: rpm times the period.
constexpr double kTicksPerMinute = 60.0 / 3.2e-8;

}  // namespace

int nvNumberWidth(NvNumber kind)
{
    switch (kind) {
    case NvNumber::Byte:
    case NvNumber::SignedByte:
    case NvNumber::HexByte:
    case NvNumber::TenthsByte:
    case NvNumber::QuarterByte:
        return 1;
    case NvNumber::Signed32:
    case NvNumber::FastAxisRpm:
        return 4;
    default:
        return 2;
    }
}

// Examples: HexByte 0x0A shows "0xa", TenthsByte 0xF6 is -10 and shows "-1", QuarterByte 5 shows
// "1.25", ThresholdVolts 410 shows "1.00".
QString nvNumberText(NvNumber kind, const uint8_t* at)
{
    switch (kind) {
    case NvNumber::Unsigned16:
        return QString::number(cw::be16(at));
    case NvNumber::Signed16:
        return QString::number(s16(at));
    case NvNumber::Hundredths:
        return hundredthsText(s16(at));
    case NvNumber::Signed32:
        return QString::number(static_cast<int32_t>(cw::be32(at)));
    case NvNumber::Byte:
        return QString::number(at[0]);
    case NvNumber::SignedByte:
        return QString::number(static_cast<int8_t>(at[0]));
    case NvNumber::HexByte:
        return QStringLiteral("0x") + QString::number(at[0], 16);
    case NvNumber::FastAxisRpm:
        return fastAxisRpmText(static_cast<int32_t>(cw::be32(at)));
    case NvNumber::Tenths:
        return general(s16(at) * 0.1);
    case NvNumber::TenthsByte:
        return general(static_cast<int8_t>(at[0]) / 10.0);
    case NvNumber::ThresholdVolts:
        return QString::number(s16(at) * 2.5 / 1024, 'f', 2);
    case NvNumber::QuarterByte:
        return QString::number(at[0] * 0.25, 'f', 2);
    }
    return QString();
}

std::optional<int64_t> nvNumberValue(NvNumber kind, const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return 0;
    const Range range = rangeOf(kind);
    // Hex is handled apart from the decimal path: "0xff" and "FF" both give 255. "0x" alone leaves
    // no digits, so toInt fails and the text is refused. A leading sign is refused even though
    // toInt would accept it.
    if (kind == NvNumber::HexByte) {
        QString digits = text;
        if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            digits = digits.mid(2);
        bool ok = false;
        const int value = digits.toInt(&ok, 16);
        if (!ok || digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')) || value > range.high)
            return std::nullopt;
        return value;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // The rpm kind skips the scale and range below; fastAxisPeriod does its own rounding and limit
    // check.
    if (kind == NvNumber::FastAxisRpm)
        return fastAxisPeriod(value);
    // Rounding happens before the range check, so "327.674" as Hundredths becomes 32767 and
    // passes, while "327.675" becomes 32768 and is refused.
    const double scaled = std::round(value * range.scale);
    if (scaled < static_cast<double>(range.low) || scaled > static_cast<double>(range.high))
        return std::nullopt;
    return static_cast<int64_t>(scaled);
}

void putNvNumber(NvNumber kind, int64_t raw, uint8_t* at)
{
    // Example: -2 gives bits 0xFFFFFFFE; a 2-byte field gets FF FE and a 1-byte field gets FE.
    const auto bits = static_cast<uint32_t>(raw);  // two's complement of a negative value
    switch (nvNumberWidth(kind)) {
    case 1:
        at[0] = static_cast<uint8_t>(bits);
        break;
    case 2:
        cw::putBe16(at, bits & 0xFFFF);
        break;
    default:
        // Four-byte fields are stored high half first, so 0x12345678 lands as 12 34 56 78.
        cw::putBe16(at, bits >> 16);
        cw::putBe16(at + 2, bits & 0xFFFF);
        break;
    }
}

// Shown in the advanced form's refusal boxes, in the form's language.
QString nvLimitsText(const QString& low, const QString& high)
{
    return QCoreApplication::translate("ACWPSettingUI", "%1 to %2").arg(low, high);
}

QString nvNumberLimits(NvNumber kind)
{
    // The scaled kinds get hand-written ends in typed units, because rangeOf holds raw limits; the
    // default case prints the raw ends, e.g. Byte gives "0 to 255".
    switch (kind) {
    case NvNumber::Hundredths:
        return nvLimitsText(QStringLiteral("-327.68"), QStringLiteral("327.67"));
    case NvNumber::HexByte:
        return nvLimitsText(QStringLiteral("0x0"), QStringLiteral("0xff"));
    case NvNumber::FastAxisRpm:
        return QCoreApplication::translate("ACWPSettingUI", "0 or 0.88 rpm and more");
    case NvNumber::Tenths:
        return nvLimitsText(QStringLiteral("-3276.8"), QStringLiteral("3276.7"));
    case NvNumber::TenthsByte:
        return nvLimitsText(QStringLiteral("-12.8"), QStringLiteral("12.7"));
    case NvNumber::ThresholdVolts:
        return nvLimitsText(QStringLiteral("-80.00"), QStringLiteral("79.99"));
    case NvNumber::QuarterByte:
        return nvLimitsText(QStringLiteral("0"), QStringLiteral("63.75"));
    default: {
        const Range range = rangeOf(kind);
        return nvLimitsText(QString::number(range.low), QString::number(range.high));
    }
    }
}

bool pageStepOwns(int lidarType, size_t offset)
{
    // NV500W owns the 16 bytes that start at its distance-compensation offset; the WNT4 ranges
    // below are inclusive at both ends.
    if (lidarType == kTypeNV500W)
        return offset >= kNv500wDistanceCompensation && offset < kNv500wDistanceCompensation + 16;
    if (lidarType == kTypeWNT4)
        return (offset >= 223 && offset <= 224) || (offset >= 242 && offset <= 255) || (offset >= 259 && offset <= 263);
    return false;
}

QString fastAxisRpmText(int32_t period)
{
    if (period <= 0)
        return QStringLiteral("0");
    // The period goes through float first, as decodeNvStatus does, so both show the same rpm.
    // Example: period 3,125,000 gives 60 / 0.1 = 600.
    return shortNumber(60.0 / (static_cast<double>(static_cast<float>(period)) * 3.2e-8));
}

std::optional<int64_t> fastAxisPeriod(double rpm)
{
    if (!std::isfinite(rpm) || rpm < 0)
        return std::nullopt;
    if (rpm == 0)
        return 0;
    // kTicksPerMinute is 1.875e9, so 600 rpm gives a period of 3,125,000. Very small rpm would
    // give a period beyond int32 and is refused.
    const double period = std::round(kTicksPerMinute / rpm);
    if (period < 1 || period > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int64_t>(period);
}

// ---- code tables --------------------------------------------------------------------------

namespace {
// Codes of the scan-mode entries from index 7 on.
constexpr int kScanCodes[] = {0x40, 0x41, 0x80, 0x81, 0x82, 0x83, 0x84, 0xC0, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E};
// Entries 0-6 carry their own index as the code; kScanEntryCount is 7 + 13 = 20.
constexpr int kFirstCodedScanIndex = 7;
constexpr int kScanEntryCount = kFirstCodedScanIndex + static_cast<int>(std::size(kScanCodes));
}  // namespace

int scanModeCode(int index)
{
    if (index >= kFirstCodedScanIndex && index < kScanEntryCount)
        return kScanCodes[index - kFirstCodedScanIndex];
    // Indices past the table fall back to their own value masked to a byte.
    return index & 0xFF;
}

int scanModeIndex(int code)
{
    // Linear search over 13 codes. Example: 0x80 returns 9, and an unknown 0x30 returns 48, which
    // usually matches no combo entry.
    for (int i = 0; i < static_cast<int>(std::size(kScanCodes)); ++i)
        if (kScanCodes[i] == code)
            return kFirstCodedScanIndex + i;
    return code;
}

int lidarModeCode(int index)
{
    return index == 3 ? 4 : index;
}

int lidarModeIndex(int code)
{
    return code == 4 ? 3 : code;
}

FastAxisDrive fastAxisDrive(uint8_t code)
{
    // Example: code 0x83 gives mode 3 with the Hall order reversed; fastAxisDriveCode adds 128
    // back, giving 0x83 again.
    return {code & 0x7F, (code & 0x80) != 0};
}

uint8_t fastAxisDriveCode(const FastAxisDrive& drive)
{
    return static_cast<uint8_t>(drive.modeIndex + (drive.hallReversed ? 128 : 0));
}

AxisEnable axisEnable(uint8_t code)
{
    return {(code & 0x02) != 0, (code & 0x01) != 0};
}

uint8_t axisEnableCode(const AxisEnable& enable)
{
    return static_cast<uint8_t>((enable.fastAxis ? 2 : 0) + (enable.slowAxis ? 1 : 0));
}

bool packsBlindZone(int lidarType)
{
    return lidarType == kTypePD06 || lidarType == kTypePD06C;
}

ApdSetting apdSetting(int lidarType, uint16_t word)
{
    // Example for PD06: word 43 (0b101011) gives APD item 3 and blind zone 5; apdWord rebuilds 5 *
    // 8 | 3 = 43. Other types keep the whole word as the item.
    if (packsBlindZone(lidarType))
        return {word & 7, word >> 3};
    return {word, 0};
}

uint16_t apdWord(int lidarType, const ApdSetting& setting)
{
    if (packsBlindZone(lidarType))
        return static_cast<uint16_t>(setting.blindZone * 8 | (setting.apdIndex & 7));
    return static_cast<uint16_t>(setting.apdIndex);
}

std::optional<int> blindZoneValue(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return 0;
    // Rounds to the nearest whole number and refuses anything outside 0..kMaxBlindZone.
    const auto zone = cw::dialogs::scaledNumber(typed, 1.0, 0, kMaxBlindZone, cw::dialogs::Rounding::Nearest);
    return zone ? std::optional<int>(static_cast<int>(*zone)) : std::nullopt;
}

bool feedbackEnabled(uint8_t code)
{
    // Only 0xAA means on; any other byte shows as off, and feedbackCode writes 0x00 for off.
    return code == 0xAA;
}

uint8_t feedbackCode(bool enabled)
{
    return enabled ? 0xAA : 0x00;
}

QString serialNumberText(const uint8_t* device)
{
    return cw::dialogs::latin1Text(device + kSerialNumber, kSerialNumberLength);
}

QString boardVersionText(const uint8_t* b)
{
    // Example: bytes {2, 0x13} give "V2.1.3".
    return QStringLiteral("V%1.%2.%3").arg(b[0]).arg(b[1] >> 4).arg(b[1] & 0x0F);
}

QString programVersionText(const uint8_t* device)
{
    const uint8_t* v = device + kProgramVersion;
    // Bytes 0-1 form a big-endian number, bytes 2 and 3 follow, and bytes 4-5 are read as a board
    // version. Example: 00 01 02 03 01 20 gives "1.2.3-V1.2.0".
    return QStringLiteral("%1.%2.%3-").arg(cw::be16(v)).arg(v[2]).arg(v[3]) + boardVersionText(v + 4);
}

LaserStatus laserStatus(uint32_t word)
{
    LaserStatus status{};
    status.tecLock = word & 1;
    for (int i = 0; i < 4; ++i) {
        // Example: word 0x105 sets tecLock to 1, seedTrigger[1] from bit 2, and pumpLight[0] from
        // bit 8.
        status.seedTrigger[static_cast<size_t>(i)] = (word >> (1 + i)) & 1;
        status.pumpLight[static_cast<size_t>(i)] = ((word >> (8 + i)) & 1) != 0;
    }
    status.pumpSerial = (word >> 5) & 3;
    status.pumpExternal = (word >> 7) & 1;
    return status;
}

// ---- live status --------------------------------------------------------------------------

NvStatus decodeNvStatus(const uint8_t* d, int lidarType)
{
    NvStatus s;
    auto u16 = [d](size_t at) { return static_cast<double>(cw::be16(d + at)); };
    auto temperature = [&](size_t at) { return shortNumber(u16(at) * 0.061035 - 50); };
    for (size_t i = 0; i < 4; ++i)
        s.receiverTemperature[i] = temperature(kReceiverTemperature[i]);
    for (size_t i = 0; i < 2; ++i)
        s.highVoltage[i] = shortNumber(u16(kHighVoltage[i]) * 0.00061035 * 51 - 2.5);
    // The word is taken as a fraction of full scale, so 65535 gives 130 and 0 gives -45.
    s.mainBoardTemperature = shortNumber(u16(kMainBoardTemperature) / 65535 * 175 - 45);
    s.mainBoardHumidity = shortNumber(u16(kMainBoardHumidity) / 65535 * 100);

    if (lidarType == kTypeJF01) {
        // JF01 shows only the low 16 bits of the 32-bit field, as a plain number without the rpm
        // conversion.
        s.fastAxisSpeed = shortNumber(u16(kFastAxisSpeed + 2));
    } else {
        const auto raw = static_cast<float>(static_cast<int32_t>(cw::be32(d + kFastAxisSpeed)));
        s.fastAxisSpeed = raw == 0 ? QStringLiteral("0") : shortNumber(60.0 / (static_cast<double>(raw) * 3.2e-8));
    }

    const int hv = static_cast<int>(cw::be16(d + kRealTimeHvValue));
    // Twelve-bit two's complement: 4095 shows -1 and 2048 shows -2048.
    s.realTimeHighVoltage = QString::number(hv > 2047 ? hv - 4096 : hv);
    s.resetAngle = QString::number(cw::be16(d + kResetAngleDisplay));
    for (int i = 0; i < 4; ++i) {
        s.seedState[static_cast<size_t>(i)] = ((d[kSeedStates] >> i) & 1) != 0;
        s.lightState[static_cast<size_t>(i)] = ((d[kLightStates] >> i) & 1) != 0;
    }
    s.laser = laserStatus(cw::be32(d + kLaserStatusWord));

    for (size_t i = 0; i < 2; ++i)
        s.laserTemperature[i] = general(s16(d + kLaserTemperature[i]));
    s.driverBoardTemperature = general(s16(d + kDriverBoardTemperature));
    s.pumpCurrentSet = general((u16(kPumpCurrentSet) * 2.5 - 5120) / 1024);
    s.tecSetTemperature = general(u16(kTecSetTemperature));

    // These products are taken in single precision, as the lidar's tools do.
    auto product = [d](size_t at, float factor) {
        return generalSingle(static_cast<float>(cw::be16(d + at)) * factor);
    };
    constexpr float kSeedVoltsPerStep = 0.001220703125f;
    s.inputSupplyVoltage = product(kInputSupplyVoltage, 0.0148074124f);
    s.inputSupplyCurrent = product(kInputSupplyCurrent, 1.0f / 8192);
    s.supply5V = general(u16(kSupply5V) * 2.5 * 5 / 8192);
    for (size_t i = 0; i < 4; ++i)
        s.seedSupply[i] = product(kSeedSupply + 2 * i, kSeedVoltsPerStep);
    s.tecVoltage = general(u16(kTecVoltage) * 2.5 / 1024 - 5);
    s.tecCurrent = general((u16(kTecCurrent) * 2.5 - 5) / 1167.36);
    s.pumpVoltage = product(kPumpVoltage, kSeedVoltsPerStep);
    s.pumpCurrent = product(kPumpCurrent, kSeedVoltsPerStep);
    s.fpgaTemperature = general(u16(kFpgaTemperature) * 503.975 / 4096 - 273.15);

    std::array<double, kSupplyCount> supplies{};
    for (size_t i = 0; i < kSupplyCount; ++i) {
        // Each supply word is in hundredths; the doubles are kept so that power can multiply
        // entries 8 and 9.
        supplies[i] = u16(kSupplies + 2 * i) / 100;
        s.supplies[i] = general(supplies[i]);
    }
    s.power = general(supplies[8] * supplies[9]);
    for (size_t i = 0; i < s.reflectivityIncrements.size(); ++i)
        s.reflectivityIncrements[i] = QString::number(s16(d + kReflectivityIncrements + 2 * i));
    return s;
}

// ---- pages of single types and of the tools -------------------------------------------------

size_t reflectivityOffset(int channel, int level)
{
    // Three 2-byte levels per channel: channel 2 at level 1 is base + 6 + 2 = base + 8.
    return kReflectivityIncrements + 6 * static_cast<size_t>(channel - 1) + 2 * static_cast<size_t>(level);
}

std::optional<int16_t> addIncrement(int16_t reported, int increment)
{
    // Summed in int so the range check sees the true value: 32000 + 1000 = 33000 is refused
    // instead of wrapping.
    const int sum = reported + increment;
    if (sum < std::numeric_limits<int16_t>::min() || sum > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(sum);
}

QString jf01HighVoltageText(uint16_t raw)
{
    return shortNumber(raw * 2.5 * 0.000244140625 * 2000.12 / 4.12 - 2.5);
}

uint32_t rowValue(const uint8_t* at, int byteCount)
{
    uint32_t value = 0;
    // Big-endian: {0x01, 0x02, 0x03} with three bytes gives 0x010203 = 66051.
    for (int i = 0; i < byteCount; ++i)
        value = value << 8 | at[i];
    return value;
}

std::optional<uint32_t> rowValueTyped(const QString& typed, int byteCount)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return 0u;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    // Four bytes and more use the 32-bit maximum directly, which also avoids shifting 1 by 32; two
    // bytes give 65535.
    const qulonglong limit = byteCount >= 4 ? 0xFFFFFFFFull : (1ull << (8 * byteCount)) - 1;
    // A leading '+' is refused explicitly; the base-10 parse rejects other non-digit text.
    if (!ok || text.startsWith(QLatin1Char('+')) || value > limit)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

void putRowValue(uint32_t value, int byteCount, uint8_t* at)
{
    for (int i = 0; i < byteCount; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * (byteCount - 1 - i)));
}

int lastRowAddress(int byteCount)
{
    // The last start address that still fits: a 4-byte row may start at most 3 bytes before the
    // block's last row byte.
    return static_cast<int>(kJf01LastRowByte) + 1 - byteCount;
}

QString netAngleText(float degrees, double shift)
{
    return general(static_cast<double>(degrees) + shift);
}

QString wnt4SipmHighVoltageText(uint16_t raw)
{
    return shortNumber(281 - raw * 0.0692142);
}

QString wnt4LdTemperatureText(uint16_t raw)
{
    return general(raw * 0.061 - 50);
}

QString wnt4FpgaTemperatureText(uint16_t raw)
{
    return general(raw * 501.37 / 4096 - 273.67);
}

uint8_t adcModeCode(int index)
{
    // Index 1 is 0x99 (the calibration mode that adcLampStates tests for), 2 is 0xAA, and every
    // other index is 0x00.
    return index == 1 ? 0x99 : index == 2 ? 0xAA : 0x00;
}

int adcModeIndex(uint8_t code)
{
    // Any byte other than 0x99 or 0xAA maps back to index 0.
    return code == 0x99 ? 1 : code == 0xAA ? 2 : 0;
}

int adcChannelCount(int lidarType)
{
    return lidarType == kTypeNV500W ? 8 : 4;
}

std::array<std::optional<uint8_t>, 8> adcLampStates(const uint8_t* device, int lidarType)
{
    // Value-initialized, so the channels past adcChannelCount stay empty.
    std::array<std::optional<uint8_t>, 8> states{};
    const bool calibrating = device[kAdcMode] == 0x99;
    // NV500W's eight state bytes start 4 bytes later than the four of the other types.
    const size_t stateBytes = lidarType == kTypeNV500W ? kAdcStates + 4 : kAdcStates;
    for (int k = 0; k < adcChannelCount(lidarType); ++k)
        states[static_cast<size_t>(k)] = calibrating ? device[stateBytes + static_cast<size_t>(k)] : uint8_t{0};
    return states;
}

}  // namespace cw::nv
