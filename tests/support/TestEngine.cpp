/*
 * Plays a lidar model for the framework tests. LidarParseThread hands each 1206-byte packet to
 * Decode, which either takes a device packet's date or turns a data datagram's records into
 * points, publishing the running frame at each marker record. The testdata functions build those
 * packets from the sending side. The counters and decode cost are atomics, so a test can read or
 * set them while the parse thread runs.
 */
#include "TestEngine.h"

#include <ByteOrder.h>

#include <cmath>

void LIDAR_Test::LidarParseThread()
{
    RunDecoderLoop(kPacketSize, [this](std::vector<uint8_t>& packet) { Decode(packet); });
}

void LIDAR_Test::Decode(const std::vector<uint8_t>& packet)
{
    const uint8_t* p = packet.data();
    if (p[0] == 0xA5 && p[1] == 0xFF && p[2] == 0x00 && p[3] == 0x5A) {
        // Bytes 52-57 fill the six date fields in order; only the first, the year, arrives as
        // years past 2000.
        for (size_t i = 0; i < 6; ++i)
            m_DevTime[i] = p[52 + i] + (i == 0 ? 2000 : 0);
        ++m_DecodedDevice;
        return;
    }
    // Spins instead of sleeping so the parse thread stays busy for the whole cost, as a slow
    // decoder would.
    if (const long long cost = m_DecodeCostUs; cost > 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(cost);
        while (std::chrono::steady_clock::now() < until) {
        }
    }
    ++m_Decoded;
    SendUTCTimeMessage();
    // Caps at (1206 - 2) / 8 = 150 records, so a count field of 0xFFFF still reads only inside the
    // packet.
    const size_t count = std::min<size_t>(cw::be16(p), (kPacketSize - 2) / 8);
    for (size_t k = 0; k < count; ++k) {
        const uint8_t* r = p + 2 + 8 * k;
        // A marker adds no point; records after it go into the next frame.
        if (r[0] == testdata::kMarker) {
            PublishFrame();
            continue;
        }
        // A field of 102400 gives 102400 / 256 = 400 cm, so 4 m.
        const float distance = static_cast<float>(cw::be24(r + 3) * 0.00390625 / 100.0);
        CountNonZero(distance);
        if (!PassesDistanceFilter(distance) || !ChannelEnabled(r[0]))
            continue;
        const float hAngle = cw::be16(r + 1) / 100.0f;
        if (!InHAngleWindow(hAngle))
            continue;
        const int index = AngleToTableIndex(hAngle);
        PointInfo point{};
        point.x = static_cast<float>(distance * CosTable()[index]);
        point.y = static_cast<float>(distance * SinTable()[index]);
        point.z = r[0] / 10.0f;
        point.Channel = r[0];
        point.H_angle = hAngle;
        point.Distance = distance;
        point.Intensity = r[6];
        SetPointRGB(&point, static_cast<_SetRGB_Type>(m_RGBType.load()));
        AppendPoint(point);
    }
}

GetLidarDataDll_Test::GetLidarDataDll_Test()
{
    InstallEngine(new LIDAR_Test, 40, 52, 58);
}

std::string GetLidarDataDll_Test::GetDllCurrentTypeVersionDate()
{
    return "LidarType_Test_v0.0.1_2026/12/14";
}

namespace testdata {

std::vector<uint8_t> DataDatagram(const std::vector<TestRecord>& records, size_t size)
{
    // Grows past size when the records need more: 200 records need 2 + 8 * 200 = 1602 bytes.
    std::vector<uint8_t> datagram(std::max<size_t>(size, 2 + 8 * records.size()), 0);
    cw::putBe16(datagram.data(), static_cast<uint32_t>(records.size()));
    for (size_t k = 0; k < records.size(); ++k) {
        uint8_t* r = datagram.data() + 2 + 8 * k;
        // Rounds, so 12.34 degrees gives 1234 even when the double holds 12.3399999.
        const auto angle = static_cast<uint32_t>(std::lround(records[k].hAngle * 100));
        const auto distance = static_cast<uint32_t>(std::lround(records[k].distance * 100 * 256));
        r[0] = records[k].channel;
        cw::putBe16(r + 1, angle);
        r[3] = uint8_t(distance >> 16);
        r[4] = uint8_t(distance >> 8);
        r[5] = uint8_t(distance);
        r[6] = records[k].intensity;
    }
    return datagram;
}

std::vector<uint8_t> DevicePacket(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    std::vector<uint8_t> packet(1206, 0);
    const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, packet.begin());
    packet[10] = a, packet[11] = b, packet[12] = c, packet[13] = d;
    return packet;
}

}  // namespace testdata
