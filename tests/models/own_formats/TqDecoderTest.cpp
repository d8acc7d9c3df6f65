// TQ 3.0 decoding on crafted datagrams: layout choice, point values of both channel counts
// and echo modes, azimuth wrap and offsets, the frame cut, the sync-failure skip, the
// horizontal window across 0 degrees, the selection box under each echo choice, device
// angles, alternating channel counts and a switch of the count, the point limit of a frame
// that never ends, and the two command slots.
#include "OwnFormatFixtures.h"

#include <LIDAR_TQ_v3_0.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace fixtures;

namespace {

// 12 blocks with the given azimuths (degrees); record k of block b holds distance count
// 1000 + 32 b + k and intensity k. The tail at 1206 (layout A) or 1200 (layout B).
std::vector<uint8_t> TqPacket(const std::vector<double>& azimuth, uint8_t mode, uint8_t channels,
                              bool layoutA = true, uint32_t micros = 0)
{
    std::vector<uint8_t> p(1212, 0);
    for (size_t b = 0; b < 12; ++b) {
        p[100 * b] = 0xFF, p[100 * b + 1] = 0xEE;
        PutLe16(p, 100 * b + 2, static_cast<uint32_t>(std::lround(azimuth[b] * 100)));
        for (size_t k = 0; k < 32; ++k) {
            PutLe16(p, 100 * b + 4 + 3 * k, static_cast<uint32_t>(1000 + 32 * b + k));
            p[100 * b + 6 + 3 * k] = static_cast<uint8_t>(k);
        }
    }
    const size_t tail = layoutA ? 1206 : 1200;
    PutLe32(p, tail, micros);
    p[tail + 4] = mode, p[tail + 5] = channels;
    return p;
}

std::vector<double> Sweep(double first, double step)
{
    std::vector<double> a(12);
    for (size_t b = 0; b < 12; ++b)
        a[b] = std::fmod(first + step * b, 360.0);
    return a;
}

struct TqGeometry {
    double radius, phase, unit;
    float vFirst, vStep;
};
constexpr TqGeometry kTq16{0.04319, 14.68, 0.0025, -15.0f, 2.0f};
constexpr TqGeometry kTq32{0.0494, 12.98, 0.004, -16.0f, 1.0f};

// x, y, z from the TQ formulas for a channel's vertical angle (degrees).
void ExpectPoint(const PointInfo& p, const TqGeometry& g, double vAngle, float azimuth, double distance)
{
    const float beta = azimuth - static_cast<float>(g.phase);
    const double cosV = std::cos(Rad(vAngle)), sinV = std::sin(Rad(vAngle));
    EXPECT_NEAR(p.H_angle, azimuth, 1e-4);
    EXPECT_NEAR(p.Distance, distance, 1e-5);
    EXPECT_NEAR(p.x, cosV * distance * TSin(azimuth) + g.radius * TSin(beta), 1e-4);
    EXPECT_NEAR(p.y, cosV * distance * TCos(azimuth) + g.radius * TCos(beta), 1e-4);
    EXPECT_NEAR(p.z, sinV * distance, 1e-4);
}

class TqDecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.m_pCloudCallback = &sink.two;
        engine.m_pMessageCallback = &log.callback;
    }
    void Decode(const std::vector<uint8_t>& p, size_t length = 1212) { engine.DecodeDatagram(p.data(), length); }
    const PointCloudInfo& Running() const { return *engine.Decoder()->FrameCloud(); }

    NoLongWaits fast;
    LIDAR_TQ_v3_0 engine;
    FrameSink sink;
    MessageLog log;
};

TEST_F(TqDecoderTest, LayoutIsChosenByModeAndChannelBytesWhereTheDatagramHoldsThem)
{
    const struct {
        uint8_t modeA, channelsA;
        size_t length;
        int subType, returnMode;
    } cases[] = {
        {0x39, 32, 1212, 32, 0x39},  // layout A
        {0x38, 24, 1212, 16, 0x37},  // a channel count of 24 is no layout A
        {0x41, 32, 1212, 16, 0x37},  // nor is an unknown mode
        {0x39, 32, 1206, 16, 0x37},  // a 1206-byte datagram has no layout A
    };
    for (const auto& c : cases) {
        LIDAR_TQ_v3_0 fresh;
        auto p = TqPacket(Sweep(10, 0.2), 0x37, 16, false);
        p[1210] = c.modeA, p[1211] = c.channelsA;
        fresh.DecodeDatagram(p.data(), c.length);
        EXPECT_EQ(fresh.LidarSubType, c.subType) << int(c.modeA) << " " << c.length;
        EXPECT_EQ(fresh.ReturnMode, c.returnMode) << int(c.modeA) << " " << c.length;
    }
}

