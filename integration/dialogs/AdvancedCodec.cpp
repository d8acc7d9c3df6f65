/*
 * Turns the bytes of a lidar's device packet into the texts the advanced editors show, and typed
 * texts back into raw values, and holds each family's table of fields. A field's kind picks the
 * conversion: decodeField reads at deviceOffset, parseField checks and scales the text, and
 * encodeField writes the raw value at configOffset. A write starts with advancedPacket, which
 * copies the device packet and sets header, rpm and marker; the editors' fields are then encoded
 * over that copy. The factoryParams helpers convert board versions and the serial number both ways
 * in the same manner.
 */
#include "AdvancedCodec.h"

#include <ByteOrder.h>

#include <QRegExp>

#include <cmath>

namespace cw::dialogs {
namespace {

// The sensor codes of the limits and the units they stand for, in the lidar's own terms.
double boardDegrees(uint32_t code) { return code * 2.5 / 4096.0 * 100.0 - 50.0; }
// Inverse of boardDegrees: 25 degrees is 75 x 0.01 / 2.5 x 4096 = 1228.8.
double boardCode(long degrees) { return (degrees + 50) * 0.01 / 2.5 * 4096.0; }
double fpgaDegrees(uint32_t code) { return code * 503.975 / 4096.0 - 273.15; }
double fpgaCode(long degrees) { return (degrees + 273.15) * 4096.0 / 503.975; }
double highVoltageVolts(uint32_t code) { return code * 0.0692142; }
double highVoltageCode(long volts) { return volts / 0.0692142; }

// A whole number of units as its code, truncated; nothing when it is no whole number or
// the code does not fit 16 bits.
std::optional<long> unitsAsCode(const QString& text, double (*toCode)(long))
{
    const auto units = wholeNumber(text, -100000, 100000);
    if (!units)
        return std::nullopt;
    // Truncating the code and reading it back to the nearest unit returns the typed value: 25
    // gives code 1228, which reads as 24.95 and rounds to 25.
    const double code = std::trunc(toCode(*units));
    // The code range decides which units are accepted. For the board sensor, -50 gives code 0 and
    // 3949 gives 65519, while -51 (code -16) and 3950 (code 65536) fall outside.
    if (code < 0.0 || code > 65535.0)
        return std::nullopt;
    return static_cast<long>(code);
}

// A code as the nearest whole unit.
QString codeAsUnits(uint32_t code, double (*toUnits)(uint32_t))
{
    return QString::number(std::lround(toUnits(code)));
}

}  // namespace

QString decodeField(const AdvancedField& f, const uint8_t* d)
{
    // d must hold two bytes from deviceOffset for a 16-bit kind, or one for Byte.
    const uint8_t* at = d + f.deviceOffset;
    switch (f.kind) {
    case FieldKind::Angle:
        // The int16_t cast makes a raw word 0xFF9C read as -100 hundredths for an angle, while
        // Range keeps it unsigned as 65436.
        return hundredthsText(static_cast<int16_t>(cw::be16(at)));
    case FieldKind::Range:
        return hundredthsText(static_cast<int>(cw::be16(at)));
    case FieldKind::Mode:
    case FieldKind::Word:
        return QString::number(cw::be16(at));
    case FieldKind::Byte:
        // A Byte field reads only its own byte; the next byte belongs to another field.
        return QString::number(at[0]);
    case FieldKind::SignedWord:
    case FieldKind::SignedTruncated:
        return QString::number(static_cast<int16_t>(cw::be16(at)));
    case FieldKind::Hundredths:
        // A raw 1250 reads as 12.5.
        return shortNumber(cw::be16(at) / 100.0);
    case FieldKind::TemperatureCode:
        return codeAsUnits(cw::be16(at), &boardDegrees);
    case FieldKind::FpgaTemperatureCode:
        return codeAsUnits(cw::be16(at), &fpgaDegrees);
    case FieldKind::HighVoltageErrorCode:
        return codeAsUnits(cw::be16(at), &highVoltageVolts);
    }
    // Reached only for a kind value outside the enumerators.
    return QString();
}

std::optional<uint32_t> parseField(const AdvancedField& f, const QString& text)
{
    std::optional<long> value;
    switch (f.kind) {
    case FieldKind::Angle:
        value = scaledNumber(text, 100.0, -32768, 32767, Rounding::Nearest);
        break;
    case FieldKind::Range:
        // Whole metres as typed, or the hundredths a refresh shows.
        value = scaledNumber(text, 100.0, 0, 65535, Rounding::Nearest);
        break;
    case FieldKind::Mode:
        // Scale 1 with TowardZero: a fraction is dropped rather than rounded, so 3.9 becomes 3.
        value = scaledNumber(text, 1.0, 0, 65535, Rounding::TowardZero);
        break;
    case FieldKind::Byte:
        value = wholeNumber(text, 0, 255);
        break;
    case FieldKind::Word:
        value = wholeNumber(text, 0, 65535);
        break;
    case FieldKind::SignedWord:
        value = wholeNumber(text, -32768, 32767);
        break;
    case FieldKind::SignedTruncated:
        value = scaledNumber(text, 1.0, -32768, 32767, Rounding::TowardZero);
        break;
    case FieldKind::Hundredths:
        value = scaledNumber(text, 100.0, 0, 65535, Rounding::Nearest);
        break;
    case FieldKind::TemperatureCode:
        value = unitsAsCode(text, &boardCode);
        break;
    case FieldKind::FpgaTemperatureCode:
        value = unitsAsCode(text, &fpgaCode);
        break;
    case FieldKind::HighVoltageErrorCode:
        value = unitsAsCode(text, &highVoltageCode);
        break;
    }
    if (!value)
        return std::nullopt;
    // Masking keeps a negative value's two's-complement bits within the field: -1 degree, raw
    // -100, becomes 0xFF9C.
    return static_cast<uint32_t>(*value) & (f.kind == FieldKind::Byte ? 0xFFu : 0xFFFFu);
}

void encodeField(const AdvancedField& f, uint32_t raw, uint8_t* command)
{
    // command must have room at configOffset for one byte or two. The mask keeps the write to 16
    // bits even for an unmasked raw.
    if (f.kind == FieldKind::Byte)
        command[f.configOffset] = static_cast<uint8_t>(raw);
    else
        cw::putBe16(command + f.configOffset, raw & 0xFFFF);
}

// The accepted values in the units typed; for the code kinds, the whole units whose codes fit 16
// bits.
QString fieldLimits(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Angle:
        return QStringLiteral("-327.68 to 327.67");
    case FieldKind::Range:
        return QStringLiteral("0 to 655.35");
    case FieldKind::Mode:
    case FieldKind::Word:
        return QStringLiteral("0 to 65535");
    case FieldKind::Byte:
        return QStringLiteral("0 to 255");
    case FieldKind::SignedWord:
    case FieldKind::SignedTruncated:
        return QStringLiteral("-32768 to 32767");
    case FieldKind::Hundredths:
        return QStringLiteral("0 to 655.35");
    case FieldKind::TemperatureCode:
        return QStringLiteral("-50 to 3949");
    case FieldKind::FpgaTemperatureCode:
        return QStringLiteral("-273 to 7790");
    case FieldKind::HighVoltageErrorCode:
        return QStringLiteral("0 to 4536");
    }
    return QString();
}

