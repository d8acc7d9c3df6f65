#pragma once
// Pure helpers behind the driver's command setters and device-packet getters: address
// parsing and checks, the start of a command packet, and the values read from a device
// packet. No socket, lock or engine state inside.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cw::cmd {

struct Message {
    std::string text;
    int code;
    bool operator==(const Message& other) const { return text == other.text && code == other.code; }
};

enum class AddressKind { Lidar, Dest };

struct AddressResult {
    bool ok = false;
    std::array<uint8_t, 4> bytes{};
    std::vector<Message> messages;   // what the setter posts, in order
};

// Parses and checks an address typed for the lidar or the computer (destination).
AddressResult ParseAddress(const std::string& text, AddressKind kind);

// The checks on the first number (and the fourth for the lidar address); false with a
// message when the address is one the lidar cannot use.
bool CheckLidarIP(const std::array<int, 4>& parts, std::vector<Message>& messages);
bool CheckDestIP(const std::array<int, 4>& parts, std::vector<Message>& messages);

// Copies the first 1206 bytes of the device packet into the command packet, zeroes the
// two guard fields and writes the command header.
void StartCommandPacket(const uint8_t* devicePacket, uint8_t* commandPacket);

}  // namespace cw::cmd

namespace cw::devinfo {

// All take a device packet of at least 1206 bytes.
int Be16At(const uint8_t* packet, size_t offset);
std::string AddressAt(const uint8_t* packet, size_t offset);      // "a.b.c.d"
std::string MacAddress(const uint8_t* packet);                    // "0.1a.2b.c.4d.5e"
int TimeSource(const uint8_t* packet, int devFormat);
std::string FirmwareVersion(const uint8_t* packet, int devFormat);  // "258.3.4- v5.6.7.8"
std::string DateTimeAt(const uint8_t* packet, size_t offset);     // "2024/5/7 9:3:12"
std::string PositionText(const uint8_t* packet, size_t offset, size_t letterOffset);
// "year/month/day hour:minute:second", decimal without leading zeros.
std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace cw::devinfo
