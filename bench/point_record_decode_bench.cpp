// Points per second through the whole playback path of the point-record drivers:
// setOffLineData -> queue -> decoder thread -> frame callback, for RK16, RK120 and VQ128S2
// in single and dual echo. Datagrams are full (171 or 109 records of valid channels, a
// marker every 100 datagrams); the feeding thread replays a small ring of them.
// Usage: point_record_decode_bench [datagrams per run] [cpu to pin the process to, -1 none]
#include <GetLidarDataDll_RK120.h>
#include <GetLidarDataDll_RK16.h>
#include <GetLidarDataDll_VQ128S2.h>
#include <LIDAR_Template.h>
#include <Sleep.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One lidar type: its driver factory, its datagram length in bytes and how many channel numbers
// the records cycle through.
struct Model {
    const char* name;
    std::function<std::unique_ptr<GetLidarDataDll>()> make;
    size_t packetSize;
    int channels;
};

// Records are packed from byte 0: 171 of 7 bytes (1,197 bytes) in single echo, 109 of 11 bytes
// (1,199) in dual, so both stop short of byte 1200, where the tail bytes go.
std::vector<std::vector<uint8_t>> Datagrams(const Model& model, bool dual, size_t count)
{
    const size_t recordSize = dual ? 11 : 7, records = dual ? 109 : 171;
    std::vector<std::vector<uint8_t>> ring;
    for (size_t n = 0; n < count; ++n) {
        std::vector<uint8_t> d(model.packetSize, 0);
        for (size_t k = 0; k < records; ++k) {
            uint8_t* r = d.data() + k * recordSize;
            const auto angle = static_cast<uint32_t>((n * records + k) % 18000);
            // Distance is 256 times a value from 500 to 5499, so its low byte is always 0; record
            // 0 of datagram 0 gives 128000, bytes 01 F4 00.
            const auto distance = static_cast<uint32_t>(256 * (500 + (k * 37 + n) % 5000));
            r[0] = static_cast<uint8_t>(k % model.channels);
            r[1] = uint8_t(angle >> 8), r[2] = uint8_t(angle);
            r[3] = uint8_t(distance >> 16), r[4] = uint8_t(distance >> 8), r[5] = uint8_t(distance);
            r[6] = uint8_t(k);
            if (dual)
                r[7] = r[3], r[8] = uint8_t(r[4] + 1), r[9] = r[5], r[10] = uint8_t(k + 1);
        }
        // Datagrams 99, 199 and so on start with a marker that overwrites the first record's five
        // leading bytes.
        if (n % 100 == 99)
            d[0] = 0xFF, d[1] = 0xAA, d[2] = 0xBB, d[3] = 0xCC, d[4] = 0xDD;
        if (model.packetSize == 1212) {
            d[1200] = 24, d[1201] = 5, d[1202] = 7, d[1203] = 9, d[1204] = 3, d[1205] = 12;
            d[1211] = dual ? 2 : 1;
        } else {
            d[1205] = dual ? 2 : 1;
        }
        const uint32_t micro = static_cast<uint32_t>(n * 100);
        // For 1206-byte datagrams byte 1200 takes the low byte of n times 100: n 3 gives 300,
        // stored as 44.
        d[1200] = model.packetSize == 1212 ? d[1200] : uint8_t(micro);
        ring.push_back(std::move(d));
    }
    return ring;
}

double Run(const Model& model, bool dual, size_t datagrams)
{
    auto driver = model.make();
    std::atomic<uint64_t> points{0};
    LidarFrameCloudCallback callback = [&](FramePtr all, FramePtr, int, int, int, int) { points += all->size(); };
    driver->SetControllerCallBackFun(&callback);
    // 400 is a multiple of 100, so replaying the ring keeps one marker in every 100 datagrams.
    const auto ring = Datagrams(model, dual, 400);
    const auto start = Clock::now();
    for (size_t n = 0; n < datagrams; ++n) {
        auto& d = const_cast<std::vector<uint8_t>&>(ring[n % ring.size()]);
        driver->setOffLineData(d.data(), static_cast<unsigned short>(d.size()), LIDAR_DATA_POINT, false, 1);
    }
    // After the closing call the loop waits for the decoder thread to stop, so the time covers
    // decoding every queued datagram, not only queueing them.
    driver->setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);
    while (driver->Engine()->IsParseThreadRunning())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const uint64_t records = dual ? 109 : 171;
    // Points decoded: every record but the markers, two points a record in dual echo.
    const double decoded = static_cast<double>(datagrams * records - datagrams / 100) * (dual ? 2 : 1);
    (void)points;
    return decoded / seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    cw::setSleepHook([](std::chrono::milliseconds) {});
    const size_t datagrams = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    // A negative second argument turns pinning off; without one the process runs on core 0.
    const int cpu = argc > 2 ? std::atoi(argv[2]) : 0;
    if (cpu >= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        // Pid 0 sets the calling thread, and threads made later inherit the set, so the threads of
        // the drivers built in Run run there too.
        sched_setaffinity(0, sizeof(set), &set);  // feeder and decoder share one core
    }
    const Model models[] = {
        {"RK16", [] { return std::make_unique<GetLidarDataDll_RK16>(); }, 1206, 16},
        {"RK120", [] { return std::make_unique<GetLidarDataDll_RK120>(); }, 1206, 120},
        {"VQ128S2", [] { return std::make_unique<GetLidarDataDll_VQ128S2>(); }, 1212, 128},
    };
    std::printf("%zu datagrams per run, %s\n", datagrams, cpu >= 0 ? "pinned to one core" : "not pinned");
    // Six runs, each with a fresh driver: every model in single and then dual echo.
    for (const auto& model : models)
        for (bool dual : {false, true})
            std::printf("%-8s %-6s %7.1f M points/s\n", model.name, dual ? "dual" : "single",
                        Run(model, dual, datagrams) / 1e6);
    return 0;
}
