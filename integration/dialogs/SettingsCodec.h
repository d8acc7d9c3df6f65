#pragma once
// Configuration-packet pieces that the three settings windows (WD64S1, RK16, RK64) share:
// the network fields every write carries and the factory-reset packet.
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

// Where the factory-reset packet keeps gateway/mask and zeroes the advanced marker place.
enum class ResetLayout {
    WD64S1,  // gateway and mask (32-39) and 160-167 zeroed
    RK,      // 52-59 zeroed, 32-39 kept
};

// The maker's OUI: the first half of a factory MAC address.
constexpr std::array<uint8_t, 3> kMakerOui = {0x04, 0x84, 0x8A};

// The factory-reset packet: the device packet when one arrived since the last refresh or
// write (else zeros) with the factory network settings. Never shifted.
Packet factoryResetPacket(const uint8_t* deviceOrNull, ResetLayout layout);

}  // namespace cw::dialogs
