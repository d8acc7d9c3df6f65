// Skeleton rules seen through real models: the two tail-time forms, the point limit and
// its message once per frame, the echo choice with the selection box.
#include "PointRecordFixtures.h"

#include <gtest/gtest.h>

using namespace fixture;

namespace {

TEST(TailTime, FFFormAndCalendarFormOfTheSameSecondGiveTheSamePacketTime)
{
    NoLongWaits fast;
    double times[2];
    for (int form = 0; form < 2; ++form) {
        auto driver = Model("VQ6S3A").make();
        Capture capture(*driver);
        Datagram d(1212, false);
        d.Put(170, {0, 10, 5.0, 1});
        if (form == 0)
            d.TailSeconds(1715072592, 123456789);  // 2024-05-07 09:03:12 UTC
        else
            d.TailCalendar(2024, 5, 7, 9, 3, 12, 123456789);
        auto datagrams = FrameEnd(Model("VQ6S3A"));
        datagrams.insert(datagrams.begin(), d.Bytes());
        const auto frames = PlayBack(*driver, capture, datagrams);
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_EQ(frames[0]->size(), 1u);
        times[form] = (*frames[0])[0].Mtimestamp_nsce;
        EXPECT_EQ(capture.log.Count("2024/5/7 9:3:12", 50), 1);
    }
    EXPECT_NEAR(times[0], 1715072592.123456789, 1e-6);
    EXPECT_DOUBLE_EQ(times[0], times[1]);
}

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
        for (int n = 0; n < 5848 + 10; ++n)
            engine.DecodePacket(full.Bytes().data());
        EXPECT_EQ(capture.log.Count(text, 10021), frame + 1);
        engine.DecodePacket(marker.Bytes().data());
        ASSERT_EQ(capture.Frames().size(), 1u);
        EXPECT_EQ(capture.Frames().back()->size(), 1000001u);
        capture.frames.clear();  // let the million points go
    }
}

TEST(EchoChoice, FirstEchoOnlyFillsBothCloudsWithFirstEchoes)
{
    NoLongWaits fast;
    auto driver = Model("VQ128S2").make();
    Capture capture(*driver);
    driver->SetEcho_SingleOrDouble(1);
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

}  // namespace
