#pragma once
// Byte layout of a pcap capture file and of the link, IPv4 and UDP headers in its
// records. Offsets only; the reader and the extractors hold the logic.
//
//   file:   [0-23] global header: magic (4), version (2+2), zone (4), sigfigs (4),
//           snap length (4), link type (4); then records back to back
//   record: [0-15] seconds (4), sub-seconds (4), stored length (4), wire length (4),
//           then the stored bytes of one frame of the file's link type
//
// Link headers ahead of the IPv4 header, by link type (numbers big-endian unless said):
//   Ethernet (1)        [0-5] destination MAC, [6-11] source MAC, [12-13] EtherType;
//                       each VLAN tag inserts 4 bytes (TPID, TCI) before the EtherType
//   Linux SLL (113)     [0-13] packet type, device type, address length, address;
//                       [14-15] protocol (an EtherType): 16 bytes
//   Linux SLL2 (276)    [0-1] protocol, [2-19] reserved, interface, device type, packet
//                       type, address length, address: 20 bytes
//   NULL (0)            [0-3] address family in the byte order of the capturing machine
//   LOOP (108)          [0-3] address family, big-endian
//   raw IPv4 (101, 228) nothing: the record starts with the IPv4 header
#include <cstddef>
#include <cstdint>

namespace cw::pcap {

constexpr size_t kGlobalHeaderSize = 24;
constexpr size_t kSnapLengthOffset = 16;
constexpr size_t kLinkTypeOffset = 20;
// Only the low 16 bits of the link-type field name the link type; the high bits may
// describe a frame check sequence.
constexpr uint32_t kLinkTypeMask = 0xFFFF;
constexpr size_t kRecordHeaderSize = 16;
constexpr size_t kRecordStoredLength = 8;
constexpr size_t kRecordWireLength = 12;
// libpcap's own ceiling for one record: anything larger is a corrupt length field.
constexpr uint32_t kMaxRecordLength = 262144;

// The magic number as read little-endian from the first four bytes.
constexpr uint32_t kMagicMicroLittle = 0xA1B2C3D4;
constexpr uint32_t kMagicNanoLittle = 0xA1B23C4D;
constexpr uint32_t kMagicMicroBig = 0xD4C3B2A1;
constexpr uint32_t kMagicNanoBig = 0x4D3CB2A1;
constexpr uint32_t kPcapngSectionHeader = 0x0A0D0D0A;

// Link types in the file header (the LINKTYPE_ numbers, not the platform's DLT_ ones).
constexpr uint32_t kLinkNull = 0;
constexpr uint32_t kLinkEthernet = 1;
constexpr uint32_t kLinkRaw = 101;
constexpr uint32_t kLinkLoop = 108;
constexpr uint32_t kLinkLinuxSll = 113;
constexpr uint32_t kLinkIPv4 = 228;
constexpr uint32_t kLinkLinuxSll2 = 276;

constexpr size_t kSllHeaderSize = 16;
constexpr size_t kSllProtocol = 14;
constexpr size_t kSll2HeaderSize = 20;
constexpr size_t kSll2Protocol = 0;
constexpr size_t kLoopbackHeaderSize = 4;
constexpr uint32_t kAddressFamilyInet = 2;  // AF_INET on every system that writes NULL/LOOP

}  // namespace cw::pcap

namespace cw::net {

constexpr size_t kEtherTypeOffset = 12;
constexpr size_t kEthernetHeaderSize = 14;
constexpr size_t kVlanTagSize = 4;
constexpr uint32_t kEtherTypeIPv4 = 0x0800;
constexpr uint32_t kVlanTpids[] = {0x8100, 0x88A8, 0x9100};

// Offsets inside the IPv4 header.
constexpr size_t kIpVersionIhl = 0;
constexpr size_t kIpTotalLength = 2;
constexpr size_t kIpProtocol = 9;
constexpr size_t kIpMinHeaderSize = 20;
constexpr uint8_t kIpVersion4 = 4;
constexpr uint8_t kProtocolUdp = 17;

// Offsets inside the UDP header.
constexpr size_t kUdpLength = 4;
constexpr size_t kUdpHeaderSize = 8;

}  // namespace cw::net
