#pragma once
// Small pcap files for the playback tests, written with libpcap's dump functions: Ethernet
// frames carrying IPv4/UDP datagrams (optionally VLAN-tagged) or the same datagrams behind
// the link headers of other link types, lidar payloads of the packet-format families, and
// HVW block pieces.
#include <PcapRecordReader.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

using Bytes = std::vector<uint8_t>;

struct Frame {
    Bytes bytes;
    uint32_t wireLength;  // the wire length written to the record (normally bytes.size())
};

// Ethernet (+ VLAN tags) + IPv4 (20 bytes) + UDP header + payload.
Frame udpFrame(const Bytes& payload, uint16_t sourcePort = 2368, int vlanTags = 0, uint8_t protocol = 17);
// Ethernet + ARP-sized filler, not IPv4.
Frame arpFrame();

// The same IPv4 datagram behind the link header of another link type (libpcap's DLT_
// number: 0 NULL, 108 LOOP, 113 LINUX_SLL, 276 LINUX_SLL2, 12 RAW, 228 IPV4); the
// Ethernet frame must be untagged. The wire length changes with the header.
Frame asLinkType(int dlt, const Frame& ethernet);

// Writes the frames with pcap_dump into a new file of the link type (a DLT_ number); a
// record keeps at most snapLength bytes of its frame. Returns the path.
std::string writePcap(const std::string& name, const std::vector<Frame>& frames, int dlt = 1,
                      int snapLength = 262144);

// A record as the reader hands it out, over the frame's bytes.
cw::playback::PcapRecord recordOf(const Frame& frame, uint32_t linkType = 1);

// A fresh directory under the test temporary folder.
std::string tempDir(const std::string& name);

// Payloads of the families.
Bytes deviceInfoPayload();                         // 1206 bytes, A5 FF 00 5A 11 11 55 55
Bytes commandPayload();                            // 1206 bytes, AA 00 FF 11
Bytes markPayload(bool frameMark, size_t markPosition = 0, size_t size = 1206);  // family 1, FF AA BB
Bytes nvPayload(bool frameMark);                   // family 3, FF AA BB CC DD
Bytes tqPayload(int firstCentiDegrees, int lastCentiDegrees);  // family 0, FF EE
Bytes jf01Payload(const std::vector<int>& blockCentiDegrees);  // family 5

// HVW: one 56,280-byte block cut into 40 pieces of 1,400 bytes and a 280-byte closing piece,
// as the lidar's records carry them. hvwBlock: with boundary, the vertical angle turns
// over from -12 to 3 degrees at entry 1000; the tag goes to byte 6.
std::vector<Frame> hvwBlockFrames(const Bytes& block);
Bytes hvwBlock(bool boundary, uint8_t tag);

// RK16 datagram: 171 records of 7 bytes (channel, azimuth 0.01 degree, distance 1/256 cm,
// intensity), byte 1205 = 1 (single echo). Records 0-15 are points 5 m out, the others hold
// channel 0xEE (no point); with frameMark, record 20 is the frame mark FF AA BB CC DD.
Bytes rk16Datagram(int firstAzimuth, bool frameMark);

}  // namespace fixture
