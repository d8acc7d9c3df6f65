#pragma once
// What the decoder tests of the own-format models share: byte writers for crafted
// datagrams, the engines' table trigonometry (entries per thousandth of a degree, the
// angle truncated), and a sink that keeps every published frame.
#include <LidarTypes.h>

#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

namespace fixtures {

constexpr double kPi = 3.1415926;

inline void PutBe16(std::vector<uint8_t>& p, size_t at, uint32_t v)
{
    p.at(at) = uint8_t(v >> 8), p.at(at + 1) = uint8_t(v);
}
inline void PutLe16(std::vector<uint8_t>& p, size_t at, uint32_t v)
{
    p.at(at) = uint8_t(v), p.at(at + 1) = uint8_t(v >> 8);
}
inline void PutBe24(std::vector<uint8_t>& p, size_t at, uint32_t v)
{
    p.at(at) = uint8_t(v >> 16), p.at(at + 1) = uint8_t(v >> 8), p.at(at + 2) = uint8_t(v);
}
inline void PutBe32(std::vector<uint8_t>& p, size_t at, uint32_t v)
{
    PutBe16(p, at, v >> 16), PutBe16(p, at + 2, v & 0xFFFF);
}
inline void PutLe32(std::vector<uint8_t>& p, size_t at, uint32_t v)
{
    PutLe16(p, at, v & 0xFFFF), PutLe16(p, at + 2, v >> 16);
}

// Sine and cosine as the engines' tables give them: one entry per 0.001 degree, the
// angle (a float) truncated toward zero.
inline double TableRadians(float degrees)
{
    long long index = static_cast<long long>(static_cast<double>(degrees) * 1000.0) % 360000;
    if (index < 0)
        index += 360000;
    return index / 1000.0 * kPi / 180.0;
}
inline double TSin(float degrees) { return std::sin(TableRadians(degrees)); }
inline double TCos(float degrees) { return std::cos(TableRadians(degrees)); }
inline double Rad(double degrees) { return degrees * kPi / 180.0; }

// A device-information packet with the A5 header and the given date (year - 2000 first).
inline std::vector<uint8_t> DevicePacket(size_t size = 1206)
{
    std::vector<uint8_t> p(size, 0);
    const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    std::copy(header, header + 8, p.begin());
    return p;
}

struct Frame {
    FramePtr all, selection, atRest;
    int display, returnMode, subType, lineSet;
};

// Keeps every frame of the two- and three-cloud callbacks.
struct FrameSink {
    std::mutex mutex;
    std::vector<Frame> frames;
    LidarFrameCloudCallback two = [this](FramePtr a, FramePtr s, int d, int r, int t, int l) {
        std::lock_guard<std::mutex> lock(mutex);
        frames.push_back({a, s, nullptr, d, r, t, l});
    };
    LidarFrameCloud3Callback three = [this](FramePtr c0, FramePtr c2, FramePtr c1, int d, int r, int t) {
        std::lock_guard<std::mutex> lock(mutex);
        frames.push_back({c0, c1, c2, d, r, t, -1});
    };
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }
};

}  // namespace fixtures
