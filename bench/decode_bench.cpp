// Points per second of every model decoder through the whole playback path:
// setOffLineData -> queue -> decoder thread -> frame callback, with the default allocator.
// Each model gets crafted datagrams in each echo mode it has (full datagrams of valid
// records, frames of realistic size); the feeding thread replays a ring of them. The
// clock runs from the first datagram to the decoder thread's stop after the end mark, and
// the points are those the frame callback delivered (the repeat of the last frame at the
// playback end is not counted; the points of the last, unfinished frame never arrive).
// Each case runs several times; the median is printed.
// Usage: decode_bench [datagrams per run, default 200000] [runs, default 5]
//                     [cpu to pin the process to, default -1: none (use taskset)]
//                     [filter: part of "<model> <echo>", e.g. "RK16 single"]
#include <GetLidarDataDll_GZ03.h>
#include <GetLidarDataDll_HVW.h>
#include <GetLidarDataDll_PD06.h>
#include <GetLidarDataDll_PD06_C.h>
#include <GetLidarDataDll_RK120.h>
#include <GetLidarDataDll_RK16.h>
#include <GetLidarDataDll_RK1W_S.h>
#include <GetLidarDataDll_RK4W.h>
#include <GetLidarDataDll_RK64.h>
#include <GetLidarDataDll_TQ_v3_0.h>
#include <GetLidarDataDll_VQ126S3.h>
#include <GetLidarDataDll_VQ128S2.h>
#include <GetLidarDataDll_VQ128S2_R_300.h>
#include <GetLidarDataDll_VQ1S3.h>
#include <GetLidarDataDll_VQ1S3_3.h>
#include <GetLidarDataDll_VQ1S3_B.h>
#include <GetLidarDataDll_VQ6S3.h>
#include <GetLidarDataDll_VQ6S3A.h>
#include <LIDAR_Template.h>
#include <Sleep.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Datagram = std::vector<uint8_t>;
using Ring = std::vector<Datagram>;

void Be16(Datagram& p, size_t at, uint32_t v) { p[at] = uint8_t(v >> 8), p[at + 1] = uint8_t(v); }
void Le16(Datagram& p, size_t at, uint32_t v) { p[at] = uint8_t(v), p[at + 1] = uint8_t(v >> 8); }
void Be24(Datagram& p, size_t at, uint32_t v) { p[at] = uint8_t(v >> 16), Be16(p, at + 1, v & 0xFFFF); }
void Le32(Datagram& p, size_t at, uint32_t v) { Le16(p, at, v & 0xFFFF), Le16(p, at + 2, v >> 16); }

constexpr uint8_t kMarker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};

// The point-record models: 171 records of 7 bytes or 109 of 11, then the tail.
struct RecordForm {
    size_t packetSize;        // 1206 or 1212
    size_t returnModeOffset;  // 1205 or 1211
    bool tailTime;            // 1212-byte VQ/GZ03 datagrams carry a calendar date at 1200
    int channels;             // records cycle through channels 0..channels-1
    int datagramsPerMarker;   // 0: no markers (GZ03 counts records)
};

// Angles sweep 0..180 degrees (the default horizontal window); a frame spans 100 datagrams.
Ring RecordDatagrams(const RecordForm& form, bool dual)
{
    const size_t recordSize = dual ? 11 : 7, records = dual ? 109 : 171;
    Ring ring;
    for (size_t n = 0; n < 400; ++n) {
        Datagram d(form.packetSize, 0);
        for (size_t k = 0; k < records; ++k) {
            const size_t at = k * recordSize;
            const auto angle = static_cast<uint32_t>((n % 100 * records + k) * 18000 / (100 * records));
            const auto distance = static_cast<uint32_t>(256 * (500 + (k * 37 + n) % 5000));
            d[at] = static_cast<uint8_t>(k % static_cast<size_t>(form.channels));
            Be16(d, at + 1, angle);
            Be24(d, at + 3, distance);
            d[at + 6] = static_cast<uint8_t>(k);
            if (dual)
                Be24(d, at + 7, distance + 256), d[at + 10] = static_cast<uint8_t>(k + 1);
        }
        if (form.datagramsPerMarker > 0 && n % form.datagramsPerMarker == 0)
            std::memcpy(d.data(), kMarker, sizeof(kMarker));
        if (form.tailTime) {
            const uint8_t date[6] = {24, 5, 7, 9, 3, static_cast<uint8_t>(n / 100)};
            std::memcpy(d.data() + 1200, date, 6);
            Le32(d, 1206, static_cast<uint32_t>(n % 100 * 10000000));
        } else {
            Le32(d, 1200, static_cast<uint32_t>(n % 100 * 10000));  // microseconds
            d[1199] = static_cast<uint8_t>(n / 100);                 // second (RK120, RK64)
        }
        d[form.returnModeOffset] = dual ? 2 : 1;
        ring.push_back(std::move(d));
    }
    return ring;
}

