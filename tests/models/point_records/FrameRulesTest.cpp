// Skeleton rules seen through real models: the two tail-time forms, the point limit and
// its message once per frame, the echo choice with the selection box.
#include "PointRecordFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace fixture;

namespace {

// Both forms encode the same second and nanoseconds, so the packet time must match to the last
// bit. The log must show the calendar text once under code 50.
TEST(TailTime, FFFormAndCalendarFormOfTheSameSecondGiveTheSamePacketTime)
{
    NoLongWaits fast;
    double times[2];
    for (int form = 0; form < 2; ++form) {
        auto driver = Model("VQ6S3A").make();
        Capture capture(*driver);
        Datagram d(1212, false);
        // Record 170 is the datagram's last, so its time is the packet time itself, with no
        // interpolation back from the tail.
        d.Put(170, {0, 10, 5.0, 1});
        if (form == 0)
            d.TailSeconds(1715072592, 123456789);  // 2024-05-07 09:03:12 UTC
        else
            d.TailCalendar(2024, 5, 7, 9, 3, 12, 123456789);
        auto datagrams = FrameEnd(Model("VQ6S3A"));
        // The test datagram goes in front of the closing datagrams, so it falls inside the one
        // frame they close.
        datagrams.insert(datagrams.begin(), d.Bytes());
        const auto frames = PlayBack(*driver, capture, datagrams);
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_EQ(frames[0]->size(), 1u);
        times[form] = (*frames[0])[0].Mtimestamp_nsce;
        EXPECT_EQ(capture.log.Count("2024/5/7 9:3:12", 50), 1);
    }
    // 1e-6 is several steps of double resolution near 1.7e9 seconds, where one step is about
    // 2.4e-7 s.
    EXPECT_NEAR(times[0], 1715072592.123456789, 1e-6);
    EXPECT_DOUBLE_EQ(times[0], times[1]);
}

// The 1206-byte datagram holds 171 records, and 5848 × 171 = 1,000,008. DecodePacket is called
// directly, so no parse thread runs.
TEST(PointLimit, RecordsPastAMillionPointsAreDroppedWithOneMessagePerFrame)
{
    auto driver = Model("RK16").make();
    Capture capture(*driver);
    PointRecordEngine& engine = EngineOf(*driver);
    Datagram full(1206, false), marker(1206, false);
    for (size_t k = 0; k < 171; ++k)
        full.Put(k, {static_cast<int>(k % 16), 10, 5.0, 1});
    marker.PutMarker(0);
    const std::string text = "Frame synchronization failure!";
    // 5848 datagrams hold 1,000,008 records: the cloud stops at 1,000,001 points.
    for (int frame = 0; frame < 2; ++frame) {
        // Ten datagrams past the limit show that further drops within the same frame add no second
        // message.
        for (int n = 0; n < 5848 + 10; ++n)
            engine.DecodePacket(full.Bytes().data());
        // The log count is cumulative across frames, so frame + 1 means exactly one new message
        // per frame.
        EXPECT_EQ(capture.log.Count(text, 10021), frame + 1);
        // A marker at record 0 publishes the running frame.
        engine.DecodePacket(marker.Bytes().data());
        ASSERT_EQ(capture.Frames().size(), 1u);
        EXPECT_EQ(capture.Frames().back()->size(), 1000001u);
        // Emptying the list makes the size check of 1 on the next frame count only that frame.
        capture.frames.clear();  // let the million points go
    }
}

TEST(EchoChoice, FirstEchoOnlyFillsBothCloudsWithFirstEchoes)
{
    NoLongWaits fast;
    auto driver = Model("VQ128S2").make();
    Capture capture(*driver);
    driver->SetEcho_SingleOrDouble(1);
    // The box spans −100 to 100 on each axis, so the point at 5 m lies inside it.
    driver->setSelectRange(true, -100, -100, -100, 100, 100, 100);
    Datagram d(1212, true);
    d.Put(0, {0, 10, 5.0, 1, 9.0, 2});
    d.Put(1, {1, 20, 0.0, 1, 9.0, 2});  // zero first distance: the whole record is dropped
    auto datagrams = FrameEnd(Model("VQ128S2"));
    datagrams.insert(datagrams.begin(), d.Bytes());
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0]->size(), 1u);
    EXPECT_NEAR((*frames[0])[0].Distance, 5.0, 1e-4);
    const auto selections = capture.Selections();
    ASSERT_EQ(selections[0]->size(), 1u);
    EXPECT_NEAR((*selections[0])[0].Distance, 5.0, 1e-4);
}

