#pragma once
// Device packet, configuration packet and advanced-group packet of the TQ settings windows:
// generation 3 (TQ_v3_0) and generation 4 (TQ_v4_0). Pure functions, no widget.
//
// Generation 3 (numbers big-endian):
//   8-9 rpm | 10-31 network | 32-35 gateway | 36-39 mask | 40-41 motor 0 run / 1 stop |
//   42-43 packet interval | 44-45 standby | 48-49 PPS angle x100 | 50-51 PPS deviation x100 |
//   58-79 GPS | 80-104 status | 160-167 marker place | 184 zero position | 185 echo |
//   1080 GPS/PPS of early FPGAs | 1164-1183 serial | 1184-1203 board and FPGA versions
// Generation 4:
//   8-9 rpm | 10-31 network | 32-39 gateway, mask | 40-41 motor | 42-43 interval |
//   44-45 time source | 46-47 PPS angle x100 | 48-49 PPS deviation x100 | 50 AA standby |
//   51 PTP | 58-79 GPS | 80-104 status | 105-126 working minutes | 110 defogging |
//   111 trailing filter | 160-167 marker place | 170 echo | 173 zero position |
//   680-743 angle table | 1166-1185 serial | 1186-1203 board and program versions
#include "dialogs/SettingsCodec.h"

#include <LidarCommandPacket.h>