int advancedSpeedIndex(int rpm)
{
    // Each item accepts a reported rpm within 99 of its own, so 305 selects item 0, and 450 or
    // 1300 selects none.
    if (rpm >= 201 && rpm <= 399)
        return 0;
    if (rpm >= 501 && rpm <= 699)
        return 1;
    if (rpm >= 1101 && rpm <= 1299)
        return 2;
    return -1;
}

int advancedSpeedRpm(int itemIndex)
{
    static const int rpm[] = {300, 600, 1200};
    // An index outside 0 to 2, such as -1 from advancedSpeedIndex, gives -1, which advancedPacket
    // takes as keeping the device's rpm.
    return itemIndex >= 0 && itemIndex < 3 ? rpm[itemIndex] : -1;
}

Packet advancedPacket(const uint8_t* device, bool shiftedLayout, int rpm, size_t markerOffset)
{
    Packet p{};
    if (shiftedLayout)
        p = shiftedCopy(device);
    else
        std::copy(device, device + kPacketSize, p.begin());
    // frame runs before the rpm and marker are written, so those two end as set here whatever
    // frame puts at their offsets.
    frame(p);
    if (rpm >= 0)
        cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(rpm));
    // markerOffset plus the marker's eight bytes must fit in the packet.
    std::copy(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), p.begin() + markerOffset);
    return p;
}

