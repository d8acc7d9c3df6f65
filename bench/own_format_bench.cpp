// Points per second through the playback path of three models with their own packet
// formats: TQ_v3_0 (32 channels, dual echo), PD06 (single and dual echo) and HVW. Crafted
// datagrams are fed through setOffLineData as fast as the queue takes them; the clock runs
// from the first datagram to the decoder thread's stop after the end mark, and the points
// are those of the published frames.
// A second figure calls the engine's decoder directly on this thread, without the queue
// (the playback feeder outruns the decoder and its queue then allocates fresh buffers).
// Usage: own_format_bench [seconds of datagrams per model, default 2]
#include <GetLidarDataDll_HVW.h>
#include <GetLidarDataDll_PD06.h>
#include <GetLidarDataDll_TQ_v3_0.h>
#include <LIDAR_HVW.h>
#include <LIDAR_PD06.h>
#include <LIDAR_TQ_v3_0.h>
#include <LIDAR_Template.h>
#include <Sleep.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Datagram = std::vector<uint8_t>;

void Be16(Datagram& p, size_t at, uint32_t v) { p[at] = uint8_t(v >> 8), p[at + 1] = uint8_t(v); }
void Le16(Datagram& p, size_t at, uint32_t v) { p[at] = uint8_t(v), p[at + 1] = uint8_t(v >> 8); }
void Be24(Datagram& p, size_t at, uint32_t v) { p[at] = uint8_t(v >> 16), Be16(p, at + 1, v & 0xFFFF); }

// One revolution of 32-channel dual-echo datagrams, 0.2 degree a block.
std::vector<Datagram> TqRevolution()
{
    std::vector<Datagram> packets;
    for (int n = 0; n < 150; ++n) {
        Datagram p(1212, 0);
        for (int b = 0; b < 12; ++b) {
            p[100 * b] = 0xFF, p[100 * b + 1] = 0xEE;
            Le16(p, 100 * b + 2, static_cast<uint32_t>((n * 12 + (b / 2) * 2) * 20 % 36000));
            for (int k = 0; k < 32; ++k) {
                Le16(p, 100 * b + 4 + 3 * k, static_cast<uint32_t>(1000 + 7 * k + b));
                p[100 * b + 6 + 3 * k] = static_cast<uint8_t>(k * 5);
            }
        }
        // Blocks 0 and 11 must differ: pairs take their azimuth from the even block only.
        Le16(p, 1102, 1);
        p[1210] = 0x39, p[1211] = 32;
        packets.push_back(std::move(p));
    }
    return packets;
}

// PD06 datagrams sweeping -50..50 degrees, a frame marker every 20 datagrams.
std::vector<Datagram> Pd06Frame(bool dual)
{
    const size_t size = dual ? 12 : 8, count = dual ? 99 : 149;
    std::vector<Datagram> packets;
    for (int n = 0; n < 20; ++n) {
        Datagram p(1206, 0);
        for (size_t k = 0; k < count; ++k) {
            const size_t at = k * size;
            const int azimuth = -5000 + static_cast<int>((n * count + k) * 10000 / (20 * count));
            Be16(p, at, static_cast<uint16_t>(static_cast<int16_t>(azimuth)));
            p[at + 2] = static_cast<uint8_t>((k % 4) << 6), p[at + 3] = static_cast<uint8_t>(k % 200);
            Be24(p, at + 4, static_cast<uint32_t>(1000 + k));
            p[at + 7] = static_cast<uint8_t>(k);
            if (dual)
                Be24(p, at + 8, static_cast<uint32_t>(1500 + k)), p[at + 11] = 9;
        }
        if (n == 0) {
            const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
            std::memcpy(p.data(), marker, 5);
        }
        const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
        std::memcpy(p.data() + 1194, date, 6);
        p[1205] = dual ? 2 : 1;
        packets.push_back(std::move(p));
    }
    return packets;
}

// One HVW datagram: a vertical sweep from 10 down to -15 degrees, every line with three ranges,
// so each datagram is one frame of 12,000 points.
std::vector<Datagram> HvwSweep()
{
    Datagram p(56280, 0);
    const uint8_t mark[6] = {0x55, 0x55, 0xAA, 0xAA, 0xBB, 0xBB};
    std::memcpy(p.data(), mark, 6);
    for (int j = 0; j < 2000; ++j) {
        const size_t at = 280 + 28 * static_cast<size_t>(j);
        Be16(p, at, static_cast<uint16_t>(static_cast<int16_t>((10.0 - 25.0 * j / 1999) * 128)));
        Be16(p, at + 2, static_cast<uint16_t>(static_cast<int16_t>((j % 100 - 50) * 128)));
        for (size_t line : {4, 16}) {
            Be16(p, at + line, static_cast<uint16_t>(static_cast<int16_t>(j % 300 - 150)));
            for (int i = 0; i < 3; ++i)
                Be16(p, at + line + 2 + 2 * i, static_cast<uint32_t>(640 + 64 * i + j % 64)), p[at + line + 8 + i] = 50;
        }
        p[at + 27] = static_cast<uint8_t>((j % 4) << 6);
    }
    return {p};
}

