#pragma once
// The device packet the codec tests start from: every byte from 8 on follows its position,
// so a byte that moves or is lost shows; the lidar at 192.168.1.200 (computer .102), MAC
// 00-1a-2b-3c-4d-5e, ports 2368/2369, 600 rpm.
#include <DeviceFields.h>

#include <algorithm>

inline cw::dialogs::Packet patternDevicePacket()
{
    cw::dialogs::Packet p{};
    const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, p.begin());
    for (size_t i = 8; i < cw::dialogs::kPacketSize; ++i)
        p[i] = static_cast<uint8_t>(i * 7 + 3);
    const uint8_t network[20] = {0x02, 0x58, 192, 168, 1, 200, 192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,
                                 0x09, 0x40, 0x09, 0x41};
    std::copy(network, network + 20, p.begin() + 8);
    return p;
}
