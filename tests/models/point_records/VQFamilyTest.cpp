// VQ family values: hand-picked records decoded through the playback path and checked
// against the mirror geometry computed here; the device packet's angle values; the
// one-beam members' channel rules; VQ1S3_B's faces and motor-speed rule.
#include "PointRecordFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace fixture;

namespace {

constexpr double kTableSlack = 3e-3;  // degrees: base + 2 tilts, each within one table step

enum class Elevation { Full, HeightOnly, Flat };

struct VQCase {
    std::string model;
    int channel;
    uint8_t layoutByte;   // byte 1210
    double hAngle;        // as sent
    double correctedH;    // as the point must carry it
    double base, tilt;    // the slot's angles, degrees, from the member table
    Elevation elevation;
    int pointChannel;
};

struct Expected {
    double x, y, z, v;
};

// The mirror geometry: s = sA + 2 sB (cA cB cos(H/2) - sA sB), V = asin(s).
Expected Mirror(const VQCase& c, double distance)
{
    const float h = static_cast<float>(c.correctedH);
    const double sA = TableSin(float(c.base)), cA = TableCos(float(c.base));
    const double sB = TableSin(float(c.tilt)), cB = TableCos(float(c.tilt));
    const double s = sA + 2 * sB * (cA * cB * TableCos(h * 0.5f) - sA * sB);
    const double cosV = std::sqrt(1 - s * s);
    Expected e{TableCos(h) * cosV * distance, TableSin(h) * cosV * distance, s * distance,
               std::asin(s) * kDegreesPerRadian};
    if (c.elevation != Elevation::Full)
        e.v = 0;
    if (c.elevation == Elevation::Flat)
        e.z = 0;
    return e;
}

void ExpectPoint(const PointInfo& p, const VQCase& c, double distance, const Expected& e)
{
    EXPECT_NEAR(p.x, e.x, 1e-4);
    EXPECT_NEAR(p.y, e.y, 1e-4);
    EXPECT_NEAR(p.z, e.z, 1e-4);
    EXPECT_NEAR(p.V_angle, e.v, 1e-4);
    EXPECT_NEAR(p.H_angle, c.correctedH, 1e-4);
    EXPECT_NEAR(p.Distance, distance, 1e-4);
    EXPECT_EQ(p.Channel, c.pointChannel);
}

class VQValuesTest : public ::testing::TestWithParam<VQCase> {};

// Plays one datagram holding the record, then the frame end, through a new driver (each
// echo mode from a fresh start, so VQ1S3_B still shows face 0).
std::vector<FramePtr> PlayRecord(const VQCase& c, bool dual)
{
    NoLongWaits fast;
    const ModelCase& model = Model(c.model);
    auto driver = model.make();
    Capture capture(*driver);
    Datagram d(1212, dual);
    d.Put(0, {c.channel, c.hAngle, 10.0, 77, 12.5, 33});
    d.SetByte(1210, c.layoutByte);
    auto datagrams = FrameEnd(model);
    datagrams.insert(datagrams.begin(), d.Bytes());
    return PlayBack(*driver, capture, datagrams);
}

TEST_P(VQValuesTest, SingleAndDualEchoRecordsGiveTheMirrorGeometry)
{
    const VQCase& c = GetParam();
    const auto single = PlayRecord(c, false);
    ASSERT_EQ(single.size(), 1u);
    ASSERT_EQ(single[0]->size(), 1u);
    const PointInfo& p = (*single[0])[0];
    ExpectPoint(p, c, 10.0, Mirror(c, 10.0));
    EXPECT_EQ(p.Intensity, 77);
    EXPECT_EQ(p.Distance2, 0.0f);

    const auto dual = PlayRecord(c, true);
    ASSERT_EQ(dual.size(), 1u);
    ASSERT_EQ(dual[0]->size(), 2u);
    const PointInfo& first = (*dual[0])[0];
    const PointInfo& second = (*dual[0])[1];
    ExpectPoint(first, c, 10.0, Mirror(c, 10.0));
    EXPECT_NEAR(first.Distance2, 12.5, 1e-4);
    EXPECT_EQ(first.Intensity, 77);
    EXPECT_EQ(first.Intensity2, 33);
    ExpectPoint(second, c, 12.5, Mirror(c, 12.5));
    EXPECT_NEAR(second.Distance2, 12.5, 1e-4);
    EXPECT_EQ(second.Intensity, 33);
    EXPECT_EQ(second.Intensity2, 33);

    // At H = 0 the vertical angle is base + 2 x tilt (members that report it), up to the
    // tables' step: an angle like -1.4 is -1.39999998 in single precision, which the table
    // index truncates to -1.399.
    if (c.elevation == Elevation::Full && c.hAngle == 0)
        EXPECT_NEAR(p.V_angle, c.base + 2 * c.tilt, kTableSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Members, VQValuesTest,
    ::testing::Values(
        // Slot by the layout byte: 7F keeps the channel, anything else adds 3.
        VQCase{"VQ6S3A", 0, 0x7F, 0, 0, -0.6, 0, Elevation::Full, 0},
        VQCase{"VQ6S3A", 2, 0x7F, 0, 0, -0.6, -1.4, Elevation::Full, 2},
        VQCase{"VQ6S3A", 2, 0x00, 45, 45, 0, -1.4, Elevation::Full, 2},
        VQCase{"VQ6S3", 4, 0x7F, 90, 90, 0, -0.14, Elevation::Full, 4},
        VQCase{"VQ6S3", 5, 0x12, 0, 0, 0.6, -0.28, Elevation::Full, 5},
        // The 128-channel members correct H in three bands.
        VQCase{"VQ128S2_R_300", 53, 0, 30, 30 * 0.9822 + 1.322, 0.125, -0.17, Elevation::Full, 53},
        VQCase{"VQ128S2_R_300", 0, 0, 0, 0, -12, 0, Elevation::Full, 0},
        VQCase{"VQ128S2", 77, 0, 60.01, 60.01 * 0.9932 + 0.655, 1, -0.17, Elevation::Full, 77},
        VQCase{"VQ128S2", 127, 0, 150.01, 150.01, 12, -0.51, Elevation::Full, 127},
        VQCase{"VQ128S2", 42, 0, 121, 121 * 0.9873 + 1.372, -3.125, -0.34, Elevation::Full, 42},
        VQCase{"VQ126S3", 125, 0, 100, 100, 12.6, -0.28, Elevation::Full, 125},
        VQCase{"VQ126S3", 3, 0, 0, 0, -11.4, 0, Elevation::Full, 3},
        // One beam on all faces: slot 0, channel 0, flat.
        VQCase{"VQ1S3", 2, 0, 20, 20, 0, 0, Elevation::Flat, 0},
        VQCase{"VQ1S3_B", 0, 0, 20, 20, 0, 0, Elevation::Flat, 0},
        // Slot by channel, height without a vertical angle.
        VQCase{"VQ1S3_3", 2, 0, 20, 20, 0, -0.28, Elevation::HeightOnly, 2}),
    [](const ::testing::TestParamInfo<VQCase>& info) {
        return info.param.model + "_channel" + std::to_string(info.param.channel) + "_" +
            std::to_string(info.index);
    });

// Decodes one record per channel at H = 0 after the device packet; returns V by channel.
std::vector<float> VerticalAnglesAfter(const std::string& modelName, const std::vector<uint8_t>& device,
                                       int channels)
{
    NoLongWaits fast;
    const ModelCase& model = Model(modelName);
    auto driver = model.make();
    Capture capture(*driver);
    Datagram d(1212, false);
    d.SetByte(1210, 0x7F);
    for (int ch = 0; ch < channels; ++ch)
        d.Put(static_cast<size_t>(ch), {ch, 0, 10.0, 1});
    std::vector<std::vector<uint8_t>> datagrams{device, d.Bytes()};
    for (const auto& end : FrameEnd(model))
        datagrams.push_back(end);
    const auto frames = PlayBack(*driver, capture, datagrams);
    std::vector<float> v;
    if (!frames.empty())
        for (const PointInfo& p : *frames[0])
            v.push_back(p.V_angle);
    return v;
}

TEST(VQDevicePacket, OffsetMovesTheEvenGroupsAndAllZeroTiltsKeepTheDefaults)
{
    auto device = DevicePacket();
    PutBe16(device, 240, 50);  // D0: +0.5 degree on groups 0 and 2
    const auto v = VerticalAnglesAfter("VQ6S3A", device, 6);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0], -0.1, kTableSlack);             // group 0: -0.6 + 0.5, tilt 0
    EXPECT_NEAR(v[1], -0.1 + 2 * -0.7, kTableSlack);  // default tilt kept
    EXPECT_NEAR(v[3], 0.0, kTableSlack);              // group 1 unchanged
    EXPECT_NEAR(v[5], 0.0 + 2 * -1.4, kTableSlack);
}

