#pragma once
// The HVW lidar's command packet and the command line a user types for it. Pure functions;
// the window sends the bytes.
//
//   HvwCommandPacket (8 bytes): | AA | 22 | command | argument high | argument low | 00 | 00 | 55 |
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace cw::dialogs {

constexpr size_t kHvwCommandSize = 8;
using HvwCommand = std::array<uint8_t, kHvwCommandSize>;

// Where every command goes: the HVW lidar's fixed address and command port.
constexpr const char* kHvwLidarAddress = "192.168.10.102";
constexpr uint16_t kHvwCommandPort = 7901;

HvwCommand hvwCommand(uint8_t command, uint16_t argument);
HvwCommand hvwLaserOn();        // laser set-up (argument 900) and on
HvwCommand hvwLaserOff();
HvwCommand hvwDataUploadOn();
HvwCommand hvwDataUploadOff();

// A typed line such as "AA 22 CC 00 00 00 00 55": cut at every blank (two blanks in a row
// give an empty part), the first eight parts read as hexadecimal numbers of which the low
// eight bits count; a part that is no number gives 00. Nothing for fewer than eight parts.
std::optional<HvwCommand> parseHvwCommandLine(const QString& line);

}  // namespace cw::dialogs
