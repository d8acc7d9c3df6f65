// HVW decoding on crafted datagrams: record values and empty lines, membership of the
// at-rest cloud, the frame end in both walking directions, the channel groups, velocity
// colours, short datagrams, the point limit of a scan that never turns over, and the
// three-cloud order through the playback entry.
#include "OwnFormatFixtures.h"

#include <GetLidarDataDll_HVW.h>
#include <LIDAR_HVW.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

struct Line {
    int velocity = 0x7FFF;                       // raw, 1/128; 7FFF: empty line
    std::array<int, 3> range{0xFFFF, 0xFFFF, 0xFFFF};  // raw, 1/64 m; FFFF: no return
    std::array<uint8_t, 3> intensity{};
};
struct Direction {
    double vAngle = 0, hAngle = 0;  // degrees, multiples of 1/128
    Line line1, line2;
    int group = 0;
};

// A datagram whose records are all empty except the given ones.
std::vector<uint8_t> HvwPacket(const std::vector<std::pair<size_t, Direction>>& records)
{
    std::vector<uint8_t> p(56280, 0);
    const uint8_t mark[6] = {0x55, 0x55, 0xAA, 0xAA, 0xBB, 0xBB};
    std::copy(mark, mark + 6, p.begin());
    const auto put = [&p](size_t j, const Direction& d) {
        const size_t at = 280 + 28 * j;
        PutBe16(p, at, static_cast<uint16_t>(static_cast<int16_t>(std::lround(d.vAngle * 128))));
        PutBe16(p, at + 2, static_cast<uint16_t>(static_cast<int16_t>(std::lround(d.hAngle * 128))));
        for (const auto& [line, offset] : {std::pair{d.line1, 4}, std::pair{d.line2, 16}}) {
            PutBe16(p, at + offset, static_cast<uint16_t>(line.velocity));
            for (int i = 0; i < 3; ++i) {
                PutBe16(p, at + offset + 2 + 2 * i, static_cast<uint32_t>(line.range[i]));
                p[at + offset + 8 + i] = line.intensity[i];
            }
        }
        p[at + 27] = static_cast<uint8_t>(d.group << 6);
    };
    for (size_t j = 0; j < 2000; ++j)
        put(j, Direction{});
    for (const auto& [j, d] : records)
        put(j, d);
    return p;
}

Direction PointAt(double vAngle, int velocity = 0, int range = 640)
{
    Direction d;
    d.vAngle = vAngle;
    d.line1.velocity = velocity;
    d.line1.range[0] = range;
    return d;
}

struct HvwProbe : LIDAR_HVW {
    using LIDAR_Template::m_Cloud;
};

class HvwDecoderTest : public ::testing::Test {
protected:
    void SetUp() override { engine.m_pCloud3Callback = &sink.three; }
    void Decode(const std::vector<uint8_t>& p) { engine.DecodeDatagram(p.data(), p.size()); }
    const PointCloudInfo& Cloud(int i) const { return *engine.m_Cloud[i]; }

    HvwProbe engine;
    FrameSink sink;
};

TEST_F(HvwDecoderTest, RecordGivesOnePointPerPresentRangeLineByLine)
{
    Direction d;
    d.vAngle = 3.0, d.hAngle = 45.5;
    d.line1.velocity = 64;                   // 0.5
    d.line1.range = {640, 0xFFFF, 128};      // 10 m, none, 2 m
    d.line1.intensity = {10, 20, 30};
    d.line2.velocity = -200;
    d.line2.range = {320, 0xFFFF, 0xFFFF};   // 5 m
    d.line2.intensity = {40, 0, 0};
    d.group = 3;
    Direction emptyFirstLine;
    emptyFirstLine.line1.range = {64, 64, 64};  // ranges of an empty line count for nothing
    emptyFirstLine.line2.velocity = 1;
    emptyFirstLine.line2.range = {64, 0xFFFF, 0xFFFF};
    Decode(HvwPacket({{0, d}, {1, emptyFirstLine}}));

    ASSERT_EQ(Cloud(0).size(), 4u);
    // Range 1 of line 1, then of line 2, then range 3 of line 1.
    const double expected[][3] = {{10, 0.5, 10}, {5, -200 / 128.0, 40}, {2, 0.5, 30}};
    const double a = Rad(3.0), b = Rad(45.5);
    for (size_t i = 0; i < 3; ++i) {
        const PointInfo& p = Cloud(0)[i];
        const double r = expected[i][0];
        EXPECT_NEAR(p.x, -r * std::cos(a) * std::sin(b), 1e-4) << i;
        EXPECT_NEAR(p.y, r * std::cos(a) * std::cos(b), 1e-4) << i;
        EXPECT_NEAR(p.z, r * std::sin(a), 1e-4) << i;
        EXPECT_FLOAT_EQ(p.Distance, static_cast<float>(r));
        EXPECT_FLOAT_EQ(p.Distance2, static_cast<float>(expected[i][1]));
        EXPECT_EQ(p.Intensity, expected[i][2]);
        EXPECT_EQ(p.Intensity2, 0);
        EXPECT_EQ(p.Channel, 3);
        EXPECT_FLOAT_EQ(p.H_angle, 45.5f);
        EXPECT_FLOAT_EQ(p.V_angle, 3.0f);
        EXPECT_EQ(p.Mtimestamp_nsce, 0.0);
    }
    EXPECT_FLOAT_EQ(Cloud(0)[3].Distance, 1.0f);  // line 2 of the record whose line 1 is empty
}

