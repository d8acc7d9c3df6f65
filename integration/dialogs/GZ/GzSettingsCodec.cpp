/*
 * Encodes and decodes the GZ settings and status fields at fixed offsets of the device packet. The
 * decode functions fill the shared base part (front end or LAN) first and then the GZ fields.
 * encodeGzSettings starts from a copy of the device packet, so every byte it does not write (rpm,
 * RTC power-down flag, status) goes out as the lidar reported it, then adds the marker and
 * framing. The clock and number parsers turn typed text into the values that GzSettings carries to
 * that encoder.
 */
#include "GzSettingsCodec.h"

#include "AdvancedCodec.h"

#include <ByteOrder.h>

#include <algorithm>

namespace cw::dialogs {
namespace {

constexpr size_t kStandbyOffset = 45;
constexpr size_t kThresholdOffset = 47;  // 2 bytes
constexpr size_t kClockOffset = 51;      // 7 bytes
constexpr size_t kConfigFlagOffset = 58;
constexpr size_t kRtcPowerDownOffset = 59;
constexpr size_t kDistancesOffset = 60;  // four of 2 bytes
constexpr size_t kCanStateOffset = 93;
constexpr uint8_t kCanSending = 10;
constexpr size_t kControlPanelTemperatureOffset = 102;
constexpr size_t kFpgaTemperatureOffset = 104;
constexpr size_t kSuppliesOffset = 108;  // six of 2 bytes
constexpr size_t kEchoOffset = factoryParams::kEchoOffset;

constexpr int kYearBase = 2000;

}  // namespace

GzStatus decodeGzStatus(const uint8_t* d)
{
    GzStatus s;
    static_cast<FrontEndStatus&>(s) = decodeFrontEndStatus(d);
    // Only the exact value 10 reads as sending; any other byte is taken as stopped.
    s.canSending = d[kCanStateOffset] == kCanSending;
    s.controlPanelTemperature = boardTemperatureText(cw::be16(d + kControlPanelTemperatureOffset));
    s.fpgaTemperature = fpgaTemperatureText(cw::be16(d + kFpgaTemperatureOffset));
    for (size_t i = 0; i < s.supplies.size(); ++i)
        s.supplies[i] = hundredthsText(static_cast<int>(cw::be16(d + kSuppliesOffset + 2 * i)));
    return s;
}

QString gzClockText(const GzClock& c)
{
    // Byte 2, the day of the week, is skipped: {24, 3, 2, 5, 7, 8, 9} gives "2024/3/5 7:8:9".
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(kYearBase + c[0])
        .arg(c[1])
        .arg(c[3])
        .arg(c[4])
        .arg(c[5])
        .arg(c[6]);
}

std::optional<GzClock> gzClockBytes(const QString& dateTime, int dayOfWeek)
{
    // SkipEmptyParts lets several blanks separate date and time, but more than two words fail.
    const QStringList halves = dateTime.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (halves.size() != 2 || dayOfWeek < 0 || dayOfWeek > 255)
        return std::nullopt;
    const QStringList date = halves[0].split(QLatin1Char('/'));
    const QStringList time = halves[1].split(QLatin1Char(':'));
    if (date.size() != 3 || time.size() != 3)
        return std::nullopt;
    // The year must lie within 2000..2255 so that year - 2000 fits one byte.
    const auto year = wholeNumber(date[0], kYearBase, kYearBase + 255);
    if (!year)
        return std::nullopt;
    GzClock c{};
    c[0] = static_cast<uint8_t>(*year - kYearBase);
    c[kGzDayOfWeek] = static_cast<uint8_t>(dayOfWeek);
    const QString* parts[] = {&date[1], &date[2], &time[0], &time[1], &time[2]};
    // Maps month, day, hour, minute and second to clock bytes 1, 3, 4, 5 and 6; each needs only to
    // be within 0..255, with no calendar check. "2024/3/5 7:8:9" with day 2 gives {24, 3, 2, 5, 7,
    // 8, 9}.
    const size_t places[] = {1, 3, 4, 5, 6};
    for (size_t i = 0; i < 5; ++i) {
        const auto value = wholeNumber(*parts[i], 0, 255);
        if (!value)
            return std::nullopt;
        c[places[i]] = static_cast<uint8_t>(*value);
    }
    return c;
}

GzSettings decodeGzSettings(const uint8_t* d)
{
    GzSettings s;
    static_cast<LanSettings&>(s) = decodeLanSettings(d);
    s.standbyMode = d[kStandbyOffset];
    s.thresholdAdjustment = static_cast<uint16_t>(cw::be16(d + kThresholdOffset));
    std::copy(d + kClockOffset, d + kClockOffset + s.clock.size(), s.clock.begin());
    s.configFlag = d[kConfigFlagOffset];
    s.rtcPowerDownFlag = d[kRtcPowerDownOffset];
    for (size_t i = 0; i < s.distances.size(); ++i)
        s.distances[i] = static_cast<uint16_t>(cw::be16(d + kDistancesOffset + 2 * i));
    s.echoMode = d[kEchoOffset];
    return s;
}

Packet encodeGzSettings(const GzSettings& s, const uint8_t* device)
{
    Packet p{};
    // Starting from the device packet keeps every byte this function does not set, the RTC
    // power-down flag included.
    std::copy(device, device + kPacketSize, p.begin());
    encodeLanSettings(s, p.data());
    // Standby, configuration flag and echo go through putIndex, so a combo box without a current
    // item keeps the lidar's byte; threshold, clock and distances are always written.
    putIndex(&p[kStandbyOffset], s.standbyMode);
    cw::putBe16(p.data() + kThresholdOffset, s.thresholdAdjustment);
    std::copy(s.clock.begin(), s.clock.end(), p.begin() + kClockOffset);
    putIndex(&p[kConfigFlagOffset], s.configFlag);
    for (size_t i = 0; i < s.distances.size(); ++i)
        cw::putBe16(p.data() + kDistancesOffset + 2 * i, s.distances[i]);
    // These lidars take every settings write only with the advanced marker.
    std::copy(kAdvancedParamMarker.begin(), kAdvancedParamMarker.end(), p.begin() + factoryParams::kMarkerOffset);
    putIndex(&p[kEchoOffset], s.echoMode);
    // Framing comes last, after all the field writes.
    frame(p);
    return p;
}

std::optional<uint16_t> gzThreshold(const QString& text)
{
    // Truncated toward zero: "12.9" gives 12, and "-0.5" truncates to -0 and so passes as 0.
    const auto value = scaledNumber(text, 1.0, 0, 65535, Rounding::TowardZero);
    return value ? std::optional<uint16_t>(static_cast<uint16_t>(*value)) : std::nullopt;
}

std::optional<uint16_t> gzDistanceHundredths(const QString& text)
{
    // "2.5" gives 250; "655.36" would be 65536 and is refused.
    const auto value = scaledNumber(text, 100.0, 0, 65535, Rounding::Nearest);
    return value ? std::optional<uint16_t>(static_cast<uint16_t>(*value)) : std::nullopt;
}

}  // namespace cw::dialogs
