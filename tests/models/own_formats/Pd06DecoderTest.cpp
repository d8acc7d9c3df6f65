// PD06 decoding on crafted datagrams: elevation field, mirror geometry and raw angles, the
// window after the mirror correction, echo choice, frame selection by the line-set value,
// device packets and the 70-year time source.
#include "Pd06Fixtures.h"

#include <LIDAR_PD06_C.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace {

// Each test gets a fresh Pd06Probe whose cloud and message callbacks point at the fixture's own
// FrameSink and MessageLog, so frames and messages can be counted after decoding.
class Pd06DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.m_pCloudCallback = &sink.two;
        engine.m_pMessageCallback = &log.callback;
    }
    void Decode(const std::vector<uint8_t>& p) { engine.DecodeDatagram(p.data()); }
    // Cloud 0 gathers points across datagrams: the dual-echo case finds three after two decodes.
    const PointCloudInfo& Cloud(int i) const { return *engine.m_Cloud[i]; }

    Pd06Probe engine;
    FrameSink sink;
    MessageLog log;
};

// The field is the low six bits of byte 2 followed by byte 3, read as two's complement: 0x3F,0xFF
// gives -1, 0x20,0x00 sets only the sign bit for -8192, and the channel bits of 0xC0 and 0x80
// leave the value alone.
TEST(Pd06Elevation, SignedFourteenBitFieldBelowTheChannelBits)
{
    const struct {
        uint8_t byte2, byte3;
        int counts;
    } cases[] = {{0x3F, 0xFF, -1}, {0x1F, 0xFF, 8191}, {0x20, 0x00, -8192}, {0xC0, 0x01, 1}, {0x80, 0x64, 100}};
    for (const auto& c : cases) {
        const uint8_t record[4] = {0, 0, c.byte2, c.byte3};
        EXPECT_EQ(LIDAR_PD06Family::ElevationCounts(record), c.counts) << int(c.byte2) << " " << int(c.byte3);
    }
}

TEST_F(Pd06DecoderTest, SingleEchoPointsFollowTheMirrorModel)
{
    // In counts: 1000 and 100 are 10.00 and 1.00 degrees, 500 × 4 mm is 2.0 m; the second record
    // is -20.50 and -0.37 degrees at 3.2 m.
    Decode(Pd06Packet({{0, 0, 0, 0, 0}, {2, 1000, 100, 500, 40}, {3, -2050, -37, 800, 200}}, false));
    ASSERT_EQ(Cloud(0).size(), 2u);  // the zero record is filtered
    const struct {
        int channel;
        float h, v;
        double d;
    } expected[] = {{2, 10.0f, 1.0f, 2.0}, {3, -20.5f, -0.37f, 3.2}};
    for (size_t i = 0; i < 2; ++i) {
        const auto& e = expected[i];
        const PointInfo& p = Cloud(0)[i];
        const MirrorPoint m = Mirror(LIDAR_PD06::kMirrorAngle, e.channel, e.h, e.v, e.d);
        EXPECT_EQ(p.Channel, e.channel);
        EXPECT_NEAR(p.x, m.x, 1e-4);
        EXPECT_NEAR(p.y, m.y, 1e-4);
        EXPECT_NEAR(p.z, m.z, 1e-4);
        EXPECT_NEAR(p.H_angle, m.hAngle, 1e-3);
        EXPECT_NEAR(p.V_angle, m.vAngle, 1e-3);
        EXPECT_NEAR(p.Distance, e.d, 1e-5);
        EXPECT_EQ(p.Distance2, 0.0f);
    }
    // Intensity 40 on the model's own ramp: green 255, blue 255 - 4 (40 - 16).
    EXPECT_EQ(Cloud(0)[0].r, 0);
    EXPECT_EQ(Cloud(0)[0].g, 255);
    EXPECT_EQ(Cloud(0)[0].b, 159);
    // Intensity 200 lies above 128, where green falls by 2 a count: 255 - 144 = 111.
    EXPECT_EQ(Cloud(0)[1].g, 255 - 2 * (200 - 128));
}