namespace cw::dialogs {

// Where the TQ windows put the advanced-parameter marker.
constexpr size_t kTqMarkerOffset = 160;

// What a refresh shows and a write sends at the same places in both generations: rpm,
// network, MAC, gateway, mask, motor state, packet interval and the PPS angle (at its
// generation's place). An item index of -1 (no selection) keeps the device's bytes in a
// write; std::nullopt in a refresh leaves the selection as it was.
struct TqCommonSettings : LanSettings {
    int itemHz = 10;                             // the number of the " %1 HZ" item
    std::optional<int> motorIndex;               // 0 run, 1 stop
    uint16_t interval = 0;
    uint16_t ppsAngleRaw = 0;                    // 0.01 degree
};

// ---- generation 3 ---------------------------------------------------------------------

struct TqV3Status {
    QString motorRpm;
    QString mac;             // "00-1a-2b-3c-4d-5e"
    QString ppsDeviation;    // degrees
    GpsPosition gps;
    QString plate2Temperature;
    QString highTemperaturePause;
    QString machineStopTemperature;
    QString plate3Voltages;  // ten numbers written one after another
    int lvds = 0;            // item: 0 locked, 1 not locked
    int gpsStatus = 0;       // item: 0 connected, 1 not
    int ppsStatus = 0;
    int cleanliness = -1;    // item; -1 leaves the selection
};
TqV3Status decodeTqV3Status(const uint8_t* device);

// Serial number, master-control boards 2 and 3, emission, receive and structure boards,
// FPGA programs 2 and 3: the eight rows of the TQ About window.
QStringList tqV3HardwareList(const uint8_t* device);

struct TqV3Settings {
    TqCommonSettings common;
    int standbyIndex = 0;                        // 0 normal, 1 standby
    int zeroPosition = 0;                        // advanced group
    int echo = 0;                                // advanced group: 0 single, 1 double
};
TqV3Settings decodeTqV3Settings(const uint8_t* device);
Packet encodeTqV3Settings(const TqV3Settings& settings, const uint8_t* device);
// The advanced group's packet: zero position and echo, marked as an advanced write.
Packet tqV3AdvancedPacket(const uint8_t* device, int zeroPosition, int echo);

// ---- generation 4 ---------------------------------------------------------------------

// Board types: the high nibbles of bytes 1198 (board 2) and 1202 (board 3).
int tqBoardType2(const uint8_t* device);
int tqBoardType3(const uint8_t* device);
QString tqBoardTypeName(int boardType);
// Both boards of type 6 (Z301): plate-2 temperature in place of the LD high voltage.
bool tqZ301Boards(const uint8_t* device);
// Both boards of type 7 (PD_TQ16): the lidar takes a per-channel angle table.
bool tqHasAngleTable(const uint8_t* device);

struct TqV4Status {
    QString motorRpm;
    QString mac;
    QString ppsDeviation;
    GpsPosition gps;
    QString apdTemperature;
    QString ldTemperature;
    QString apdHighVoltage;
    bool apdHighVoltageSecond = false;  // bit 7 of byte 84: the second APD field
    bool z301 = false;                  // plate-2 temperature shown, LD and plate-3 rows hidden
    QString ldHighVoltage;
    QString plate2Temperature;
    QString plate3Temperature;
    QString plate3Humidity;
    int gpsPpsStatus = 0;               // item of both: 0 connected, 1 not
    int ptpStatus = 0;
    QString coverDirtCount;
    bool coverDirty = false;
    QString coverDirtEnergy;
    QString regulated;
    QString inputVoltage;
    QString inputCurrent;
    std::array<QString, 6> workingHours;  // total, then the five temperature bands
};
// ldHighVoltageScale: the LD_HP_Value setting.
TqV4Status decodeTqV4Status(const uint8_t* device, double ldHighVoltageScale);
QStringList tqV4HardwareList(const uint8_t* device);
// The two FPGA program texts of generation 4. With a board type in the high nibble of byte
// 1196, each names its board through the format: %1 board name, %2-%4 date, %5-%7 version.
QStringList tqProgramTexts(const uint8_t* device, const char* namedFormat);
// Minutes as "hours::minutes", unpadded (125 -> "2::5").
QString workingTimeText(uint32_t minutes);

struct TqV4Settings {
    TqCommonSettings common;           // its interval is shown only: a write keeps the device's bytes
    int sourceIndex = 0;               // 0 GPS, 1 PTP, 2 NTP
    int standbyIndex = 0;              // 0 normal (BB), 1 standby (AA)
    uint8_t trailingFilter = 0;        // byte 111
    uint8_t defogging = 0;             // byte 110, advanced group
    int echoIndex = 0;                 // advanced group: 0 single, 1 double, 2 calibration (sent as 3)
    int zeroPosition = 0;              // advanced group: 0-3
};
TqV4Settings decodeTqV4Settings(const uint8_t* device);

// The vertical and horizontal angle of each of the 16 channels, 0.01 degree.
struct TqAngles {
    std::array<int, 16> vertical{};
    std::array<int, 16> horizontal{};
};
TqAngles decodeTqAngles(const uint8_t* device);

// The configuration packet; with angles, the table and the marker travel along.
Packet encodeTqV4Settings(const TqV4Settings& settings, const uint8_t* device, const std::optional<TqAngles>& angles);
// The advanced group's packet: defogging, echo, zero position, marked as an advanced write.
Packet tqV4AdvancedPacket(const uint8_t* device, int zeroPosition, int echoIndex, uint8_t defogging);

// The sends of a TQ_v4_0 write keyed on one byte: two, 200 ms apart, when the byte stays;
// otherwise pairs with byte 50 AA then BB, which the lidar needs to take the change. A
// lidar meant to stay in standby then gets one more AA pair, as BB leaves it running.
cw::config::SendPlan tqV4SendPlan(bool keyedByteChanged, bool standby);

// ---- angle table ----------------------------------------------------------------------

// The nominal vertical angle of a channel: -16 + 2n degrees.
float tqReferenceAngle(int channel);
// A stored angle word: negative values are kept as 65535 + v (so FF FF reads 0).
int tqAngleFromStored(uint16_t stored);
uint16_t tqAngleToStored(int hundredths);
// A typed angle as hundredths, to the nearest hundredth so that an angle a refresh shows is
// written back unchanged; a value exactly halfway goes toward zero (-8.005 gives -800).
// Nothing for a text that is no number or lies outside -327.67..327.67, which the stored
// word cannot hold.
std::optional<int> tqAngleHundredths(const QString& text);
// A vertical set value within 1.5 degrees of the channel's nominal angle.
bool tqAngleWithinTolerance(int channel, float degrees);
// An angle as the table shows it: two decimals.
QString tqAngleText(float degrees);

// The whole number typed into a one-byte field; nothing when it is no number or above 255.
std::optional<uint8_t> tqByteValue(const QString& text);

}  // namespace cw::dialogs
