/*
 * Turns typed IPv4 text into four bytes with a message for each refusal, starts a command packet
 * from a device packet, and formats the device packet's fields as text. ParseAddress splits the
 * text with SplitParts, reads the first four parts with ParsePart and applies CheckLidarIP or
 * CheckDestIP by kind; each refusal returns before ok is set, with the messages gathered so far.
 * The devinfo readers take the packet and an offset, mostly from devpkt, and only format its
 * bytes.
 */
#include "CommandPacket.h"

#include "ByteOrder.h"
#include "DevicePacketLayout.h"
#include "LidarTypes.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace cw::cmd {
namespace {

std::vector<std::string> SplitParts(const std::string& text)
{
    // Every piece before a dot counts, empty ones included; a final dot adds no part.
    std::vector<std::string> parts;
    std::string piece;
    // "10.0.0." becomes "10", "0", "0", "": four parts with the last one empty; "1..2.3" gives an
    // empty second part.
    for (char c : text + ".") {
        if (c == '.') {
            parts.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    return parts;
}

// A part of an address: decimal digits with optional blanks around; -1 otherwise.
int ParsePart(const std::string& part)
{
    const auto first = part.find_first_not_of(" \t");
    if (first == std::string::npos)
        return -1;
    const auto last = part.find_last_not_of(" \t");
    int value = 0;
    // Blanks inside the number are not digits, so " 1 2" gives -1.
    for (size_t i = first; i <= last; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(part[i])))
            return -1;
        value = value * 10 + (part[i] - '0');
        // Stopping at 256 keeps long digit runs from overflowing: "1000" returns 256 at its fourth
        // digit.
        if (value > 255)
            return 256;
    }
    return value;
}

}  // namespace

bool CheckLidarIP(const std::array<int, 4>& parts, std::vector<Message>& messages)
{
    const int first = parts[0];
    if (first == 0 || first == 127 || (first >= 224 && first <= 255)) {
        messages.push_back({"The Lidar IP cannot be set to " + std::to_string(first) + ".x.x.x!!!", LIDAR_MSG_LIDAR_IP});
        return false;
    }
    // A last part of 255 is refused for the lidar only; CheckDestIP does not test it.
    if (parts[3] == 255) {
        messages.push_back({msg::kLidarIPBroadcast, LIDAR_MSG_LIDAR_IP});
        return false;
    }
    return true;
}

bool CheckDestIP(const std::array<int, 4>& parts, std::vector<Message>& messages)
{
    const int first = parts[0];
    // Unlike the lidar check, a first part from 224 to 239 passes here.
    if (first == 0 || first == 127 || (first >= 240 && first <= 255)) {
        messages.push_back({"The Dest IP cannot be set to " + std::to_string(first) + ".x.x.x!!!", LIDAR_MSG_DEST_IP});
        return false;
    }
    return true;
}

AddressResult ParseAddress(const std::string& text, AddressKind kind)
{
    const bool lidar = kind == AddressKind::Lidar;
    const int code = lidar ? LIDAR_MSG_LIDAR_IP : LIDAR_MSG_DEST_IP;
    AddressResult result;
    const auto parts = SplitParts(text);
    // Parts past the fourth are not checked: "192.168.1.10.5" passes this test and yields
    // 192.168.1.10.
    if (parts.size() < 4 || (parts.size() == 4 && parts[3].empty())) {
        const char* incomplete = lidar ? msg::kLidarIPIncomplete
            : parts.size() < 4         ? msg::kDestIPTooFewParts
                                       : msg::kDestIPEmptyLast;
        result.messages.push_back({incomplete, code});
        return result;
    }
    const char* failure = lidar ? msg::kLidarIPFailed : msg::kDestIPFailed;
    std::array<int, 4> numbers{};
    for (size_t i = 0; i < 4; ++i) {
        numbers[i] = ParsePart(parts[i]);
        // A part that is no number, or above 255, is an address nobody can have.
        if (numbers[i] < 0 || numbers[i] > 255) {
            result.messages.push_back({failure, code});
            return result;
        }
    }
    // A refused address leaves two messages: the check's own and the general failure.
    if (!(lidar ? CheckLidarIP(numbers, result.messages) : CheckDestIP(numbers, result.messages))) {
        result.messages.push_back({failure, code});
        return result;
    }
    for (size_t i = 0; i < 4; ++i)
        result.bytes[i] = static_cast<uint8_t>(numbers[i]);
    result.ok = true;
    return result;
}

void StartCommandPacket(const uint8_t* devicePacket, uint8_t* commandPacket)
{
    std::memcpy(commandPacket, devicePacket, devpkt::kSize);
    // The guard ranges are zeroed and the command header is written after the full copy, so they
    // replace the device's bytes there.
    std::memset(commandPacket + devpkt::kGuardA, 0, devpkt::kGuardLength);
    std::memset(commandPacket + devpkt::kGuardB, 0, devpkt::kGuardLength);
    std::memcpy(commandPacket, devpkt::kCommandHeader, sizeof(devpkt::kCommandHeader));
}

}  // namespace cw::cmd

namespace cw::devinfo {

int Be16At(const uint8_t* packet, size_t offset)
{
    return static_cast<int>(be16(packet + offset));
}

std::string AddressAt(const uint8_t* packet, size_t offset)
{
    return std::to_string(packet[offset]) + "." + std::to_string(packet[offset + 1]) + "."
        + std::to_string(packet[offset + 2]) + "." + std::to_string(packet[offset + 3]);
}

std::string MacAddress(const uint8_t* packet)
{
    std::string text;
    char part[4];
    for (size_t i = 0; i < 6; ++i) {
        // Bytes print in lower-case hex without padding, 0x0A as "a", joined with dots; part holds
        // two digits and the terminator.
        std::snprintf(part, sizeof(part), "%x", packet[devpkt::kMac + i]);
        text += (i ? "." : "") + std::string(part);
    }
    return text;
}

int TimeSource(const uint8_t* packet, int devFormat)
{
    const uint8_t* p = packet + devpkt::kTimeSource;
    // Format 0 reads two bytes, high first; any other format reads one byte.
    return devFormat == 0 ? p[0] * 256 + p[1] : p[0];
}

std::string FirmwareVersion(const uint8_t* packet, int devFormat)
{
    const uint8_t* p = packet + devpkt::kFirmware;
    // Format 0 gives bytes 1 and 5 as 105, other formats as 261; then bytes 4 and 5 print as
    // nibbles, 0x12 as "1.2".
    const int version = devFormat == 0 ? p[0] * 100 + p[1] : p[0] * 256 + p[1];
    return std::to_string(version) + "." + std::to_string(p[2]) + "." + std::to_string(p[3]) + "- v"
        + std::to_string(p[4] >> 4) + "." + std::to_string(p[4] & 0x0F) + "." + std::to_string(p[5] >> 4) + "."
        + std::to_string(p[5] & 0x0F);
}

std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day) + " "
        + std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second);
}

std::string DateTimeAt(const uint8_t* packet, size_t offset)
{
    const uint8_t* p = packet + offset;
    // The year byte counts from 2000: 30 is 2030.
    return FormatDateTime(p[0] + 2000, p[1], p[2], p[3], p[4], p[5]);
}

std::string PositionText(const uint8_t* packet, size_t offset, size_t letterOffset)
{
    // Ten bytes are taken as they are, zero bytes included, then one letter byte from its own
    // offset.
    std::string text(reinterpret_cast<const char*>(packet + offset), 10);
    text += static_cast<char>(packet[letterOffset]);
    return text;
}

}  // namespace cw::devinfo
