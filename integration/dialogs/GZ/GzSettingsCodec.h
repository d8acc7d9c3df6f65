#pragma once
// Device packet and configuration packet of the GZ settings window (types 41 and 42: the
// GZ05 and GZ03 lidars).
//
//   8-9 rpm (kept) | 10-31 network | 32-35 gateway | 36-39 mask | 45 standby | 47-48
//   threshold adjustment | 51-57 clock: year - 2000, month, day of the week, day, hour,
//   minute, second | 58 configuration flag | 59 RTC power-down flag | 60-67 minimum and
//   maximum leaf distance, minimum and maximum ground value x100 (metres) | 80-101 analog
//   front end (FrontEndStatus) | 93 CAN state | 102-103 control panel temperature |
//   104-105 FPGA temperature | 108-119 supplies x100 (volts) | 160-167 AdvancedParamMarker,
//   in every write | 176 echo mode | 1170-1203 hardware list       (numbers big-endian)
#include "SettingsCodec.h"

#include <array>

namespace cw::dialogs {

// Status shown on every device packet.
struct GzStatus : FrontEndStatus {
    bool canSending = false;          // the CAN state reads "Send", else "Stop"
    QString controlPanelTemperature;  // a hidden field
    QString fpgaTemperature;
    std::array<QString, 6> supplies;  // 12 V, 2.5 V, 1.8 V, 1.2 V, launch left, launch right
};
GzStatus decodeGzStatus(const uint8_t* device);

// The lidar's clock as bytes 51-57 carry it.
using GzClock = std::array<uint8_t, 7>;
// "2024/3/5 7:8:9": year, month, day, hour, minute, second without leading zeros.
QString gzClockText(const GzClock& clock);
// The typed date and time (as gzClockText writes it, one blank between date and time) and
// day of the week as bytes; nothing when a part is missing or does not fit its byte.
std::optional<GzClock> gzClockBytes(const QString& dateTime, int dayOfWeek);
constexpr size_t kGzDayOfWeek = 2;  // the clock byte gzClockText leaves out

// The writable fields, as a refresh shows them and a write sends them. An index of -1 is
// a combo box without current item: the device's byte goes out unchanged.
struct GzSettings : LanSettings {
    int standbyMode = 0;                    // 0 normal, 1 standby
    uint16_t thresholdAdjustment = 0;
    GzClock clock{};
    int configFlag = 0;                     // 0 receive, 1 set
    uint8_t rtcPowerDownFlag = 0;           // shown only
    std::array<uint16_t, 4> distances{};    // leaf min, max, ground min, max; 0.01 m
    int echoMode = 0;                       // 0 single, 1 double
};
GzSettings decodeGzSettings(const uint8_t* device);

// The configuration packet: the device packet with the fields written, the advanced
// marker, header and tail set.
Packet encodeGzSettings(const GzSettings& settings, const uint8_t* device);

// A threshold typed as a number: its whole part, 0..65535; nothing otherwise.
std::optional<uint16_t> gzThreshold(const QString& text);
// A distance typed in metres: hundredths, to the nearest step (a value a refresh shows is
// written back as it was), 0..655.35; nothing otherwise.
std::optional<uint16_t> gzDistanceHundredths(const QString& text);

}  // namespace cw::dialogs
