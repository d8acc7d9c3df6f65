// RK4W and RK1W_S decoding on crafted datagrams: markers per frame by motor speed, the
// sub-second units of both time sources, the dual-echo clock, the prism geometry, the
// channel rules and the horizontal limit.
#include "OwnFormatFixtures.h"

#include <LIDAR_RK1W_S.h>
#include <LIDAR_RK4W.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

using namespace fixtures;

namespace {

// One single-echo record for PrismPacket: azimuth in 0.01-degree counts, range in metres before
// scaling to counts.
struct Record {
    int channel;
    int hCounts;        // 0.01 degree
    double distance;    // metres
    uint8_t intensity;
};

// Single echo: 7-byte records; the rest of the record area holds channel-0x80 fillers
// (never decoded). Clock 10:20:30, sub-second as given.
std::vector<uint8_t> PrismPacket(const std::vector<Record>& records, uint32_t subSecond = 0, size_t markers = 0)
{
    std::vector<uint8_t> p(1212, 0);
    // Every 7-byte slot below 1197 starts as a channel-0x80 filler, so only slots written below
    // hold points.
    for (size_t at = 0; at < 1197; at += 7)
        p[at] = 0x80;
    size_t k = 0;
    // Markers take the first slots and records follow them; each marker fills five of the slot's
    // seven bytes.
    for (; k < markers; ++k) {
        const uint8_t marker[5] = {0xFF, 0xAA, 0xBB, 0xCC, 0xDD};
        std::copy(marker, marker + 5, p.begin() + 7 * k);
    }
    for (const auto& r : records) {
        const size_t at = 7 * k++;
        p[at] = static_cast<uint8_t>(r.channel);
        PutBe16(p, at + 1, static_cast<uint32_t>(r.hCounts));
        // Range is 25600 counts per metre in 24 bits, e.g. 5.0 m becomes 128000.
        PutBe24(p, at + 3, static_cast<uint32_t>(std::lround(r.distance * 25600)));
        p[at + 6] = r.intensity;
    }
    // Hour, minute and second, then the sub-second count big-endian; byte 1205 is 1 here, where
    // the dual-echo case sets 2.
    p[1197] = 10, p[1198] = 20, p[1199] = 30;
    PutBe32(p, 1200, subSecond);
    p[1205] = 1;
    return p;
}

// Device packet dated 2024-05-07 01:02:03 with speed, time source and prism values.
std::vector<uint8_t> PrismDevice(int rpm, uint8_t timeSource, std::array<int16_t, 5> prism = {})
{
    auto p = DevicePacket();
    // Speed in rpm goes big-endian at byte 8, time source at 44, the date at 52 and five int16
    // prism values from 240.
    PutBe16(p, 8, static_cast<uint32_t>(rpm));
    p[44] = timeSource;
    const uint8_t date[6] = {24, 5, 7, 1, 2, 3};
    std::copy(date, date + 6, p.begin() + 52);
    for (size_t i = 0; i < 5; ++i)
        PutBe16(p, 240 + 2 * i, static_cast<uint16_t>(prism[i]));
    return p;
}

// Makes the protected working clouds of either engine readable.
template <typename Engine>
struct Probe : Engine {
    using LIDAR_Template::m_Cloud;
};

struct PrismExpect {
    double x, y, z, vAngle;
};

PrismExpect Prism(int channel, float h, double d, float tilt, float channelAngle)
{
    // Channels 0-3 use face 0, 4-7 face 1, 8-11 face 0 again; h 40 on face 0 gives gamma 42.5, h
    // 120 on face 1 gives 52.5, and only face 1 takes the tilt.
    const int face = (channel / 4) % 2;
    const float gamma = face == 0 ? 0.5f * h + 22.5f : 112.5f - 0.5f * h;
    const double sT = face ? TSin(tilt) : 0.0, cT = face ? TCos(tilt) : 1.0;
    const double sK = TSin(channelAngle), cK = TCos(channelAngle);
    const double m = 2 * (cK * cT * TCos(gamma) - sK * sT);
    const double s = m * sK + sT;
    const double e = std::sqrt(1 - s * s);
    const double u = m * cK * TSin(gamma) / e + (m * cK * TCos(gamma) - cT) / e;
    // Clamping keeps acos defined if rounding pushes the scaled value just past ±1; face 1 flips
    // its sign.
    const double w = std::clamp((face == 0 ? 1 : -1) * std::sqrt(0.5) * u, -1.0, 1.0);
    const double G = std::acos(w) * 180 / kPi;
    // G passes through a cubic of its own per face to give the azimuth D, and E then shifts x by
    // +0.017 or -0.017.
    const float D = static_cast<float>(face == 0 ? 5.2766e-5 * G * G - 3.6636e-7 * G * G * G + 0.9885 * G + 0.5894
                                                 : 1.4507e-4 * G * G - 3.6636e-7 * G * G * G + 0.9719 * G + 1.9003);
    const double E = face == 0 ? 0.017 : -0.017;
    return {e * d * TCos(D) + E, e * d * TSin(D), s * d, std::asin(s) * 180 / kPi};
}

// RK4W probe whose cloud and message callbacks feed the fixture's sink and log.
class PrismDecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rk4w.m_pCloudCallback = &sink.two;
        rk4w.m_pMessageCallback = &log.callback;
    }
    void Decode(const std::vector<uint8_t>& p) { rk4w.DecodePacket(p.data()); }

    Probe<LIDAR_RK4W> rk4w;
    FrameSink sink;
    MessageLog log;
};

