// Captures of every link type playback takes, made from the same RK16 datagrams (and HVW
// blocks) as an Ethernet capture, play the same: the index counts the same frames, the
// workers hand the same datagrams to the driver, and the RK16 driver publishes the same
// clouds. A foreign link type is refused by name; records cut short by the snapshot
// length are counted by the index and by the playback.
#include "PcapFixtures.h"

#include <FrameBoundaryRule.h>
#include <PcapFrameIndex.h>
#include <PcapPlaybackWorker.h>

#include <GetLidarDataDll_RK16.h>
#include <LIDAR_Template.h>
#include <Sleep.h>

#include <pcap/pcap.h>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

using namespace cw::playback;
using fixture::Bytes;

namespace {

// A device packet, then three frames of two RK16 datagrams, the second with the frame
// mark; an ARP frame of a lidar datagram's size among them.
std::vector<fixture::Frame> rk16Capture()
{
    std::vector<fixture::Frame> frames{fixture::udpFrame(fixture::deviceInfoPayload(), 2369)};
    for (int f = 0; f < 3; ++f) {
        frames.push_back(fixture::udpFrame(fixture::rk16Datagram(1000 + f * 100, false)));
        frames.push_back(fixture::udpFrame(fixture::rk16Datagram(1050 + f * 100, true)));
        if (f == 1)
            frames.push_back(fixture::arpFrame());
    }
    return frames;
}

// What one capture gives through the index, the standard worker and the RK16 driver.
struct Played {
    int indexedFrames = 0;
    int indexCutShort = 0;
    int playbackCutShort = 0;
    std::vector<Bytes> handed;             // what the driver's offline entry received
    std::vector<std::vector<float>> clouds; // x, y, z of every point of every published cloud
};

Played playThroughRk16(const std::string& path)
{
    Played played;
    const auto index = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16");
    EXPECT_TRUE(index.ok) << index.message.english();
    played.indexedFrames = index.frameCount;
    played.indexCutShort = index.cutShortDatagrams;

    GetLidarDataDll_RK16 driver;
    std::mutex mutex;
    LidarFrameCloudCallback onFrame = [&](FramePtr all, FramePtr, int, int, int, int) {
        std::vector<float> xyz;
        for (const PointInfo& p : all->points)
            xyz.insert(xyz.end(), {p.x, p.y, p.z});
        std::lock_guard<std::mutex> lock(mutex);
        played.clouds.push_back(xyz);
    };
    driver.SetControllerCallBackFun(&onFrame);

    PcapRecordReader reader;
    EXPECT_TRUE(reader.open(path)) << reader.errorMessage();
    PlaybackControl control;
    DatagramSink sink = [&](unsigned char* p, unsigned short n, _LidarDataType kind, bool end, int i) {
        if (!end)
            played.handed.emplace_back(p, p + n);
        driver.setOffLineData(p, n, kind, end, i);
    };
    played.playbackCutShort =
        PcapPlaybackWorker(reader, control, kFamilyStandard, "GetLidarDataType_RK16", sink).run().cutShortDatagrams;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (driver.Engine()->IsParseThreadRunning() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::lock_guard<std::mutex> lock(mutex);
    return played;
}

std::vector<fixture::Frame> asLinkType(int dlt, const std::vector<fixture::Frame>& frames)
{
    std::vector<fixture::Frame> out;
    for (const auto& f : frames)
        out.push_back(dlt == DLT_EN10MB ? f : fixture::asLinkType(dlt, f));
    return out;
}

struct LinkCase {
    const char* name;
    int dlt;
};

class PlayableLinkType : public ::testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override { cw::setSleepHook([](std::chrono::milliseconds) {}); }
    void TearDown() override { cw::setSleepHook(nullptr); }
};

}  // namespace

