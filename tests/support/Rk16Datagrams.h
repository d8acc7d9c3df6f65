#pragma once
// RK16 data datagrams for the tests and benchmarks that play a lidar on loopback.
//
// One datagram is 1206 bytes: 171 single-echo records of 7 bytes, then the return-mode
// byte at 1205 (0: single echo). A record holds the channel, the horizontal angle
// (0.01 degree, big-endian), the distance (1/256 cm, big-endian, 3 bytes) and the
// intensity. The record at markerAt holds the frame marker FF AA BB CC DD instead, which
// ends the frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rk16 {

constexpr size_t kDatagramSize = 1206;
constexpr size_t kRecords = 171;
constexpr size_t kRecordSize = 7;
constexpr size_t kNoMarker = kRecords;

// Records numbered from firstRecord, spread round the circle, all 4 m away.
inline std::vector<uint8_t> dataDatagram(int firstRecord, uint8_t intensity, size_t markerAt = kNoMarker)
{
    std::vector<uint8_t> packet(kDatagramSize, 0);
    for (size_t record = 0; record < kRecords; ++record) {
        uint8_t* r = packet.data() + kRecordSize * record;
        if (record == markerAt) {
            const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
            std::copy(marker, marker + 5, r);
            continue;
        }
        const int index = firstRecord + static_cast<int>(record);
        const int angle = (index * 211) % 36000;
        const uint32_t distance = 400u * 256u;
        r[0] = static_cast<uint8_t>(index % 16);
        r[1] = static_cast<uint8_t>(angle >> 8);
        r[2] = static_cast<uint8_t>(angle);
        r[3] = static_cast<uint8_t>(distance >> 16);
        r[4] = static_cast<uint8_t>(distance >> 8);
        r[5] = static_cast<uint8_t>(distance);
        r[6] = intensity;
    }
    packet[kDatagramSize - 1] = 0;  // single echo
    return packet;
}

// The datagrams of one frame of `count` datagrams: the last one starts with the marker
// that publishes the frame.
inline std::vector<std::vector<uint8_t>> frameDatagrams(int count, uint8_t intensity)
{
    std::vector<std::vector<uint8_t>> frame;
    for (int i = 0; i + 1 < count; ++i)
        frame.push_back(dataDatagram(i * static_cast<int>(kRecords), intensity));
    frame.push_back(dataDatagram(0, intensity, 0));
    return frame;
}

}  // namespace rk16
