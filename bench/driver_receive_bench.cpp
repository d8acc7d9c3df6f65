// Throughput of the driver's two entry paths with the test engine behind them:
//  - live: 1206-byte datagrams sent on loopback at paced rates; the highest rate at which
//    every datagram reaches the decoder thread is reported;
//  - playback: datagrams pushed through setOffLineData into the queue and out of the
//    decoder thread as fast as the feeding thread can go.
//  - flood: two threads send 1206-byte datagrams to the data port at a paced total rate
//    while a device packet goes to the device port every 100 ms; the device packets'
//    delays, what was decoded and what the driver reported lost.
// Usage: driver_receive_bench [datagrams per run]
//        driver_receive_bench flood [seconds, default 10] [datagrams per second, default 400000]
#include "TestEngine.h"
#include "TestHelpers.h"

#include <Sleep.h>
#include <UdpSocket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Polls every 1 ms. Returns true once DecodedPackets reaches count and false once the count has
// not changed for longer than quiet, so a decoder that is slow but still moving is waited for.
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
    // Two ports come from FreePort, one for data and one for device packets; this run sends only
    // to the data port.
    const uint16_t dataPort = FreePort();
    driver.LidarTypeInit(dataPort, FreePort(), "127.0.0.1");
    driver.LidarStart();
    const auto datagram = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
    cw::UdpSocket sender;
    sender.open();
    const in_addr_t loopback = *cw::parseIPv4("127.0.0.1");
    const auto start = Clock::now();
    for (uint64_t i = 0; i < count; ++i) {
        // Pacing spins on the clock instead of sleeping, so gaps of a few microseconds can be
        // kept. Datagram i goes no earlier than start + i / rate; at 200000/s, datagram 1000 goes
        // at 5 ms. A rate of 0 sends back to back.
        if (rate > 0) {
            const auto due = start + std::chrono::duration<double>(i / rate);
            while (Clock::now() < due) {
            }
        }
        sender.sendTo(loopback, dataPort, datagram.data(), datagram.size());
    }
    // Waits with 300 ms of quiet, so seconds also covers draining the decoder.
    WaitForCount(*driver.TestEngine(), count, std::chrono::milliseconds(300));
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const uint64_t got = driver.TestEngine()->DecodedPackets();
    // On a shortfall, prints how the drops split between the engine's queue and its receiver.
    if (got != count)
        std::printf("    (queue dropped %llu, receiver dropped %llu)\n",
                    static_cast<unsigned long long>(driver.TestEngine()->DroppedPackets()),
                    static_cast<unsigned long long>(driver.TestEngine()->Receiver()->DroppedDatagrams()));
    driver.LidarStop();
    return got;
}

