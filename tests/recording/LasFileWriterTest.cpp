// The LAS writer against the published LAS 1.4 layout: the offsets below are written out
// from the format's public header block and point data record format 3, independently
// of the writer's own layout header.
#include "RecordingTestHelpers.h"

#include <LasFileWriter.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

// A frame of three finite points and two that must never reach the file. The first
// point lies at x = -2.7 m, so the X offset is -2 (truncation toward zero).
std::shared_ptr<PointCloudInfo> fixtureFrame()
{
    PointInfo a = makePoint(-2.7f, 1.25f, 0.5f, 7);
    a.Intensity = 200;
    a.Mtimestamp_nsce = 1716213787.123456;
    a.r = 255, a.g = 128, a.b = 1;
    PointInfo nanPoint = makePoint(std::nanf(""), 0, 0, 1);
    PointInfo b = makePoint(3.14159f, -4.00005f, -1.0f, 255);
    b.Intensity = 3;
    b.Mtimestamp_nsce = 1716213787.5;
    PointInfo infPoint = makePoint(0, std::numeric_limits<float>::infinity(), 0, 2);
    PointInfo c = makePoint(-2.0f, 1.0f, 0.9999f, 0);
    return makeFrame({a, nanPoint, b, infPoint, c});
}

int32_t steps(float coordinate, double offset)
{
    return int32_t(std::round((double(coordinate) - offset) / 0.0001));
}

}  // namespace

TEST(LasFileWriter, HeaderMatchesTheLas14LayoutByteByByte)
{
    TempFolder folder;
    const std::string path = folder.file("frame.las");
    cw::LasFileWriter writer;
    cw::LasFileStamp stamp;
    stamp.systemIdentifier = "Cloudwright";
    stamp.generatingSoftware = "Cloudwright v2.5.6_202405";
    // 2024-03-01 00:30 UTC: day 61 of a leap year (a local date may differ; the header's is GMT).
    cw::setLasCreationDay(stamp, std::chrono::system_clock::from_time_t(1709253000));
    const auto result = writer.write(path, *fixtureFrame(), stamp);
    ASSERT_TRUE(result.fileWritten) << result.error.english();
    EXPECT_EQ(result.pointsWritten, 3u);
    EXPECT_EQ(result.pointsSkipped, 2u);

    const auto bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), 375u + 3 * 34u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "LASF");
    EXPECT_EQ(readLe(bytes, 4, 2), 0u);   // file source ID
    EXPECT_EQ(readLe(bytes, 6, 2), 0u);   // global encoding
    for (size_t i = 8; i < 24; ++i)       // project ID
        EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[24], 1);              // version major
    EXPECT_EQ(bytes[25], 4);              // version minor
    // System identifier and generating software: the text, then zeros to 32 bytes each.
    const std::string system = "Cloudwright", software = "Cloudwright v2.5.6_202405";
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(bytes[26 + i], i < system.size() ? uint8_t(system[i]) : 0) << i;
        EXPECT_EQ(bytes[58 + i], i < software.size() ? uint8_t(software[i]) : 0) << i;
    }
    EXPECT_EQ(readLe(bytes, 90, 2), 61u);    // creation day of year
    EXPECT_EQ(readLe(bytes, 92, 2), 2024u);  // creation year
    EXPECT_EQ(readLe(bytes, 94, 2), 375u);  // header size
    EXPECT_EQ(readLe(bytes, 96, 4), 375u);  // offset to point data
    EXPECT_EQ(readLe(bytes, 100, 4), 0u);   // number of VLRs
    EXPECT_EQ(bytes[104], 3);               // point data record format
    EXPECT_EQ(readLe(bytes, 105, 2), 34u);  // point data record length
    EXPECT_EQ(readLe(bytes, 107, 4), 3u);   // legacy number of point records
    EXPECT_EQ(readLe(bytes, 111, 4), 3u);   // legacy points by return, 1st
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(readLe(bytes, 111 + 4 * i, 4), 0u);
    for (size_t axis = 0; axis < 3; ++axis)
        EXPECT_EQ(readLeDouble(bytes, 131 + 8 * axis), 0.0001);
    EXPECT_EQ(readLeDouble(bytes, 155), -2.0);  // X offset from -2.7
    EXPECT_EQ(readLeDouble(bytes, 163), 1.0);   // Y offset from 1.25
    EXPECT_EQ(readLeDouble(bytes, 171), 0.0);   // Z offset from 0.5

    // Bounds are those of the stored (quantised) coordinates: max X, min X, max Y, ...
    const double offsets[3] = {-2, 1, 0};
    const float xs[3] = {-2.7f, 3.14159f, -2.0f}, ys[3] = {1.25f, -4.00005f, 1.0f}, zs[3] = {0.5f, -1.0f, 0.9999f};
    const float* axes[3] = {xs, ys, zs};
    for (size_t axis = 0; axis < 3; ++axis) {
        int32_t lo = std::numeric_limits<int32_t>::max(), hi = std::numeric_limits<int32_t>::min();
        for (int i = 0; i < 3; ++i) {
            lo = std::min(lo, steps(axes[axis][i], offsets[axis]));
            hi = std::max(hi, steps(axes[axis][i], offsets[axis]));
        }
        EXPECT_DOUBLE_EQ(readLeDouble(bytes, 179 + 16 * axis), offsets[axis] + hi * 0.0001) << axis;
        EXPECT_DOUBLE_EQ(readLeDouble(bytes, 187 + 16 * axis), offsets[axis] + lo * 0.0001) << axis;
    }
    EXPECT_EQ(readLe(bytes, 227, 8), 0u);  // start of waveform data
    EXPECT_EQ(readLe(bytes, 235, 8), 0u);  // start of first EVLR
    EXPECT_EQ(readLe(bytes, 243, 4), 0u);  // number of EVLRs
    EXPECT_EQ(readLe(bytes, 247, 8), 3u);  // number of point records
    EXPECT_EQ(readLe(bytes, 255, 8), 3u);  // points by return, 1st of 15
    for (size_t i = 1; i < 15; ++i)
        EXPECT_EQ(readLe(bytes, 255 + 8 * i, 8), 0u);
}