TEST_F(PrismDecoderTest, MarkersPerFrameFollowTheMotorSpeed)
{
    const struct {
        int rpm;
        size_t framesAfterFour, framesAfterEight;
    } cases[] = {{3100, 1, 2}, {3101, 0, 1}};
    // At 3100 rpm the first four markers already end a frame; at 3101 nothing is published until
    // the second datagram's four.
    for (const auto& c : cases) {
        Probe<LIDAR_RK4W> engine;
        FrameSink frames;
        engine.m_pCloudCallback = &frames.two;
        engine.DecodePacket(PrismDevice(c.rpm, 0).data());
        engine.DecodePacket(PrismPacket({{0, 1000, 5.0, 1}}, 0, 4).data());
        EXPECT_EQ(frames.Count(), c.framesAfterFour) << c.rpm;
        engine.DecodePacket(PrismPacket({{0, 1000, 5.0, 1}}, 0, 4).data());
        EXPECT_EQ(frames.Count(), c.framesAfterEight) << c.rpm;
    }
}

TEST_F(PrismDecoderTest, SubSecondIsMicrosecondsWithGpsAndNanosecondsWithGptp)
{
    const struct {
        uint8_t timeSource;
        double subSecond;
    } cases[] = {{0, 0.999999}, {1, 0.000999999}};
    // 0x000F423F is 999999: microseconds with time source 0, nanoseconds with 1; the day comes
    // from the device packet, the time of day from the datagram, read as UTC.
    for (const auto& c : cases) {
        Probe<LIDAR_RK4W> engine;
        engine.DecodePacket(PrismDevice(3000, c.timeSource).data());
        engine.DecodePacket(PrismPacket({{0, 1000, 5.0, 1}}, 0x000F423F).data());
        ASSERT_EQ(engine.m_Cloud[0]->size(), 1u);
        tm date{};
        date.tm_year = 124, date.tm_mon = 4, date.tm_mday = 7, date.tm_hour = 10, date.tm_min = 20, date.tm_sec = 30;
        EXPECT_NEAR((*engine.m_Cloud[0])[0].Mtimestamp_nsce, timegm(&date) + c.subSecond, 1e-7)
            << int(c.timeSource);
    }
}

TEST_F(PrismDecoderTest, DualEchoTakesOnlyTheSecondFromTheDatagramAndConvertsAsLocalTime)
{
    Decode(PrismDevice(3000, 0));
    std::vector<uint8_t> p(1212, 0);
    // Dual-echo records are 11 bytes, channel, azimuth and two range-intensity pairs, so fillers
    // repeat every 11 bytes.
    for (size_t at = 0; at < 1199; at += 11)
        p[at] = 0x80;
    // Channel 1 at 90.00 degrees with echoes at 3 m and 4 m.
    p[0] = 1;
    PutBe16(p, 1, 9000);
    PutBe24(p, 3, 25600 * 3);
    p[6] = 7;
    PutBe24(p, 7, 25600 * 4);
    p[10] = 8;
    p[1197] = 0x55, p[1198] = 0x66, p[1199] = 45;  // 1197-1198 belong to the last record
    p[1205] = 2;
    Decode(p);
    ASSERT_EQ(rk4w.m_Cloud[0]->size(), 2u);
    tm date{};
    date.tm_year = 124, date.tm_mon = 4, date.tm_mday = 7, date.tm_hour = 1, date.tm_min = 2, date.tm_sec = 45;
    date.tm_isdst = -1;
    // Hour and minute come from the device packet and only the second, 45, from byte 1199; the
    // date is converted by mktime as local time.
    EXPECT_NEAR((*rk4w.m_Cloud[0])[0].Mtimestamp_nsce, static_cast<double>(mktime(&date)), 1e-6);
    EXPECT_NEAR((*rk4w.m_Cloud[0])[1].Distance, 4.0, 1e-5);
    EXPECT_EQ(rk4w.ReturnMode, 2);
}

