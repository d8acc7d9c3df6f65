// Default and per-frame file names, from a fixed local time.
#include "RecordingTestHelpers.h"

#include <RecordingNames.h>

#include <ctime>

namespace {

// 20 May 2024, 14:03:07 local time, plus the given milliseconds.
cw::WallClock::time_point localInstant(int milliseconds)
{
    // Fields follow std::tm: tm_year counts from 1900 and tm_mon from 0, so the 4 here is the
    // fifth month.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 4;
    local.tm_mday = 20;
    local.tm_hour = 14;
    local.tm_min = 3;
    local.tm_sec = 7;
    // -1 leaves daylight saving time to mktime, so the instant is this wall time in whatever zone
    // the test runs in.
    local.tm_isdst = -1;
    return cw::WallClock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(milliseconds);
}

}  // namespace

TEST(RecordingNames, DefaultNamesCarryTypeAndMinute)
{
    const auto when = localInstant(999);
    // The PCAP name keeps only year to minute: 999 ms past the seventh second still names the same
    // minute, and nothing rounds up.
    EXPECT_EQ(cw::defaultPcapFileName("GetLidarDataType_RK16", when), "GetLidarDataType_RK16_2024-05-20-14-03.pcap");
    // Before any model has been chosen the type name is empty.
    EXPECT_EQ(cw::defaultPcapFileName("", when), "_2024-05-20-14-03.pcap");
    // The CSV name puts the frame count after the minute, so 12 frames give _12Frame.
    EXPECT_EQ(cw::defaultCsvFileName("GetLidarDataType_RK16", 12, when), "GetLidarDataType_RK16_2024-05-20-14-03_12Frame.csv");
}

TEST(RecordingNames, LasNamesCarryUnpaddedMilliseconds)
{
    const struct {
        int milliseconds;
        const char* name;
    } cases[] = {
        {0, "/rec/file_2024-05-20-14-03-07.0.las"},
        {5, "/rec/file_2024-05-20-14-03-07.5.las"},
        {50, "/rec/file_2024-05-20-14-03-07.50.las"},
        {250, "/rec/file_2024-05-20-14-03-07.250.las"},
    };
    // Milliseconds are printed without padding, so 5 gives .5 and 50 gives .50. The folder is
    // joined with a single slash.
    for (const auto& c : cases)
        EXPECT_EQ(cw::lasFrameFileName("/rec", localInstant(c.milliseconds)), c.name);
}

TEST(RecordingNames, ATakenNameGetsTheFirstFreeSuffix)
{
    TempFolder folder;
    const std::string name = folder.file("file_2024-05-20-14-03-07.5.las");
    // A name nobody holds comes back unchanged. Once it is taken, the suffix goes before .las and
    // after the .5, counting up from 1 past each taken name.
    EXPECT_EQ(cw::firstFreeFileName(name), name);
    std::ofstream(name) << "x";
    EXPECT_EQ(cw::firstFreeFileName(name), folder.file("file_2024-05-20-14-03-07.5_1.las"));
    std::ofstream(folder.file("file_2024-05-20-14-03-07.5_1.las")) << "x";
    EXPECT_EQ(cw::firstFreeFileName(name), folder.file("file_2024-05-20-14-03-07.5_2.las"));
}