TEST(VQDevicePacket, AnyNonZeroTiltValueReplacesAllTilts)
{
    auto onlyD4 = DevicePacket();
    PutBe16(onlyD4, 248, 25);  // a three-tilt member looks at D4 but uses D1..D3, all 0
    const auto v = VerticalAnglesAfter("VQ6S3A", onlyD4, 3);
    ASSERT_EQ(v.size(), 3u);
    for (float angle : v)
        EXPECT_NEAR(angle, -0.6, kTableSlack);

    auto tilts = DevicePacket();
    PutBe16(tilts, 242, -10), PutBe16(tilts, 244, -20), PutBe16(tilts, 246, -30), PutBe16(tilts, 248, -40);
    const auto w = VerticalAnglesAfter("VQ128S2", tilts, 8);
    ASSERT_EQ(w.size(), 8u);
    const double tilt[4] = {-0.1, -0.2, -0.3, -0.4};
    for (int ch = 0; ch < 8; ++ch)
        EXPECT_NEAR(w[ch], (ch < 4 ? -12 : -11) + 2 * tilt[ch % 4], kTableSlack) << ch;
}

TEST(VQOneBeam, EveryChannelIsChannelZeroAndChannelZerosSwitchDropsThemAll)
{
    NoLongWaits fast;
    const ModelCase& model = Model("VQ1S3");
    for (int disabled : {0, 1}) {
        auto driver = model.make();
        Capture capture(*driver);
        std::vector<int> enable(256, 1);
        enable[disabled] = 0;
        driver->SetChannelSelection(enable.data());
        Datagram d(1212, false);
        for (int ch = 0; ch < 3; ++ch)
            d.Put(static_cast<size_t>(ch), {ch, 10, 5.0, 1});
        auto datagrams = FrameEnd(model);
        datagrams.insert(datagrams.begin(), d.Bytes());
        const auto frames = PlayBack(*driver, capture, datagrams);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0]->size(), disabled == 0 ? 0u : 3u);
        for (const PointInfo& p : *frames[0]) {
            EXPECT_EQ(p.Channel, 0);
            EXPECT_EQ(p.z, 0.0f);
        }
    }
}