TEST_F(TqDecoderTest, ThirtyTwoChannelSingleEchoPointsFollowTheFormulas)
{
    const auto azimuth = Sweep(100, 0.2);
    Decode(TqPacket(azimuth, 0x37, 32, true, 0));
    ASSERT_EQ(Running().size(), 384u);
    // Block 1, record 5: channel 18 (odd records are channels 16 and up), vertical angle 2.
    const PointInfo& p = Running()[32 + 5];
    EXPECT_EQ(p.Channel, 18);
    EXPECT_FLOAT_EQ(p.V_angle, 2.0f);
    EXPECT_EQ(p.Intensity, 5);
    const float a1 = 10020 / 100.0f, a2 = 10040 / 100.0f;
    ExpectPoint(p, kTq32, 2.0, a1 + 5 * ((a2 - a1) / 32.0f), (1000 + 32 + 5) * 0.004);
    EXPECT_EQ(engine.m_EchoSelect, 1);  // single echo forces the first echo

    // The first datagram has no predecessor: every point takes its time. The next spreads
    // its records over the gap, 384 records a datagram.
    const double t1 = p.Mtimestamp_nsce;
    EXPECT_DOUBLE_EQ(Running()[0].Mtimestamp_nsce, t1);
    Decode(TqPacket(Sweep(102.4, 0.2), 0x37, 32, true, 384));
    const PointInfo& later = Running()[384 + 32 + 5];
    EXPECT_NEAR(later.Mtimestamp_nsce - t1, (32 + 5 + 1) * 1e-6, 3e-7);  // seconds since 1970 carry ~1e-7 s
}

TEST_F(TqDecoderTest, DevicePacketOffsetsShiftThirtyTwoChannelAzimuthsByRecordPosition)
{
    Decode(TqPacket(Sweep(100, 0.2), 0x37, 32));  // creates the 32-channel decoder
    auto dev = DevicePacket();
    for (int c = 0; c < 32; ++c)
        PutBe16(dev, 245 + 2 * c, static_cast<uint16_t>(static_cast<int16_t>((c - 16) * 100)));
    PutBe16(dev, 186, 32768);  // 327.68: a small negative offset, -0.01
    PutBe16(dev, 190, 150);    // 1.5
    Decode(dev, 1206);
    const auto* decoder = static_cast<const DataDispose_TQ32_v3_0*>(engine.Decoder());
    EXPECT_NEAR(decoder->HOffsetA(), -0.01f, 1e-5);
    EXPECT_NEAR(decoder->HOffsetB(), 1.5f, 1e-5);

    Decode(TqPacket(Sweep(200, 0.2), 0x37, 32));
    const PointCloudInfo& cloud = Running();
    const float a0 = 200.0f, delta = (200.2f - 200.0f) / 32.0f;
    EXPECT_NEAR(cloud[384 + 2].H_angle, a0 + 2 * delta - 0.01f, 1e-4);  // records 2, 3: A
    EXPECT_NEAR(cloud[384 + 1].H_angle, a0 + 1 * delta + 1.5f, 1e-4);   // records 0, 1: B
}

