#pragma once
// Packet fields that the settings windows share: the network fields every write carries,
// the status block and hardware list of the WD64S1 and RK128x1 groups, and the
// factory-reset packet.
//
//   bytes  8-9 rpm | 10-13 lidar IP | 14-17 computer IP | 18-23 MAC | 24-25 data port |
//          26-27 device port | 28-31 NTP IP          (numbers big-endian)
#include "DeviceFields.h"

namespace cw::dialogs {

struct NetworkSettings {
    std::array<uint8_t, 4> lidarIp{};
    std::array<uint8_t, 4> destIp{};
    uint16_t dataPort = 2368;
    uint16_t devicePort = 2369;
    std::array<uint8_t, 4> ntpIp{};
};

NetworkSettings decodeNetworkSettings(const uint8_t* device);
void encodeNetworkSettings(const NetworkSettings& settings, uint8_t* command);

// What the WD64S1, RK128x1 and GZ writes carry at the same places:
//   10-31 network | 18-23 MAC | 32-35 gateway | 36-39 mask
struct LanSettings {
    NetworkSettings network;
    std::optional<std::array<uint8_t, 6>> mac;  // nothing: the device's MAC stays
    std::array<uint8_t, 4> gateway{};
    std::array<uint8_t, 4> subnetMask{};
};
LanSettings decodeLanSettings(const uint8_t* device);
void encodeLanSettings(const LanSettings& settings, uint8_t* command);

// The WD64S1 and RK128x1 lidars add their phase lock: 46 on | 47-48 angle x100
struct LinkSettings : LanSettings {
    int phaseLockedStatus = 0;                   // 0 off, 1 on; -1 no item: the device's byte stays
    uint16_t phaseAngleRaw = 0;                  // hundredths of a degree
};
LinkSettings decodeLinkSettings(const uint8_t* device);
void encodeLinkSettings(const LinkSettings& settings, uint8_t* command);

// What the WD64S1 and RK128x1 groups report alike, shown on every device packet:
//   8-9 rpm | 18-23 MAC | 58-79 GPS | 80-91 APD and LD temperatures, APD high voltages
//   (left, right) | 92 GPS/PPS | 96-99 cover dirt | 100-101 regulated values
struct FrontEndStatus {
    QString motorRpm;
    QString mac;  // "00-1a-2b-3c-4d-5e"
    GpsPosition gps;
    QString apdTemperatureLeft, ldTemperatureLeft, apdHighVoltageLeft;
    QString apdTemperatureRight, ldTemperatureRight, apdHighVoltageRight;
    int gpsPpsStatus = -1;  // item index of both status combos; -1 selects none
    QString coverDirtCount;
    bool coverDirty = false;
    QString coverDirtEnergy;
    QString leftValve, rightValve;
};
FrontEndStatus decodeFrontEndStatus(const uint8_t* device);

// Board temperatures: a 12-bit ADC against 2.5 V, 10 mV per degree from -50.
QString boardTemperatureText(uint32_t raw);

// Serial number (1170-1189), master control, emission, receive and structure board
// versions (1190-1197, "v%1.%2.%3"), FPGA program version (1198-1203): what the About
// window shows.
QStringList deviceHardwareList(const uint8_t* device);

// Where the factory-reset packet keeps gateway/mask and zeroes the advanced marker place.
enum class ResetLayout {
    WD64S1,  // gateway and mask (32-39) and 160-167 zeroed
    RK,      // 52-59 zeroed, 32-39 kept
};

// The maker's OUI: the first half of a factory MAC address.
constexpr std::array<uint8_t, 3> kMakerOui = {0x04, 0x84, 0x8A};
// The MAC address a factory reset or an address change gives the lidar.
constexpr std::array<uint8_t, 6> kDefaultMac = {kMakerOui[0], kMakerOui[1], kMakerOui[2], 0x00, 0x00, 0x02};

// The factory-reset packet: the device packet when one arrived since the last refresh or
// write (else zeros) with the factory network settings. Never shifted.
Packet factoryResetPacket(const uint8_t* deviceOrNull, ResetLayout layout);

}  // namespace cw::dialogs
