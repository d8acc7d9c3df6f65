// The accuracy bench's plain code: line counts by model, statistics and verdicts, result
// file names, and the sample collector between the frame handler and the run worker.
#include <AccuracyProgramme.h>
#include <AccuracySampleCollector.h>
#include <AccuracyStatistics.h>
#include <PointInfo.h>
#include <RangeAccuracyCsvFile.h>

#include <gtest/gtest.h>

#include <QDateTime>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

// Each code is looked up with 7 as the current line count; 7 comes back unchanged for a code the
// table does not know, as the empty code and TQ_v4_0 show. Suffixes matter: WD64S1_A gives 16
// where WD64S1 gives 32.
TEST(AccuracyLineCount, FollowsTheModelCode)
{
    struct Case {
        const char* code;
        int lines;
    };
    const Case cases[] = {
        {"RK16", 4},     {"VQ126S3", 42}, {"WD64S1_A", 16}, {"WD64S1", 32},   {"RK64W", 32},
        {"GZ03", 3},     {"GZ05", 5},     {"NV500W", 1},    {"RK9X", 32},     {"VQ1S3_3", 3},
        {"VQ1S3_B", 1},  {"RK1W_B", 1},   {"RK120", 30},    {"RK256", 64},    {"TQ_v4_0", 7},  // 7: left as it was
        {"", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accuracy::lineCountForModel(QString::fromLatin1(c.code), 7), c.lines) << c.code;

    EXPECT_EQ(accuracy::lineCountForSubModel(QStringLiteral("TQ1"), 7), 1);
    EXPECT_EQ(accuracy::lineCountForSubModel(QStringLiteral("TQ8F"), 7), 8);
    EXPECT_EQ(accuracy::lineCountForSubModel(QStringLiteral("RK32R"), 7), 32);
    // An empty sub-model also keeps the passed count.
    EXPECT_EQ(accuracy::lineCountForSubModel(QString(), 7), 7);
}

TEST(AccuracyStatistics, PopulationFiguresAndTheTrueExtremes)
{
    EXPECT_DOUBLE_EQ(accuracy::average({1, 2, 3, 4}), 2.5);
    // Population variance: the squared deviations from 2.5 are 2.25, 0.25, 0.25 and 2.25, summing
    // to 5, and 5 / 4 = 1.25 rather than the sample figure 5 / 3.
    EXPECT_DOUBLE_EQ(accuracy::variance({1, 2, 3, 4}), 1.25);
    EXPECT_DOUBLE_EQ(accuracy::minValue({3, 1, 2}), 1);
    EXPECT_DOUBLE_EQ(accuracy::maxValue({3, 1, 2}), 3);
    // All-negative input still yields -1, so the maximum does not start from zero.
    EXPECT_DOUBLE_EQ(accuracy::maxValue({-3, -1, -2}), -1);
    // Empty input gives NaN, not zero, so an empty line cannot pass the NaN-failing checks below.
    EXPECT_TRUE(std::isnan(accuracy::average({})));
    EXPECT_TRUE(std::isnan(accuracy::maxValue({})));

    // Bounds are inclusive; NaN fails.
    EXPECT_TRUE(accuracy::withinTolerance(0.5, 0.5));
    EXPECT_TRUE(accuracy::withinTolerance(-0.5, 0.5));
    EXPECT_FALSE(accuracy::withinTolerance(0.5000001, 0.5));
    EXPECT_FALSE(accuracy::withinTolerance(std::nan(""), 0.5));
    EXPECT_TRUE(accuracy::repeatableWithin(0.5, 0.5));
    EXPECT_FALSE(accuracy::repeatableWithin(std::nan(""), 0.5));

    // The mean of 9.5 and 10.5 is 10, so the difference from the target 10 is 0 and the population
    // sigma is 0.5. r95 is 1.96 x 0.5 = 0.98. That exceeds the 0.5 tolerance, so the line is
    // accurate but not repeatable; sigma alone would have passed the inclusive bound.
    const accuracy::LineQuantities q = accuracy::lineQuantities({9.5, 10.5}, 10.0f, 0.5);
    EXPECT_DOUBLE_EQ(q.difference, 0);
    EXPECT_DOUBLE_EQ(q.sigma, 0.5);
    EXPECT_DOUBLE_EQ(q.r95, 0.98);
    EXPECT_TRUE(q.accurate);
    EXPECT_FALSE(q.repeatable);
}

TEST(AccuracyResultFile, NamesAndNumbers)
{
    // A fixed start time keeps the date and time parts of names deterministic.
    const QDateTime start(QDate(2024, 5, 21), QTime(14, 3, 9));
    // With no line number the 线号 part is left out; otherwise it sits between the distance and the
    // percentage.
    EXPECT_EQ(accuracy::resultFileName("A7", "10", "70%", QString(), start),
              QStringLiteral("A7_距离10_70%_2024-05-21-14-03-09.csv"));
    EXPECT_EQ(accuracy::resultFileName("B1", "50", "10%", "5", start),
              QStringLiteral("B1_距离50_线号5_10%_2024-05-21-14-03-09.csv"));
    EXPECT_EQ(accuracy::resultFolder("/r/", "TQ16", start),
              QStringLiteral("/r/TQ16_RangeAccuracyCalibration/2024-05-21"));
    // Six significant digits, as a default stream prints: 0.1 + 0.2 shows as 0.3, and a million
    // switches to exponent form.
    EXPECT_EQ(bench::streamNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(bench::streamNumber(12.3456789), "12.3457");
    EXPECT_EQ(bench::streamNumber(1234567.0), "1.23457e+06");
    // A typed part of a name never leaves its folder.
    EXPECT_EQ(bench::namePart("a/b\\c"), "a_b_c");
    EXPECT_EQ(bench::namePart(".."), "__");
    EXPECT_EQ(bench::namePart("."), "_");
    // A dot inside a name stays; only a part made wholly of dots is replaced, dot by dot.
    EXPECT_EQ(bench::namePart("A7.2"), "A7.2");
    EXPECT_EQ(bench::namePart(""), "");
}

// Builds a cloud from (line, horizontal angle, distance) triples; every other point field is zero.
pcl::PointCloud<PointInfo> frameOf(std::initializer_list<std::tuple<int, float, float>> points)
{
    pcl::PointCloud<PointInfo> frame;
    for (const auto& [channel, angle, distance] : points) {
        PointInfo p{};
        p.Channel = uint8_t(channel);
        p.H_angle = angle;
        p.Distance = distance;
        frame.push_back(p);
    }
    return frame;
}

TEST(AccuracySampleCollector, TakesTheLineInItsAngleRangeUntilEveryTargetIsFull)
{
    accuracy::AccuracySampleCollector collector;
    std::atomic<bool> cancelled{false};
    EXPECT_FALSE(collector.collecting());
    collector.addFrame(frameOf({{2, 94, 10}}));  // nothing on: nothing kept

    collector.setCollection(0, true, 2, 97, 92, 3);  // bounds in either order
    collector.setCollection(2, true, 2, 100, 101, 1);
    EXPECT_TRUE(collector.collecting());
    // Target 0 keeps 10.0 and 10.5 from this frame, and target 2 keeps 50.0.
    collector.addFrame(frameOf({{2, 92, 10.0f},   // on the bound: taken
                                {3, 94, 99.0f},   // another line
                                {2, 91.9f, 99},   // outside the range
                                {2, 94, 0.0f},    // no echo
                                {2, 97, 10.5f},
                                {2, 100, 50.0f}}));
    EXPECT_TRUE(collector.collecting());  // target 0 holds two of three

    accuracy::AccuracySampleCollector::Samples samples;
    // The waiter blocks on another thread until every switched-on target is full, then fills the
    // samples and returns true.
    std::thread worker([&] { EXPECT_TRUE(collector.waitForSamples(samples, cancelled)); });
    // 10.25 completes target 0, and 77 is dropped because the target already holds three.
    collector.addFrame(frameOf({{2, 95, 10.25f}, {2, 95, 77.0f}}));  // the fourth is one too many
    worker.join();
    EXPECT_EQ(samples[0], (QVector<double>{10.0, 10.5, 10.25}));
    // Target 1 was never switched on, so it stays empty.
    EXPECT_TRUE(samples[1].isEmpty());
    EXPECT_EQ(samples[2], QVector<double>{50.0});
    EXPECT_FALSE(collector.collecting());  // taken: the next line starts afresh
}

TEST(AccuracySampleCollector, AStopWakesTheWaiterAndClears)
{
    accuracy::AccuracySampleCollector collector;
    std::atomic<bool> cancelled{false};
    collector.setCollection(0, true, 0, 0, 10, 5);
    bool got = true;
    std::thread worker([&] {
        accuracy::AccuracySampleCollector::Samples samples;
        got = collector.waitForSamples(samples, cancelled);
    });
    // The flag is set before the wake-up, so the woken waiter sees the stop and returns false
    // instead of waiting again.
    cancelled = true;
    collector.interrupt();
    worker.join();
    EXPECT_FALSE(got);
    // Switching the only target off leaves nothing collecting.
    collector.setCollection(0, false, 0, 0, 0, 0);
    EXPECT_FALSE(collector.collecting());
}

}  // namespace
