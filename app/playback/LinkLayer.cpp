/*
 * Finds the IPv4 header inside a captured frame for each playable pcap link type, and converts
 * wire lengths to their Ethernet size. findIPv4Header picks the method by link type: Ethernet and
 * Linux SLL read the EtherType and skip VLAN tags, SLL2 reads its protocol field, NULL and LOOP
 * read the address family, and raw types start at 0. It then requires a minimum IPv4 header inside
 * the captured bytes with version 4. linkTypeText builds messages from libpcap's name tables.
 */
#include "LinkLayer.h"

#include "PcapFileLayout.h"

#include <ByteOrder.h>

#include <pcap/pcap.h>

namespace cw::playback {

namespace {

bool isVlanTpid(uint32_t etherType)
{
    for (uint32_t tpid : net::kVlanTpids)
        if (etherType == tpid)
            return true;
    return false;
}

// The header behind an EtherType field at typeOffset, after any VLAN tags, when it is IPv4.
std::optional<size_t> behindEtherType(const uint8_t* frame, size_t captured, size_t typeOffset)
{
    // Skips stacked VLAN tags, one tag size per matching TPID, stopping as soon as two bytes no
    // longer fit.
    while (typeOffset + 2 <= captured && isVlanTpid(cw::be16(frame + typeOffset)))
        typeOffset += net::kVlanTagSize;
    if (typeOffset + 2 > captured || cw::be16(frame + typeOffset) != net::kEtherTypeIPv4)
        return std::nullopt;
    // The IPv4 header starts right after the final EtherType field, so one tag moves it one tag
    // size later.
    return typeOffset + 2;
}

// The BSD loopback header: the address family, big-endian for LOOP, in the capturing
// machine's byte order for NULL.
std::optional<size_t> behindAddressFamily(const uint8_t* frame, size_t captured, bool eitherByteOrder)
{
    if (captured < pcap::kLoopbackHeaderSize)
        return std::nullopt;
    // NULL is accepted in either byte order because the record does not say which machine wrote
    // it. LOOP is accepted only big-endian.
    const bool inet = cw::be32(frame) == pcap::kAddressFamilyInet ||
                      (eitherByteOrder && cw::le32(frame) == pcap::kAddressFamilyInet);
    return inet ? std::optional<size_t>(pcap::kLoopbackHeaderSize) : std::nullopt;
}

// Raw, IPv4 and unknown types add no header, so their wire length simply gains the Ethernet header
// size. VLAN tags are never counted here.
size_t fixedLinkHeaderSize(uint32_t linkType)
{
    switch (linkType) {
    case pcap::kLinkEthernet:
        return net::kEthernetHeaderSize;
    case pcap::kLinkLinuxSll:
        return pcap::kSllHeaderSize;
    case pcap::kLinkLinuxSll2:
        return pcap::kSll2HeaderSize;
    case pcap::kLinkNull:
    case pcap::kLinkLoop:
        return pcap::kLoopbackHeaderSize;
    default:
        return 0;
    }
}

}  // namespace

bool isPlayableLinkType(uint32_t linkType)
{
    switch (linkType) {
    case pcap::kLinkEthernet:
    case pcap::kLinkLinuxSll:
    case pcap::kLinkLinuxSll2:
    case pcap::kLinkNull:
    case pcap::kLinkLoop:
    case pcap::kLinkRaw:
    case pcap::kLinkIPv4:
        return true;
    default:
        return false;
    }
}

std::string linkTypeText(uint32_t linkType)
{
    const std::string number = "link type " + std::to_string(linkType);
    const char* name = pcap_datalink_val_to_name(int(linkType));
    // Unknown values give just the number. Known ones read like "EN10MB (Ethernet), link type 1".
    if (!name)
        return number;
    const char* description = pcap_datalink_val_to_description(int(linkType));
    return std::string(name) + (description ? " (" + std::string(description) + ")" : std::string()) + ", " +
           number;
}

std::optional<size_t> findIPv4Header(uint32_t linkType, const uint8_t* frame, size_t captured)
{
    std::optional<size_t> ip;
    switch (linkType) {
    case pcap::kLinkEthernet:
        ip = behindEtherType(frame, captured, net::kEtherTypeOffset);
        break;
    case pcap::kLinkLinuxSll:
        ip = behindEtherType(frame, captured, pcap::kSllProtocol);
        break;
    case pcap::kLinkLinuxSll2:
        // SLL2 takes no VLAN tags and uses a fixed header size.
        if (captured >= pcap::kSll2HeaderSize && cw::be16(frame + pcap::kSll2Protocol) == net::kEtherTypeIPv4)
            ip = pcap::kSll2HeaderSize;
        break;
    case pcap::kLinkNull:
        ip = behindAddressFamily(frame, captured, true);
        break;
    case pcap::kLinkLoop:
        ip = behindAddressFamily(frame, captured, false);
        break;
    case pcap::kLinkRaw:
    case pcap::kLinkIPv4:
        ip = 0;
        break;
    default:
        break;
    }
    // Applies to every link type, so callers can read the minimum IPv4 header without further
    // checks.
    if (!ip || *ip + net::kIpMinHeaderSize > captured || (frame[*ip] >> 4) != net::kIpVersion4)
        return std::nullopt;
    return ip;
}

uint32_t ethernetWireLength(uint32_t linkType, uint32_t wireLength)
{
    const size_t header = fixedLinkHeaderSize(linkType);
    // A wire length shorter than the link header gives 0, which matches neither the lidar window
    // nor the HVW lengths.
    if (wireLength < header)
        return 0;
    return uint32_t(wireLength - header + net::kEthernetHeaderSize);
}

}  // namespace cw::playback