// VQ1S3_B: records of faces 0, 1 and 2 at 1, 2 and 3 m; a frame shows one face only.
std::vector<FramePtr> FacesPlayback(unsigned rpm, int frames, int markersPerFrameSent)
{
    NoLongWaits fast;
    auto driver = Model("VQ1S3_B").make();
    Capture capture(*driver);
    auto device = DevicePacket();
    PutBe16(device, 8, static_cast<int>(rpm));
    std::vector<std::vector<uint8_t>> datagrams{device};
    for (int f = 0; f < frames; ++f) {
        for (int m = 0; m < markersPerFrameSent; ++m) {
            Datagram d(1212, false);
            for (int face = 0; face < 3; ++face)
                d.Put(static_cast<size_t>(face), {face, 10, 1.0 + face, 1});
            d.PutMarker(3);
            datagrams.push_back(d.Bytes());
        }
    }
    return PlayBack(*driver, capture, datagrams);
}

TEST(VQLayoutByte, EachDatagramChoosesTheSlotsOfItsOwnRecords)
{
    // Channel 2 at H = 0: slot 2 (base -0.6) while byte 1210 is 7F, slot 5 (base 0) otherwise;
    // the tilt is -1.4 in both, so V = base - 2.8.
    NoLongWaits fast;
    auto driver = Model("VQ6S3A").make();
    Capture capture(*driver);
    std::vector<std::vector<uint8_t>> datagrams;
    for (uint8_t layout : {0x7F, 0x00, 0x00, 0x7F}) {
        Datagram d(1212, false);
        d.Put(0, {2, 0, 10.0, 1});
        d.SetByte(1210, layout);
        datagrams.push_back(d.Bytes());
    }
    datagrams.push_back(FrameEnd(Model("VQ6S3A"))[0]);
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0]->size(), 4u);
    const double expected[] = {-3.4, -2.8, -2.8, -3.4};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR((*frames[0])[i].V_angle, expected[i], kTableSlack) << i;
}

TEST(VQ1S3B, FrameSpansThreeMarkersUpTo3100RpmAndSixAbove)
{
    EXPECT_EQ(FacesPlayback(3100, 4, 3).size(), 4u);
    EXPECT_EQ(FacesPlayback(3101, 4, 3).size(), 2u);
    EXPECT_EQ(FacesPlayback(3101, 2, 6).size(), 2u);
}

TEST(VQ1S3B, EachFrameShowsOneFaceStartingWithFaceZero)
{
    const auto frames = FacesPlayback(3000, 30, 3);
    ASSERT_EQ(frames.size(), 30u);
    std::set<int> faces;
    for (size_t f = 0; f < frames.size(); ++f) {
        ASSERT_EQ(frames[f]->size(), 3u) << f;  // one record of the face per datagram
        const int face = static_cast<int>(std::lround((*frames[f])[0].Distance - 1.0));
        for (const PointInfo& p : *frames[f])
            EXPECT_NEAR(p.Distance, 1.0 + face, 1e-4);
        if (f == 0)
            EXPECT_EQ(face, 0);
        faces.insert(face);
    }
    EXPECT_EQ(faces, (std::set<int>{0, 1, 2}));
}

}  // namespace
