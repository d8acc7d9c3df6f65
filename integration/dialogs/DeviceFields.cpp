/*
 * Reads the fields of a 1206-byte device packet as display text and parses typed text back into
 * bytes, using only the pointer or string each function is given. The readers take a pointer at a
 * field's first byte and format it with QString::arg. The parsers build on one another:
 * addressBytes rests on completeAddressParts, which rests on cutAtDots, and portNumber and
 * phaseAngleHundredths narrow wholeNumber and scaledNumber to 16 bits. Every parser returns an
 * empty optional rather than a partial value. shiftedCopy builds an outgoing packet from the
 * device bytes, and frame then sets its header and tail, so framing comes after the copy.
 */
#include "DeviceFields.h"

#include <ByteOrder.h>
#include <LidarCommandPacket.h>

#include <algorithm>
#include <cmath>

namespace cw::dialogs {

QString fpgaVersionText(const uint8_t* device)
{
    const uint8_t* v = device + kFpgaVersionOffset;
    // The first number is the big-endian 16-bit value of bytes 1198-1199; byte 1202 is split into
    // its high and low nibble, so 0x35 prints as "3.5".
    return QStringLiteral("%1.%2.%3-V%4.%5.%6")
        .arg(cw::be16(v))
        .arg(v[2])
        .arg(v[3])
        .arg(v[4] >> 4)
        .arg(v[4] & 0x0F)
        .arg(v[5]);
}

QString boardVersionText(const uint8_t* pair)
{
    return QStringLiteral("v%1.%2.%3").arg(pair[0]).arg(pair[1] >> 4).arg(pair[1] & 0x0F);
}

QString macText(const uint8_t* device, const QString& separator)
{
    QStringList pairs;
    for (size_t i = 0; i < 6; ++i)
        pairs << QStringLiteral("%1").arg(device[kMacOffset + i], 2, 16, QLatin1Char('0'));
    return pairs.join(separator);
}

QString dottedAddress(const uint8_t* b)
{
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
}

QString latin1Text(const uint8_t* bytes, size_t count)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes), static_cast<int>(count));
}

std::optional<QString> singleHostDestination(const uint8_t* a)
{
    if (a[0] == 0 || a[0] >= 224 || a[3] == 255)
        return std::nullopt;
    return dottedAddress(a);
}

GpsPosition gpsPosition(const uint8_t* block)
{
    const uint8_t latitudeHemisphere = block[20];
    const uint8_t longitudeHemisphere = block[21];
    // One valid hemisphere letter is enough for a fix: 'N' with a zero longitude byte still yields
    // both texts.
    const bool fixed = latitudeHemisphere == 'N' || latitudeHemisphere == 'S' || longitudeHemisphere == 'W'
        || longitudeHemisphere == 'E';
    if (!fixed)
        return {QStringLiteral("GPS not connected"), QStringLiteral("GPS not connected")};
    return {latin1Text(block, 10) + latin1Text(&latitudeHemisphere, 1),
            latin1Text(block + 10, 10) + latin1Text(&longitudeHemisphere, 1)};
}

QString adcTemperatureText(uint32_t raw, double referenceVolts)
{
    // A 12-bit ADC count scaled against the reference: raw 2048 at 3.3 V gives 0.5 * 3.3 * 100 -
    // 50 = 115.
    return shortNumber(raw / 4096.0 * referenceVolts * 100.0 - 50.0);
}

QString apdHighVoltageText(uint32_t raw)
{
    // Falls as the count rises: raw 0 reads "281".
    return shortNumber(281.0 - raw * 0.0692142);
}

QString fpgaTemperatureText(uint32_t raw)
{
    return shortNumber(raw * 503.975 / 4096.0 - 273.15);
}

QString shortNumber(double value)
{
    // Narrowing to float first drops the double's extra digits before the six-digit 'g' format,
    // which picks fixed or exponent notation, whichever is shorter.
    return QString::number(static_cast<float>(value), 'g', 6);
}

QString runningTimeText(uint32_t minutes)
{
    // No zero padding: 65 minutes gives "1::5 hh::mm".
    return QStringLiteral("%1::%2 hh::mm").arg(minutes / 60).arg(minutes % 60);
}

QString hundredthsText(int raw)
{
    return QString::number(raw / 100.0, 'g', 6);
}

QStringList cutAtDots(const QString& text)
{
    // The appended dot makes a trailing part visible: "192.168.1." becomes "192.168.1.." and
    // splits into "192", "168", "1", "", "", and removing the last leaves four parts with an empty
    // fourth.
    QStringList parts = (text + QLatin1Char('.')).split(QLatin1Char('.'));
    parts.removeLast();  // what follows the appended dot
    return parts;
}

std::optional<QStringList> completeAddressParts(const QString& text)
{
    const QStringList parts = cutAtDots(text);
    // More than four parts pass here ("1.2.3.4.5"); addressBytes then reads only the first four.
    if (text.isEmpty() || parts.size() < 4 || parts[3].isEmpty())
        return std::nullopt;
    return parts;
}

