/*
 * Builds the byte-level inputs that the playback tests feed to the reader and the extractors.
 * These are Ethernet frames around IPv4/UDP datagrams, the same datagrams behind other link
 * headers, payloads that carry or imitate each family's markers, and HVW blocks cut into
 * record-sized pieces. Each frame carries its own wire length. recordOf hands that length straight
 * to the code under test, and writePcap stores it through libpcap's dump functions, with
 * timestamps one second apart. Multi-byte header fields are written big-endian through put16 or by
 * hand; only tqPayload stores its angles low byte first.
 */
#include "PcapFixtures.h"

#include <pcap/pcap.h>

#include <HvwPacketLayout.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fixture {

namespace {
// Writes the low 16 bits of v high byte first, which is the byte order of IPv4 and UDP header
// fields. The bytes at and at + 1 must already exist in b.
void put16(Bytes& b, size_t at, unsigned v)
{
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
}  // namespace

Frame udpFrame(const Bytes& payload, uint16_t sourcePort, int vlanTags, uint8_t protocol)
{
    Bytes b(12, 0x11);  // MAC addresses
    for (int i = 0; i < vlanTags; ++i) {
        // Each VLAN tag is the 0x8100 type followed by a tag control field of 10 + i, so stacked
        // tags differ from one another.
        b.insert(b.end(), {0x81, 0x00, 0x00, uint8_t(10 + i)});
    }
    b.insert(b.end(), {0x08, 0x00});
    const size_t ip = b.size();
    // The 28 zeroed bytes hold a 20-byte IPv4 header without options and the 8-byte UDP header.
    // Fields not set below, including both checksums, stay zero.
    b.resize(ip + 28, 0);
    // Version 4 with a header length of five 32-bit words, which is the 20 bytes just reserved.
    b[ip] = 0x45;
    // The IPv4 total length covers both headers and the payload, so a 1206-byte payload gives
    // 1234.
    put16(b, ip + 2, unsigned(28 + payload.size()));
    b[ip + 8] = 64;
    b[ip + 9] = protocol;
    b[ip + 12] = 192, b[ip + 13] = 168, b[ip + 14] = 1, b[ip + 15] = 200;
    b[ip + 16] = 192, b[ip + 17] = 168, b[ip + 18] = 1, b[ip + 19] = 102;
    put16(b, ip + 20, sourcePort);
    // The destination port is fixed at 2368, whatever the source port.
    put16(b, ip + 22, 2368);
    put16(b, ip + 24, unsigned(8 + payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    // The wire length equals the built size: 14 + 28 + 1206 = 1248 for an untagged 1206-byte
    // payload, plus 4 for each VLAN tag.
    return {b, uint32_t(b.size())};
}

Frame arpFrame()
{
    // A 1250-byte zero frame whose only set field is the ARP EtherType. It has the size of a data
    // frame but fails every IPv4 check.
    Bytes b(1250, 0);
    b[12] = 0x08, b[13] = 0x06;
    return {b, uint32_t(b.size())};
}

std::string tempDir(const std::string& name)
{
    // The process id in the name keeps parallel test processes apart.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cw_playback_" + std::to_string(::getpid()) + "_" + name);
    // Removing first means the directory is empty on return. A second call with the same name
    // therefore wipes what the first left, and because writePcap always asks for "pcap", a path it
    // returned earlier is gone after its next call.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

Frame asLinkType(int dlt, const Frame& ethernet)
{
    // Drops the 14-byte Ethernet header. This lands on the IPv4 header only when the frame has no
    // VLAN tag.
    const Bytes ip(ethernet.bytes.begin() + 14, ethernet.bytes.end());
    Bytes header;
    switch (dlt) {
    case DLT_NULL:
        header = {2, 0, 0, 0};  // AF_INET, written little-endian by this machine
        break;
    case DLT_LOOP:
        // DLT_LOOP holds the same family value, but in network byte order.
        header = {0, 0, 0, 2};
        break;
    case DLT_LINUX_SLL:
        header = Bytes(16, 0);
        header[3] = 1;       // ARPHRD_ETHER
        header[5] = 6;       // address length
        header[14] = 0x08;   // protocol: IPv4
        break;
    case DLT_LINUX_SLL2:
        header = Bytes(20, 0);
        header[0] = 0x08;    // protocol: IPv4
        header[7] = 1;       // interface index
        header[9] = 1;       // ARPHRD_ETHER
        header[11] = 6;      // address length
        break;
    // Raw IPv4 and every other link type get no link header at all.
    default:  // raw IPv4
        break;
    }
    header.insert(header.end(), ip.begin(), ip.end());
    // After the insert, header holds the link header plus the datagram, so header.size() -
    // ip.size() is the link header's length. For example, a 1248-byte Ethernet frame becomes 1234
    // + 16 = 1250 for DLT_LINUX_SLL, and 1234 for raw IPv4.
    return {header, uint32_t(ethernet.wireLength - 14 + (header.size() - ip.size()))};
}

cw::playback::PcapRecord recordOf(const Frame& frame, uint32_t linkType)
{
    cw::playback::PcapRecord record;
    // The captured length is the number of bytes actually present; tests shrink it below
    // wireLength to imitate a short snap length.
    record.capturedLength = uint32_t(frame.bytes.size());
    record.wireLength = frame.wireLength;
    // The record points into the frame's vector, so the frame must outlive the record and must not
    // be resized while the record is in use.
    record.data = frame.bytes.data();
    record.linkType = linkType;
    return record;
}

std::string writePcap(const std::string& name, const std::vector<Frame>& frames, int dlt, int snapLength)
{
    const std::string path = tempDir("pcap") + "/" + name + ".pcap";
    // The dead handle only supplies the link type and snap length that the dump file's header
    // needs; nothing is captured.
    pcap_t* dead = pcap_open_dead(dlt, snapLength);
    pcap_dumper_t* dumper = pcap_dump_open(dead, path.c_str());
    if (!dumper)
        throw std::runtime_error("pcap_dump_open failed");
    // A fixed starting second, incremented per record, keeps timestamps distinct, ascending and
    // the same from run to run.
    uint32_t second = 1700000000;
    for (const Frame& f : frames) {
        pcap_pkthdr header{};
        header.ts.tv_sec = second++;
        // caplen is clipped to the snap length and pcap_dump stores caplen bytes, so longer frames
        // are written cut while len still reports the full wire length.
        header.caplen = std::min(uint32_t(f.bytes.size()), uint32_t(snapLength));
        header.len = f.wireLength;
        pcap_dump(reinterpret_cast<u_char*>(dumper), &header, f.bytes.data());
    }
    pcap_dump_close(dumper);
    pcap_close(dead);
    return path;
}

Bytes deviceInfoPayload()
{
    Bytes b(1206, 0);
    // Only the eight marker bytes are set; the rest of the 1206 bytes stay zero.
    const uint8_t mark[] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(mark, mark + 8, b.begin());
    return b;
}

Bytes commandPayload()
{
    Bytes b(1206, 0);
    b[0] = 0xAA, b[1] = 0x00, b[2] = 0xFF, b[3] = 0x11;
    b[7] = 0xFF, b[8] = 0xAA, b[9] = 0xBB;  // would look like a frame mark
    return b;
}

Bytes markPayload(bool frameMark, size_t markPosition, size_t size)
{
    // Every byte except the last one and the mark is 0x01. size must be at least 1, and
    // markPosition + 3 must not exceed size.
    Bytes b(size, 0x01);
    b[size - 1] = 1;  // single echo: step 7
    if (frameMark) {
        b[markPosition] = 0xFF, b[markPosition + 1] = 0xAA, b[markPosition + 2] = 0xBB;
    }
    return b;
}

Bytes nvPayload(bool frameMark)
{
    Bytes b(1206, 0x01);
    b[1205] = 4;  // step 7
    if (frameMark) {
        const uint8_t mark[] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
        // The five-byte mark goes to bytes 70 to 74.
        std::copy(mark, mark + 5, b.begin() + 70);
    }
    return b;
}

Bytes tqPayload(int first, int last)
{
    Bytes b(1206, 0);
    b[0] = 0xFF, b[1] = 0xEE;
    // Angles are stored low byte first, so 100 becomes 64 00 at offsets 2 and 3; the last angle
    // goes to offsets 1102 and 1103.
    b[2] = uint8_t(first), b[3] = uint8_t(first >> 8);
    b[1102] = uint8_t(last), b[1103] = uint8_t(last >> 8);
    return b;
}

Bytes jf01Payload(const std::vector<int>& blocks)
{
    // Seventeen blocks of 67 bytes each start with a big-endian azimuth, 1139 bytes in all. For
    // example, blocks {100, 200} put 100 in block 0 and 200 in blocks 1 to 16, while an empty list
    // leaves every byte zero.
    Bytes b(1206, 0);
    // Blocks after the given ones repeat the last azimuth.
    for (size_t i = 0; i < 17 && !blocks.empty(); ++i)
        put16(b, i * 67, unsigned(blocks[std::min(i, blocks.size() - 1)]));
    return b;
}

Bytes hvwBlock(bool boundary, uint8_t tag)
{
    Bytes b(cw::hvw::kPacketSize, 0);
    b[6] = tag;
    for (size_t k = 0; k < cw::hvw::kRecordCount; ++k) {
        double angle = -5.0;  // no turn-over
        if (boundary)
            angle = k < 1000 ? -12.0 : 3.0;  // the vertical scan turns over at entry 1000
        // Angles are stored as signed 16-bit counts of 1/128 degree, written big-endian at the
        // start of each record. For example, -12 gives -1536 (FA 00), 3 gives 384 (01 80) and -5
        // gives -640 (FD 80).
        const int raw = int(angle * 128);
        put16(b, cw::hvw::kFirstRecord + cw::hvw::kRecordSize * k, unsigned(uint16_t(int16_t(raw))));
    }
    return b;
}

std::vector<Frame> hvwBlockFrames(const Bytes& block)
{
    std::vector<Frame> frames;
    // Cuts the block, in order, into 1400-byte pieces followed by a shorter last piece. A
    // 56,280-byte block gives 40 full pieces and one of 280 bytes.
    for (size_t offset = 0; offset < block.size(); offset += 1400) {
        const size_t size = std::min<size_t>(1400, block.size() - offset);
        const Bytes piece(block.begin() + long(offset), block.begin() + long(offset + size));
        // Full pieces travel as ordinary UDP datagrams from source port 7900.
        Frame f = udpFrame(piece, 7900);
        if (size == 1400) {
            // 14 + 28 + 1400 = 1442, which is the same as the built frame's size.
            f.wireLength = 1442;
        } else {
            // The closing record: its IPv4 payload (UDP header included) is the piece.
            Bytes b(14 + 20, 0);
            // Sets the IPv4 EtherType and version 4 with a 20-byte header. Bytes 16 and 17 hold
            // the total length, and byte 23 is the protocol field, 17 for UDP.
            b[12] = 0x08, b[13] = 0x00, b[14] = 0x45;
            put16(b, 16, unsigned(20 + size));
            b[23] = 17;
            b.insert(b.end(), piece.begin(), piece.end());
            // A 280-byte piece gives 14 + 20 + 280 = 314 bytes, the wire length written here.
            f = {b, 314};
        }
        frames.push_back(f);
    }
    return frames;
}

Bytes rk16Datagram(int firstAzimuth, bool frameMark)
{
    Bytes b(1206, 0);
    // The 171 records of 7 bytes occupy bytes 0 to 1196. Each starts as an empty record with
    // channel 0xEE, and bytes 1197 to 1204 stay zero.
    for (size_t k = 0; k < 171; ++k)
        b[k * 7] = 0xEE;
    b[1205] = 1;
    for (int k = 0; k < 16; ++k) {
        uint8_t* p = &b[size_t(k) * 7];
        // The azimuth steps by 2 per record, so records 0 to 15 span firstAzimuth to firstAzimuth
        // + 30.
        const int azimuth = firstAzimuth + k * 2;
        // 5 m is 500 cm, and 500 × 256 in the 1/256 cm unit gives 128000, stored as the three
        // big-endian bytes 01 F4 00.
        const uint32_t distance = uint32_t(5.0 * 100 * 256);
        p[0] = uint8_t(k), p[1] = uint8_t(azimuth >> 8), p[2] = uint8_t(azimuth);
        p[3] = uint8_t(distance >> 16), p[4] = uint8_t(distance >> 8), p[5] = uint8_t(distance), p[6] = 50;
    }
    if (frameMark) {
        const uint8_t mark[] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
        // Record 20 starts at byte 140, after the 16 point records, so the mark replaces an empty
        // record.
        std::copy(mark, mark + 5, b.begin() + 20 * 7);
    }
    return b;
}

}  // namespace fixture
