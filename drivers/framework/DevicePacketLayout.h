#pragma once
// The lidar's device-information datagram and the command datagram built from it.
//
//   0      8    10      14      18     24   26   28                          1198  1204 1206
//   | hdr  |rpm | lidar | dest  | MAC  |data|dev | model fields ...          |ver  |tail|
//
// Numbers are big-endian. The model fields (rotation state, time source, date, position)
// sit at offsets the model gives through the driver context.
#include <cstddef>
#include <cstdint>

namespace cw::devpkt {

constexpr size_t kSize = 1206;          // as the settings windows read it
constexpr size_t kStoredSize = 1212;    // the engine's copy of the last device packet
constexpr size_t kHeaderSize = 8;
constexpr uint8_t kHeaderTail[7] = {0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};  // bytes 1-7
constexpr uint8_t kCommandHeader[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};

constexpr size_t kMotorSpeed = 8;       // rpm, 16 bits
constexpr size_t kLidarIP = 10;         // 4 bytes
constexpr size_t kDestIP = 14;          // 4 bytes
constexpr size_t kMac = 18;             // 6 bytes
constexpr size_t kDataPort = 24;        // 16 bits
constexpr size_t kDevPort = 26;         // 16 bits
constexpr size_t kTimeSource = 44;      // 1 byte, or 44-45 as 16 bits in the old format
constexpr size_t kFirmware = 1198;      // 6 bytes
constexpr size_t kGuardA = 52;          // 8 bytes zeroed in a driver command packet
constexpr size_t kGuardB = 160;         // 8 bytes zeroed in a driver command packet
constexpr size_t kGuardLength = 8;

constexpr uint16_t kCommandPort = 2368; // the lidar listens here whatever data port is set

static_assert(kFirmware + 6 <= kSize, "firmware bytes lie inside the packet");

// True when the first eight bytes are A5 (or 00) FF 00 5A 11 11 55 55. Looks only at
// bytes that exist.
inline bool hasDeviceHeader(const uint8_t* data, size_t length)
{
    if (length < kHeaderSize || (data[0] != 0xA5 && data[0] != 0x00))
        return false;
    for (size_t i = 0; i < 7; ++i)
        if (data[i + 1] != kHeaderTail[i])
            return false;
    return true;
}

}  // namespace cw::devpkt