TEST_P(PlayableLinkType, PlaysLikeTheEthernetCapture)
{
    const Played ethernet = playThroughRk16(fixture::writePcap("ethernet", rk16Capture()));
    ASSERT_EQ(ethernet.indexedFrames, 3);
    ASSERT_EQ(ethernet.handed.size(), 7u);
    ASSERT_GE(ethernet.clouds.size(), 3u);
    EXPECT_FALSE(ethernet.clouds[0].empty());

    const Played other = playThroughRk16(fixture::writePcap(GetParam().name, asLinkType(GetParam().dlt, rk16Capture()),
                                                            GetParam().dlt));
    EXPECT_EQ(other.indexedFrames, ethernet.indexedFrames);
    EXPECT_EQ(other.handed, ethernet.handed);
    EXPECT_EQ(other.clouds, ethernet.clouds);
    EXPECT_EQ(other.indexCutShort, 0);
    EXPECT_EQ(other.playbackCutShort, 0);

    // HVW blocks behind the same link header: same frames in the index, same blocks played.
    std::vector<fixture::Frame> hvw;
    for (bool boundary : {false, true, true})
        for (const auto& f : fixture::hvwBlockFrames(fixture::hvwBlock(boundary, 1)))
            hvw.push_back(f);
    const auto hvwPath = fixture::writePcap(std::string(GetParam().name) + "_hvw", asLinkType(GetParam().dlt, hvw),
                                            GetParam().dlt);
    EXPECT_EQ(indexPcapFrames(hvwPath, kFamilyHvw, "GetLidarDataType_HVW").frameCount, 2);
    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(hvwPath));
    PlaybackControl control;
    int blocks = 0;
    DatagramSink countBlocks = [&](unsigned char*, unsigned short n, _LidarDataType, bool end, int) {
        blocks += !end && n == kHvwBlockSize;
    };
    EXPECT_EQ(PcapPlaybackWorker(reader, control, kFamilyHvw, "GetLidarDataType_HVW", countBlocks).run().handedBlocks, 3);
    EXPECT_EQ(blocks, 3);
}

INSTANTIATE_TEST_SUITE_P(LinkTypes, PlayableLinkType,
                         ::testing::Values(LinkCase{"ethernet", DLT_EN10MB}, LinkCase{"linux_sll", DLT_LINUX_SLL},
                                           LinkCase{"linux_sll2", DLT_LINUX_SLL2}, LinkCase{"null", DLT_NULL},
                                           LinkCase{"loop", DLT_LOOP}, LinkCase{"raw", DLT_RAW},
                                           LinkCase{"ipv4", DLT_IPV4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkTypes, AForeignLinkTypeIsRefusedByName)
{
    const auto path = fixture::writePcap("wifi", {fixture::udpFrame(fixture::rk16Datagram(0, true))}, DLT_IEEE802_11);
    PcapRecordReader reader;
    EXPECT_FALSE(reader.open(path));
    EXPECT_NE(reader.errorMessage().find("IEEE802_11"), std::string::npos) << reader.errorMessage();
    EXPECT_NE(reader.errorMessage().find("link type 105"), std::string::npos) << reader.errorMessage();
    const auto index = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16");
    EXPECT_FALSE(index.ok);
    EXPECT_EQ(index.message.english(), reader.errorMessage());
}

// editcap -s 100: every record keeps its first 100 bytes. The seven lidar datagrams are
// counted as cut short, the ARP frame is not, and nothing reaches the driver.
TEST(LinkTypes, RecordsCutByTheSnapshotLengthAreCounted)
{
    cw::setSleepHook([](std::chrono::milliseconds) {});
    const auto path = fixture::writePcap("snap100", rk16Capture(), DLT_EN10MB, 100);
    const auto index = indexPcapFrames(path, kFamilyStandard, "GetLidarDataType_RK16");
    ASSERT_TRUE(index.ok);
    EXPECT_EQ(index.frameCount, 0);
    EXPECT_EQ(index.cutShortDatagrams, 7);
    EXPECT_EQ(index.snapLength, 100u);

    PcapRecordReader reader;
    ASSERT_TRUE(reader.open(path));
    PlaybackControl control;
    int handed = 0;
    DatagramSink sink = [&](unsigned char*, unsigned short, _LidarDataType, bool end, int) { handed += !end; };
    const PlaybackStats stats = PcapPlaybackWorker(reader, control, kFamilyStandard, "x", sink).run();
    EXPECT_EQ(stats.cutShortDatagrams, 7);
    EXPECT_EQ(handed, 0);

    // Cut behind a cooked-capture header, and HVW pieces cut short.
    const auto sll = fixture::writePcap("snap100_sll", asLinkType(DLT_LINUX_SLL, rk16Capture()), DLT_LINUX_SLL, 100);
    EXPECT_EQ(indexPcapFrames(sll, kFamilyStandard, "x").cutShortDatagrams, 7);
    const auto hvw = fixture::writePcap("snap100_hvw", fixture::hvwBlockFrames(fixture::hvwBlock(true, 1)), DLT_EN10MB,
                                        320);
    EXPECT_EQ(indexPcapFrames(hvw, kFamilyHvw, "x").cutShortDatagrams, 40);  // the 314-byte closing record fits
    cw::setSleepHook(nullptr);
}
