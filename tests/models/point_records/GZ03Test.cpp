// GZ03: three fixed beams; frames of 15 counted records (6000 in dual echo).
#include "PointRecordFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fixture;

namespace {

class GZ03Test : public ::testing::Test {
protected:
    NoLongWaits fast;
    std::unique_ptr<GetLidarDataDll> driver = Model("GZ03").make();
    Capture capture{*driver};
};

TEST_F(GZ03Test, FifteenCountedRecordsMakeAFrameEvenWhenAllAreFiltered)
{
    Datagram d(1212, false);
    for (size_t k = 0; k < 20; ++k)
        d.Put(k, {0, 10, 0.0, 1});        // distance 0: dropped, but counted
    d.Put(20, {3, 10, 5.0, 1});           // channel 3: neither counted nor a point
    const auto frames = PlayBack(*driver, capture, {d.Bytes()});
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0]->empty());
    EXPECT_EQ(capture.log.Count("Data error! All liadr distanceValue are 0!", 10022), 0);
}

TEST_F(GZ03Test, PointsLieAlongTheirBeamWhateverTheRecordAngle)
{
    Datagram single(1212, false), dual(1212, true);
    single.Put(0, {1, 77.7, 10.0, 40});
    for (size_t k = 1; k < 15; ++k)
        single.Put(k, {2, 0, 1.0, 1});
    dual.Put(0, {1, 33.3, 10.0, 40, 12.0, 50});
    const auto frames = PlayBack(*driver, capture, {single.Bytes(), dual.Bytes(), FrameEnd(Model("GZ03"))[0]});
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0]->size(), 15u);
    const PointInfo& p = (*frames[0])[0];
    EXPECT_NEAR(p.x, 10 * TableCos(-2.05f), 1e-4);
    EXPECT_NEAR(p.y, 10 * TableSin(-2.05f), 1e-4);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_NEAR(p.H_angle, -2.05, 1e-6);
    EXPECT_EQ(p.V_angle, 0.0f);
    EXPECT_EQ(p.Channel, 1);
    EXPECT_EQ(p.Intensity, 40);
    EXPECT_NEAR((*frames[0])[1].H_angle, 0.0, 1e-6);

    // The dual record opened the next frame (the single-echo end closes it at 15 records).
    const auto last = frames[1];
    ASSERT_EQ(last->size(), 2u);
    const PointInfo& second = (*last)[1];
    EXPECT_NEAR(second.x, 12 * TableCos(-2.05f), 1e-4);
    EXPECT_NEAR(second.y, 12 * TableSin(-2.05f), 1e-4);
    EXPECT_NEAR((*last)[0].Distance2, 12.0, 1e-4);
    EXPECT_EQ((*last)[0].Intensity2, 50);
    EXPECT_EQ(second.Intensity, 50);
}

TEST_F(GZ03Test, DualEchoFrameHoldsSixThousandCountedRecords)
{
    std::vector<std::vector<uint8_t>> datagrams;
    // 55 full datagrams hold 5995 records; the frame ends at the 6th record of the next.
    for (int n = 0; n < 56; ++n) {
        Datagram d(1212, true);
        for (size_t k = 0; k < 109; ++k)
            d.Put(k, {static_cast<int>(k % 3), 10, 5.0, 1, 6.0, 2});
        datagrams.push_back(d.Bytes());
    }
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->size(), 2u * 6000);
}

}  // namespace
