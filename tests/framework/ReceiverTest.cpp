// The UDP receiver on loopback: datagram kinds, addresses it accepts, time-outs, bind
// failures, and a driver stop that waits for its threads.
#include "JoinOnExit.h"
#include "TestEngine.h"
#include "TestHelpers.h"

#include <LidarData.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

const in_addr_t kLoopback = *cw::parseIPv4("127.0.0.1");
using Clock = std::chrono::steady_clock;

struct Recorder : Listener {
    std::mutex mutex;
    std::vector<std::pair<int, size_t>> received;  // kind, length
    void ReceiveLidarData(int type, const unsigned char*, int length) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        received.emplace_back(type, static_cast<size_t>(length));
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received.size();
    }
};

void Send(in_addr_t address, uint16_t port, const std::vector<uint8_t>& datagram, bool multicastOnLoopback = false)
{
    cw::UdpSocket sender;
    ASSERT_TRUE(sender.open());
    if (multicastOnLoopback)
        sender.setMulticastInterface(kLoopback);
    ASSERT_EQ(sender.sendTo(address, port, datagram.data(), datagram.size()), static_cast<long>(datagram.size()));
}

// A listener that holds the receive thread on each datagram while it is not released.
struct StallingListener : Listener {
    std::atomic<bool> release{true};
    std::atomic<uint64_t> delivered{0};
    void ReceiveLidarData(int, const unsigned char*, int) override
    {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++delivered;
    }
};

class ReceiverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        receiver.AddListener(&recorder);
        receiver.SetMessageCallback(&log.callback);
    }
    void TearDown() override
    {
        stalling.release = true;  // a test that ended early must not leave the thread held
        receiver.RequestStop();
        receiver.Join();
    }
    uint16_t dataPort = FreePort(), devPort = FreePort();
    Recorder recorder;
    StallingListener stalling;
    MessageLog log;
    LidarData receiver;
};

TEST_F(ReceiverTest, KindComesFromTheHeaderWhateverThePort)
{
    ASSERT_TRUE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    Send(kLoopback, dataPort, testdata::DevicePacket(127, 0, 0, 1));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 1; }));
    Send(kLoopback, devPort, testdata::DataDatagram({{1, 1.0, 1.0, 1}}));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 2; }));
    auto zeroHeader = testdata::DevicePacket(127, 0, 0, 1);
    zeroHeader[0] = 0x00;
    Send(kLoopback, dataPort, zeroHeader);
    Send(kLoopback, dataPort, std::vector<uint8_t>(7, 0xA5));  // too short for a header: point data
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 4; }));
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, size_t>>{{1, 1206}, {0, 1206}, {1, 1206}, {0, 7}}));
}

TEST_F(ReceiverTest, TakesUnicastAndTheJoinedGroupButNotOtherAddresses)
{
    receiver.SetGroupIp("224.1.1.1");
    ASSERT_TRUE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    Send(*cw::parseIPv4("224.1.1.1"), dataPort, std::vector<uint8_t>(1206, 1), true);
    Send(*cw::parseIPv4("224.1.1.1"), devPort, testdata::DevicePacket(127, 0, 0, 1), true);
    Send(kLoopback, dataPort, std::vector<uint8_t>(1212, 2));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 3; }));
    // Sent to another address of this computer, or too long for the device socket: dropped.
    Send(*cw::parseIPv4("127.0.0.2"), dataPort, std::vector<uint8_t>(1206, 3));
    Send(kLoopback, devPort, std::vector<uint8_t>(1217, 4));
    ASSERT_TRUE(WaitUntil([&] { return receiver.DroppedDatagrams() == 2; }));
    EXPECT_EQ(recorder.Count(), 3u);
}

TEST_F(ReceiverTest, LongestDatagramPassesAndOversizeOnesAreDropped)
{
    ASSERT_TRUE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    Send(kLoopback, dataPort, std::vector<uint8_t>(56280, 5));
    Send(kLoopback, dataPort, std::vector<uint8_t>(65507, 6));
    Send(kLoopback, dataPort, std::vector<uint8_t>(0));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 2 && receiver.DroppedDatagrams() == 1; }));
    EXPECT_EQ(recorder.received, (std::vector<std::pair<int, size_t>>{{0, 56280}, {0, 0}}));
}

TEST_F(ReceiverTest, DatagramsTheKernelDropsWhileTheThreadIsHeldUpAreCounted)
{
    stalling.release = false;
    receiver.RemoveListener(&recorder);
    receiver.AddListener(&stalling);
    ASSERT_TRUE(receiver.Start(dataPort, devPort, "127.0.0.1"));

    cw::UdpSocket sender;
    ASSERT_TRUE(sender.open());
    const std::vector<uint8_t> datagram(1206, 1);
    // Far more than the 10-MiB receive buffer holds.
    const uint64_t sent = 30000;
    for (uint64_t i = 0; i < sent; ++i)
        ASSERT_EQ(sender.sendTo(kLoopback, dataPort, datagram.data(), datagram.size()), 1206);
    EXPECT_EQ(receiver.KernelDroppedDatagrams(), 0u);  // told with the next datagram delivered
    stalling.release = true;
    // Datagrams sent once the buffer has room again carry the count.
    uint64_t total = sent;
    const bool addsUp = WaitUntil([&] {
        total += sender.sendTo(kLoopback, dataPort, datagram.data(), datagram.size()) > 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return stalling.delivered + receiver.KernelDroppedDatagrams() == total;
    });
    EXPECT_TRUE(addsUp) << stalling.delivered << " delivered, " << receiver.KernelDroppedDatagrams() << " dropped";
    EXPECT_GT(receiver.KernelDroppedDatagrams(), 0u);
}

