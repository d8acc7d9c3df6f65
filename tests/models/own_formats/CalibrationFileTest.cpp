// The calibration acquisition file as the PD06 dual-echo decoder writes it: header at a
// start, rows only for points strictly inside the window and near the target, a restart
// replacing the content, a stop closing and flushing, and short windows; a file that cannot
// be made or takes no more rows.
#include "Pd06Fixtures.h"
#include "../../recording/SmallDisk.h"

#include <TestHelpers.h>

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
    void Decode(const std::vector<Pd06Record>& records, bool dual = true,
                const std::vector<std::pair<size_t, uint8_t>>& markers = {})
    {
        engine.DecodeDatagram(Pd06Packet(records, dual, markers).data());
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

// A datagram's rows reach the file together, once the whole datagram is decoded: a frame
// that ends inside it (a marker record) sees none of them yet. The numbers keep the output
// stream's forms: six significant digits, a sign, an exponent for large values.
TEST_F(CalibrationFileTest, ADatagramsRowsReachTheFileTogetherInTheStreamsNumberForms)
{
    std::vector<std::string> seenAtFrameEnd;
    LidarFrameCloudCallback onFrame = [&](FramePtr, FramePtr, int, int, int, int) {
        seenAtFrameEnd.push_back(Contents());
    };
    engine.m_pCloudCallback = &onFrame;
    Start(5000);
    Decode({{1, 1500, 250, 1257, 9, 314, 3},   // 5.028 m: the float product shows in Diff
            {2, 1500, 250, 1000, 9, 10, 3},    // 4 m: short of the target
            {},                                // a frame marker ends the frame here
            {3, 1500, 250, 1725, 9, 20, 3}},
           true, {{2, 0}});
    EXPECT_EQ(seenAtFrameEnd, std::vector<std::string>{kHeader});
    EXPECT_EQ(Contents(), kHeader + "1,1250,1257,7.00012,314,T\n" + "2,1250,1000,-250,10,T\n" + "3,1250,1725,475,20,T\n");
    Stop();
    Start(0);
    Decode({{0, 1500, 250, 0xFFFFFF, 9, 0xFFFFFF, 3}});
    Stop();
    EXPECT_EQ(Contents(), kHeader + "0,0,1.67772e+07,1.67772e+07,1.67772e+07,T\n");
    engine.m_pCloudCallback = nullptr;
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

// A file that cannot be created or written is told once, as a notice, and keeps the rows
// that fitted, each whole: of a datagram's rows that no longer all fit, those that reached
// the disk whole stay. The disk is a small tmpfs or a file-size limit, in a child process.
TEST(CalibrationFileFaults, AFileThatTakesNoMoreRowsIsToldOnceAndEndsWithAWholeRow)
{
    const std::string row = "0,0,100,100,4,T\n";
    const size_t room = 4096;  // a page: what the smallest tmpfs holds
    struct Case {
        const char* name;
        std::string file;  // in the small disk's folder; an absolute path as it is
        const char* notice;  // after the path; "%" stands for the disk's own reason
    };
    const std::vector<Case> cases = {
        {"a disk that fills up", "cal.csv", "Cannot write the calibration file #: %; it keeps the rows written before"},
        {"no room at all", "/dev/full", "Cannot write the calibration file #: No space left on device"},
        {"a folder that is not there", "missing/cal.csv", "Cannot create the calibration file #: No such file or directory"},
    };
    for (const Case& c : cases) {
        SmallDisk disk(room);
        const std::string path = c.file[0] == '/' ? c.file : disk.folder() + "/" + c.file;
        const std::string result = disk.run([&](const std::string&) {
            Pd06Probe engine;
            MessageLog log;
            engine.m_pMessageCallback = &log.callback;
            engine.SetLidarSetParam(LIDAR_PD06Family::kRawAngleKind, {});
            engine.DecodeDatagram(DevicePacket().data());
            engine.SetCalibrationParam(0, true, 0, {10, 20, 0, 5}, path, false);
            const Pd06Record inWindow{0, 1500, 100, 100, 9, 4, 1};
            const size_t rowsADatagram = 5;  // the room does not end on a datagram's rows
            for (size_t i = 0; i < 2 * room / (rowsADatagram * row.size()); ++i)
                engine.DecodeDatagram(Pd06Packet(std::vector<Pd06Record>(rowsADatagram, inWindow), true).data());
            engine.SetCalibrationParam(0, false, 0, {}, path, true);
            std::string notices;  // the notices, each with its line end
            for (const auto& [message, code] : log.Take())
                if (code == LIDAR_MSG_NOTICE)
                    notices += message;
            return notices;
        });
        std::string notice = c.notice;
        notice.replace(notice.find('#'), 1, path);
        if (const size_t reason = notice.find('%'); reason != std::string::npos)
            notice.replace(reason, 1, disk.isTmpfs() ? "No space left on device" : "File too large");
        EXPECT_EQ(result, notice + "\n") << c.name;
        if (c.file != "cal.csv")
            continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        ASSERT_EQ(content.substr(0, kHeader.size()), kHeader) << c.name;
        const std::string rows = content.substr(kHeader.size());
        std::string wholeRows;
        for (size_t n = 0; n < rows.size() / row.size(); ++n)
            wholeRows += row;
        EXPECT_EQ(rows, wholeRows) << c.name;
        EXPECT_GT(content.size() + row.size(), room) << c.name;  // full up to the last whole row
    }
}

}  // namespace