TEST_F(TqDecoderTest, SixteenChannelDualEchoGivesBothEchoesFromBlockPairs)
{
    Decode(TqPacket(Sweep(50, 0.2), 0x39, 16));
    // Six pairs of 32 records, two points each.
    ASSERT_EQ(Running().size(), 384u);
    // Pair 1 (blocks 2 and 3), record 3: channel 9, vertical angle 3.
    const PointInfo& first = Running()[2 * (32 + 3)];
    const PointInfo& second = Running()[2 * (32 + 3) + 1];
    const float a = 5040 / 100.0f, next = 5080 / 100.0f;
    const float az = a + 3 * ((next - a) / 32.0f);
    EXPECT_EQ(first.Channel, 9);
    ExpectPoint(first, kTq16, 3.0, az, (1000 + 64 + 3) * 0.0025);
    ExpectPoint(second, kTq16, 3.0, az, (1000 + 96 + 3) * 0.0025);
    EXPECT_FLOAT_EQ(first.Distance2, second.Distance);
    EXPECT_EQ(second.Intensity2, second.Intensity);

    engine.m_EchoSelect = 2;
    Decode(TqPacket(Sweep(52.4, 0.2), 0x39, 16));
    ASSERT_EQ(Running().size(), 384u + 192u);
    EXPECT_FLOAT_EQ(Running()[384].Distance, (1000 + 32 + 0) * 0.0025f);  // the second echo only
}

TEST_F(TqDecoderTest, SelectionBoxTakesTheFirstEchoWhicheverEchoTheFrameKeeps)
{
    const auto p = TqPacket(Sweep(50, 0.2), 0x39, 16);
    const auto decodeWith = [&](LIDAR_TQ_v3_0& e, int echo) {
        e.m_EchoSelect = echo;
        e.m_bSelectRange = true;
        const float box[6] = {-100, -100, 0, 100, 100, 100};  // z >= 0 only
        for (size_t i = 0; i < 6; ++i)
            e.m_SelectRange[i] = box[i];
        e.DecodeDatagram(p.data(), p.size());
    };
    // With both echoes kept, even points are the first echoes.
    LIDAR_TQ_v3_0 both;
    decodeWith(both, 0);
    const PointCloudInfo& all = *both.Decoder()->FrameCloud();
    std::vector<PointInfo> expected;
    for (size_t i = 0; i < all.size(); i += 2)
        if (all[i].z >= 0)
            expected.push_back(all[i]);
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), all.size() / 2) << "the box should leave some points out";
    for (int echo : {0, 1, 2}) {
        LIDAR_TQ_v3_0 fresh;
        decodeWith(fresh, echo);
        const PointCloudInfo& selection = *fresh.Decoder()->FrameSelectCloud();
        ASSERT_EQ(selection.size(), expected.size()) << "echo " << echo;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(selection[i].x, expected[i].x) << "echo " << echo << " point " << i;
            EXPECT_EQ(selection[i].y, expected[i].y);
            EXPECT_EQ(selection[i].z, expected[i].z);
            EXPECT_EQ(selection[i].Distance, expected[i].Distance);
            EXPECT_EQ(selection[i].H_angle, expected[i].H_angle);
            EXPECT_EQ(selection[i].r, expected[i].r);
            EXPECT_EQ(selection[i].g, expected[i].g);
            EXPECT_EQ(selection[i].b, expected[i].b);
        }
    }
}

TEST_F(TqDecoderTest, AzimuthsWrapThrough360)
{
    std::vector<double> azimuth = Sweep(357.9, 0.2);  // block 10 at 359.9, block 11 at 0.1
    Decode(TqPacket(azimuth, 0x37, 16));
    const float delta = (0.1f - 359.9f + 360.0f) / 32.0f;
    EXPECT_NEAR(delta, 0.2f / 32, 1e-5);
    const PointCloudInfo& cloud = Running();
    EXPECT_NEAR(cloud[10 * 32 + 10].H_angle, 359.9f + 10 * delta, 1e-3);
    EXPECT_NEAR(cloud[10 * 32 + 31].H_angle, 359.9f + 31 * delta - 360.0f, 1e-3);
    EXPECT_NEAR(cloud[11 * 32 + 31].H_angle, 0.1f + 31 * delta, 1e-3);
}

