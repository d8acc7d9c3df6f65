// RK16, RK120 and RK64: mirror geometry, tilts from the device packet, device-date timing
// (UTC for single echo, the computer's local time for dual echo) and the marker forms.
#include "PointRecordFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace fixture;

namespace {

// Runs the datagrams through a new driver of the model; returns the published frames.
std::vector<FramePtr> Play(const std::string& name, std::vector<std::vector<uint8_t>> datagrams,
                           bool endFrame = true)
{
    // Held for the whole run, including the wait inside PlayBack for the decoder thread to stop.
    NoLongWaits fast;
    const ModelCase& model = Model(name);
    auto driver = model.make();
    Capture capture(*driver);
    // The model's frame-end datagrams close the frame the test's records fall in, so those records
    // reach a returned frame.
    if (endFrame)
        for (const auto& end : FrameEnd(model))
            datagrams.push_back(end);
    return PlayBack(*driver, capture, datagrams);
}

// The six bytes at offset 36 are year minus 2000, month, day, hour, minute and second: {24, 5, 7,
// 9, 3, 12} is the 2024-05-07 09:03:12 of kDeviceSecond.
std::vector<uint8_t> DeviceWithDate(const std::array<uint8_t, 6>& date)
{
    auto device = DevicePacket();
    std::copy(date.begin(), date.end(), device.begin() + 36);
    return device;
}

TEST(RK16, ChannelFiveAtZeroDegreesAndATiltedChannel)
{
    Datagram single(1206, false), dual(1206, true);
    single.Put(0, {5, 0, 10.0, 12});
    single.Put(1, {14, 10, 10.0, 12});
    dual.Put(0, {14, 10, 10.0, 12, 20.0, 13});
    // The frame end between the two datagrams publishes the single-echo frame, and Play appends
    // another for the dual one, so two frames come back.
    const auto frames = Play("RK16", {single.Bytes(), FrameEnd(Model("RK16"))[0], dual.Bytes()});
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0]->size(), 2u);
    const PointInfo& five = (*frames[0])[0];
    // Channel 5's vertical sine is twice the tilt 0.33 plus the base -2.68. Its horizontal scale
    // is cos(-2.35), not the cosine of V, and at H = 0 y stays 0.
    const double s5 = 2 * TableSin(0.33f) + TableSin(-2.68f);
    EXPECT_NEAR(five.z, 10 * s5, 1e-4);
    EXPECT_NEAR(five.x, 10 * TableCos(-2.35f), 1e-4);
    EXPECT_NEAR(five.y, 0, 1e-4);
    EXPECT_NEAR(five.V_angle, std::asin(s5) * kDegreesPerRadian, 1e-4);

    // Channel 14: group 3 (base -0.04), place 2 (tilt 0.67), scale cos(-4 + 0.33 x 14).
    const double s14 = 2 * TableCos(5.0f) * TableSin(0.67f) + TableSin(-0.04f);
    // Worked number: -4 + 0.33 x 14 = 0.62, so the scale is cos(0.62).
    const double h14 = TableCos(static_cast<float>(-4 + 0.33 * 14));
    // The same channel-14 record, once as a single echo and once as the first echo of the dual
    // record, must give the same coordinates.
    for (const PointInfo* p : {&(*frames[0])[1], &(*frames[1])[0]}) {
        EXPECT_NEAR(p->x, TableCos(10) * h14 * 10, 1e-4);
        EXPECT_NEAR(p->y, TableSin(10) * h14 * 10, 1e-4);
        EXPECT_NEAR(p->z, s14 * 10, 1e-4);
        EXPECT_NEAR(p->V_angle, std::asin(s14) * kDegreesPerRadian, 1e-4);
    }
    // The dual record yields two points, and the second echo (20 m, intensity 13) keeps the
    // vertical sine of channel 14.
    ASSERT_EQ(frames[1]->size(), 2u);
    const PointInfo& second = (*frames[1])[1];
    EXPECT_NEAR(second.z, s14 * 20, 1e-4);
    EXPECT_NEAR(second.Distance, 20, 1e-4);
    EXPECT_EQ(second.Intensity, 13);
}

