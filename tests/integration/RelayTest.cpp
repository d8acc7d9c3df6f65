// The callback relay: frames, device packets and messages of the driver's threads become
// signals in the GUI thread.
#include "IntegrationTestSupport.h"

#include <GetLidarData.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Builds a cloud of default points; only its size matters to the tests.
FramePtr cloudOf(size_t points)
{
    FramePtr cloud(new PointCloudInfo);
    cloud->resize(points);
    return cloud;
}

TEST(RelayTest, DevicePacketReachesTheGuiThreadAsACopyThatOutlivesTheDriverBuffer)
{
    GetLidarData relay;
    QObject gui;
    std::vector<std::vector<unsigned char>> received;
    // With gui as the context and the emission coming from another thread, the slot runs later in
    // this thread. By then the driver's buffer has changed, so an intact packet shows the relay
    // passed a copy.
    QObject::connect(&relay, &GetLidarData::SendLidarDevData, &gui, [&](const unsigned char* packet) {
        received.emplace_back(packet, packet + 1206);
    });
    // The windows are connected by signature, as the integration object does it.
    RecordingWindow window;
    // The connection is made by signature string, so onLidarDifoData must be reachable as a slot
    // for the window to see these packets.
    QObject::connect(&relay, SIGNAL(SendLidarDevData(const unsigned char*)), &window,
                     SLOT(onLidarDifoData(const unsigned char*)));

    // The driver's buffer is rewritten at once by the next packet, on the driver's thread.
    std::vector<unsigned char> driverBuffer = devicePacketFixture(192, 168, 1, 201);
    const std::vector<unsigned char> first = driverBuffer;
    std::thread driverThread([&] {
        relay.onLidarDevData(driverBuffer.data(), 0);
        // Overwritten right after the first call: if the relay passed the driver's pointer, the
        // GUI would see EE or 11 bytes instead of the fixture.
        std::fill(driverBuffer.begin(), driverBuffer.end(), 0xEE);
        relay.onLidarDevData(driverBuffer.data(), 1);
        relay.onLidarDevData(driverBuffer.data(), 2);  // neither live nor playback: ignored
        // No received packet may hold 0x11, which was written only after the last call.
        std::fill(driverBuffer.begin(), driverBuffer.end(), 0x11);
    });
    driverThread.join();

    ASSERT_TRUE(processEventsUntil([&] { return received.size() >= 2; }));
    // The never-true condition runs events for 50 ms, so a packet from the ignored call would have
    // time to show up.
    processEventsUntil([] { return false; }, 50);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], first);
    EXPECT_EQ(received[1], std::vector<unsigned char>(1206, 0xEE));
    EXPECT_EQ(window.devicePackets, received);
}

TEST(RelayTest, MessagesFiftyAndFiftyOneAreDivertedEveryOtherCodeGoesOut)
{
    GetLidarData relay;
    std::vector<std::pair<std::string, int>> messages;
    std::vector<std::string> times, status;
    QObject::connect(&relay, &GetLidarData::SendLidarMessge,
                     [&](std::string text, int code) { messages.emplace_back(text, code); });
    QObject::connect(&relay, &GetLidarData::SentUTCTime, [&](std::string text) { times.push_back(text); });
    QObject::connect(&relay, &GetLidarData::SentLidarParamStatus, [&](std::string text) { status.push_back(text); });

    // There is no context object and everything runs on one thread, so each relay call emits at
    // once.
    relay.onLidarMessage("2024/3/20 10:0:0", 50);
    relay.onLidarMessage("status ok", 51);
    relay.onLidarMessage("Failed to define a Lidar Class!!!\n", 0);
    relay.onLidarMessage("timeout\n", 10004);
    relay.onLidarMessage("other", 9);

    // Codes 50 and 51 reach only their own signals and never SendLidarMessge; every other code
    // goes out unchanged, in order.
    EXPECT_EQ(times, std::vector<std::string>{"2024/3/20 10:0:0"});
    EXPECT_EQ(status, std::vector<std::string>{"status ok"});
    const std::vector<std::pair<std::string, int>> expected = {
        {"Failed to define a Lidar Class!!!\n", 0}, {"timeout\n", 10004}, {"other", 9}};
    EXPECT_EQ(messages, expected);
}

TEST(RelayTest, TwoCloudFramesCarryTheDisplayTextThreeCloudFramesAnEmptyOne)
{
    GetLidarData relay;
    // The two-cloud display text is built from this type name and the call's arguments.
    relay.m_LidarTypeName = "GetLidarDataType_TQ_v3_0";
    std::vector<QString> twoCloudTexts;
    std::vector<std::array<size_t, 3>> threeCloudSizes;
    std::vector<QString> threeCloudTexts;
    QObject::connect(&relay,
                     QOverload<pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr, int, QString>::of(
                         &GetLidarData::SendLidarDataPrt),
                     [&](FramePtr all, FramePtr selection, int flag, QString text) {
                         EXPECT_EQ(all->size(), 5u);
                         EXPECT_EQ(selection->size(), 2u);
                         EXPECT_EQ(flag, 1);
                         twoCloudTexts.push_back(text);
                     });
    QObject::connect(&relay,
                     QOverload<pcl::PointCloud<PointInfo>::Ptr, pcl::PointCloud<PointInfo>::Ptr,
                               pcl::PointCloud<PointInfo>::Ptr, int, QString>::of(&GetLidarData::SendLidarDataPrt),
                     [&](FramePtr a, FramePtr b, FramePtr c, int flag, QString text) {
                         EXPECT_EQ(flag, 3);
                         threeCloudSizes.push_back({a->size(), b->size(), c->size()});
                         threeCloudTexts.push_back(text);
                     });

    // The arguments 1, 2, 16 and 0 yield flag 1 and the TQ16 single-echo text checked below.
    relay.onLidarFrameCloud(cloudOf(5), cloudOf(2), 1, 2, 16, 0);
    // The three-cloud form goes out with flag 3 and an empty text, whatever the type name.
    relay.onLidarFrameCloud3(cloudOf(7), cloudOf(1), cloudOf(4), 3, 2, 16);

    EXPECT_EQ(twoCloudTexts, std::vector<QString>{" --TQ16 --Single Echo Version"});
    ASSERT_EQ(threeCloudSizes.size(), 1u);
    EXPECT_EQ(threeCloudSizes[0], (std::array<size_t, 3>{7, 1, 4}));  // in the driver's order
    EXPECT_EQ(threeCloudTexts, std::vector<QString>{QString()});
}

}  // namespace
