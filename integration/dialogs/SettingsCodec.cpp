/*
 * Reads and writes the packet fields that the settings windows share, in layers. Network settings
 * sit at the bottom, LAN settings add MAC, gateway and mask, and link settings add the phase lock.
 * Each encoder calls the one below it before writing its own bytes, and each decoder fills its
 * base part first. The status decoder and the hardware list turn fixed places of the device packet
 * into display text. The factory-reset packet overlays fixed network settings and the default MAC
 * on a device packet or on zeros.
 */
#include "SettingsCodec.h"

#include <ByteOrder.h>

#include <algorithm>

namespace cw::dialogs {
namespace {

constexpr size_t kGatewayOffset = 32;
constexpr size_t kSubnetMaskOffset = 36;
constexpr size_t kPhaseLockedOffset = 46;
constexpr size_t kPhaseAngleOffset = 47;  // 2 bytes
constexpr size_t kGpsOffset = 58;
constexpr size_t kSerialOffset = 1170;         // 20 characters
constexpr size_t kBoardVersionsOffset = 1190;  // four boards, 2 bytes each

}  // namespace

LanSettings decodeLanSettings(const uint8_t* d)
{
    LanSettings s;
    s.network = decodeNetworkSettings(d);
    // The decoder always sets the optional MAC; only a caller that resets it makes the encoder
    // leave the MAC bytes alone.
    std::array<uint8_t, 6> mac{};
    std::copy(d + kMacOffset, d + kMacOffset + 6, mac.begin());
    s.mac = mac;
    std::copy(d + kGatewayOffset, d + kGatewayOffset + 4, s.gateway.begin());
    std::copy(d + kSubnetMaskOffset, d + kSubnetMaskOffset + 4, s.subnetMask.begin());
    return s;
}

void encodeLanSettings(const LanSettings& s, uint8_t* command)
{
    encodeNetworkSettings(s.network, command);
    // An empty mac leaves bytes 18-23 of the command as they were, which is the device's MAC when
    // the command started as a copy of the device packet.
    if (s.mac)
        std::copy(s.mac->begin(), s.mac->end(), command + kMacOffset);
    putBytes(command + kGatewayOffset, s.gateway);
    putBytes(command + kSubnetMaskOffset, s.subnetMask);
}

LinkSettings decodeLinkSettings(const uint8_t* d)
{
    LinkSettings s;
    static_cast<LanSettings&>(s) = decodeLanSettings(d);
    s.phaseLockedStatus = d[kPhaseLockedOffset];
    s.phaseAngleRaw = static_cast<uint16_t>(word(d, kPhaseAngleOffset));
    return s;
}

void encodeLinkSettings(const LinkSettings& s, uint8_t* command)
{
    encodeLanSettings(s, command);
    // -1 keeps the command's byte; the angle below is written in every case.
    if (s.phaseLockedStatus >= 0)
        command[kPhaseLockedOffset] = static_cast<uint8_t>(s.phaseLockedStatus);
    cw::putBe16(command + kPhaseAngleOffset, s.phaseAngleRaw);
}

QString boardTemperatureText(uint32_t raw)
{
    // Board sensors are converted against a 2.5 V reference.
    return adcTemperatureText(raw, 2.5);
}

FrontEndStatus decodeFrontEndStatus(const uint8_t* d)
{
    FrontEndStatus s;
    s.motorRpm = QString::number(word(d, kRpmOffset));
    s.mac = macText(d, QStringLiteral("-"));
    s.gps = gpsPosition(d + kGpsOffset);
    s.apdTemperatureLeft = boardTemperatureText(word(d, 80));
    s.ldTemperatureLeft = boardTemperatureText(word(d, 82));
    s.apdHighVoltageLeft = apdHighVoltageText(word(d, 84));
    s.apdTemperatureRight = boardTemperatureText(word(d, 86));
    s.ldTemperatureRight = boardTemperatureText(word(d, 88));
    s.apdHighVoltageRight = apdHighVoltageText(word(d, 90));
    // Only 0 and 1 select an item; any other byte gives -1.
    s.gpsPpsStatus = d[92] <= 1 ? d[92] : -1;
    s.coverDirtCount = QString::number(d[96]);
    // Any nonzero byte counts as dirty.
    s.coverDirty = d[97] != 0;
    s.coverDirtEnergy = QString::number(word(d, 98));
    s.leftValve = QString::number(d[100]);
    s.rightValve = QString::number(d[101]);
    return s;
}

QStringList deviceHardwareList(const uint8_t* d)
{
    // The serial number is taken as 20 Latin-1 characters.
    QStringList list{latin1Text(d + kSerialOffset, 20)};
    // Four board versions at 1190, 1192, 1194 and 1196.
    for (size_t board = 0; board < 4; ++board)
        list << boardVersionText(d + kBoardVersionsOffset + 2 * board);
    list << fpgaVersionText(d);
    return list;
}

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
    // With a null device the packet stays all zeros apart from what is written below.
    if (device)
        std::copy(device, device + kPacketSize, packet.begin());
    NetworkSettings factory;
    factory.lidarIp = {192, 168, 1, 200};
    factory.destIp = {192, 168, 1, 102};
    factory.dataPort = 2368;
    factory.devicePort = 2369;
    factory.ntpIp = {0, 0, 0, 0};
    encodeNetworkSettings(factory, packet.data());
    // The MAC goes in after the network encode, which writes 10-17 and 24-31 and leaves 18-23
    // untouched.
    std::copy(kDefaultMac.begin(), kDefaultMac.end(), packet.begin() + kMacOffset);
    if (layout == ResetLayout::WD64S1) {
        std::fill(packet.begin() + 32, packet.begin() + 40, 0);
        std::fill(packet.begin() + 160, packet.begin() + 168, 0);
    } else {
        std::fill(packet.begin() + 52, packet.begin() + 60, 0);
    }
    // Framing comes last, after the network fields, the MAC and the zeroed ranges are in place.
    frame(packet);
    return packet;
}

}  // namespace cw::dialogs