// TQ 3.0, 1212 bytes (layout A): one revolution in 150 datagrams.
Ring TqDatagrams(int channels, bool dual)
{
    Ring ring;
    for (int n = 0; n < 150; ++n) {
        Datagram p(1212, 0);
        for (int b = 0; b < 12; ++b) {
            p[100 * b] = 0xFF, p[100 * b + 1] = 0xEE;
            const int step = dual ? b / 2 * 2 : b;  // pairs share the even block's azimuth
            Le16(p, 100 * b + 2, static_cast<uint32_t>((n * 12 + step) * 20 % 36000));
            for (int k = 0; k < 32; ++k) {
                Le16(p, 100 * b + 4 + 3 * k, static_cast<uint32_t>(1000 + 7 * k + b));
                p[100 * b + 6 + 3 * k] = static_cast<uint8_t>(k * 5);
            }
        }
        Le32(p, 1206, static_cast<uint32_t>(n * 600));
        p[1210] = dual ? 0x39 : 0x37, p[1211] = static_cast<uint8_t>(channels);
        ring.push_back(std::move(p));
    }
    return ring;
}

// PD06 datagrams sweeping -50..50 degrees, a frame marker every 20 datagrams.
Ring Pd06Datagrams(bool dual)
{
    const size_t size = dual ? 12 : 8, count = dual ? 99 : 149;
    Ring ring;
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
        if (n == 0)
            std::memcpy(p.data(), kMarker, sizeof(kMarker));
        const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
        std::memcpy(p.data() + 1194, date, 6);
        p[1205] = dual ? 2 : 1;
        ring.push_back(std::move(p));
    }
    return ring;
}

// One HVW datagram: a vertical sweep from 10 down to -15 degrees, every line with three
// ranges, so each datagram is one frame of 12,000 points.
Ring HvwDatagrams()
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

struct Case {
    std::string name;
    std::string echo;
    std::function<std::unique_ptr<GetLidarDataDll>()> make;
    std::function<Ring()> datagrams;
    bool threeClouds;
};

template <class Driver>
std::function<std::unique_ptr<GetLidarDataDll>()> Make()
{
    return [] { return std::make_unique<Driver>(); };
}

// Both echo modes of a point-record model.
void AddRecordModel(std::vector<Case>& cases, const std::string& name,
                    std::function<std::unique_ptr<GetLidarDataDll>()> make, const RecordForm& form)
{
    for (bool dual : {false, true})
        cases.push_back({name, dual ? "dual" : "single", make, [form, dual] { return RecordDatagrams(form, dual); },
                         false});
}

std::vector<Case> Cases()
{
    // VQ and GZ03: 1212 bytes, tail time, return mode at 1211. RK: 1206 bytes, mode at 1205.
    // RK4W, RK1W_S: 1212 bytes, device-date time, mode at 1205, four markers a frame.
    std::vector<Case> cases;
    AddRecordModel(cases, "RK16", Make<GetLidarDataDll_RK16>(), {1206, 1205, false, 16, 100});
    AddRecordModel(cases, "RK64", Make<GetLidarDataDll_RK64>(), {1206, 1205, false, 64, 100});
    AddRecordModel(cases, "RK120", Make<GetLidarDataDll_RK120>(), {1206, 1205, false, 120, 100});
    AddRecordModel(cases, "RK4W", Make<GetLidarDataDll_RK4W>(), {1212, 1205, false, 8, 25});
    AddRecordModel(cases, "RK1W_S", Make<GetLidarDataDll_RK1W_S>(), {1212, 1205, false, 8, 25});
    AddRecordModel(cases, "VQ6S3A", Make<GetLidarDataDll_VQ6S3A>(), {1212, 1211, true, 6, 100});
    AddRecordModel(cases, "VQ6S3", Make<GetLidarDataDll_VQ6S3>(), {1212, 1211, true, 6, 100});
    AddRecordModel(cases, "VQ128S2_R_300", Make<GetLidarDataDll_VQ128S2_R_300>(), {1212, 1211, true, 128, 100});
    AddRecordModel(cases, "VQ128S2", Make<GetLidarDataDll_VQ128S2>(), {1212, 1211, true, 128, 100});
    AddRecordModel(cases, "VQ126S3", Make<GetLidarDataDll_VQ126S3>(), {1212, 1211, true, 126, 100});
    AddRecordModel(cases, "VQ1S3", Make<GetLidarDataDll_VQ1S3>(), {1212, 1211, true, 3, 100});
    AddRecordModel(cases, "VQ1S3_B", Make<GetLidarDataDll_VQ1S3_B>(), {1212, 1211, true, 3, 33});
    AddRecordModel(cases, "VQ1S3_3", Make<GetLidarDataDll_VQ1S3_3>(), {1212, 1211, true, 3, 33});
    AddRecordModel(cases, "GZ03", Make<GetLidarDataDll_GZ03>(), {1212, 1211, true, 3, 0});
    for (int channels : {16, 32})
        for (bool dual : {false, true})
            cases.push_back({"TQ_v3_0 " + std::to_string(channels) + "ch", dual ? "dual" : "single",
                             Make<GetLidarDataDll_TQ_v3_0>(), [channels, dual] { return TqDatagrams(channels, dual); },
                             false});
    for (bool dual : {false, true}) {
        cases.push_back({"PD06", dual ? "dual" : "single", Make<GetLidarDataDll_PD06>(),
                         [dual] { return Pd06Datagrams(dual); }, false});
        cases.push_back({"PD06_C", dual ? "dual" : "single", Make<GetLidarDataDll_PD06_C>(),
                         [dual] { return Pd06Datagrams(dual); }, false});
    }
    cases.push_back({"HVW", "-", Make<GetLidarDataDll_HVW>(), HvwDatagrams, true});
    return cases;
}