Packet advancedPacketBase(const uint8_t* device, bool shiftedLayout, int speedItemIndex)
{
    // An unknown speed item gives rpm -1, which leaves the device's rpm in the copy.
    return advancedPacket(device, shiftedLayout, advancedSpeedRpm(speedItemIndex), kRkMarkerOffset);
}

namespace rk128 {
// Each RK128 field has equal device and config offsets.
const AdvancedField doubleAngle{FieldKind::Angle, 34, 34};
const AdvancedField model{FieldKind::Mode, 48, 48};
const AdvancedField range{FieldKind::Range, 70, 70};
const AdvancedField morton{FieldKind::Angle, 84, 84};
const AdvancedField prism[3] = {{FieldKind::Angle, 72, 72}, {FieldKind::Angle, 74, 74}, {FieldKind::Angle, 76, 76}};
const AdvancedField prismFace[4] = {
    {FieldKind::Angle, 86, 86}, {FieldKind::Angle, 88, 88}, {FieldKind::Angle, 90, 90}, {FieldKind::Angle, 92, 92}};
}  // namespace rk128

namespace rk16 {
// Fields above byte 268 are reported 34 bytes before where the write puts them.
const AdvancedField doubleAngle{FieldKind::Angle, 34, 34};
const AdvancedField rangeThreshold{FieldKind::Byte, 201, 201};
const AdvancedField range{FieldKind::Range, 476, 510};
const AdvancedField morton{FieldKind::Angle, 654, 688};
const AdvancedField prism[3] = {{FieldKind::Angle, 656, 690}, {FieldKind::Angle, 658, 692}, {FieldKind::Angle, 660, 694}};
const AdvancedField prismFace[4] = {{FieldKind::Angle, 662, 696},
                                    {FieldKind::Angle, 664, 698},
                                    {FieldKind::Angle, 666, 700},
                                    {FieldKind::Angle, 668, 702}};
const AdvancedField hpValue{FieldKind::Byte, 670, 704};
// Five consecutive 16-bit words, reported from 696 and written from 730.
const AdvancedField setValue[5] = {{FieldKind::Word, 696, 730},
                                   {FieldKind::Word, 698, 732},
                                   {FieldKind::Word, 700, 734},
                                   {FieldKind::Word, 702, 736},
                                   {FieldKind::Word, 704, 738}};

QString highVoltageText(const uint8_t* d)
{
    // A linear reading of the raw word at kHighVoltage: raw 0 shows 370.9, and raw 1000 shows
    // 370.9 - 91.362 = 279.538.
    return shortNumber(370.9 - cw::be16(d + kHighVoltage) * 0.091362);
}

QString temperatureText(const uint8_t* d)
{
    return adcTemperatureText(cw::be16(d + kTemperature), 3.3);
}
}  // namespace rk16

namespace rk64 {
const AdvancedField model{FieldKind::Mode, 34, 34};
const AdvancedField doubleAngle{FieldKind::Angle, 78, 78};
const AdvancedField morton{FieldKind::Angle, 66, 66};
const AdvancedField prism[5] = {{FieldKind::Angle, 68, 68},
                                {FieldKind::Angle, 70, 70},
                                {FieldKind::Angle, 72, 72},
                                {FieldKind::Angle, 74, 74},
                                {FieldKind::Angle, 76, 76}};
const AdvancedField rangeThreshold{FieldKind::Byte, 75, 75};
const AdvancedField hpValue{FieldKind::Byte, 80, 80};
const AdvancedField range{FieldKind::Range, 94, 94};

QString highVoltageText(const uint8_t* d)
{
    // RK64 reads high voltage at 44 and temperature at 42, and passes 2.5 where RK16 passes 3.3.
    return apdHighVoltageText(cw::be16(d + 44));
}

QString temperatureText(const uint8_t* d)
{
    return adcTemperatureText(cw::be16(d + 42), 2.5);
}
}  // namespace rk64

