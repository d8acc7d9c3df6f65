/*
 * Builds the address-change packet from a zeroed buffer and maps the form's speed index to an rpm.
 */
#include "ChangeIpPacket.h"

#include <ByteOrder.h>

#include <algorithm>

namespace cw::dialogs {
namespace {

constexpr uint8_t kAddressChangeMark = 0xCC;  // bytes 6-7 of the header

}  // namespace

int changeIpRpm(int speedIndex)
{
    // Index 0 gives 300 and 1 gives 600; any other index, such as 2 or -1, gives 1200.
    switch (speedIndex) {
    case 0:
        return 300;
    case 1:
        return 600;
    default:
        return 1200;
    }
}

Packet changeIpPacket(const ChangeIpFields& f)
{
    Packet p{};
    // frame runs first; the mark then overwrites bytes 6 and 7.
    frame(p);
    p[6] = kAddressChangeMark;
    p[7] = kAddressChangeMark;
    cw::putBe16(p.data() + kRpmOffset, static_cast<uint32_t>(changeIpRpm(f.speedIndex)));
    putBytes(p.data() + kLidarIpOffset, f.lidarIp);
    putBytes(p.data() + kDestIpOffset, f.destIp);
    std::copy(kDefaultMac.begin(), kDefaultMac.end(), p.begin() + kMacOffset);
    cw::putBe16(p.data() + kDataPortOffset, f.dataPort);
    cw::putBe16(p.data() + kDevicePortOffset, f.devicePort);
    return p;
}

}  // namespace cw::dialogs