struct Result {
    double seconds = 0;
    size_t points = 0, datagrams = 0;
    double PointsPerSecond() const { return points / seconds; }
};

// Delivered points of the published frames; the playback end repeats the last frame.
struct Counter {
    size_t points = 0;
    PointCloudInfo* last = nullptr;
    void Take(const FramePtr& all)
    {
        if (all.get() == last)
            return;
        last = all.get();
        points += all->size();
    }
};

Result Run(const Case& c, const Ring& ring, size_t datagrams)
{
    auto driver = c.make();
    Counter counter;
    LidarFrameCloudCallback two = [&](FramePtr all, FramePtr, int, int, int, int) { counter.Take(all); };
    LidarFrameCloud3Callback three = [&](FramePtr all, FramePtr, FramePtr, int, int, int) { counter.Take(all); };
    if (c.threeClouds)
        driver->SetControllerCallBackFun(&three);
    else
        driver->SetControllerCallBackFun(&two);
    // Big datagrams: fewer of them for the same amount of bytes.
    const size_t count = std::max<size_t>(1, datagrams * 1206 / ring[0].size());
    const auto start = Clock::now();
    for (size_t n = 0; n < count; ++n) {
        auto& d = const_cast<Datagram&>(ring[n % ring.size()]);
        driver->setOffLineData(d.data(), static_cast<unsigned short>(d.size()), LIDAR_DATA_POINT, false, 1);
    }
    driver->setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 1);
    while (driver->Engine()->IsParseThreadRunning())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    Result result;
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.points = counter.points;
    result.datagrams = count;
    driver->LidarStop();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    cw::setSleepHook([](std::chrono::milliseconds) {});
    const size_t datagrams = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int cpu = argc > 3 ? std::atoi(argv[3]) : -1;
    const std::string filter = argc > 4 ? argv[4] : "";
    if (cpu >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof(set), &set);  // feeder and decoder share one core
    }
    // The drivers print their settings files' paths on standard output: the table goes to a
    // copy of it, the drivers' lines nowhere.
    FILE* table = fdopen(dup(STDOUT_FILENO), "w");
    if (!table || !std::freopen("/dev/null", "w", stdout))
        return 1;
    std::fprintf(table, "%zu datagrams of 1206 bytes' worth per run, median of %d runs, %s\n", datagrams, runs,
                 cpu >= 0 ? "pinned to one core" : "affinity as started");
    std::fprintf(table, "%-16s %-7s %12s %12s %11s\n", "model", "echo", "points/run", "M points/s", "ns/point");
    for (const Case& c : Cases()) {
        if (!filter.empty() && (c.name + " " + c.echo).find(filter) == std::string::npos)
            continue;
        const Ring ring = c.datagrams();
        std::vector<Result> results;
        for (int r = 0; r < runs; ++r)
            results.push_back(Run(c, ring, datagrams));
        std::sort(results.begin(), results.end(),
                  [](const Result& a, const Result& b) { return a.PointsPerSecond() < b.PointsPerSecond(); });
        const Result& median = results[results.size() / 2];
        std::fprintf(table, "%-16s %-7s %12zu %12.1f %11.2f\n", c.name.c_str(), c.echo.c_str(), median.points,
                     median.PointsPerSecond() / 1e6, 1e9 / median.PointsPerSecond());
        std::fflush(table);
    }
    return 0;
}