TEST_F(Pd06DecoderTest, RawAngleKindKeepsEncoderAzimuthAndAddsTheDeviceElevationOffset)
{
    auto dev = DevicePacket();
    dev[0] = 0x00;  // the other form of the device header
    // Channel c gets -100(c + 1) counts as a big-endian int16 from byte 188, so channel 2 reads
    // -300, that is -3.00 degrees.
    for (int c = 0; c < 4; ++c)
        PutBe16(dev, 188 + 2 * c, static_cast<uint16_t>(static_cast<int16_t>(-100 * (c + 1))));
    Decode(dev);
    engine.SetLidarSetParam(LIDAR_PD06Family::kRawAngleKind, {});
    Decode(Pd06Packet({{2, 1234, 250, 500, 9}}, false));
    ASSERT_EQ(Cloud(0).size(), 1u);
    EXPECT_NEAR(Cloud(0)[0].H_angle, 12.34f, 1e-4);
    // The reported elevation is the encoded 2.50 plus channel 2's -3.00, while x comes from the
    // encoded 2.50 alone.
    EXPECT_NEAR(Cloud(0)[0].V_angle, -3.0f + 2.5f, 1e-4);
    const MirrorPoint m = Mirror(LIDAR_PD06::kMirrorAngle, 2, 12.34f, 2.5f, 2.0);
    EXPECT_NEAR(Cloud(0)[0].x, m.x, 1e-4);
}

TEST_F(Pd06DecoderTest, AzimuthWindowAppliesAfterTheMirrorCorrection)
{
    const MirrorPoint m = Mirror(LIDAR_PD06::kMirrorAngle, 0, -59.9f, 0.0f, 2.0);
    // Encoded, -59.9 would pass a -60 edge; corrected it falls below, so only the 0-degree record
    // remains.
    ASSERT_LT(m.hAngle, -60.0);  // inside the window as encoded, outside as corrected
    Decode(Pd06Packet({{0, -5990, 0, 500, 9}, {0, 0, 0, 500, 9}}, false));
    ASSERT_EQ(Cloud(0).size(), 1u);
    EXPECT_NEAR(Cloud(0)[0].H_angle, Mirror(LIDAR_PD06::kMirrorAngle, 0, 0.0f, 0.0f, 2.0).hAngle, 1e-3);
}

TEST_F(Pd06DecoderTest, DualEchoGivesBothEchoesAndHonoursTheEchoChoice)
{
    // One 12-byte record: 1000 × 4 mm = 4 m at intensity 10, then 1500 × 4 mm = 6 m at intensity
    // 20.
    const auto packet = Pd06Packet({{1, 500, 50, 1000, 10, 1500, 20}}, true);
    Decode(packet);
    ASSERT_EQ(Cloud(0).size(), 2u);
    const MirrorPoint m1 = Mirror(LIDAR_PD06::kMirrorAngle, 1, 5.0f, 0.5f, 4.0);
    const MirrorPoint m2 = Mirror(LIDAR_PD06::kMirrorAngle, 1, 5.0f, 0.5f, 6.0);
    EXPECT_NEAR(Cloud(0)[0].x, m1.x, 1e-4);
    EXPECT_NEAR(Cloud(0)[1].x, m2.x, 1e-4);
    EXPECT_NEAR(Cloud(0)[0].Distance2, 6.0, 1e-5);
    EXPECT_EQ(Cloud(0)[0].Intensity2, 20);
    EXPECT_NEAR(Cloud(0)[1].Distance, 6.0, 1e-5);
    EXPECT_EQ(Cloud(0)[1].Intensity, 20);
    EXPECT_EQ(engine.ReturnMode, 2);

    // With the first echo chosen, the same datagram adds one 4 m point after the two already kept.
    engine.m_EchoSelect = 1;
    Decode(packet);
    EXPECT_EQ(Cloud(0).size(), 3u);
    EXPECT_NEAR(Cloud(0)[2].Distance, 4.0, 1e-5);
}