TEST_F(PrismDecoderTest, PrismGeometryOfBothFacesWithTheDeviceTilt)
{
    // Channel angles all zero keep the model's defaults; the tilt applies to face 1 only.
    Decode(PrismDevice(3000, 0, {150, 0, 0, 0, 0}));
    // Channel 1 on face 0 at 40 degrees, channel 5 on face 1 at 120; the first device value, 150
    // counts, is the 1.5-degree tilt.
    Decode(PrismPacket({{1, 4000, 5.0, 1}, {5, 12000, 7.5, 2}}));
    ASSERT_EQ(rk4w.m_Cloud[0]->size(), 2u);
    const PrismExpect expected[] = {Prism(1, 40.0f, 5.0, 1.5f, 0.35f), Prism(5, 120.0f, 7.5, 1.5f, 0.35f)};
    for (size_t i = 0; i < 2; ++i) {
        const PointInfo& p = (*rk4w.m_Cloud[0])[i];
        EXPECT_NEAR(p.x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(p.y, expected[i].y, 1e-4) << i;
        EXPECT_NEAR(p.z, expected[i].z, 1e-4) << i;
        EXPECT_NEAR(p.V_angle, expected[i].vAngle, 1e-3) << i;
        EXPECT_NEAR(p.H_angle, i == 0 ? 40.0f : 120.0f, 1e-4);  // the encoder angle as received
    }
}

TEST_F(PrismDecoderTest, BeamsFollowTheDeviceValuesFromTheNextDatagramOn)
{
    // The same record before the lidar sends its face tilt, after it, and after it repeats it.
    const auto record = PrismPacket({{5, 12000, 7.5, 2}});
    // Decoded before any device packet, this copy gets no tilt; later copies use 1.5 degrees, the
    // repeated device packet changes nothing, and with no markers all three points stay in cloud
    // 0.
    Decode(record);
    Decode(PrismDevice(3000, 0, {150, 0, 0, 0, 0}));
    Decode(record);
    Decode(PrismDevice(3000, 0, {150, 0, 0, 0, 0}));
    Decode(record);
    ASSERT_EQ(rk4w.m_Cloud[0]->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const PrismExpect e = Prism(5, 120.0f, 7.5, i == 0 ? 0.0f : 1.5f, 0.35f);
        const PointInfo& p = (*rk4w.m_Cloud[0])[i];
        EXPECT_NEAR(p.x, e.x, 1e-4) << i;
        EXPECT_NEAR(p.y, e.y, 1e-4) << i;
        EXPECT_NEAR(p.z, e.z, 1e-4) << i;
        EXPECT_NEAR(p.V_angle, e.vAngle, 1e-3) << i;
    }
}

TEST_F(PrismDecoderTest, SweepEndsGiveFinitePointsAndTheLimitIs180Degrees)
{
    // The sweep ends, 180.00 degrees on channel 0 and 0 degrees on channel 4, are checked against
    // the helper with zero tilt and channel angle.
    Decode(PrismPacket({{0, 18000, 5.0, 1}, {4, 0, 5.0, 1}, {0, 18001, 5.0, 1}, {8, 9000, 5.0, 1}}));
    ASSERT_EQ(rk4w.m_Cloud[0]->size(), 2u);  // 180.01 degrees and channel 8 are dropped
    for (const auto& p : *rk4w.m_Cloud[0]) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_NEAR(p.x, Prism(p.Channel, p.H_angle, 5.0, 0.0f, 0.0f).x, 1e-4);
    }
}

TEST(Rk1wS, EachFrameShowsOneChannelPair)
{
    Probe<LIDAR_RK1W_S> engine;
    std::vector<Record> everyChannel;
    for (int c = 0; c < 8; ++c)
        everyChannel.push_back({c, 1000 + c, 5.0, 1});
    for (int frame = 0; frame < 4; ++frame) {
        // Read before each frame's datagram: of the eight channels sent, only this one and the one
        // four above it are kept.
        const int shown = engine.ShownChannel();
        engine.DecodePacket(PrismPacket(everyChannel).data());
        ASSERT_EQ(engine.m_Cloud[0]->size(), 2u) << frame;
        EXPECT_EQ((*engine.m_Cloud[0])[0].Channel, shown);
        EXPECT_EQ((*engine.m_Cloud[0])[1].Channel, shown + 4);
        engine.DecodePacket(PrismPacket({}, 0, 4).data());  // four markers end the frame
        EXPECT_TRUE(engine.m_Cloud[0]->empty());
    }
    // Without device values the channel angles stay zero for this model.
    EXPECT_NEAR(engine.CalcPointXYZ(1, 40.0f, 5.0f, -1).z1, Prism(1, 40.0f, 5.0, 0.0f, 0.0f).z, 1e-4);
}

TEST_F(PrismDecoderTest, CommandSlotsWriteRotationSourceAndWorkState)
{
    const auto dev = PrismDevice(3000, 0);
    rk4w.ReceiveLidarData(LIDAR_DATA_DEVICE, dev.data(), static_cast<int>(dev.size()));
    EXPECT_TRUE(rk4w.setLidarRotateState(1));
    EXPECT_TRUE(rk4w.setLidarSoureSelection(1));
    // After a device packet, rotate state 1 is written big-endian at bytes 40-41, source 1 at 44
    // and work state 7 at 45.
    EXPECT_TRUE(rk4w.setLidarWorkState(7));
    const auto command = rk4w.CommandPacketCopy();
    EXPECT_EQ(command[40], 0);
    EXPECT_EQ(command[41], 1);
    EXPECT_EQ(command[44], 1);
    EXPECT_EQ(command[45], 7);
}

}  // namespace