TEST_F(TqDecoderTest, FrameIsCutAboveNinetyDegreesOnlyAfterAHundredBlocks)
{
    // 2 degrees a block: the first pass through 90-95 comes within the first hundred blocks.
    double start = 80;
    size_t packet = 0;
    for (; packet < 15; ++packet, start += 24)
        Decode(TqPacket(Sweep(start, 2), 0x37, 32, true, static_cast<uint32_t>(packet)));
    EXPECT_EQ(sink.Count(), 0u);
    Decode(TqPacket(Sweep(start, 2), 0x37, 32, true, static_cast<uint32_t>(packet)));  // reaches 92 again
    ASSERT_EQ(sink.Count(), 1u);
    // The points of the cut datagram inside the window already open the next frame.
    const PointCloudInfo& next = Running();
    ASSERT_FALSE(next.empty());
    for (const auto& p : next) {
        EXPECT_GT(p.H_angle, 90.0f);
        EXPECT_LT(p.H_angle, 95.0f);
    }
    EXPECT_EQ(sink.frames[0].all->size() + next.size(), 16u * 384u);
    EXPECT_EQ(sink.frames[0].subType, 32);
}

TEST_F(TqDecoderTest, DatagramWithEqualFirstAndLastAzimuthIsSkippedWithSyncMessage)
{
    auto p = TqPacket(Sweep(10, 0.2), 0x37, 32);
    PutLe16(p, 1102, 1000);  // block 11 claims block 0's azimuth
    Decode(p);
    Decode(p);
    EXPECT_EQ(log.Count("Frame synchronization failure!", 10021), 2);
    EXPECT_TRUE(Running().empty());
    Decode(TqPacket(Sweep(10, 0.2), 0x37, 32));
    EXPECT_EQ(Running().size(), 384u);
}

TEST_F(TqDecoderTest, HorizontalWindowWithNegativeMinimumWrapsThroughZero)
{
    engine.m_HAngleMin = -30.0f;
    engine.m_HAngleMax = 30.0f;
    const struct {
        double start;
        size_t kept;
    } cases[] = {{340, 384}, {20, 384}, {180, 0}};
    size_t total = 0;
    for (const auto& c : cases) {
        Decode(TqPacket(Sweep(c.start, 0.2), 0x37, 16));
        total += c.kept;
        EXPECT_EQ(Running().size(), total) << c.start;
    }
}

TEST_F(TqDecoderTest, DeviceAnglesApplyOnlyWhenEveryChannelIsWithinTolerance)
{
    const struct {
        double shift, shiftOfChannel5;
        double expectedV0;
    } cases[] = {
        {1.0, 1.0, -14.0},   // all within 1.5 degrees: the device's angles
        {1.0, 2.0, -15.0},   // one channel 2 degrees off: the built-in table
    };
    for (const auto& c : cases) {
        LIDAR_TQ_v3_0 fresh;
        auto first = TqPacket(Sweep(10, 0.2), 0x37, 16);
        fresh.DecodeDatagram(first.data(), 1212);
        auto dev = DevicePacket();
        for (int ch = 0; ch < 16; ++ch) {
            const double v = -15 + 2 * ch + (ch == 5 ? c.shiftOfChannel5 : c.shift);
            PutBe16(dev, 245 + 2 * ch, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 100))));
        }
        fresh.DecodeDatagram(dev.data(), 1206);
        fresh.DecodeDatagram(first.data(), 1212);
        const PointInfo& p = (*fresh.Decoder()->FrameCloud())[384];  // channel 0 of the second datagram
        EXPECT_NEAR(p.z, std::sin(Rad(c.expectedV0)) * p.Distance, 1e-4) << c.shiftOfChannel5;
        EXPECT_FLOAT_EQ(p.V_angle, -15.0f);  // the reported angle stays the built-in one
    }
}

TEST_F(TqDecoderTest, UnknownChannelCountDecodesNothingAndAlternatingCountsEachBuildTheirFrames)
{
    Decode(TqPacket(Sweep(10, 0.2), 0x37, 24, false));
    EXPECT_EQ(engine.Decoder(), nullptr);
    // Datagrams of 16 and 32 channels in turn, each count sweeping from 80 degrees round
    // to 92 as in the frame-cut case above: each count ends a frame of its own.
    double start = 80;
    for (uint32_t packet = 0; packet < 16; ++packet, start += 24) {
        for (uint8_t channels : {16, 32})
            Decode(TqPacket(Sweep(start, 2), 0x37, channels, true, packet));
    }
    ASSERT_EQ(sink.Count(), 2u);
    EXPECT_EQ(sink.frames[0].subType, 16);
    EXPECT_EQ(sink.frames[1].subType, 32);
    for (const auto& frame : sink.frames)
        EXPECT_GT(frame.all->size(), 15u * 384u);  // nothing of either frame was dropped
    EXPECT_EQ(engine.Decoder()->Table().channels, 32);
}