TEST(Colours, EachDatagramTakesTheColourTypeSetBeforeIt)
{
    NoLongWaits fast;
    auto driver = Model("RK16").make();
    Capture capture(*driver);
    PointRecordEngine& engine = EngineOf(*driver);
    // Every channel, at angles from 0 to 150 and heights from about -14 m to 10 m.
    Datagram d(1206, false), end(1206, false);
    for (int k = 0; k < 16; ++k)
        d.Put(static_cast<size_t>(k), {k, 10.0 * k, 1.0 + 13 * k, static_cast<uint8_t>(17 * k)});
    end.PutMarker(0);
    // The list repeats HEIGHT and ends back on CHANNEL, so a type left over from an earlier
    // datagram would be caught. It also includes the unlisted value 9.
    const _SetRGB_Type types[] = {RGB_CHANNEL, RGB_INTENSITY, RGB_HEIGHT,   RGB_AZIMUTH,
                                  RGB_WHITE,   RGB_HEIGHT,    static_cast<_SetRGB_Type>(9), RGB_CHANNEL};
    for (const _SetRGB_Type type : types) {
        driver->SetRGB_TypeSelection(type, 0);
        engine.DecodePacket(d.Bytes().data());
        engine.DecodePacket(end.Bytes().data());
    }
    const auto frames = capture.Frames();
    ASSERT_EQ(frames.size(), std::size(types));
    for (size_t f = 0; f < frames.size(); ++f) {
        ASSERT_EQ(frames[f]->size(), 16u);
        for (const PointInfo& p : *frames[f]) {
            PointInfo colouredAlone = p;
            // Zeroing rgba before recolouring means a type that leaves rgba untouched must also
            // have left the decoded point at 0.
            colouredAlone.rgba = 0;
            engine.SetPointRGB(&colouredAlone, types[f]);
            EXPECT_EQ(p.rgba, colouredAlone.rgba) << "type " << types[f] << " channel " << int(p.Channel);
        }
    }
}

// The windows cover min above max (empty), a negative min, a max past 180, equal bounds, and
// bounds between record angles.
TEST(HorizontalWindow, BoundsBetweenAndOnTheRecordAnglesAdmitWhatTheyWouldPointByPoint)
{
    // Records at every 0.01 degree around each pair of bounds; a record passes when its
    // angle, in single precision, lies within both bounds and within 0 to 180 degrees.
    const struct {
        float min, max;
    } windows[] = {{10.005f, 10.015f}, {33.33f, 33.34f}, {0.0f, 0.0f},   {-5.0f, 0.02f},
                   {179.995f, 200.0f}, {50.0f, 40.0f},   {0.07f, 0.07f}, {90.0f, 90.03f}};
    NoLongWaits fast;
    for (const auto& w : windows) {
        auto driver = Model("RK16").make();
        Capture capture(*driver);
        PointRecordEngine& engine = EngineOf(*driver);
        driver->SetHangleRange(w.min, w.max);
        // This centres the records on min clamped to 0–180 degrees, in hundredths. For example,
        // 33.33f gives 3333, so the records run from 3328 to 3341. A min of −5 gives 0.
        const int around = static_cast<int>(std::lround(std::max(0.0f, std::min(w.min, 180.0f)) * 100));
        Datagram d(1206, false), end(1206, false);
        std::vector<float> expected;
        for (int step = -5; step <= 8; ++step) {
            const int counts = around + step;
            // Negative counts are skipped, but the slot index stays at step + 5, so the remaining
            // slots keep their positions.
            if (counts < 0)
                continue;
            // The angle goes in as a double in degrees, and Put multiplies it by 100 and rounds it
            // back to the same count.
            d.Put(static_cast<size_t>(step + 5), {1, counts / 100.0, 5.0, 1});
            const float degrees = counts / 100.0f;
            // The expected set applies the rule in float against the float bounds, with 18000
            // hundredths as the 180-degree ceiling. The window {50, 40} therefore expects nothing.
            if (counts <= 18000 && degrees >= w.min && degrees <= w.max)
                expected.push_back(degrees);
        }
        end.PutMarker(0);
        engine.DecodePacket(d.Bytes().data());
        engine.DecodePacket(end.Bytes().data());
        const auto frames = capture.Frames();
        ASSERT_EQ(frames.size(), 1u);
        std::vector<float> admitted;
        for (const PointInfo& p : *frames[0])
            admitted.push_back(p.H_angle);
        EXPECT_EQ(admitted, expected) << w.min << " " << w.max;
    }
}

}  // namespace
