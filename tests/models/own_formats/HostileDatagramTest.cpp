// Datagrams of any length and content through the playback entry of each own-format
// driver: random bytes, all-0x00, all-0xFF and boundary bytes, at every model's datagram size
// and shorter or longer, as point datagrams and as device packets. The decoder thread
// survives them, takes everything that was queued, counts the short ones as lost and
// publishes only finite points.
//
// A longer run, by hand (seeded): CLOUDWRIGHT_HOSTILE_DATAGRAMS=<count> CLOUDWRIGHT_HOSTILE_SEED=<n>.
#include "OwnFormatFixtures.h"

#include <GetLidarDataDll_HVW.h>
#include <GetLidarDataDll_PD06.h>
#include <GetLidarDataDll_PD06_C.h>
#include <GetLidarDataDll_RK1W_S.h>
#include <GetLidarDataDll_RK4W.h>
#include <GetLidarDataDll_TQ_v3_0.h>
#include <LIDAR_Template.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>

using namespace fixtures;

namespace {

struct DriverCase {
    std::string name;
    std::function<std::unique_ptr<GetLidarDataDll>()> make;
};

std::vector<DriverCase> Drivers()
{
    return {{"TQ_v3_0", [] { return std::make_unique<GetLidarDataDll_TQ_v3_0>(); }},
            {"PD06", [] { return std::make_unique<GetLidarDataDll_PD06>(); }},
            {"PD06_C", [] { return std::make_unique<GetLidarDataDll_PD06_C>(); }},
            {"RK4W", [] { return std::make_unique<GetLidarDataDll_RK4W>(); }},
            {"RK1W_S", [] { return std::make_unique<GetLidarDataDll_RK1W_S>(); }},
            {"HVW", [] { return std::make_unique<GetLidarDataDll_HVW>(); }}};
}

class HostileDatagramTest : public ::testing::TestWithParam<DriverCase> {
protected:
    void SetUp() override
    {
        driver->SetControllerCallBackFun(&sink.two);
        driver->SetControllerCallBackFun(&sink.three);
    }
    void TearDown() override { driver->LidarStop(); }
    void Feed(std::vector<uint8_t> bytes, int type)
    {
        driver->setOffLineData(bytes.empty() ? nullptr : bytes.data(), static_cast<unsigned short>(bytes.size()),
                               static_cast<_LidarDataType>(type), false, 1);
    }

    NoLongWaits fast;
    std::unique_ptr<GetLidarDataDll> driver = GetParam().make();
    FrameSink sink;
};

TEST_P(HostileDatagramTest, AnyDatagramIsDecodedSafelyAndOnlyFinitePointsArePublished)
{
    const uint8_t header[8] = {0xA5, 0xFF, 0x00, 0x5A, 0x11, 0x11, 0x55, 0x55};
    const uint8_t boundary[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    std::mt19937 random(static_cast<unsigned>(EnvironmentNumber("CLOUDWRIGHT_HOSTILE_SEED", 5)));
    const int rounds = EnvironmentNumber("CLOUDWRIGHT_HOSTILE_DATAGRAMS", 3);
    // Every model's size (TQ 1212 or 1206, HVW 56280), one short of it and one past it.
    const size_t lengths[] = {0, 1, 8, 1205, 1206, 1207, 1211, 1212, 1213, 56279, 56280, 56281, 65535};
    for (int round = 0; round < rounds; ++round) {
        for (size_t length : lengths) {
            std::vector<uint8_t> bytes(length);
            for (int fill = 0; fill < 4; ++fill) {
                for (auto& b : bytes)
                    b = fill == 0 ? 0x00 : fill == 1 ? 0xFF
                        : fill == 2              ? boundary[random() % sizeof boundary]
                                                 : static_cast<uint8_t>(random());
                Feed(bytes, LIDAR_DATA_POINT);
                if (length >= 8) {
                    auto device = bytes;
                    std::copy(header, header + 8, device.begin());
                    Feed(device, LIDAR_DATA_DEVICE);
                    Feed(bytes, LIDAR_DATA_POINT);  // decoded with the device packet's values
                }
            }
        }
    }
    driver->setOffLineData(nullptr, 0, LIDAR_DATA_POINT, true, 0);
    ASSERT_TRUE(WaitUntil([&] { return !driver->Engine()->IsParseThreadRunning(); },
                          std::chrono::milliseconds(60000)));
    size_t points = 0;
    for (const Frame& frame : sink.frames)
        for (const FramePtr& cloud : {frame.all, frame.selection, frame.atRest})
            if (cloud)
                for (const PointInfo& p : *cloud) {
                    ++points;
                    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
                        << "H " << p.H_angle << " V " << p.V_angle << " distance " << p.Distance;
                }
    RecordProperty("points", static_cast<int>(points));
    // Playback drops nothing; every point datagram shorter than 1206 bytes (length 1 once a
    // fill, 8 and 1205 twice; an empty one is no datagram) is counted as lost.
    const DatagramLosses losses = driver->Engine()->Losses();
    EXPECT_EQ(losses.queue, 0u);
    EXPECT_GE(losses.tooShort, static_cast<uint64_t>(rounds) * 4 * 5);
}

INSTANTIATE_TEST_SUITE_P(OwnFormatDrivers, HostileDatagramTest, ::testing::ValuesIn(Drivers()),
                         [](const ::testing::TestParamInfo<DriverCase>& info) { return info.param.name; });

}  // namespace