TEST_F(TqDecoderTest, CountAbsentForAWholeFrameOfTheOtherDropsItsUnfinishedFrame)
{
    uint32_t micros = 0;
    const auto send = [&](uint8_t channels, double start) {
        Decode(TqPacket(Sweep(start, 2), 0x37, channels, true, micros += 1000));
    };
    // Sixteen channels between 100 and 122 degrees never reach the cut; a short burst of the
    // other count (two lidars on one port) leaves their unfinished frame as it was.
    for (int packet = 0; packet < 10; ++packet)
        send(16, 100);
    for (int packet = 0; packet < 3; ++packet)
        send(32, 100);
    send(16, 100);
    ASSERT_EQ(engine.Decoder()->Table().channels, 16);
    EXPECT_EQ(Running().size(), 11u * 384u);
    double oldest16 = 0;
    for (const auto& p : Running())
        oldest16 = std::max(oldest16, p.Mtimestamp_nsce);

    // Switched over: 32 channels alone for two frames. The first began with the burst, while
    // 16 channels still came; the second had none, so their unfinished frame is dropped.
    double start = 80;
    for (int packet = 0; packet < 32; ++packet, start += 24)
        send(32, start);
    ASSERT_EQ(sink.Count(), 2u);

    // Back to 16 channels: their first frame holds only what came after the switch back.
    start = 80;
    for (int packet = 0; packet < 16; ++packet, start += 24)
        send(16, start);
    ASSERT_EQ(sink.Count(), 3u);
    EXPECT_EQ(sink.frames[2].subType, 16);
    EXPECT_EQ(sink.frames[2].all->size() + Running().size(), 16u * 384u);
    for (const auto& p : *sink.frames[2].all)
        ASSERT_GT(p.Mtimestamp_nsce, oldest16);
}

TEST_F(TqDecoderTest, SectorScanThatNeverReachesTheCutStopsAtThePointLimit)
{
    // 100 to 340 degrees and back to 100: never through the 90-degree cut.
    const size_t limit = LIDAR_Template::kFramePointLimit;
    const size_t packets = limit / 384 + 400;
    for (size_t packet = 0; packet < packets; ++packet)
        Decode(TqPacket(Sweep(100 + 24.0 * (packet % 10), 2), 0x37, 32, true, static_cast<uint32_t>(packet)));
    EXPECT_EQ(sink.Count(), 0u);
    EXPECT_LE(Running().size(), limit + 384);
    EXPECT_GT(Running().size(), limit);
    EXPECT_EQ(log.Count("Frame synchronization failure!", 10021), 1);

    // A sweep that does pass 90 degrees ends the frame; the next one fills again.
    Decode(TqPacket(Sweep(80, 2), 0x37, 32));
    ASSERT_EQ(sink.Count(), 1u);
    EXPECT_LE(sink.frames[0].all->size(), limit + 384);
    Decode(TqPacket(Sweep(120, 2), 0x37, 32));
    EXPECT_GT(Running().size(), 384u);
}

TEST_F(TqDecoderTest, CommandSlotsWriteRotationAndWorkState)
{
    EXPECT_FALSE(engine.setLidarRotateState(1));
    EXPECT_EQ(log.Count("Equipment package is not update!!!", 10023), 2);
    const auto dev = DevicePacket();
    engine.ReceiveLidarData(LIDAR_DATA_DEVICE, dev.data(), static_cast<int>(dev.size()));
    EXPECT_TRUE(engine.setLidarRotateState(0x0102));
    EXPECT_FALSE(engine.setLidarWorkState(2));
    EXPECT_EQ(log.Count("LidarState can only be equal to 0 or 1, please check the input parameters\n", 0), 1);
    EXPECT_TRUE(engine.setLidarWorkState(1));
    const auto command = engine.CommandPacketCopy();
    EXPECT_EQ(command[40], 0);
    EXPECT_EQ(command[41], 0x02);
    EXPECT_EQ(command[44], 0);
    EXPECT_EQ(command[45], 1);
}

}  // namespace