struct Counter {
    size_t points = 0, frames = 0;
    FramePtr last;
    void Take(const FramePtr& all)
    {
        if (all == last)
            return;  // the playback end repeats the last frame
        last = all;
        points += all->size();
        ++frames;
    }
};

void Run(const char* name, GetLidarDataDll& driver, const std::vector<Datagram>& packets, double seconds,
         bool threeClouds)
{
    Counter counter;
    LidarFrameCloudCallback two = [&](FramePtr all, FramePtr, int, int, int, int) { counter.Take(all); };
    LidarFrameCloud3Callback three = [&](FramePtr all, FramePtr, FramePtr, int, int, int) { counter.Take(all); };
    if (threeClouds)
        driver.SetControllerCallBackFun(&three);
    else
        driver.SetControllerCallBackFun(&two);

    // Warm up the clouds and tables with one pass, then measure.
    const auto feed = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) {
            auto& p = const_cast<Datagram&>(packets[i % packets.size()]);
            driver.setOffLineData(p.data(), static_cast<unsigned short>(p.size()), LIDAR_DATA_POINT, false, 1);
        }
    };
    feed(packets.size() * 2);
    const size_t warmPoints = counter.points, warmFrames = counter.frames;

    const auto start = Clock::now();
    size_t fed = 0;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        feed(packets.size());
        fed += packets.size();
    }
    driver.setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 1);
    while (driver.Engine()->IsParseThreadRunning())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const size_t points = counter.points - warmPoints;
    std::printf("%-22s %9zu datagrams %8zu frames %11zu points in %6.3f s: %7.2f M points/s\n", name, fed,
                counter.frames - warmFrames, points, elapsed, points / elapsed / 1e6);
    driver.LidarStop();
}

// The decoder alone: datagrams decoded on this thread, no queue.
template <typename Engine, typename Decode>
void RunDirect(const char* name, const std::vector<Datagram>& packets, double seconds, bool threeClouds, Decode decode)
{
    Engine engine;
    Counter counter;
    LidarFrameCloudCallback two = [&](FramePtr all, FramePtr, int, int, int, int) { counter.Take(all); };
    LidarFrameCloud3Callback three = [&](FramePtr all, FramePtr, FramePtr, int, int, int) { counter.Take(all); };
    if (threeClouds)
        engine.m_pCloud3Callback = &three;
    else
        engine.m_pCloudCallback = &two;
    for (const auto& p : packets)
        decode(engine, p);
    const size_t warmPoints = counter.points;
    const auto start = Clock::now();
    size_t fed = 0;
    double elapsed = 0;
    while ((elapsed = std::chrono::duration<double>(Clock::now() - start).count()) < seconds) {
        for (const auto& p : packets)
            decode(engine, p);
        fed += packets.size();
    }
    const size_t points = counter.points - warmPoints;
    std::printf("%-22s %9zu datagrams decoded directly: %7.2f M points/s\n", name, fed, points / elapsed / 1e6);
}

}  // namespace

int main(int argc, char** argv)
{
    cw::setSleepHook([](std::chrono::milliseconds) {});
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    {
        GetLidarDataDll_TQ_v3_0 driver;
        Run("TQ_v3_0 32ch dual", driver, TqRevolution(), seconds, false);
    }
    {
        GetLidarDataDll_PD06 driver;
        Run("PD06 single echo", driver, Pd06Frame(false), seconds, false);
    }
    {
        GetLidarDataDll_PD06 driver;
        Run("PD06 dual echo", driver, Pd06Frame(true), seconds, false);
    }
    {
        GetLidarDataDll_HVW driver;
        Run("HVW", driver, HvwSweep(), seconds, true);
    }
    RunDirect<LIDAR_TQ_v3_0>("TQ_v3_0 32ch dual", TqRevolution(), seconds, false,
                             [](auto& e, const Datagram& p) { e.DecodeDatagram(p.data(), p.size()); });
    RunDirect<LIDAR_PD06>("PD06 single echo", Pd06Frame(false), seconds, false,
                          [](auto& e, const Datagram& p) { e.DecodeDatagram(p.data()); });
    RunDirect<LIDAR_PD06>("PD06 dual echo", Pd06Frame(true), seconds, false,
                          [](auto& e, const Datagram& p) { e.DecodeDatagram(p.data()); });
    RunDirect<LIDAR_HVW>("HVW", HvwSweep(), seconds, true,
                         [](auto& e, const Datagram& p) { e.DecodeDatagram(p.data(), p.size()); });
    return 0;
}