TEST(LasFileWriter, CreationDayCountsFromJanuaryFirstInGmtAndTextsStopAt32Bytes)
{
    struct Case {
        std::time_t when;
        unsigned day, year;
    } cases[] = {
        {1704067200, 1, 2024},    // 2024-01-01 00:00:00 UTC
        {1735689599, 366, 2024},  // 2024-12-31 23:59:59 UTC
        {1735689600, 1, 2025},
    };
    for (const auto& c : cases) {
        cw::LasFileStamp stamp;
        cw::setLasCreationDay(stamp, std::chrono::system_clock::from_time_t(c.when));
        EXPECT_EQ(stamp.creationDayOfYear, c.day) << c.when;
        EXPECT_EQ(stamp.creationYear, c.year) << c.when;
    }
    TempFolder folder;
    cw::LasFileStamp stamp;
    stamp.generatingSoftware = std::string(40, 'x');
    ASSERT_TRUE(cw::LasFileWriter().write(folder.file("long.las"), *fixtureFrame(), stamp).fileWritten);
    const auto bytes = readBytes(folder.file("long.las"));
    EXPECT_EQ(std::string(bytes.begin() + 58, bytes.begin() + 90), std::string(32, 'x'));
    EXPECT_EQ(readLe(bytes, 90, 2), 0u);  // the next field is untouched
}