TEST_F(ReceiverTest, SilenceGivesTimeoutEveryWaitAndReceptionGoesOn)
{
    receiver.SetWaitLimit(std::chrono::milliseconds(50));
    ASSERT_TRUE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    ASSERT_TRUE(WaitUntil([&] { return log.Count("timeout\n", 10004) >= 3; }));
    Send(kLoopback, dataPort, std::vector<uint8_t>(1206, 1));
    ASSERT_TRUE(WaitUntil([&] { return recorder.Count() == 1; }));
    EXPECT_TRUE(receiver.IsRunning());
}

TEST_F(ReceiverTest, BindFailuresAreReportedWithTheirReasonAndNoThreadStarts)
{
    using Failure = LidarData::SocketFailure;
    cw::UdpSocket occupant;
    ASSERT_TRUE(occupant.open() && occupant.bind(kLoopback, dataPort));
    EXPECT_FALSE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{{"Bind mDataPort failed\n", 10001},
                                                                      {"Create Sock Fail!\n", 10000}}));
    EXPECT_EQ(receiver.LastSocketFailure(), Failure::DataPortInUse);
    EXPECT_FALSE(receiver.IsRunning());

    occupant.close();
    ASSERT_TRUE(occupant.open() && occupant.bind(kLoopback, devPort));
    EXPECT_FALSE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{{"Bind mDevPort failed\n", 10002},
                                                                      {"Create Sock Fail!\n", 10000}}));
    EXPECT_EQ(receiver.LastSocketFailure(), Failure::DevicePortInUse);
    // An address that is not on this computer cannot be bound either.
    EXPECT_FALSE(receiver.Start(dataPort, FreePort(), "203.0.113.7"));
    EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{{"Bind mDataPort failed\n", 10001},
                                                                      {"Create Sock Fail!\n", 10000}}));
    EXPECT_EQ(receiver.LastSocketFailure(), Failure::AddressNotLocal);

    // A good start forgets the last failure.
    occupant.close();
    ASSERT_TRUE(receiver.Start(dataPort, devPort, "127.0.0.1"));
    EXPECT_EQ(receiver.LastSocketFailure(), Failure::None);
}

TEST(DriverReceiver, SilentLidarTimesOutAfterThreeSecondsAndStopWakesAtOnce)
{
    NoLongWaits fast;
    MessageLog log;  // outlives the driver's threads
    GetLidarDataDll_Test driver;
    driver.SetCallbackMessage(&log.callback);
    driver.LidarTypeInit(FreePort(), FreePort(), "127.0.0.1");
    const auto started = Clock::now();
    driver.LidarStart();
    ASSERT_TRUE(driver.TestEngine()->IsParseThreadRunning());
    ASSERT_TRUE(WaitUntil([&] { return log.Count("timeout\n", 10004) == 1; }, std::chrono::milliseconds(6000)));
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(2900));
    const auto stopping = Clock::now();
    driver.LidarStop();
    EXPECT_LT(Clock::now() - stopping, std::chrono::milliseconds(1000));
    EXPECT_EQ(driver.Engine(), nullptr);
}

TEST(DriverReceiver, PortInUseStartsNeitherThread)
{
    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    MessageLog log;
    driver.SetCallbackMessage(&log.callback);
    const uint16_t dataPort = FreePort();
    cw::UdpSocket occupant;
    ASSERT_TRUE(occupant.open() && occupant.bind(kLoopback, dataPort));
    driver.LidarTypeInit(dataPort, FreePort(), "127.0.0.1");
    driver.LidarStart();
    EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{{"Bind mDataPort failed\n", 10001},
                                                                      {"Create Sock Fail!\n", 10000}}));
    EXPECT_FALSE(driver.TestEngine()->IsParseThreadRunning());
    EXPECT_FALSE(driver.TestEngine()->Receiver()->IsRunning());
}