TEST(Pd06LineSet, ChoosesFramesByMarkerParity)
{
    const struct {
        int lineSet;
        size_t published;
        int display;
    } cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 2, 1}, {3, 1, 1}, {5, 0, 1}};
    // Line sets 0 and 1 publish all three frames with display 1 or 2, 2 keeps both parity-0
    // frames, 3 only the one opened by parity 1, 5 none.
    for (const auto& c : cases) {
        Pd06Probe engine;
        FrameSink sink;
        engine.m_pCloudCallback = &sink.two;
        engine.m_LineSetParam = c.lineSet;
        // Frames: before the first marker (parity 0 by default), opened by parity 0, opened by 1.
        engine.DecodeDatagram(Pd06Packet({{0, 0, 0, 100, 1}, {}, {0, 0, 0, 100, 1}}, false, {{1, 0}}).data());
        engine.DecodeDatagram(Pd06Packet({{}, {0, 0, 0, 100, 1}, {0, 0, 0, 100, 1}}, false, {{0, 1}}).data());
        // This parity-0 marker closes the frame opened by parity 1, which holds the second
        // datagram's last two records.
        engine.DecodeDatagram(Pd06Packet({{}}, false, {{0, 0}}).data());
        ASSERT_EQ(sink.Count(), c.published) << c.lineSet;
        for (const auto& frame : sink.frames) {
            EXPECT_EQ(frame.display, c.display) << c.lineSet;
            EXPECT_EQ(frame.subType, c.lineSet);
        }
        if (c.lineSet == 3)
            EXPECT_EQ(sink.frames[0].all->size(), 2u);  // the two points after the odd marker
        if (c.lineSet == 5)
            EXPECT_TRUE(engine.m_Cloud[0]->empty());  // discarded, not kept
    }
}

TEST_F(Pd06DecoderTest, SecondsFormWithTimeSourceTwoShowsTheYearSeventyYearsEarlier)
{
    auto dev = DevicePacket();
    dev[44] = 2;
    Decode(dev);
    auto p = Pd06Packet({{0, 0, 0, 100, 1}}, false);
    // 0xFF at byte 1194 turns the date field into a seconds count of five big-endian bytes from
    // 1195, with nanoseconds from 1200.
    p[1194] = 0xFF;
    const uint64_t seconds = 1715072592;  // 2024-05-07 09:03:12 UTC
    for (int i = 0; i < 5; ++i)
        p[1195 + i] = static_cast<uint8_t>(seconds >> (8 * (4 - i)));
    PutBe32(p, 1200, 500000000);
    Decode(p);
    // Time source 2 shifts only the logged year back by 70; the timestamp keeps the count plus
    // 500000000 ns = 0.5 s.
    EXPECT_EQ(log.Count("1954/5/7 9:3:12", 50), 1);
    EXPECT_NEAR(Cloud(0)[0].Mtimestamp_nsce, 1715072592.5, 1e-6);
}

TEST_F(Pd06DecoderTest, CommandSlotsOfTheMirrorLidars)
{
    EXPECT_FALSE(engine.setLidarRotateState(1));
    EXPECT_EQ(log.Count("The Lidar does not support this function (setLidarRotateState)!!", 10024), 1);
    const auto dev = DevicePacket();
    engine.ReceiveLidarData(LIDAR_DATA_DEVICE, dev.data(), static_cast<int>(dev.size()));
    // After the device packet, speed 0x1234 leaves its low byte 0x34 at command byte 100, and
    // source 2 goes to byte 44.
    EXPECT_TRUE(engine.setLidarRotateSpeed(0x1234));
    EXPECT_TRUE(engine.setLidarSoureSelection(2));
    const auto command = engine.CommandPacketCopy();
    EXPECT_EQ(command[100], 0x34);
    EXPECT_EQ(command[44], 2);
}

TEST(Pd06Models, DifferOnlyInTheMirrorConstant)
{
    LIDAR_PD06_C c;
    LIDAR_PD06 d;
    // Same channel, angles and 2 m range for both models; only the mirror constant, 9.292 or
    // 10.82, separates their z.
    const auto pc = c.CalcPointXYZ(0, 5.0f, 1.0f, 2.0f, -1, false);
    const auto pd = d.CalcPointXYZ(0, 5.0f, 1.0f, 2.0f, -1, false);
    EXPECT_NEAR(pc.z1, Mirror(9.292f, 0, 5.0f, 1.0f, 2.0).z, 1e-4);
    EXPECT_NEAR(pd.z1, Mirror(10.82f, 0, 5.0f, 1.0f, 2.0).z, 1e-4);
}

}  // namespace
