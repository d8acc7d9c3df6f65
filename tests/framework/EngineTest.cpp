// The engine through the playback entry: queueing, device packets, frame publication with
// the selection box, the playback end, the date message and hostile datagram lengths.
#include "TestEngine.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>

namespace {

struct Frame {
    FramePtr all, selection;
    int display, returnMode, subType, lineSet;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        driver.SetCallbackMessage(&log.callback);
        driver.SetControllerCallBackFun(&frameCallback);
        driver.SetDecCallBackFun(&deviceCallback);
    }
    void TearDown() override { driver.LidarStop(); }

    void Feed(std::vector<uint8_t> datagram, _LidarDataType type)
    {
        driver.setOffLineData(datagram.data(), static_cast<unsigned short>(datagram.size()), type, false, 1);
    }
    size_t FrameCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }

    NoLongWaits fast;
    GetLidarDataDll_Test driver;
    MessageLog log;
    std::mutex mutex;
    std::vector<Frame> frames;
    std::vector<std::vector<uint8_t>> devicePackets;
    std::vector<int> deviceOffline;
    LidarFrameCloudCallback frameCallback = [this](FramePtr all, FramePtr sel, int d, int r, int s, int l) {
        std::lock_guard<std::mutex> lock(mutex);
        frames.push_back({all, sel, d, r, s, l});
    };
    LidarDevDataCallback deviceCallback = [this](unsigned char* packet, int offline) {
        std::lock_guard<std::mutex> lock(mutex);
        devicePackets.emplace_back(packet, packet + 1206);
        deviceOffline.push_back(offline);
    };
};

TEST_F(EngineTest, DevicePacketReachesCallbackOnceAndSetsLidarAddress)
{
    Feed(testdata::DevicePacket(192, 168, 1, 201), LIDAR_DATA_DEVICE);
    ASSERT_EQ(devicePackets.size(), 1u);
    EXPECT_EQ(deviceOffline[0], 1);
    EXPECT_EQ(driver.TestEngine()->LidarIP(), "192.168.1.201");
    EXPECT_EQ(driver.GetLidarIP(), "192.168.1.201");
    // The queued copy also reaches the decoder thread, which is running now.
    EXPECT_TRUE(driver.TestEngine()->IsParseThreadRunning());

    // A wrong header is stored but raises no callback and leaves the address alone.
    auto wrong = testdata::DevicePacket(10, 0, 0, 9);
    wrong[3] = 0x5B;
    Feed(wrong, LIDAR_DATA_DEVICE);
    EXPECT_EQ(devicePackets.size(), 1u);
    EXPECT_EQ(driver.TestEngine()->LidarIP(), "192.168.1.201");
}

TEST_F(EngineTest, ShortDevicePacketIsZeroFilledNotMixedWithThePreviousOne)
{
    auto full = testdata::DevicePacket(127, 0, 0, 1);
    std::fill(full.begin() + 100, full.end(), 0xAB);
    Feed(full, LIDAR_DATA_DEVICE);
    auto shortPacket = testdata::DevicePacket(127, 0, 0, 2);
    shortPacket.resize(40);
    Feed(shortPacket, LIDAR_DATA_DEVICE);
    ASSERT_EQ(devicePackets.size(), 2u);
    EXPECT_EQ(devicePackets[0][500], 0xAB);
    for (size_t i = 40; i < 1206; ++i)
        ASSERT_EQ(devicePackets[1][i], 0) << "byte " << i;
    EXPECT_EQ(devicePackets[1][13], 2);
}

