// The calibration acquisition file as the PD06 dual-echo decoder writes it: header at a
// start, rows only for points strictly inside the window and near the target, a restart
// replacing the content, a stop closing and flushing, and short windows.
#include "Pd06Fixtures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace fixtures;

namespace {

const std::string kHeader = "ID,ActualDistance,LidarDistanc,Diff,PulseWidth,T\n";

class CalibrationFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = (std::filesystem::temp_directory_path()
                / ("cw_calibration_" + std::to_string(::getpid()) + ".csv")).string();
        // Raw angles with zero elevation offsets: the window sees the encoder angles.
        engine.SetLidarSetParam(LIDAR_PD06Family::kRawAngleKind, {});
        engine.DecodeDatagram(DevicePacket().data());
    }
    void TearDown() override { std::filesystem::remove(path); }

    std::string Contents() const
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Start(float targetMm, std::vector<float> window = {10, 20, 0, 5})
    {
        engine.SetCalibrationParam(0, true, targetMm, std::move(window), path, false);
    }
    void Stop() { engine.SetCalibrationParam(0, false, 0, {}, path, true); }
    void Decode(const std::vector<Pd06Record>& records, bool dual = true)
    {
        engine.DecodeDatagram(Pd06Packet(records, dual).data());
    }

    std::string path;
    Pd06Probe engine;
};

TEST_F(CalibrationFileTest, StartWritesOnlyTheHeaderAndRowsFollowPointsInTheWindow)
{
    Start(5000);
    EXPECT_EQ(Contents(), kHeader);
    Decode({
        {1, 1500, 250, 1250, 9, 10, 3},   // 5.0 m at target: a row
        {2, 1000, 250, 1250, 9, 10, 3},   // on the window's edge (10 degrees): none
        {2, 1500, 500, 1250, 9, 10, 3},   // on the upper elevation edge: none
        {3, 2100, 250, 1250, 9, 10, 3},   // outside: none
        {0, 1500, 250, 1750, 9, 20, 3},   // 7.0 m, exactly 2 m off: none
        {0, 1500, 250, 1725, 9, 20, 3},   // 6.9 m: a row
    });
    ASSERT_EQ(engine.m_Cloud[0]->size(), 12u);
    EXPECT_FLOAT_EQ((*engine.m_Cloud[0])[2].H_angle, 10.0f);  // the edge point is exactly on it
    EXPECT_EQ(engine.m_Cloud[1]->size(), 2u);                 // cloud 1 shows the window
    Stop();
    EXPECT_EQ(Contents(), kHeader + "1,1250,1250,0,10,T\n" + "0,1250,1725,475,20,T\n");
}

TEST_F(CalibrationFileTest, TargetZeroAcceptsAnyDistanceInsideTheWindow)
{
    Start(0);
    Decode({{0, 1500, 100, 25000, 9, 4, 1}, {0, 1500, 100, 1, 9, 4, 1}});
    Stop();
    EXPECT_EQ(Contents(), kHeader + "0,0,25000,25000,4,T\n" + "0,0,1,1,4,T\n");
}

TEST_F(CalibrationFileTest, RestartReplacesTheContentAndAStopClosesIt)
{
    Start(0);
    Decode({{0, 1500, 100, 100, 9, 4, 1}});
    Stop();
    Decode({{0, 1500, 100, 100, 9, 4, 1}});  // after the stop: no row
    EXPECT_EQ(Contents(), kHeader + "0,0,100,100,4,T\n");
    Start(0);
    EXPECT_EQ(Contents(), kHeader);
    // A second start while the file is open does not reopen it: no rows until a stop.
    Start(0);
    Decode({{0, 1500, 100, 100, 9, 4, 1}});
    Stop();
    EXPECT_EQ(Contents(), kHeader);
}

TEST_F(CalibrationFileTest, ShortWindowAcceptsNothingAndSingleEchoWritesNoRows)
{
    Start(0, {10, 20, 0});
    Decode({{0, 1500, 100, 100, 9, 4, 1}});
    EXPECT_TRUE(engine.m_Cloud[1]->empty());
    Stop();
    Start(0);
    Decode({{0, 1500, 100, 100, 9}}, false);
    EXPECT_EQ(engine.m_Cloud[1]->size(), 1u);  // acquired into cloud 1, but no row
    Stop();
    EXPECT_EQ(Contents(), kHeader);
}

}  // namespace