TEST(RK16, DevicePacketTiltsReplaceTheConstructionTilts)
{
    // Channels 0..3 at H = 0, 10 m: z = 10 (2 sin(tilt) + sin(-4)).
    auto run = [](const std::vector<uint8_t>& device) {
        Datagram d(1206, false);
        for (int ch = 0; ch < 4; ++ch)
            d.Put(static_cast<size_t>(ch), {ch, 0, 10.0, 1});
        return Play("RK16", {device, d.Bytes()});
    };
    auto zeros = DevicePacket();
    auto frames = run(zeros);
    ASSERT_EQ(frames.size(), 1u);
    // With the unset device packet the tilts step by 0.33 per channel.
    const double zerosTilts[4] = {0, 0.33, 0.66, 0.99};  // not 0.67 and 1.0
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_NEAR((*frames[0])[ch].z, 10 * (2 * TableSin(float(zerosTilts[ch])) + TableSin(-4.0f)), 1e-4) << ch;

    auto set = DevicePacket();
    // Big-endian values -25, -50, -75 and -100 at offsets 662 to 668, read in hundredths of a
    // degree, give tilts -0.25 to -1.0 on channels 0 to 3.
    for (int k = 0; k < 4; ++k)
        PutBe16(set, 662 + 2 * k, -25 * (k + 1));
    frames = run(set);
    ASSERT_EQ(frames.size(), 1u);
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_NEAR((*frames[0])[ch].z, 10 * (2 * TableSin(-0.25f * (ch + 1)) + TableSin(-4.0f)), 1e-4) << ch;
}

TEST(RK120, GroupShiftGeometry)
{
    Datagram d(1206, false);
    d.Put(0, {7, 10, 10.0, 1});
    const auto frames = Play("RK120", {d.Bytes()});
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0]->size(), 1u);
    const PointInfo& p = (*frames[0])[0];
    // Group 1 (odd): a = (10 + 0.767) / 2 = 5.3835; place 1: tilt 0.12.
    const double s = 2 * TableCos(5.3835f) * TableSin(0.12f) + TableSin(-11.998f);
    // Here x and y scale by the cosine of V, unlike RK16's separate horizontal cosine.
    const double cosV = std::sqrt(1 - s * s);
    EXPECT_NEAR(p.x, TableCos(10) * cosV * 10, 1e-4);
    EXPECT_NEAR(p.y, TableSin(10) * cosV * 10, 1e-4);
    EXPECT_NEAR(p.z, s * 10, 1e-4);
    EXPECT_NEAR(p.V_angle, std::asin(s) * kDegreesPerRadian, 1e-4);
}

TEST(RK64, GroupShiftGeometry)
{
    Datagram d(1206, true);
    d.Put(0, {4, 0, 10.0, 1, 15.0, 2});   // group 1 (odd), place 0: a = -1.05, V = -12
    d.Put(1, {2, 20, 10.0, 1, 15.0, 2});  // group 0 (even), place 2: a = 11.05, tilt 0.67
    const auto frames = Play("RK64", {d.Bytes()});
    ASSERT_EQ(frames.size(), 1u);
    // Two dual-echo records give four points: each record's first echo, then its second.
    ASSERT_EQ(frames[0]->size(), 4u);
    EXPECT_NEAR((*frames[0])[0].V_angle, -12.0, 1e-3);
    // Point 1 is channel 4's second echo at 15 m. Place 0 adds no tilt, so the sine is just
    // sin(-12).
    EXPECT_NEAR((*frames[0])[1].z, 15 * TableSin(-12.0f), 1e-4);
    const double s = 2 * TableCos(11.05f) * TableSin(0.67f) + TableSin(-13.33f);
    const double cosV = std::sqrt(1 - s * s);
    EXPECT_NEAR((*frames[0])[2].x, TableCos(20) * cosV * 10, 1e-4);
    EXPECT_NEAR((*frames[0])[2].y, TableSin(20) * cosV * 10, 1e-4);
    EXPECT_NEAR((*frames[0])[3].z, s * 15, 1e-4);
}

TEST(RKMarkers, RK120EndsAFrameOnThreeMarkerBytesRK64NeedsAllFive)
{
    for (const std::string name : {"RK120", "RK64"}) {
        Datagram a(1206, false), b(1206, false);
        a.Put(0, {1, 10, 5.0, 1});
        b.PutMarker(0, 3);
        // Bytes 3 and 4 after the three marker bytes are not marker values, so a model that needs
        // five marker bytes reads no frame end. The 6 m record then joins the 5 m one in the same
        // frame.
        b.SetByte(3, 0x01), b.SetByte(4, 0x02);
        b.Put(1, {1, 10, 6.0, 1});
        const auto frames = Play(name, {a.Bytes(), b.Bytes()});
        ASSERT_FALSE(frames.empty()) << name;
        EXPECT_EQ(frames[0]->size(), name == "RK120" ? 1u : 2u) << name;
    }
}

