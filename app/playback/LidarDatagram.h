#pragma once
// Takes the lidar's UDP payload out of one capture record and tells what kind of datagram
// it is. Every length (link header, VLAN tags, IPv4 header, UDP length) is checked against
// the captured bytes; a record that does not hold a whole UDP datagram yields nothing.
#include "PcapRecordReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace cw::playback {

// Wire lengths of the Ethernet frames that carry the lidar's 1206- to 1262-byte datagrams.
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

// The UDP payload of the IPv4 datagram in a record of any playable link type.
std::optional<LidarDatagram> extractUdpPayload(const PcapRecord& record);

// The lidar datagram of one record: a UDP payload in a frame whose wire length, counted as
// an Ethernet frame, lies in 1248..1304 bytes.
std::optional<LidarDatagram> extractLidarDatagram(const PcapRecord& record);

// A record that would be a lidar datagram but was cut short by the capture's snapshot
// length: its wire length fits, the captured bytes do not hold the whole datagram and
// what they do hold is (or may be) a UDP datagram. Such records are skipped and counted.
bool isCutShortLidarRecord(const PcapRecord& record);

DatagramKind classifyPayload(const uint8_t* payload, size_t length);

}  // namespace cw::playback