TEST_F(EngineTest, OnlyDatagramsLongerThan1205BytesAreDecodedAndShortDataOnesAreReportedLost)
{
    const auto records = std::vector<TestRecord>{{1, 10.0, 5.0, 100}};
    Feed(testdata::DataDatagram(records, 1205), LIDAR_DATA_POINT);
    Feed(std::vector<uint8_t>(40, 0xA5), LIDAR_DATA_DEVICE);  // a short device packet is no lost data
    Feed(testdata::DataDatagram(records, 1206), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return log.Count("Lost 1 datagram: 1 was shorter than this lidar's datagrams.",
                                                 LIDAR_MSG_DATAGRAMS_LOST) == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return driver.TestEngine()->DecodedPackets() >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(driver.TestEngine()->DecodedPackets(), 1u);
    EXPECT_EQ(driver.TestEngine()->Losses().tooShort, 1u);
}

// Reports of lost datagrams: what each poll tells, given the running totals at that time.
TEST(DatagramLossReport, FirstLossAtOnceThenAtMostOneSummaryPerInterval)
{
    using namespace std::chrono_literals;
    DatagramLossReport report(5000ms);
    const DatagramLossReport::Clock::time_point t0{};
    const struct {
        std::chrono::milliseconds at;
        DatagramLosses totals;
        const char* expected;  // nullptr: no report
    } polls[] = {
        {0ms, {0, 0, 0}, nullptr},
        {100ms, {0, 0, 0}, nullptr},
        {200ms, {1200, 0, 0},
         "Lost 1200 datagrams: 1200 overflowed the receive buffer. A larger receive buffer limit usually cures it "
         "(net.core.rmem_max, see README)."},
        {1000ms, {1500, 30, 0}, nullptr},  // within the interval: kept for the next report
        {5100ms, {1800, 30, 4}, nullptr},
        {5200ms, {1800, 30, 4},
         "Lost 634 datagrams: 600 overflowed the receive buffer, 30 overflowed the decoder queue, 4 were shorter than "
         "this lidar's datagrams. A larger receive buffer limit usually cures it (net.core.rmem_max, see README)."},
        {20000ms, {1800, 30, 4}, nullptr},  // nothing new
        {20100ms, {0, 30, 4}, nullptr},     // a counter that started again tells nothing
        {20200ms, {0, 31, 4}, "Lost 1 datagram: 1 overflowed the decoder queue."},
    };
    for (const auto& poll : polls) {
        const auto text = report.Poll(poll.totals, t0 + poll.at);
        EXPECT_EQ(text.value_or("(none)"), poll.expected ? poll.expected : "(none)") << "at " << poll.at.count();
    }
}

// The program reads the counts back from a report's text to show it in the user's language:
// every report comes back whole, and no other text passes for one.
TEST(DatagramLossReport, CountsComeBackFromEveryReportAndFromNothingElse)
{
    const DatagramLosses reports[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 2}, {600, 30, 4}, {0, 7, 1},
                                      {12, 0, 3}, {18446744073709551ull, 1, 0}};
    for (const DatagramLosses& lost : reports) {
        const std::string text = DatagramLossReport::Text(lost);
        EXPECT_EQ(DatagramLossReport::Report(lost).english(), text);
        const auto read = DatagramLossReport::ReadText(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->receiveBuffer, lost.receiveBuffer) << text;
        EXPECT_EQ(read->queue, lost.queue) << text;
        EXPECT_EQ(read->tooShort, lost.tooShort) << text;
    }
    const std::string others[] = {
        "",
        "Lost 0 datagrams.",
        "Lost 2 datagrams: 1 overflowed the decoder queue.",  // the causes do not add up
        "Lost 1 datagram: 1 overflowed the decoder queue",     // cut short
        "Lost 1 datagram: 1 overflowed the decoder queue. And more.",
        "Failed to define a Lidar Class!!!",
        "Lost 99999999999999999999 datagrams: 99999999999999999999 overflowed the decoder queue.",
    };
    for (const std::string& text : others)
        EXPECT_FALSE(DatagramLossReport::ReadText(text)) << text;
}