// Pins TZ to a fixed offset so that dual echo's local-time reading is exactly nine hours off UTC
// on any host. TearDown puts the former TZ back, or removes it.
class RKTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_HadTZ = tz != nullptr;
        if (tz)
            m_TZ = tz;
        setenv("TZ", "JST-9", 1);  // nine hours east of UTC, no daylight saving
        tzset();
    }
    void TearDown() override
    {
        if (m_HadTZ)
            setenv("TZ", m_TZ.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool m_HadTZ = false;
    std::string m_TZ;
};

constexpr double kDeviceSecond = 1715072592;  // 2024-05-07 09:03:12 UTC

TEST_F(RKTimeTest, RK16TakesWholeSecondsFromTheDevicePacketDualEchoAsLocalTime)
{
    const auto device = DeviceWithDate({24, 5, 7, 9, 3, 12});
    Datagram single(1206, false), dual(1206, true);
    // The record goes in the last position (170 of 171 single, 108 of 109 dual), which is the one
    // that carries the packet time.
    single.Put(170, {1, 10, 5.0, 1});
    single.SubSecond(250000);
    dual.Put(108, {1, 10, 5.0, 1, 6.0, 1});
    dual.SubSecond(750000);
    // Separate runs: each datagram is the first, so its last record carries the packet time.
    auto frames = Play("RK16", {device, single.Bytes()});
    ASSERT_EQ(frames.size(), 1u);
    // 09:03:12 UTC from the device packet plus 250000 microseconds gives 0.25 s.
    EXPECT_NEAR((*frames[0])[0].Mtimestamp_nsce, kDeviceSecond + 0.25, 1e-6);
    frames = Play("RK16", {device, dual.Bytes()});
    ASSERT_EQ(frames.size(), 1u);
    // The same calendar read as UTC+9 local time lands 9 x 3600 s earlier, plus 0.75 s from the
    // sub-second field.
    EXPECT_NEAR((*frames[0])[0].Mtimestamp_nsce, kDeviceSecond - 9 * 3600 + 0.75, 1e-6);
}

TEST_F(RKTimeTest, RK120TakesTheTimeOfDayFromItsDatagramsAndDualEchoOnlyTheSecond)
{
    const auto device = DeviceWithDate({24, 5, 7, 9, 3, 12});
    Datagram single(1206, false), dual(1206, true);
    single.Put(170, {1, 10, 5.0, 1});
    single.TimeOfDay(10, 20, 30);
    dual.Put(108, {1, 10, 5.0, 1, 6.0, 1});
    dual.TimeOfDay(0, 0, 45);
    dual.SubSecond(500000);
    NoLongWaits fast;
    auto driver = Model("RK120").make();
    Capture capture(*driver);
    // A three-byte marker ends an RK120 frame, and its own time of day (10:20:40) is decoded too.
    Datagram end(1206, false);
    end.PutMarker(0, 3);
    end.TimeOfDay(10, 20, 40);
    // The single datagram's frame ends at the first end datagram and the dual one's at the second,
    // so two frames come back.
    auto frames = PlayBack(*driver, capture, {device, single.Bytes(), end.Bytes(), dual.Bytes(), end.Bytes()});
    ASSERT_EQ(frames.size(), 2u);
    // 10:20:30 minus 09:03:12 is 1 h 17 min 18 s, on the device packet's date.
    EXPECT_NEAR((*frames[0])[0].Mtimestamp_nsce, kDeviceSecond + 3600 + 17 * 60 + 18, 1e-6);  // 10:20:30 UTC
    // 2024-05-07 10:20:45 read as local time (UTC+9); the end datagram between them is
    // timed too, so the dual record's step is measured from it: check its last record.
    EXPECT_NEAR((*frames[1])[0].Mtimestamp_nsce, kDeviceSecond + 3600 + 17 * 60 + 33 - 9 * 3600 + 0.5, 1e-6);
    // The logged time joins the device packet's date with the datagram's time of day.
    EXPECT_EQ(capture.log.Count("2024/5/7 10:20:30", 50), 1);
}

}  // namespace
