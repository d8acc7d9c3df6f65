#pragma once
// Takes the lidar's UDP payload out of one captured Ethernet frame and tells what kind of
// datagram it is. Every length (VLAN tags, IPv4 header, UDP length) is checked against the
// captured bytes; a frame that does not hold a whole UDP datagram yields nothing.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace cw::playback {

// Wire lengths of the frames that carry the lidar's 1206- to 1262-byte datagrams.
constexpr uint32_t kMinLidarWireLength = 1248;
constexpr uint32_t kMaxLidarWireLength = 1304;
// The end block of a standard playback run: zeros with the end flag.
constexpr size_t kEndBlockSize = 1212;

enum class DatagramKind {
    Data,     // point data
    Device,   // device information: A5 or 00, then FF 00 5A 11 11 55 55
    Command,  // a configuration packet the program sent to the lidar: AA 00 FF 11
};

struct LidarDatagram {
    const uint8_t* payload = nullptr;
    size_t length = 0;
    DatagramKind kind = DatagramKind::Data;
};

// The UDP payload of an IPv4 datagram in an Ethernet frame (any number of VLAN tags).
std::optional<LidarDatagram> extractUdpPayload(const uint8_t* frame, size_t captured);

// The lidar datagram of one pcap record: a UDP payload in a frame whose wire length lies in
// 1248..1304 bytes.
std::optional<LidarDatagram> extractLidarDatagram(const uint8_t* frame, size_t captured, uint32_t wireLength);

DatagramKind classifyPayload(const uint8_t* payload, size_t length);

// Offset of the IPv4 header behind the Ethernet header and its VLAN tags, when the frame
// carries IPv4 and the header's minimum fits the captured bytes.
std::optional<size_t> findIPv4Header(const uint8_t* frame, size_t captured);

}  // namespace cw::playback