TEST_F(EngineTest, FrameCarriesPointsAndTheSelectionBoxThenPlaybackEndRepeatsItOnce)
{
    driver.setSelectRange(true, 0.5f, 0.5f, -1.0f, 3.0f, 3.0f, 1.0f);
    // 30 points on the diagonal and one far away; the box holds the ones with 0.5 <= x,y <= 3.
    std::vector<TestRecord> records;
    for (int i = 1; i <= 30; ++i)
        records.push_back({uint8_t(i % 8), 45.0, 0.2 * i, uint8_t(i)});
    records.push_back({2, 180.0 - 0.01, 10.0, 7});
    records.push_back({testdata::kMarker, 0, 0, 0});
    Feed(testdata::DataDatagram(records), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 1; }));

    const Frame frame = frames[0];
    ASSERT_EQ(frame.all->size(), 31u);
    size_t inside = 0;
    for (const PointInfo& p : *frame.all) {
        const bool in = p.x >= 0.5f && p.x <= 3.0f && p.y >= 0.5f && p.y <= 3.0f && p.z >= -1 && p.z <= 1;
        inside += in;
        EXPECT_NEAR(p.x, p.Distance * std::cos(p.H_angle * 3.1415926 / 180), 1e-4);
    }
    ASSERT_GT(inside, 0u);
    ASSERT_LT(inside, 31u);
    ASSERT_EQ(frame.selection->size(), inside);
    for (const PointInfo& p : *frame.selection)
        EXPECT_TRUE(p.x >= 0.5f && p.x <= 3.0f && p.y >= 0.5f && p.y <= 3.0f);
    EXPECT_EQ(frame.display, 1);
    EXPECT_EQ(frame.returnMode, -1);
    EXPECT_EQ(frame.subType, -1);
    EXPECT_EQ(frame.lineSet, 0);

    // A datagram still queued at the end is decoded first (it starts a frame that is never
    // published); then the last published frame comes once more and the thread stops.
    Feed(testdata::DataDatagram({{1, 10.0, 1.0, 1}}), LIDAR_DATA_POINT);
    driver.setOffLineData(nullptr, 1212, LIDAR_DATA_POINT, true, 0);
    ASSERT_TRUE(WaitUntil([&] { return !driver.TestEngine()->IsParseThreadRunning(); }));
    ASSERT_EQ(FrameCount(), 2u);
    EXPECT_EQ(frames[1].all, frame.all);
    EXPECT_EQ(frames[1].selection, frame.selection);
    EXPECT_EQ(driver.TestEngine()->DecodedPackets(), 2u);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(FrameCount(), 2u);

    // A later playback starts a new decoder thread on the same engine.
    Feed(testdata::DataDatagram({{1, 10.0, 1.0, 1}, {testdata::kMarker, 0, 0, 0}}), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 3; }));
    EXPECT_NE(frames[2].all, frame.all);
}

TEST_F(EngineTest, PublishedCloudsAreNeverTouchedAgain)
{
    Feed(testdata::DataDatagram({{1, 10.0, 1.0, 1}, {testdata::kMarker, 0, 0, 0}, {1, 20.0, 2.0, 1},
                                 {1, 30.0, 2.0, 1}, {testdata::kMarker, 0, 0, 0}}),
         LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 2; }));
    EXPECT_EQ(frames[0].all->size(), 1u);
    EXPECT_EQ(frames[1].all->size(), 2u);
    EXPECT_NE(frames[0].all, frames[1].all);
}

TEST_F(EngineTest, HeldFramesKeepTheirPointsWhileManyMoreArePublished)
{
    // More frames than the engine keeps clouds for, every one still held by the receiver.
    const int count = 20;
    for (int n = 0; n < count; ++n)
        Feed(testdata::DataDatagram({{1, 10.0, 1.0 + n, 1}, {2, 11.0, 1.0 + n, 1}, {testdata::kMarker, 0, 0, 0}}),
             LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == count; }));
    for (int n = 0; n < count; ++n) {
        const PointCloudInfo& cloud = *frames[n].all;
        ASSERT_EQ(cloud.size(), 2u) << n;
        EXPECT_EQ(cloud.width, 2u);
        EXPECT_EQ(cloud.height, 1u);
        for (const PointInfo& p : cloud)
            EXPECT_NEAR(p.Distance, 1.0 + n, 1e-4) << n;
        EXPECT_EQ(frames[n].selection->width, 0u);
    }
    // Let them all go: the next frames are as good as the first ones.
    {
        std::lock_guard<std::mutex> lock(mutex);
        frames.clear();
    }
    for (int n = 0; n < count; ++n)
        Feed(testdata::DataDatagram({{3, 12.0, 5.0, 1}, {testdata::kMarker, 0, 0, 0}}), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == count; }));
    for (const Frame& frame : frames) {
        ASSERT_EQ(frame.all->size(), 1u);
        EXPECT_EQ(frame.all->width, 1u);
        EXPECT_NEAR((*frame.all)[0].Distance, 5.0, 1e-4);
    }
}

