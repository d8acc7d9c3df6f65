#include "LidarDatagram.h"

#include "PcapFileLayout.h"

#include <ByteOrder.h>

namespace cw::playback {

namespace {

bool isVlanTpid(uint32_t etherType)
{
    for (uint32_t tpid : net::kVlanTpids)
        if (etherType == tpid)
            return true;
    return false;
}

constexpr uint8_t kDeviceMarkTail[] = {0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
constexpr uint8_t kCommandMark[] = {0xAA, 0x00, 0xFF, 0x11};

}  // namespace

std::optional<size_t> findIPv4Header(const uint8_t* frame, size_t captured)
{
    size_t typeOffset = net::kEtherTypeOffset;
    while (typeOffset + 2 <= captured && isVlanTpid(cw::be16(frame + typeOffset)))
        typeOffset += net::kVlanTagSize;
    if (typeOffset + 2 > captured || cw::be16(frame + typeOffset) != net::kEtherTypeIPv4)
        return std::nullopt;
    const size_t ipOffset = typeOffset + 2;
    if (ipOffset + net::kIpMinHeaderSize > captured)
        return std::nullopt;
    return ipOffset;
}

std::optional<LidarDatagram> extractUdpPayload(const uint8_t* frame, size_t captured)
{
    const auto ip = findIPv4Header(frame, captured);
    if (!ip)
        return std::nullopt;
    const uint8_t* ipHeader = frame + *ip;
    const size_t ipHeaderSize = size_t(ipHeader[net::kIpVersionIhl] & 0x0F) * 4;
    if (ipHeaderSize < net::kIpMinHeaderSize || ipHeader[net::kIpProtocol] != net::kProtocolUdp)
        return std::nullopt;
    const size_t udpOffset = *ip + ipHeaderSize;
    if (udpOffset + net::kUdpHeaderSize > captured)
        return std::nullopt;
    const size_t udpLength = cw::be16(frame + udpOffset + net::kUdpLength);
    if (udpLength < net::kUdpHeaderSize || udpLength > captured - udpOffset)
        return std::nullopt;

    LidarDatagram datagram;
    datagram.payload = frame + udpOffset + net::kUdpHeaderSize;
    datagram.length = udpLength - net::kUdpHeaderSize;
    datagram.kind = classifyPayload(datagram.payload, datagram.length);
    return datagram;
}

std::optional<LidarDatagram> extractLidarDatagram(const uint8_t* frame, size_t captured, uint32_t wireLength)
{
    if (wireLength < kMinLidarWireLength || wireLength > kMaxLidarWireLength)
        return std::nullopt;
    return extractUdpPayload(frame, captured);
}

DatagramKind classifyPayload(const uint8_t* payload, size_t length)
{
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
