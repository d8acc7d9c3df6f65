#include "SettingsCodec.h"

#include <ByteOrder.h>

#include <algorithm>

namespace cw::dialogs {

NetworkSettings decodeNetworkSettings(const uint8_t* device)
{
    NetworkSettings s;
    std::copy(device + kLidarIpOffset, device + kLidarIpOffset + 4, s.lidarIp.begin());
    std::copy(device + kDestIpOffset, device + kDestIpOffset + 4, s.destIp.begin());
    s.dataPort = static_cast<uint16_t>(cw::be16(device + kDataPortOffset));
    s.devicePort = static_cast<uint16_t>(cw::be16(device + kDevicePortOffset));
    std::copy(device + kNtpOffset, device + kNtpOffset + 4, s.ntpIp.begin());
    return s;
}

void encodeNetworkSettings(const NetworkSettings& s, uint8_t* command)
{
    putBytes(command + kLidarIpOffset, s.lidarIp);
    putBytes(command + kDestIpOffset, s.destIp);
    cw::putBe16(command + kDataPortOffset, s.dataPort);
    cw::putBe16(command + kDevicePortOffset, s.devicePort);
    putBytes(command + kNtpOffset, s.ntpIp);
}

Packet factoryResetPacket(const uint8_t* device, ResetLayout layout)
{
    Packet packet{};
    if (device)
        std::copy(device, device + kPacketSize, packet.begin());
    NetworkSettings factory;
    factory.lidarIp = {192, 168, 1, 200};
    factory.destIp = {192, 168, 1, 102};
    factory.dataPort = 2368;
    factory.devicePort = 2369;
    factory.ntpIp = {0, 0, 0, 0};
    encodeNetworkSettings(factory, packet.data());
    std::copy(kMakerOui.begin(), kMakerOui.end(), packet.begin() + kMacOffset);
    const uint8_t macTail[3] = {0x00, 0x00, 0x02};
    std::copy(macTail, macTail + 3, packet.begin() + kMacOffset + 3);
    if (layout == ResetLayout::WD64S1) {
        std::fill(packet.begin() + 32, packet.begin() + 40, 0);
        std::fill(packet.begin() + 160, packet.begin() + 168, 0);
    } else {
        std::fill(packet.begin() + 52, packet.begin() + 60, 0);
    }
    frame(packet);
    return packet;
}

}  // namespace cw::dialogs
