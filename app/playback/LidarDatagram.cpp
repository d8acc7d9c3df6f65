/*
 * Pulls the UDP payload out of one capture record and labels it as data, device information or a
 * command. extractUdpPayload finds the IPv4 header by link type, then checks the IHL and protocol
 * and takes the UDP length field as the payload's size. extractLidarDatagram adds the wire-length
 * window in front of that. isCutShortLidarRecord uses both to find records lost only to the
 * snapshot length.
 */
#include "LidarDatagram.h"

#include "LinkLayer.h"
#include "PcapFileLayout.h"

#include <ByteOrder.h>

namespace cw::playback {

namespace {

constexpr uint8_t kDeviceMarkTail[] = {0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
constexpr uint8_t kCommandMark[] = {0xAA, 0x00, 0xFF, 0x11};

bool hasLidarWireLength(const PcapRecord& record)
{
    // Counted as Ethernet, so one window fits every link type.
    const uint32_t wire = ethernetWireLength(record.linkType, record.wireLength);
    return wire >= kMinLidarWireLength && wire <= kMaxLidarWireLength;
}

}  // namespace

std::optional<LidarDatagram> extractUdpPayload(const PcapRecord& record)
{
    const uint8_t* frame = record.data;
    const size_t captured = record.capturedLength;
    const auto ip = findIPv4Header(record.linkType, frame, captured);
    if (!ip)
        return std::nullopt;
    const uint8_t* ipHeader = frame + *ip;
    // IHL counts 32-bit words: 0x45 gives 20 bytes, and an IHL below 5 is rejected.
    const size_t ipHeaderSize = size_t(ipHeader[net::kIpVersionIhl] & 0x0F) * 4;
    if (ipHeaderSize < net::kIpMinHeaderSize || ipHeader[net::kIpProtocol] != net::kProtocolUdp)
        return std::nullopt;
    const size_t udpOffset = *ip + ipHeaderSize;
    if (udpOffset + net::kUdpHeaderSize > captured)
        return std::nullopt;
    const size_t udpLength = cw::be16(frame + udpOffset + net::kUdpLength);
    // The UDP length includes its own header: 1214 gives a 1206-byte payload. Captured bytes
    // beyond it are ignored.
    if (udpLength < net::kUdpHeaderSize || udpLength > captured - udpOffset)
        return std::nullopt;

    LidarDatagram datagram;
    datagram.payload = frame + udpOffset + net::kUdpHeaderSize;
    datagram.length = udpLength - net::kUdpHeaderSize;
    datagram.kind = classifyPayload(datagram.payload, datagram.length);
    return datagram;
}

std::optional<LidarDatagram> extractLidarDatagram(const PcapRecord& record)
{
    if (!hasLidarWireLength(record))
        return std::nullopt;
    return extractUdpPayload(record);
}

bool isCutShortLidarRecord(const PcapRecord& record)
{
    // Not cut short when fully captured, when the wire length falls outside the window, or when
    // the payload came out anyway.
    if (record.capturedLength >= record.wireLength || !hasLidarWireLength(record) || extractUdpPayload(record))
        return false;
    const auto ip = findIPv4Header(record.linkType, record.data, record.capturedLength);
    // Cut inside the headers themselves: nothing shows that it is not the lidar's.
    if (!ip)
        return ethernetWireLength(record.linkType, record.capturedLength) <
               net::kEthernetHeaderSize + net::kIpMinHeaderSize;
    // findIPv4Header has already checked that a minimum IPv4 header fits, so the protocol byte is
    // in range.
    return record.data[*ip + net::kIpProtocol] == net::kProtocolUdp;
}

DatagramKind classifyPayload(const uint8_t* payload, size_t length)
{
    // The device test runs first and needs 8 bytes. Anything that matches neither mark, including
    // short payloads, is Data.
    if (length >= 8 && (payload[0] == 0xA5 || payload[0] == 0x00)) {
        bool device = true;
        for (size_t i = 0; i < sizeof kDeviceMarkTail; ++i)
            device = device && payload[1 + i] == kDeviceMarkTail[i];
        if (device)
            return DatagramKind::Device;
    }
    if (length >= sizeof kCommandMark) {
        bool command = true;
        for (size_t i = 0; i < sizeof kCommandMark; ++i)
            command = command && payload[i] == kCommandMark[i];
        if (command)
            return DatagramKind::Command;
    }
    return DatagramKind::Data;
}

}  // namespace cw::playback
