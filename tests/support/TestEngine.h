#pragma once
// A minimal model engine that drives the driver framework in tests and benchmarks.
//
// Its data datagram (at least 1206 bytes):
//   bytes 0-1   record count n, big-endian (at most 150)
//   bytes 2...  n records of 8 bytes:
//     [0] channel (0xFF marks the end of a frame: the running frame is published)
//     [1-2] horizontal angle, 0.01 degree, big-endian
//     [3-5] distance, 1/256 cm, big-endian
//     [6] intensity   [7] unused
// Point: x = d cos(h), y = d sin(h), z = channel / 10 (metres). A device packet with the
// A5 FF 00 5A header sets the lidar date from bytes 52-57 (year - 2000 first).
#include <GetLidarDataDll.h>
#include <LIDAR_Template.h>

#include <chrono>
#include <cstdint>
#include <vector>

struct TestRecord {
    uint8_t channel;
    double hAngle;     // degrees
    double distance;   // metres
    uint8_t intensity;
};

class LIDAR_Test : public LIDAR_Template {
public:
    static constexpr size_t kPacketSize = 1206;
    void LidarParseThread() override;

    // Test access to what the decoders share.
    using LIDAR_Template::m_DevTime;
    uint64_t DecodedPackets() const { return m_Decoded; }
    uint64_t DecodedDevicePackets() const { return m_DecodedDevice; }
    // Time the decoder spends on each data datagram, to play a decoder that falls behind.
    void SetDecodeCost(std::chrono::microseconds cost) { m_DecodeCostUs = cost.count(); }

private:
    void Decode(const std::vector<uint8_t>& packet);
    std::atomic<uint64_t> m_Decoded{0};
    std::atomic<uint64_t> m_DecodedDevice{0};
    std::atomic<long long> m_DecodeCostUs{0};
};

class GetLidarDataDll_Test : public GetLidarDataDll {
public:
    GetLidarDataDll_Test();
    std::string GetDllCurrentTypeVersionDate() override;
    LIDAR_Test* TestEngine() const { return static_cast<LIDAR_Test*>(Engine()); }
};

namespace testdata {
constexpr uint8_t kMarker = 0xFF;
std::vector<uint8_t> DataDatagram(const std::vector<TestRecord>& records, size_t size = LIDAR_Test::kPacketSize);
// A 1206-byte device packet with the lidar address a.b.c.d in bytes 10-13.
std::vector<uint8_t> DevicePacket(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
}  // namespace testdata