TEST(LasFileWriter, RecordsHoldTheFinitePointsInOrderWithinTheScale)
{
    TempFolder folder;
    const std::string path = folder.file("frame.las");
    const auto frame = fixtureFrame();
    cw::LasFileWriter writer;
    ASSERT_TRUE(writer.write(path, *frame).fileWritten);
    const auto bytes = readBytes(path);
    ASSERT_EQ(bytes.size(), 375u + 3 * 34u);

    const PointInfo expected[3] = {frame->points[0], frame->points[2], frame->points[4]};
    const double offsets[3] = {-2, 1, 0};
    for (size_t i = 0; i < 3; ++i) {
        const size_t r = 375 + 34 * i;
        const PointInfo& p = expected[i];
        const float xyz[3] = {p.x, p.y, p.z};
        for (size_t axis = 0; axis < 3; ++axis) {
            const auto stored = int32_t(uint32_t(readLe(bytes, r + 4 * axis, 4)));
            EXPECT_EQ(stored, steps(xyz[axis], offsets[axis])) << i << "/" << axis;
            EXPECT_NEAR(offsets[axis] + stored * 0.0001, xyz[axis], 0.0001) << i << "/" << axis;
        }
        EXPECT_EQ(readLe(bytes, r + 12, 2), p.Intensity);
        EXPECT_EQ(bytes[r + 14], 0x09);     // return 1 of 1, no scan direction, no edge
        EXPECT_EQ(bytes[r + 15], 0);        // classification
        EXPECT_EQ(bytes[r + 16], 0);        // scan angle rank
        EXPECT_EQ(bytes[r + 17], 0);        // user data
        EXPECT_EQ(readLe(bytes, r + 18, 2), p.Channel);  // point source ID
        EXPECT_EQ(readLeDouble(bytes, r + 20), p.Mtimestamp_nsce);
        EXPECT_EQ(readLe(bytes, r + 28, 2), p.r);
        EXPECT_EQ(readLe(bytes, r + 30, 2), p.g);
        EXPECT_EQ(readLe(bytes, r + 32, 2), p.b);
    }
    // -2.7 m is stored as -7000 steps from the offset -2.
    EXPECT_EQ(int32_t(uint32_t(readLe(bytes, 375, 4))), -7000);
}

TEST(LasFileWriter, FramesWithNothingToWriteLeaveNoFile)
{
    TempFolder folder;
    cw::LasFileWriter writer;
    const auto empty = writer.write(folder.file("empty.las"), PointCloudInfo());
    EXPECT_FALSE(empty.fileWritten);
    EXPECT_TRUE(empty.error.empty());
    const auto nonFinite = writer.write(folder.file("nan.las"), *makeFrame({makePoint(std::nanf(""), 0, 0)}));
    EXPECT_FALSE(nonFinite.fileWritten);
    EXPECT_EQ(nonFinite.pointsSkipped, 1u);
    EXPECT_TRUE(folder.names().empty());
}

TEST(LasFileWriter, PointsTooFarForTheStepCountAreSkipped)
{
    // 1e6 m from the offset is 1e10 steps, beyond an int32.
    TempFolder folder;
    cw::LasFileWriter writer;
    const auto result =
        writer.write(folder.file("far.las"), *makeFrame({makePoint(0, 0, 0), makePoint(1e6f, 0, 0), makePoint(1, 0, 0)}));
    ASSERT_TRUE(result.fileWritten);
    EXPECT_EQ(result.pointsWritten, 2u);
    EXPECT_EQ(result.pointsSkipped, 1u);
    EXPECT_EQ(readBytes(folder.file("far.las")).size(), 375u + 2 * 34u);
}

TEST(LasFileWriter, AFileThatCannotBeCreatedIsReported)
{
    TempFolder folder;
    cw::LasFileWriter writer;
    const auto result = writer.write(folder.file("missing/frame.las"), *makeFrame({makePoint(1, 2, 3)}));
    EXPECT_FALSE(result.fileWritten);
    EXPECT_EQ(result.pointsWritten, 0u);
    EXPECT_NE(result.error.english().find("missing/frame.las"), std::string::npos) << result.error.english();
}
