#pragma once
// The packet that gives a lidar a new address, destination and ports in one step, built
// from zeros (no device packet needed).
//
//   ChangeIPPacket (1206 bytes):
//   | 0-7 AA 00 FF 11 22 22 CC CC | 8-9 rpm | 10-13 new lidar IP | 14-17 destination IP |
//   | 18-23 default MAC | 24-25 data port | 26-27 device port | 28-1203 zero | 1204 0F F0 |
//                                                                   (numbers big-endian)
#include "SettingsCodec.h"

namespace cw::dialogs {

// The lidar address an address change is sent to: the address lidars of this kind answer
// on before they are configured.
constexpr const char* kChangeIpLidarAddress = "10.10.10.254";

struct ChangeIpFields {
    int speedIndex = 1;  // 0: 300 rpm, 1: 600 rpm, any other: 1200 rpm
    std::array<uint8_t, 4> lidarIp{};
    std::array<uint8_t, 4> destIp{};
    uint16_t dataPort = 2368;
    uint16_t devicePort = 2369;
};

int changeIpRpm(int speedIndex);
Packet changeIpPacket(const ChangeIpFields& fields);

}  // namespace cw::dialogs
