// What every point-record model must do alike: its identity and device-packet offsets,
// safe reading of any channel byte and any datagram length, the first datagram's times,
// and a frame marker at record 0.
#include "PointRecordFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

using namespace fixture;

namespace {

class ModelsTest : public ::testing::TestWithParam<ModelCase> {
protected:
    NoLongWaits fast;
    std::unique_ptr<GetLidarDataDll> driver = GetParam().make();
    Capture capture{*driver};
};

// The running frame ends, the decoder stops; every published point is checked.
void ExpectChannelsBelow(const std::vector<FramePtr>& frames, int limit)
{
    for (const auto& frame : frames)
        for (const PointInfo& p : *frame)
            ASSERT_LT(p.Channel, limit);
}

TEST_P(ModelsTest, VersionTextAndDevicePacketOffsets)
{
    EXPECT_EQ(driver->GetDllCurrentTypeVersionDate(), GetParam().version);
    // The RK date (36-41) overlaps the VQ rotation state (40-41): one packet per layout.
    const bool rk = GetParam().rotateStateOffset == 46;
    auto device = DevicePacket();
    PutBe16(device, GetParam().rotateStateOffset, 0x0102);
    const uint8_t date[6] = {24, 5, 7, 9, 3, 12};
    std::copy(date, date + 6, device.begin() + GetParam().gpsTimeOffset);
    PlayBack(*driver, capture, {device});
    EXPECT_EQ(driver->GetLidarRotateState(), 0x0102);
    EXPECT_EQ(driver->GetGPS_Time(), "2024/5/7 9:3:12");
}

TEST_P(ModelsTest, EveryChannelByteAndEveryDatagramLengthIsReadWithinBounds)
{
    const ModelCase& model = GetParam();
    std::vector<std::vector<uint8_t>> datagrams;
    // Every channel byte once, single and dual echo.
    for (bool dual : {false, true}) {
        for (int first = 0; first < 256;) {
            Datagram d(model.packetSize, dual);
            for (size_t k = 0; k < d.RecordCount() && first < 256; ++k, ++first)
                d.Put(k, {first, 10.0, 5.0, 9, 6.0, 8});
            datagrams.push_back(d.Bytes());
        }
    }
    // Random bytes, from too short to longer than any model's datagram (a fixed seed).
    std::mt19937 random(7);
    for (int n = 0; n < 300; ++n) {
        std::vector<uint8_t> bytes(1206 + random() % 200);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(random());
        if (n % 3 == 0)
            bytes[0] = 0xA5, bytes[1] = 0xFF, bytes[2] = 0x00, bytes[3] = 0x5A;  // as a device packet
        datagrams.push_back(bytes);
    }
    datagrams.push_back(DevicePacket());  // back to the defaults (VQ1S3_B: three markers a frame)
    for (const auto& end : FrameEnd(model))
        datagrams.push_back(end);
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_FALSE(frames.empty());
    ExpectChannelsBelow(frames, model.channelLimit);
}

TEST_P(ModelsTest, DevicePacketsOfAnyContentLeaveTheDecodingWithinBounds)
{
    // Whole device packets (header intact) with random or boundary fields (rpm 0 and 65535,
    // angles, tilts, time sources), each followed by random datagrams decoded with them.
    const ModelCase& model = GetParam();
    std::mt19937 random(11);
    const uint8_t boundary[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    std::vector<std::vector<uint8_t>> datagrams;
    for (int n = 0; n < 40; ++n) {
        auto device = DevicePacket();
        for (size_t i = 8; i < device.size(); ++i)
            device[i] = n % 2 ? boundary[random() % sizeof boundary] : static_cast<uint8_t>(random());
        datagrams.push_back(device);
        std::vector<uint8_t> bytes(model.packetSize);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(random());
        datagrams.push_back(bytes);
        for (const auto& end : FrameEnd(model))
            datagrams.push_back(end);
    }
    const auto frames = PlayBack(*driver, capture, datagrams);
    ExpectChannelsBelow(frames, model.channelLimit);
    for (const auto& frame : frames)
        for (const PointInfo& p : *frame)
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << p.H_angle << " " << p.Distance;
}

TEST_P(ModelsTest, ShortDatagramIsReadAsZerosPastItsEnd)
{
    const ModelCase& model = GetParam();
    if (model.packetSize == 1206)
        GTEST_SKIP() << "the shortest datagram the engine queues is this model's size";
    // A 1206-byte datagram given to a 1212-byte model loses the nanoseconds, the layout and
    // the return-mode bytes: they read as zeros (calendar time on the second, single echo).
    Datagram d(model.packetSize, true);
    d.Put(0, {0, 10.0, 5.0, 9, 6.0, 8});
    d.TailCalendar(2024, 5, 7, 9, 3, 12, 0x11223344);
    auto bytes = d.Bytes();
    bytes.resize(1206);
    auto datagrams = FrameEnd(model);
    datagrams.insert(datagrams.begin(), bytes);
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_FALSE(frames.empty());
    ASSERT_FALSE(frames[0]->empty());
    const PointInfo& p = (*frames[0])[0];
    EXPECT_NEAR(p.Distance, 5.0, 1e-4);
    EXPECT_EQ(p.Distance2, 0.0f);                        // read as single echo
    EXPECT_DOUBLE_EQ(p.Mtimestamp_nsce, 1715072592.0);  // no nanoseconds
}

TEST_P(ModelsTest, FirstDatagramHasNoPreviousTimeSoItsRecordsCarryThePacketTime)
{
    const ModelCase& model = GetParam();
    std::vector<std::vector<uint8_t>> datagrams;
    double t1, t2;
    Datagram a(model.packetSize, false), b(model.packetSize, false);
    for (Datagram* d : {&a, &b}) {
        d->Put(0, {0, 10.0, 5.0, 9});
        d->Put(170, {0, 10.0, 5.0, 9});
    }
    if (model.packetSize == 1212) {
        a.TailSeconds(1715072592, 100000000);
        b.TailSeconds(1715072592, 101710000);
        t1 = 1715072592.1, t2 = 1715072592.10171;
    } else {
        auto device = DevicePacket();
        const uint8_t date[6] = {24, 5, 7, 9, 3, 12};  // 2024-05-07 09:03:12 UTC = 1715072592
        std::copy(date, date + 6, device.begin() + 36);
        datagrams.push_back(device);
        for (Datagram* d : {&a, &b})
            d->TimeOfDay(9, 3, 12);
        a.SubSecond(100000);
        b.SubSecond(101710);
        t1 = 1715072592.1, t2 = 1715072592.10171;
    }
    datagrams.push_back(a.Bytes());
    datagrams.push_back(b.Bytes());
    for (const auto& end : FrameEnd(model))
        datagrams.push_back(end);
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_FALSE(frames.empty());
    const auto& frame = *frames[0];
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_NEAR(frame[0].Mtimestamp_nsce, t1, 1e-6);  // not t1 - 170 x t1 / 171
    EXPECT_NEAR(frame[1].Mtimestamp_nsce, t1, 1e-6);
    EXPECT_NEAR(frame[2].Mtimestamp_nsce, t2 - 170 * (t2 - t1) / 171, 1e-6);
    EXPECT_NEAR(frame[3].Mtimestamp_nsce, t2, 1e-6);
}

TEST_P(ModelsTest, MarkerAtRecordZeroPublishesTheRunningFrameBeforeItsOwnRecords)
{
    const ModelCase& model = GetParam();
    if (!model.marksFrames)
        GTEST_SKIP() << "frames are counted records";
    const auto markers = static_cast<size_t>(model.markersPerFrame);
    Datagram a(model.packetSize, false), b(model.packetSize, false);
    for (int channel = 0; channel < 3; ++channel) {
        a.Put(static_cast<size_t>(channel), {channel, 10.0, 4.0, 1});
        b.Put(markers + static_cast<size_t>(channel), {channel, 20.0, 8.0, 2});
    }
    for (size_t m = 0; m < markers; ++m)
        b.PutMarker(m);
    auto datagrams = FrameEnd(model);
    datagrams.insert(datagrams.begin(), {a.Bytes(), b.Bytes()});
    const auto frames = PlayBack(*driver, capture, datagrams);
    ASSERT_EQ(frames.size(), 2u);
    // One face at a time for VQ1S3_B, all three channels for the others.
    const size_t perFrame = model.name == "VQ1S3_B" ? 1 : 3;
    ASSERT_EQ(frames[0]->size(), perFrame);
    ASSERT_EQ(frames[1]->size(), perFrame);
    for (const PointInfo& p : *frames[0])
        EXPECT_NEAR(p.Distance, 4.0, 1e-4);
    for (const PointInfo& p : *frames[1])
        EXPECT_NEAR(p.Distance, 8.0, 1e-4);
}

TEST_P(ModelsTest, CommandSlotsNeedADevicePacketAndRKSupportsOnlyTheRotationState)
{
    const std::string noDevice = "Equipment package is not update!!!";
    EXPECT_FALSE(driver->SetLidarRotateState(1));
    EXPECT_EQ(capture.log.Count(noDevice, 10023), 2);  // the preparation's and the slot's
    PlayBack(*driver, capture, {DevicePacket()});
    EXPECT_TRUE(driver->SetLidarRotateState(1));
    const bool rk = GetParam().rotateStateOffset == 46;
    EXPECT_EQ(driver->SetLidarSoureSelection(1), !rk);
    EXPECT_EQ(driver->SetLidarWorkState(1), !rk);
    if (rk) {
        EXPECT_EQ(capture.log.Count("The Lidar does not support this function (setLidarSoureSelection)!!!", 10024), 1);
        EXPECT_EQ(capture.log.Count("The Lidar does not support this function (setLidarWorkState)!!", 10024), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(PointRecordModels, ModelsTest, ::testing::ValuesIn(Models()),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

}  // namespace