TEST_F(EngineTest, FrameWithFewNonZeroDistancesIsPublishedWithAWarning)
{
    driver.SetFilteDistanceZero(false);
    std::vector<TestRecord> records(25, TestRecord{1, 10.0, 0.0, 1});
    for (int i = 0; i < 19; ++i)
        records[i].distance = 1.0;
    records.push_back({testdata::kMarker, 0, 0, 0});
    Feed(testdata::DataDatagram(records), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 1; }));
    EXPECT_EQ(frames[0].all->size(), 25u);  // zero distances kept with the filter off
    ASSERT_TRUE(WaitUntil([&] { return log.Count("Data error! All liadr distanceValue are 0!", 10022) == 1; }));

    records[19].distance = 1.0;  // 20 non-zero distances: no warning
    driver.SetFilteDistanceZero(true);
    Feed(testdata::DataDatagram(records), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 2; }));
    EXPECT_EQ(frames[1].all->size(), 20u);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(log.Count("Data error! All liadr distanceValue are 0!", 10022), 1);
}

TEST_F(EngineTest, DateMessageOncePerLidarSecondWithoutLeadingZeros)
{
    auto device = testdata::DevicePacket(127, 0, 0, 1);
    const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
    std::copy(date, date + 6, device.begin() + 52);
    Feed(device, LIDAR_DATA_DEVICE);
    Feed(testdata::DataDatagram({{1, 1.0, 1.0, 1}}), LIDAR_DATA_POINT);
    Feed(testdata::DataDatagram({{1, 1.0, 1.0, 1}}), LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return driver.TestEngine()->DecodedPackets() == 2; }));
    EXPECT_EQ(log.Take(), (std::vector<std::pair<std::string, int>>{{"2024/5/7 9:3:12", 50}}));
}

TEST_F(EngineTest, EchoChannelAndAngleSettingsApplyPerPoint)
{
    int channels[256];
    std::fill(channels, channels + 256, 1);
    channels[3] = 0;
    driver.SetChannelSelection(channels);
    driver.SetHangleRange(10.0f, 20.0f);
    Feed(testdata::DataDatagram({{3, 15.0, 1.0, 1},    // channel off
                                 {4, 10.0, 1.0, 1},    // on the lower bound: kept
                                 {4, 20.0, 1.0, 1},    // on the upper bound: kept
                                 {4, 20.01, 1.0, 1},   // outside
                                 {4, 9.99, 1.0, 1},    // outside
                                 {testdata::kMarker, 0, 0, 0}}),
         LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return FrameCount() == 1; }));
    ASSERT_EQ(frames[0].all->size(), 2u);
    EXPECT_FLOAT_EQ((*frames[0].all)[0].H_angle, 10.0f);
    EXPECT_FLOAT_EQ((*frames[0].all)[1].H_angle, 20.0f);
    EXPECT_TRUE(frames[0].selection->empty());  // no selection box set
}

TEST_F(EngineTest, PlaybackNeverDropsEvenPastTheLiveQueueBound)
{
    const auto datagram = testdata::DataDatagram({{1, 1.0, 1.0, 1}});
    const int count = 70000;  // 84 MB: far more than either queue bound
    for (int i = 0; i < count; ++i)
        Feed(datagram, LIDAR_DATA_POINT);
    ASSERT_TRUE(WaitUntil([&] { return driver.TestEngine()->DecodedPackets() == count; },
                          std::chrono::milliseconds(60000)));
    EXPECT_EQ(driver.TestEngine()->DroppedPackets(), 0u);
}

TEST_F(EngineTest, DatagramsOfAnyLengthAndContentAreHandledSafely)
{
    std::mt19937 random(7);
    for (size_t length : {0, 1, 7, 1205, 1206, 1212, 56280, 56281, 65507}) {
        std::vector<uint8_t> datagram(length + 1);
        for (auto& byte : datagram)
            byte = uint8_t(random());
        for (int type : {0, 1, 2}) {
            driver.setOffLineData(length ? datagram.data() : nullptr, static_cast<unsigned short>(length),
                                  static_cast<_LidarDataType>(type), false, 1);
            // With the device header in front as well.
            const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
            std::copy(header, header + std::min<size_t>(8, length), datagram.begin());
            driver.setOffLineData(datagram.data(), static_cast<unsigned short>(length),
                                  static_cast<_LidarDataType>(type), false, 1);
        }
    }
    // Everything that was queued gets decoded; the thread survives it.
    driver.setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);
    ASSERT_TRUE(WaitUntil([&] { return !driver.TestEngine()->IsParseThreadRunning(); }));
}

}  // namespace