TEST_F(HvwDecoderTest, AtRestCloudTakesVelocitiesAboveMinusPointThreeUpToPointThree)
{
    EXPECT_TRUE(LIDAR_HVW::NearlyAtRest(0.3f));
    EXPECT_FALSE(LIDAR_HVW::NearlyAtRest(-0.3f));
    // Raw 38 is 0.297, raw 39 is 0.305.
    Decode(HvwPacket({{0, PointAt(0, 38)}, {1, PointAt(0, 39)}, {2, PointAt(0, -38)}, {3, PointAt(0, -39)}}));
    ASSERT_EQ(Cloud(0).size(), 4u);
    ASSERT_EQ(Cloud(2).size(), 2u);
    EXPECT_FLOAT_EQ(Cloud(2)[0].Distance2, 38 / 128.0f);
    EXPECT_FLOAT_EQ(Cloud(2)[1].Distance2, -38 / 128.0f);
}

TEST_F(HvwDecoderTest, FrameEndsWhereTheVerticalScanTurnsOverInEitherDirection)
{
    // Forwards: after a point at -12 degrees, a record at 2 does not end the frame, one at 3 does.
    Direction turn = PointAt(2);
    turn.line1.velocity = 0x7FFF;  // no point, so the last point stays at -12
    Decode(HvwPacket({{0, PointAt(-12)}, {1, turn}, {2, PointAt(3)}}));
    ASSERT_EQ(sink.Count(), 1u);
    EXPECT_EQ(sink.frames[0].all->size(), 1u);
    EXPECT_FLOAT_EQ((*sink.frames[0].all)[0].V_angle, -12.0f);

    // Backwards (playback index not 1): the last record is walked first.
    HvwProbe backwards;
    FrameSink frames;
    backwards.m_pCloud3Callback = &frames.three;
    backwards.m_OffLineIndex = 2;
    Direction down = PointAt(-10);
    down.line1.velocity = 0x7FFF;  // -10 itself does not end it; no point either
    const auto packet = HvwPacket({{1999, PointAt(3)}, {1998, down}, {1997, PointAt(-11)}, {0, PointAt(5)}});
    backwards.DecodeDatagram(packet.data(), packet.size());
    ASSERT_EQ(frames.Count(), 1u);
    ASSERT_EQ(frames.frames[0].all->size(), 1u);
    EXPECT_FLOAT_EQ((*frames.frames[0].all)[0].V_angle, 3.0f);
    ASSERT_EQ(backwards.m_Cloud[0]->size(), 2u);
    EXPECT_FLOAT_EQ((*backwards.m_Cloud[0])[0].V_angle, -11.0f);
    EXPECT_FLOAT_EQ((*backwards.m_Cloud[0])[1].V_angle, 5.0f);  // the first record, decoded last
}

TEST_F(HvwDecoderTest, ChannelEntryOneCoversGroupsZeroOneAndThree)
{
    engine.m_ChannelEnable[1] = 0;
    std::vector<std::pair<size_t, Direction>> records;
    for (int group = 0; group < 4; ++group) {
        Direction d = PointAt(0);
        d.group = group;
        records.emplace_back(group, d);
    }
    Decode(HvwPacket(records));
    ASSERT_EQ(Cloud(0).size(), 1u);
    EXPECT_EQ(Cloud(0)[0].Channel, 2);
}