TEST(DriverReceiver, StopReturnsOnlyAfterTheThreadsHaveEnded)
{
    std::atomic<bool> inCallback{false}, callbackDone{false};
    LidarFrameCloudCallback slowViewer = [&](FramePtr, FramePtr, int, int, int, int) {
        inCallback = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        callbackDone = true;
    };
    GetLidarDataDll_Test driver;  // after its callback, which its threads may call until it goes
    driver.SetControllerCallBackFun(&slowViewer);
    const uint16_t dataPort = FreePort();
    driver.LidarTypeInit(dataPort, FreePort(), "127.0.0.1");
    driver.LidarStart();
    Send(kLoopback, dataPort, testdata::DataDatagram({{1, 1.0, 1.0, 1}, {testdata::kMarker, 0, 0, 0}}));
    ASSERT_TRUE(WaitUntil([&] { return inCallback.load(); }));
    const auto stopping = Clock::now();
    driver.LidarStop();
    const auto took = Clock::now() - stopping;
    EXPECT_TRUE(callbackDone);
    EXPECT_GE(took, std::chrono::milliseconds(2000));  // the stop grace the hosts rely on
    EXPECT_LT(took, std::chrono::milliseconds(2900));  // not a further 3-s receive wait
}

// Two threads flood the data port while the lidar sends a device packet every 100 ms, and
// the decoder is slower than the flood. Device packets keep arriving during the flood, and
// what does not reach the decoder is reported lost, with counts that add up.
TEST(DriverReceiver, DevicePacketsGetThroughAFloodAndTheLossesAreReported)
{
    using namespace std::chrono_literals;
    NoLongWaits fast;
    std::mutex mutex;
    std::vector<std::pair<Clock::time_point, uint64_t>> reports;  // when, datagrams lost
    LidarMessageCallback messages = [&](std::string text, int code) {
        if (code != LIDAR_MSG_DATAGRAMS_LOST)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        reports.emplace_back(Clock::now(), std::stoull(text.substr(text.find(' ') + 1)));
    };
    std::atomic<int> deviceArrivals{0};
    LidarDevDataCallback device = [&](unsigned char*, int) { ++deviceArrivals; };
    GetLidarDataDll_Test driver;  // after its callbacks, which its threads may call until it goes
    LIDAR_Test& engine = *driver.TestEngine();
    engine.SetDecodeCost(20us);
    engine.SetLossReportInterval(300ms);
    driver.SetCallbackMessage(&messages);
    driver.SetDecCallBackFun(&device);
    const uint16_t dataPort = FreePort(), devPort = FreePort();
    driver.LidarTypeInit(dataPort, devPort, "127.0.0.1");
    const auto began = Clock::now();  // before any report
    driver.LidarStart();

    std::atomic<bool> flooding{true};
    std::atomic<uint64_t> sent{0};
    auto flood = [&] {
        cw::UdpSocket sender;
        sender.open();
        const auto datagram = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
        uint64_t count = 0;
        while (flooding)
            count += sender.sendTo(kLoopback, dataPort, datagram.data(), datagram.size()) > 0;
        sent += count;
    };
    std::thread first(flood), second(flood);
    const JoinOnExit floodEnds([&] { flooding = false; }, {&first, &second});
    cw::UdpSocket lidar;
    ASSERT_TRUE(lidar.open());
    const auto devicePacket = testdata::DevicePacket(127, 0, 0, 1);
    int devicePacketsSent = 0;
    const auto started = Clock::now();
    // At least one second of flood, and until something has been lost.
    while (Clock::now() - started < 1s || (engine.Losses().Total() == 0 && Clock::now() - started < 10s)) {
        devicePacketsSent += lidar.sendTo(kLoopback, devPort, devicePacket.data(), devicePacket.size()) > 0;
        std::this_thread::sleep_for(100ms);
    }
    const int arrivedDuringFlood = deviceArrivals;
    flooding = false;
    first.join();
    second.join();
    EXPECT_GE(arrivedDuringFlood, devicePacketsSent - 3) << devicePacketsSent << " device packets sent";

    auto reported = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        uint64_t total = 0;
        for (const auto& report : reports)
            total += report.second;
        return total;
    };
    // The kernel tells its drops with the next datagram it delivers: a lidar keeps sending.
    uint64_t datagrams = sent + devicePacketsSent;
    const auto trailer = testdata::DataDatagram({{1, 10.0, 5.0, 9}});
    const bool addsUp = WaitUntil(
        [&] {
            datagrams += lidar.sendTo(kLoopback, dataPort, trailer.data(), trailer.size()) > 0;
            std::this_thread::sleep_for(20ms);
            return engine.DecodedPackets() + engine.DecodedDevicePackets() + reported() == datagrams;
        },
        20s);
    const DatagramLosses losses = engine.Losses();
    EXPECT_TRUE(addsUp) << datagrams << " sent, " << engine.DecodedPackets() + engine.DecodedDevicePackets()
                        << " decoded, " << reported() << " reported lost (" << losses.receiveBuffer
                        << " in the kernel, " << losses.queue << " in the queue)";
    EXPECT_GT(losses.Total(), 0u);
    EXPECT_EQ(losses.tooShort, 0u);
    // At most one report an interval. Each is stamped when its callback runs, a moment after
    // the engine decided on it, so only the span from before the first one is measured.
    {
        std::lock_guard<std::mutex> lock(mutex);  // not across the stop: its threads may report
        if (!reports.empty())
            EXPECT_GE(reports.back().first - began, int(reports.size() - 1) * 300ms) << reports.size() << " reports";
    }
    driver.LidarStop();
}

}  // namespace
