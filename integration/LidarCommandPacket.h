#pragma once
// The configuration packet a settings window sends: a copy of the last device-information
// packet with the command header and tail, to UDP port 2368 of the lidar.
//
//   0        8                                                        1204   1206
//   | AA 00 FF 11 22 22 AA AA | device packet bytes, fields changed by the window | 0F F0 |
#include <DevicePacketLayout.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cw::config {

constexpr size_t kPacketSize = devpkt::kSize;
constexpr uint16_t kLidarCommandPort = 2368;   // whatever data port is configured
constexpr size_t kLidarAddressOffset = devpkt::kLidarIP;  // 4 bytes in the device packet
constexpr const char* kFallbackLidarAddress = "192.168.1.200";

// One datagram of a write and the pauses around it. Some lidars take a write only across a
// standby/run switch, so a send may carry its own value of byte 50 (the standby byte).
constexpr size_t kStandbyOffset = 50;
struct PlannedSend {
    int pauseBeforeMs = 0;
    std::optional<uint8_t> standby;  // byte 50 of this send; nothing: as the packet was built
    int pauseAfterMs = 0;
};
using SendPlan = std::vector<PlannedSend>;
// `count` sends of the packet as built, each followed by the pause.
SendPlan repeatedSends(int count, int pauseMs);

// Writes the header (bytes 0-7) and the tail (bytes 1204-1205) of a 1206-byte packet.
void frameCommandPacket(uint8_t* packet);

// Where a configuration packet goes: the lidar address of bytes 10-13 of the device
// packet, or 192.168.1.200 when these read 0.0.0.0 or 255.255.255.255.
std::string commandDestination(const uint8_t* devicePacket);

// Starts like a device-information packet: byte 0 A5 or 00, bytes 1-3 FF 00 5A.
bool startsLikeDevicePacket(const uint8_t* data, size_t length);

// The packet log's body: each byte as two lower-case hex digits and a blank; bytes 0-5 on
// the first line, then 16 bytes a line; no line break at the end. Files that other
// programs read take "\r\n" between the lines.
QString packetLogText(const uint8_t* packet, size_t length, const QString& lineEnd = QStringLiteral("\n"));

}  // namespace cw::config