TEST_F(HvwDecoderTest, ShortDatagramIsSkippedAndTheDisplayFlagFollowsTheLineSetValue)
{
    engine.m_LineSetParam = 4;
    auto packet = HvwPacket({{0, PointAt(0)}, {1999, PointAt(0)}});
    engine.DecodeDatagram(packet.data(), 56279);
    EXPECT_TRUE(Cloud(0).empty());
    EXPECT_EQ(engine.FrameDisplayFlag, 4);
    EXPECT_EQ(engine.Losses().tooShort, 1u);  // reported lost with the other datagrams
}

TEST_F(HvwDecoderTest, StreamWhoseScanNeverTurnsOverStopsAtThePointLimit)
{
    MessageLog log;
    engine.m_pMessageCallback = &log.callback;
    // Every record full: six points at 0 degrees, 12,000 a datagram.
    Direction full = PointAt(0);
    full.line1.range = {640, 700, 800};
    full.line2 = full.line1;
    std::vector<std::pair<size_t, Direction>> records;
    for (size_t j = 0; j < 2000; ++j)
        records.emplace_back(j, full);
    const auto level = HvwPacket(records);
    const size_t limit = LIDAR_Template::kFramePointLimit;
    for (size_t i = 0; i < limit / 12000 + 10; ++i)
        Decode(level);
    EXPECT_EQ(sink.Count(), 0u);
    EXPECT_LE(Cloud(0).size(), limit + 6);
    EXPECT_EQ(log.Count("Frame synchronization failure!", 10021), 1);

    // The scan turning over still ends the full frame, though it keeps no more points.
    Decode(HvwPacket({{0, PointAt(-12)}, {1, PointAt(3)}}));
    ASSERT_EQ(sink.Count(), 1u);
    EXPECT_LE(sink.frames[0].all->size(), limit + 6);
    EXPECT_EQ(Cloud(0).size(), 1u);  // the record at 3 degrees opens the next frame
}

TEST(HvwColours, VelocityBands)
{
    const struct {
        float v;
        uint8_t r, g, b;
    } cases[] = {
        {2.0f, 0, 255, 250}, {1.5f, 0, 255, 255}, {1.0f, 127, 255, 255}, {0.5f, 255, 255, 255},
        {-0.5f, 255, 255, 255}, {-1.0f, 255, 255, 127}, {-1.5f, 255, 255, 0}, {-2.0f, 255, 250, 0},
        {255.0f, 0, 255, static_cast<uint8_t>(static_cast<int>(255 - 10 * 253.5) & 0xFF)},
    };
    for (const auto& c : cases) {
        PointInfo p{};
        p.Distance2 = c.v;
        LIDAR_HVW::SetVelocityRGB(&p);
        EXPECT_EQ(p.r, c.r) << c.v;
        EXPECT_EQ(p.g, c.g) << c.v;
        EXPECT_EQ(p.b, c.b) << c.v;
        EXPECT_EQ(p.a, 255);
    }
}

TEST(HvwPlayback, ThreeCloudsArriveAsAllAtRestSelection)
{
    NoLongWaits fast;
    FrameSink sink;
    GetLidarDataDll_HVW driver;
    driver.SetControllerCallBackFun(&sink.three);
    // A box holding the 10-m and 5-m points (y 9.8 and 4.9) but not the 1-m one.
    driver.setSelectRange(true, -1, 4, -5, 1, 15, 5);
    auto packet = HvwPacket({{0, PointAt(-12, 0, 640)}, {1, PointAt(-12, 100, 320)}, {2, PointAt(-12, 100, 64)},
                             {3, PointAt(3, 0, 64)}});
    driver.setOffLineData(packet.data(), static_cast<unsigned short>(packet.size() & 0xFFFF), LIDAR_DATA_POINT,
                          false, 1);
    ASSERT_EQ(packet.size(), 56280u);  // fits the 16-bit length
    driver.setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 1);
    ASSERT_TRUE(WaitUntil([&] { return !driver.Engine()->IsParseThreadRunning(); }));
    ASSERT_EQ(sink.Count(), 2u);  // the frame, then the same frame again at the playback end
    const auto& frame = sink.frames[0];
    EXPECT_EQ(frame.all->size(), 3u);
    EXPECT_EQ(frame.atRest->size(), 1u);
    EXPECT_EQ(frame.selection->size(), 2u);
    EXPECT_EQ(sink.frames[1].all, frame.all);
    driver.LidarStop();
}

}  // namespace