namespace factoryParams {
namespace {
constexpr AdvancedField at(FieldKind kind, size_t offset)
{
    // The factory block sits at the same place in both packets, so one offset serves as both
    // device and config offset.
    return {kind, offset, offset};
}
}  // namespace

const AdvancedField measureSpan = at(FieldKind::Range, 168);
const AdvancedField highVoltageLeft = at(FieldKind::Byte, 194);
const AdvancedField highVoltageRight = at(FieldKind::Byte, 195);
const AdvancedField temperatureLimits[4] = {at(FieldKind::TemperatureCode, 1056), at(FieldKind::TemperatureCode, 1058),
                                            at(FieldKind::TemperatureCode, 1060), at(FieldKind::TemperatureCode, 1062)};
const AdvancedField fpgaMaxTemperature = at(FieldKind::FpgaTemperatureCode, 1064);
const AdvancedField highVoltageError = at(FieldKind::HighVoltageErrorCode, 1066);
const AdvancedField highVoltageMax = at(FieldKind::Word, 1068);
const AdvancedField highVoltageMin = at(FieldKind::Word, 1070);
const AdvancedField voltageLimits[8] = {at(FieldKind::Hundredths, 1072), at(FieldKind::Hundredths, 1074),
                                        at(FieldKind::Hundredths, 1076), at(FieldKind::Hundredths, 1078),
                                        at(FieldKind::Hundredths, 1080), at(FieldKind::Hundredths, 1082),
                                        at(FieldKind::Hundredths, 1084), at(FieldKind::Hundredths, 1086)};
const AdvancedField adcNoiseFloor = at(FieldKind::Byte, 1088);

QString versionText(const uint8_t* pair)
{
    // Bytes 2 and 0x35 give "2.3.5": the second byte's high nibble is the middle part and its low
    // nibble the last.
    return QStringLiteral("%1.%2.%3").arg(pair[0]).arg(pair[1] >> 4).arg(pair[1] & 0x0F);
}

std::optional<std::array<uint8_t, 2>> versionCode(const QString& text)
{
    QRegExp pattern{QLatin1String(kVersionPattern)};
    // indexIn finds the first match anywhere, so "board 1.2.3" matches "1.2.3". The \b ends need
    // an edge or a non-word character around the match.
    if (pattern.indexIn(text) < 0)
        return std::nullopt;
    // The parts of the match, so text around it cannot shift them.
    const QStringList parts = pattern.cap(0).split(QLatin1Char('.'));
    // The pattern has exactly two dots and parts of at most 15, so there are three parts and (b <<
    // 4) | c fits a byte: "1.2.3" gives {1, 0x23}.
    const int a = parts[0].toInt(), b = parts[1].toInt(), c = parts[2].toInt();
    return std::array<uint8_t, 2>{static_cast<uint8_t>(a), static_cast<uint8_t>((b << 4) | c)};
}

QString serialText(const uint8_t* device)
{
    return latin1Text(device + kSerialOffset, kSerialLength);
}

std::optional<std::array<uint8_t, kSerialLength>> serialBytes(const QString& text)
{
    // The length is counted in QString characters, and toLatin1 gives one byte for each, so
    // exactly 20 bytes fill the array.
    if (text.size() != static_cast<int>(kSerialLength))
        return std::nullopt;
    const QByteArray latin1 = text.toLatin1();
    std::array<uint8_t, kSerialLength> bytes{};
    std::copy(latin1.begin(), latin1.end(), bytes.begin());
    return bytes;
}
}  // namespace factoryParams

}  // namespace cw::dialogs
