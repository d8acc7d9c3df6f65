#pragma once
// Where the IPv4 datagram starts in a capture record, for each link type that playback
// takes: Ethernet (VLAN tags included), Linux cooked captures (SLL, SLL2), BSD loopback
// (NULL, LOOP) and raw IPv4. The lidar's wire-length rules are stated for Ethernet
// frames, so a record of another link type is measured as the Ethernet frame of the same
// datagram would be.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace cw::playback {

bool isPlayableLinkType(uint32_t linkType);

// How a refusal names a link type: libpcap's name and description and the number.
std::string linkTypeText(uint32_t linkType);

// Offset of the IPv4 header in a record, when its link header announces IPv4 and the
// minimum IPv4 header lies within the captured bytes.
std::optional<size_t> findIPv4Header(uint32_t linkType, const uint8_t* frame, size_t captured);

// The wire length of an Ethernet frame carrying the record's datagram (an Ethernet
// record's own length, VLAN tags included); 0 for a record shorter than its link header.
uint32_t ethernetWireLength(uint32_t linkType, uint32_t wireLength);

}  // namespace cw::playback
