// Throughput of the driver's two entry paths with the test engine behind them:
//  - live: 1206-byte datagrams sent on loopback at paced rates; the highest rate at which
//    every datagram reaches the decoder thread is reported;
//  - playback: datagrams pushed through setOffLineData into the queue and out of the
//    decoder thread as fast as the feeding thread can go.
// Usage: driver_receive_bench [datagrams per run]
#include "TestEngine.h"
#include "TestHelpers.h"

#include <Sleep.h>
#include <UdpSocket.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool WaitForCount(const LIDAR_Test& engine, uint64_t count, std::chrono::milliseconds quiet)
{
    uint64_t last = engine.DecodedPackets();
    auto lastChange = Clock::now();
    while (engine.DecodedPackets() < count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (engine.DecodedPackets() != last) {
            last = engine.DecodedPackets();
            lastChange = Clock::now();
        } else if (Clock::now() - lastChange > quiet) {
            return false;
        }
    }
    return true;
}

// Sends `count` datagrams at `rate` per second; returns how many reached the decoder.
uint64_t LiveRun(uint64_t count, double rate, double& seconds)
{
    GetLidarDataDll_Test driver;
    const uint16_t dataPort = FreePort();
    driver.LidarTypeInit(dataPort, FreePort(), "127.0.0.1");
    driver.LidarStart();
    const auto datagram = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
    cw::UdpSocket sender;
    sender.open();
    const in_addr_t loopback = *cw::parseIPv4("127.0.0.1");
    const auto start = Clock::now();
    for (uint64_t i = 0; i < count; ++i) {
        if (rate > 0) {
            const auto due = start + std::chrono::duration<double>(i / rate);
            while (Clock::now() < due) {
            }
        }
        sender.sendTo(loopback, dataPort, datagram.data(), datagram.size());
    }
    WaitForCount(*driver.TestEngine(), count, std::chrono::milliseconds(300));
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const uint64_t got = driver.TestEngine()->DecodedPackets();
    if (got != count)
        std::printf("    (queue dropped %llu, receiver dropped %llu)\n",
                    static_cast<unsigned long long>(driver.TestEngine()->DroppedPackets()),
                    static_cast<unsigned long long>(driver.TestEngine()->Receiver()->DroppedDatagrams()));
    driver.LidarStop();
    return got;
}

}  // namespace

int main(int argc, char** argv)
{
    cw::setSleepHook([](std::chrono::milliseconds) {});
    const uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 400000;

    std::printf("live path, %llu datagrams of 1206 bytes per run\n", static_cast<unsigned long long>(count));
    double best = 0;
    for (double rate : {50000.0, 100000.0, 200000.0, 300000.0, 400000.0, 600000.0, 0.0}) {
        double seconds = 0;
        const uint64_t got = LiveRun(count, rate, seconds);
        const double achieved = got / seconds;
        std::printf("  offered %8s/s: received %llu of %llu (%.3f %% lost), %.0f datagrams/s\n",
                    rate > 0 ? std::to_string(static_cast<long>(rate)).c_str() : "max",
                    static_cast<unsigned long long>(got), static_cast<unsigned long long>(count),
                    100.0 * (count - got) / count, achieved);
        if (got == count)
            best = std::max(best, achieved);
    }
    std::printf("  highest lossless rate: %.0f datagrams/s\n", best);

    GetLidarDataDll_Test driver;
    auto datagram = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
    const uint64_t offline = count * 5;
    const auto start = Clock::now();
    for (uint64_t i = 0; i < offline; ++i)
        driver.setOffLineData(datagram.data(), static_cast<unsigned short>(datagram.size()), LIDAR_DATA_POINT, false, 1);
    WaitForCount(*driver.TestEngine(), offline, std::chrono::milliseconds(2000));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("playback path: %llu datagrams through setOffLineData and the decoder thread in %.3f s: "
                "%.0f datagrams/s, %llu decoded\n",
                static_cast<unsigned long long>(offline), seconds, offline / seconds,
                static_cast<unsigned long long>(driver.TestEngine()->DecodedPackets()));
    driver.LidarStop();
    return 0;
}