// A data flood beside one device packet every 100 ms.
void FloodRun(double seconds, double rate)
{
    GetLidarDataDll_Test driver;
    LIDAR_Test& engine = *driver.TestEngine();
    std::mutex mutex;
    // The index into sentAt is the number written into each device packet.
    std::vector<Clock::time_point> sentAt;     // by device packet number
    std::vector<double> delays;                // milliseconds, by arrival
    uint64_t reported = 0;
    int reports = 0;
    LidarDevDataCallback device = [&](unsigned char* packet, int) {
        uint32_t number = 0;
        // The callback reads the packet number from bytes 100 to 103, where the sending loop
        // writes it. A number with no recorded send time adds no delay.
        std::memcpy(&number, packet + 100, sizeof(number));
        std::lock_guard<std::mutex> lock(mutex);
        if (number < sentAt.size())
            delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt[number]).count());
    };
    LidarMessageCallback messages = [&](std::string text, int code) {
        if (code != LIDAR_MSG_DATAGRAMS_LOST)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        // Takes the count as the text after the first space and adds it to reported for each
        // report.
        reported += std::stoull(text.substr(text.find(' ') + 1));
        ++reports;
        std::printf("    report: %s\n", text.c_str());
    };
    driver.SetDecCallBackFun(&device);
    driver.SetCallbackMessage(&messages);
    const uint16_t dataPort = FreePort(), devPort = FreePort();
    driver.LidarTypeInit(dataPort, devPort, "127.0.0.1");
    driver.LidarStart();

    const in_addr_t loopback = *cw::parseIPv4("127.0.0.1");
    std::atomic<uint64_t> sent{0};
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    auto flood = [&](int thread) {
        cw::UdpSocket sender;
        sender.open();
        const auto datagram = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
        // Each thread sends half the rate, and thread 1 is shifted by half an interval so the
        // sends alternate. At 400000/s each thread sends every 5 µs, with thread 1 2.5 µs after
        // thread 0.
        const double perThread = rate / 2;
        uint64_t count = 0;
        for (uint64_t i = 0;; ++i) {
            const auto due = start + std::chrono::duration<double>((i + 0.5 * thread) / perThread);
            if (due >= end)
                break;
            while (Clock::now() < due) {
            }
            // Only sends that returned more than zero are counted in sent.
            count += sender.sendTo(loopback, dataPort, datagram.data(), datagram.size()) > 0;
        }
        sent += count;
    };
    std::thread first(flood, 0), second(flood, 1);
    cw::UdpSocket lidar;
    lidar.open();
    auto devicePacket = testdata::DevicePacket(127, 0, 0, 1);
    while (Clock::now() < end) {
        uint32_t number;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The packet's number is its index in sentAt. Number and send time are recorded under
            // the mutex before sending, so the callback can always find them.
            number = static_cast<uint32_t>(sentAt.size());
            sentAt.push_back(Clock::now());
        }
        std::memcpy(devicePacket.data() + 100, &number, sizeof(number));
        lidar.sendTo(loopback, devPort, devicePacket.data(), devicePacket.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    first.join();
    second.join();
    // Delays taken at the end of the flood. Later arrivals still go into delays but not into these
    // figures.
    size_t arrivedInFlood;
    std::vector<double> floodDelays;
    {
        std::lock_guard<std::mutex> lock(mutex);
        arrivedInFlood = delays.size();
        floodDelays = delays;
    }
    // The lidar goes on sending; its datagrams carry the kernel's final drop count.
    uint64_t trailers = 0;
    const auto trailer = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
    // Read without the mutex because this thread alone appends to sentAt.
    const size_t devicePackets = sentAt.size();
    auto accounted = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return engine.DecodedPackets() + engine.DecodedDevicePackets() + reported;
    };
    // Balance check: every data datagram, trailer and device packet sent must be either decoded or
    // reported lost. At most 500 trailers go out 20 ms apart, about 10 s.
    for (int i = 0; i < 500 && accounted() != sent + trailers + devicePackets; ++i) {
        trailers += lidar.sendTo(loopback, dataPort, trailer.data(), trailer.size()) > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Sorted so the median is element size / 2 and the maximum the last one; for 100 delays the
    // median is index 50.
    std::sort(floodDelays.begin(), floodDelays.end());
    const DatagramLosses losses = engine.Losses();
    std::printf("flood of %.0f s at %.0f datagrams/s offered: %llu data datagrams sent (%.0f/s)\n", seconds, rate,
                static_cast<unsigned long long>(sent.load()), sent / seconds);
    std::printf("  device packets: %zu sent, %zu arrived during the flood; delay median %.2f ms, max %.2f ms\n",
                devicePackets, arrivedInFlood, floodDelays.empty() ? 0.0 : floodDelays[floodDelays.size() / 2],
                floodDelays.empty() ? 0.0 : floodDelays.back());
    std::printf("  decoded %llu data + %llu device, lost %llu in the kernel + %llu in the queue + %llu short, "
                "%llu reported in %d reports; %llu trailing datagrams\n",
                static_cast<unsigned long long>(engine.DecodedPackets()),
                static_cast<unsigned long long>(engine.DecodedDevicePackets()),
                static_cast<unsigned long long>(losses.receiveBuffer), static_cast<unsigned long long>(losses.queue),
                static_cast<unsigned long long>(losses.tooShort), static_cast<unsigned long long>(reported), reports,
                static_cast<unsigned long long>(trailers));
    std::printf("  sent = decoded + reported lost: %s\n",
                accounted() == sent + trailers + devicePackets ? "yes" : "NO");
    driver.LidarStop();
}

}  // namespace

int main(int argc, char** argv)
{
    // Installs a sleep hook that ignores the requested duration, for all runs.
    cw::setSleepHook([](std::chrono::milliseconds) {});
    if (argc > 1 && std::string(argv[1]) == "flood") {
        FloodRun(argc > 2 ? std::atof(argv[2]) : 10.0, argc > 3 ? std::atof(argv[3]) : 400000.0);
        return 0;
    }
    // A first argument other than "flood" is the datagram count per live run, 400000 by default.
    const uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 400000;

    std::printf("live path, %llu datagrams of 1206 bytes per run\n", static_cast<unsigned long long>(count));
    double best = 0;
    // The final rate of 0.0 runs unpaced and is printed as "max".
    for (double rate : {50000.0, 100000.0, 200000.0, 300000.0, 400000.0, 600000.0, 0.0}) {
        double seconds = 0;
        const uint64_t got = LiveRun(count, rate, seconds);
        const double achieved = got / seconds;
        std::printf("  offered %8s/s: received %llu of %llu (%.3f %% lost), %.0f datagrams/s\n",
                    rate > 0 ? std::to_string(static_cast<long>(rate)).c_str() : "max",
                    static_cast<unsigned long long>(got), static_cast<unsigned long long>(count),
                    100.0 * (count - got) / count, achieved);
        // Only runs that lost nothing can set the highest lossless rate.
        if (got == count)
            best = std::max(best, achieved);
    }
    std::printf("  highest lossless rate: %.0f datagrams/s\n", best);

    GetLidarDataDll_Test driver;
    auto datagram = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
    // Playback pushes five times the live count, 2,000,000 datagrams at the default.
    const uint64_t offline = count * 5;
    const auto start = Clock::now();
    for (uint64_t i = 0; i < offline; ++i)
        driver.setOffLineData(datagram.data(), static_cast<unsigned short>(datagram.size()), LIDAR_DATA_POINT, false, 1);
    // Waits with 2 s of quiet before the time is read.
    WaitForCount(*driver.TestEngine(), offline, std::chrono::milliseconds(2000));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("playback path: %llu datagrams through setOffLineData and the decoder thread in %.3f s: "
                "%.0f datagrams/s, %llu decoded\n",
                static_cast<unsigned long long>(offline), seconds, offline / seconds,
                static_cast<unsigned long long>(driver.TestEngine()->DecodedPackets()));
    driver.LidarStop();
    return 0;
}
