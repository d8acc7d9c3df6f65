#pragma once
// Device-packet fields and AdvancedParamPacket of the TQ advanced-parameter windows, the
// working-hours reset packet and the GPS time-jump rule. Pure functions, no widget.
//
// Generation 3 (numbers big-endian):
//   8-9 rpm | 52-57 GPS date and time | 80-81 APD temperature | 99-103 board-2 high voltage,
//   its adjustment and threshold | 160-167 marker | 178-179 range x100 | 180-183 trailing
//   threshold, distance | 185 echo | 186-193 angles 1, 3, 2, 4 | 194-195 encoder zero angle |
//   196-203 angles 1 and 2 per speed band | 204-205 90 99: per-speed angles in use |
//   1164-1183 serial | 1184-1193 board versions | 1196-1203 FPGA programs
// Generation 4:
//   8-9 rpm | 50 standby | 80-87 temperatures and high voltages | 100 threshold adjustment |
//   105-126 working minutes | 127 board-2 high voltage | 160-167 marker | 168-169 range x100 |
//   170 echo | 171-172 encoder angle x100 | 174 high-voltage set value | 175-176 distance
//   compensation /0.4 | 177-180 reflectivity values | 181 working-hours reset |
//   182-185 trailing distance, threshold | 1166-1185 serial | 1186-1195 board versions |
//   1196-1203 FPGA programs
#include "TqSettingsCodec.h"

#include <array>

namespace cw::dialogs {

// ---- both generations -----------------------------------------------------------------

// The echo item of a reported echo byte: 0 single, 1 double, 2 and 3 calibration; any
// other byte selects no item. The calibration item is written as 3.
int tqEchoItem(int code);
int tqEchoCode(int item);

// A board version typed as "a.b.c" (a leading "v", as the read-back shows it, is allowed;
// parts after the third are ignored) as its two bytes: a, then b x 16 + c. Nothing unless
// each of the three parts is a whole number from 0 to 15.
std::optional<std::array<uint8_t, 2>> tqVersionBytes(const QString& text);
// The serial number as its 20 bytes: each character one Latin-1 byte, as the read-back
// shows them. Nothing unless exactly 20 characters, all of them Latin-1.
std::optional<std::array<uint8_t, 20>> tqSerialBytes(const QString& text);

// ---- generation 3 ---------------------------------------------------------------------

namespace tqv3 {
constexpr size_t kEchoOffset = 185;
constexpr size_t kRangeOffset = 178;
constexpr size_t kSerialOffset = 1164;
constexpr size_t kVersionsOffset = 1184;

QString apdTemperatureText(const uint8_t* device);
QString board2HighVoltageText(const uint8_t* device);
QStringList boardVersionTexts(const uint8_t* device);  // five, "v1.2.3"

// Horizontal angles: v >= 0 stored as v, v < 0 as 32767 + |v| (hundredths).
QString angleText(uint16_t stored);
// To the nearest hundredth; nothing for no number or outside -327.68..327.67.
std::optional<uint16_t> angleStored(const QString& text);
// The encoder zero angle: negative values stored as 65535 + v (hundredths).
QString panText(uint16_t stored);
std::optional<uint16_t> panStored(const QString& text);  // -327.67..327.67; empty is 0

// Where angles 1 and 2 live: the lidar keeps a pair per speed band (200-400 and
// 1000-1300 rpm, bounds included) when the per-speed pair is in use, else one pair.
struct AngleOffsets {
    size_t angle1;
    size_t angle2;
};
AngleOffsets angleOffsets(int rpm, bool perSpeed);
bool perSpeedAngles(const uint8_t* device);  // bytes 204-205 read 90 99

// What a refill shows beyond the range row.
struct Refill {
    QString trailingThreshold;
    QString trailingDistance;
    bool perSpeed = false;
    std::array<QString, 4> angles;  // 1, 2, 3, 4
    QString pan;
};
Refill decodeRefill(const uint8_t* device);

// The typed values of a write, parsed.
struct Write {
    std::optional<std::array<uint16_t, 2>> trailing;    // threshold, distance; nothing: both 0
    bool perSpeed = false;
    std::array<std::optional<uint16_t>, 4> angles;     // stored words; nothing: as reported
    uint16_t pan = 0;
};
// Writes the fields into the packet; rpm is the lidar's present speed (bytes 8-9 of the
// device packet), which picks the bytes of angles 1 and 2.
void encodeWrite(const Write& write, int rpm, Packet& packet);
}  // namespace tqv3

// ---- generation 4 ---------------------------------------------------------------------

namespace tqv4 {
constexpr size_t kEchoOffset = 170;
constexpr size_t kSetHighVoltageOffset = 174;
constexpr size_t kRangeOffset = 168;
constexpr size_t kMortonOffset = 171;
constexpr size_t kReflectivityOffset = 177;   // four bytes
constexpr size_t kTrailingDistanceOffset = 182;
constexpr size_t kTrailingThresholdOffset = 184;
constexpr size_t kRegulatedOffset = 100;
constexpr size_t kBoard2HighVoltageOffset = 127;
constexpr size_t kDistanceCompensationOffset = 175;
constexpr size_t kSerialOffset = 1166;
constexpr size_t kVersionsOffset = 1186;
constexpr int kAvalancheThreshold = 25;        // byte 100 at which the APD avalanches

// Speed items " 5 HZ" ... " 60 HZ": the rpm an item writes, and the item a reported rpm
// selects (-1: none; band bounds excluded).
int speedItemRpm(int item);
int speedItem(int rpm);
QStringList speedItems();

// Distance compensation: a signed word in steps of 0.4 (cm).
QString distanceCompensationText(const uint8_t* device);
// To the nearest step; nothing for no number or what a signed word cannot hold.
std::optional<int16_t> distanceCompensationSteps(const QString& text);

QStringList boardVersionTexts(const uint8_t* device);  // five, "1.2.3"
// The two FPGA program texts; with a board type in byte 1198 they name the boards.
QStringList fpgaProgramTexts(const uint8_t* device);
// The board-3 type name the program texts carry (its lines: "TQ16", "Z301", ...); nothing
// in the layout without board types.
std::optional<QString> lidarNumberText(const uint8_t* device);

// The packet that clears the working-time counters: the device packet with its own header,
// the marker and byte 181 = 1.
Packet clearWorkingHoursPacket(const uint8_t* device);

// The sends of a write: two, 50 ms apart; when the echo mode or the high-voltage set value
// changes, then pairs with byte 50 AA and BB, and one more AA pair for a lidar in standby.
cw::config::SendPlan sendPlan(bool echoOrHighVoltageChanged, bool standby);

// The avalanche test's next set value; nothing at 255, where the byte ends.
std::optional<int> nextAvalancheValue(int setValue);
}  // namespace tqv4

// ---- GPS time-jump test ---------------------------------------------------------------

// Bytes 52-57 of a device packet: year - 2000, month, day, hour, minute, second.
using GpsTime = std::array<uint8_t, 6>;
GpsTime gpsTimeOf(const uint8_t* device);
// "2024/03/20 09:05:07".
QString gpsTimeText(const GpsTime& time);
// Anything but a step of exactly one second, over the whole date and time, is a jump.
bool gpsTimeJumped(const GpsTime& previous, const GpsTime& current);

}  // namespace cw::dialogs