std::optional<std::array<uint8_t, 4>> addressBytes(const QString& text)
{
    const auto parts = completeAddressParts(text);
    if (!parts)
        return std::nullopt;
    std::array<uint8_t, 4> bytes{};
    // Any part outside 0..255 or not decimal rejects the whole address, so no bytes are
    // half-filled.
    for (int i = 0; i < 4; ++i) {
        const auto value = wholeNumber((*parts)[i], 0, 255);
        if (!value)
            return std::nullopt;
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(*value);
    }
    return bytes;
}

std::optional<std::array<uint8_t, 4>> optionalAddress(const QString& text)
{
    if (text.isEmpty())
        return std::array<uint8_t, 4>{};
    return addressBytes(text);
}

std::optional<std::array<uint8_t, 6>> macBytes(const QString& text)
{
    if (text.size() != 17)
        return std::nullopt;
    std::array<uint8_t, 6> mac{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        // Only the two hex characters at 0, 3, 6, 9, 12 and 15 are parsed; the characters between
        // them are never looked at.
        const uint value = text.mid(i * 3, 2).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        mac[static_cast<size_t>(i)] = static_cast<uint8_t>(value);
    }
    return mac;
}

std::optional<uint16_t> phaseAngleHundredths(const QString& text)
{
    if (text.isEmpty())
        return uint16_t{0};
    // Range 0..65535 in hundredths is 0..655.35 degrees, so the cast to uint16_t cannot wrap.
    const auto raw = scaledNumber(text, 100.0, 0, 65535, Rounding::Nearest);
    return raw ? std::optional<uint16_t>(static_cast<uint16_t>(*raw)) : std::nullopt;
}

std::optional<uint16_t> portNumber(const QString& text)
{
    const auto value = wholeNumber(text, 1025, 65535);
    return value ? std::optional<uint16_t>(static_cast<uint16_t>(*value)) : std::nullopt;
}

std::optional<long> wholeNumber(const QString& text, long low, long high)
{
    bool ok = false;
    const long value = text.trimmed().toLong(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<long> scaledNumber(const QString& text, double scale, long low, long high, Rounding rounding)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double scaled = rounding == Rounding::Nearest ? std::round(value * scale) : std::trunc(value * scale);
    // Range is checked on the double, so the cast to long only ever sees values within [low,
    // high].
    if (scaled < static_cast<double>(low) || scaled > static_cast<double>(high))
        return std::nullopt;
    return static_cast<long>(scaled);
}

void putBytes(uint8_t* at, const std::array<uint8_t, 4>& bytes)
{
    std::copy(bytes.begin(), bytes.end(), at);
}

uint32_t word(const uint8_t* device, size_t offset)
{
    return cw::be16(device + offset);
}

void putIndex(uint8_t* at, int index)
{
    // Any negative index leaves the byte as it is, not only -1.
    if (index >= 0)
        *at = static_cast<uint8_t>(index);
}

const SpeedBand kNominalSpeedBands[8] = {{300, 200, 400},    {600, 500, 700},    {1200, 1100, 1300},
                                         {1500, 1400, 1600}, {1800, 1700, 1900}, {2400, 2300, 2500},
                                         {3000, 2900, 3100}, {3600, 3500, 3700}};

int bandedRpm(int rpm, const SpeedBand* bands, size_t count)
{
    // Bands are tried in order and the first that holds the rpm wins: 1250 becomes 1200, while
    // 1000 matches none and is returned as it is.
    for (size_t i = 0; i < count; ++i)
        if (rpm >= bands[i].low && rpm <= bands[i].high)
            return bands[i].nominalRpm;
    return rpm;
}

int firstNumber(const QString& text)
{
    int value = 0;
    bool inDigits = false;
    // Only the first run of digits counts: " 20 HZ" gives 20, "1a2" gives 1, and text without
    // digits gives 0.
    for (const QChar c : text) {
        if (c.isDigit()) {
            inDigits = true;
            value = value * 10 + c.digitValue();
        } else if (inDigits) {
            break;
        }
    }
    return value;
}

Packet shiftedCopy(const uint8_t* device)
{
    Packet command{};
    // Bytes 0-267 sit at the same place in both layouts.
    std::copy(device, device + 268, command.begin());
    // 930 bytes from device offsets 234-1163 land at 268-1197, undoing the 34-byte shift.
    std::copy(device + 268 - kLayoutShift, device + 1198 - kLayoutShift, command.begin() + 268);
    // Bytes 1198-1203 are copied in place; 1204-1205 stay at the zero value-initialisation gave
    // them.
    std::copy(device + 1198, device + 1204, command.begin() + 1198);
    return command;
}

void frame(Packet& packet)
{
    cw::config::frameCommandPacket(packet.data());
}

}  // namespace cw::dialogs
