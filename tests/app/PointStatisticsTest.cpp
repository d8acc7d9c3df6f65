// One pass of the point table and statistics over crafted frames, without threads or
// widgets: rows per channel, the y > 0 rule, the 2 cm verdict, the row cap, the
// reflectivity collection and the crop box of played PCD frames.
#include <PointStatistics.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

PointInfo point(int channel, float x, float y, float z, float distance, float hAngle = 0, int intensity = 0)
{
    PointInfo p{};
    p.Channel = static_cast<uint8_t>(channel);
    p.x = x;
    p.y = y;
    p.z = z;
    p.Distance = distance;
    p.H_angle = hAngle;
    p.Intensity = static_cast<uint8_t>(intensity);
    return p;
}

PointCloudInfo frameOf(std::initializer_list<PointInfo> points)
{
    PointCloudInfo cloud;
    for (const PointInfo& p : points)
        cloud.push_back(p);
    return cloud;
}

// The window state one pass works on.
struct PassFixture {
    std::atomic<int> testMode{NoTest};
    std::atomic<bool> cropEnabled{true};
    ReflectivityCollection collection;
    ChannelStatistics stats;

    StatisticsPassResult run(const PointCloudInfo& frame, int channelCount = 16, int sortKey = SortByHAngle)
    {
        StatisticsPassState state{testMode, cropEnabled, collection, stats};
        return runStatisticsPass(frame, state, channelCount, sortKey);
    }
    void startCollection(double minH, double maxH, int group, int frames)
    {
        collection.minHAngle = minH;
        collection.maxHAngle = maxH;
        collection.channelGroup = group;
        collection.frameTarget = frames;
        collection.values.clear();
        collection.frameCount = 0;
        testMode = ReflectivityTest;
    }
};

QList<int> rowChannels(const PointTables& tables)
{
    QList<int> channels;
    for (const StatisticsRow& row : tables.statistics)
        channels << row.channel;
    return channels;
}

TEST(StatisticsPass, OneRowPerChannelInFrontWithCentimetreCells)
{
    PassFixture pass;
    const PointTables tables = pass.run(frameOf({
        point(0, 0.10f, 2.00f, 0.05f, 2.0f), point(0, 0.30f, 2.50f, -0.05f, 2.5f),  // channel 0: two points
        point(3, 0.0f, 4.0f, 0.0f, 4.0f),                                           // channel 3
        point(2, 0.0f, -1.0f, 0.0f, 1.0f), point(2, 0.0f, 0.0f, 0.0f, 1.0f),       // channel 2: none in front
        point(1, 0.0f, 9.0f, 0.0f, 0.0f),                                           // no distance: never counted
        point(20, 0.0f, 5.0f, 0.0f, 5.0f),                                          // beyond the channel count
    })).tables;

    EXPECT_EQ(rowChannels(tables), (QList<int>{0, 3}));
    const QStringList cells = tables.statistics[0].cells;
    ASSERT_EQ(cells.size(), 18);
    EXPECT_EQ(cells, (QStringList{"0", "250.00", "200.00", "50.00", "225.00", QString(),
                                  "250.00", "200.00", "50.00", "225.00",
                                  "30.00", "10.00", "20.00", "20.00",
                                  "5.00", "-5.00", "10.00", "0.00"}));
    // The verdict spans the y means of the listed channels: 4.00 m - 2.25 m.
    EXPECT_EQ(tables.verdict, "175.00_NG");
    EXPECT_EQ(pass.stats.count[1], 0);
    EXPECT_EQ(tables.points.size(), 6);  // every point with a distance, channel 20 included
}

TEST(StatisticsPass, PointsAtOrBehindTheLidarWidenRangesButNotMeans)
{
    PassFixture pass;
    const PointTables tables =
        pass.run(frameOf({point(5, 0, -1.0f, 0, 1.0f), point(5, 0, 2.0f, 0, 2.0f), point(6, 0, 0.0f, 0, 3.0f)}))
            .tables;
    ASSERT_EQ(rowChannels(tables), (QList<int>{5}));
    const QStringList cells = tables.statistics[0].cells;
    EXPECT_EQ(cells[1], "200.00");   // Ymax
    EXPECT_EQ(cells[2], "-100.00");  // Ymin holds the point behind
    EXPECT_EQ(cells[4], "200.00");   // Yave only from the point in front
    EXPECT_EQ(cells[7], "100.00");   // Dmin from the point behind too
    EXPECT_EQ(pass.stats.count[5], 1);
    // Entry 256: y range over every point, y sum and count only in front.
    EXPECT_EQ(pass.stats.count[ChannelStatistics::kAll], 1);
    EXPECT_FLOAT_EQ(pass.stats.ySum[ChannelStatistics::kAll], 2.0f);
    EXPECT_FLOAT_EQ(pass.stats.yMin[ChannelStatistics::kAll], -1.0f);
    EXPECT_FLOAT_EQ(pass.stats.yMax[ChannelStatistics::kAll], 2.0f);
}

TEST(StatisticsPass, VerdictTurnsNgOnlyAboveTwoCentimetres)
{
    // 0.04f is exactly twice 0.02f, so the spread of the two y means is 2 cm to the bit.
    const float exactlyTwoAbove = 0.04f;
    const float justAbove = std::nextafter(0.04f, 1.0f);
    struct Case {
        float low, high;
        const char* verdict;
    };
    for (const Case& c : {Case{0.02f, exactlyTwoAbove, "2.00_OK"}, Case{0.02f, justAbove, "2.00_NG"},
                          Case{1.0f, 1.01f, "1.00_OK"}, Case{1.0f, 1.03f, "3.00_NG"}, Case{3.0f, 3.0f, "0.00_OK"}}) {
        PassFixture pass;
        const PointTables tables =
            pass.run(frameOf({point(0, 0, c.high, 0, 1.0f), point(1, 0, c.low, 0, 1.0f)})).tables;
        EXPECT_EQ(tables.verdict, c.verdict) << c.low << " " << c.high;
    }
    EXPECT_EQ(flatnessVerdict(0.02f, 0.04f), "2.00_OK");
}

TEST(StatisticsPass, ListsTheFirstTwentyPointsSortedByTheKey)
{
    PassFixture pass;
    PointCloudInfo frame;
    for (int i = 0; i < 25; ++i)  // horizontal angles fall in frame order: 100, 99, ... 76
        frame.push_back(point(i % 4, 0, 1.0f, 0, 1.0f + i, 100.0f - i));
    const PointTables tables = pass.run(frame).tables;

    ASSERT_EQ(tables.points.size(), kPointTableRowCap);
    EXPECT_FLOAT_EQ(tables.points.front().H_angle, 81.0f);  // 76 to 80 came after the cap
    EXPECT_FLOAT_EQ(tables.points.back().H_angle, 100.0f);
    int counted = 0;
    for (int c = 0; c < 4; ++c)
        counted += pass.stats.count[c];
    EXPECT_EQ(counted, 25);  // the statistics cover every point

    const PointTables byDistance = PassFixture().run(frame, 16, SortByDistance).tables;
    EXPECT_FLOAT_EQ(byDistance.points.front().Distance, 1.0f);
    EXPECT_FLOAT_EQ(byDistance.points.back().Distance, 20.0f);
}

TEST(StatisticsPass, SortKeysOrderTheListedPoints)
{
    QVector<PointInfo> points{point(2, 0, 1, 0, 3.0f, 10), point(0, 0, 1, 0, 1.0f, 30), point(1, 0, 1, 0, 2.0f, 20)};
    points[0].V_angle = -1;
    points[1].V_angle = 5;
    points[2].V_angle = 2;
    struct Case {
        int key;
        QList<int> channels;
    };
    for (const Case& c : {Case{SortByChannel, {0, 1, 2}}, Case{SortByHAngle, {2, 1, 0}},
                          Case{SortByDistance, {0, 1, 2}}, Case{SortByVAngle, {2, 1, 0}}}) {
        QVector<PointInfo> sorted = points;
        sortTablePoints(sorted, c.key);
        QList<int> channels;
        for (const PointInfo& p : sorted)
            channels << p.Channel;
        EXPECT_EQ(channels, c.channels) << c.key;
    }
}

TEST(StatisticsPass, WithoutCropBoxTheTablesStayEmpty)
{
    PassFixture pass;
    pass.cropEnabled = false;
    const StatisticsPassResult result = pass.run(frameOf({point(0, 0, 2.0f, 0, 2.0f)}));
    EXPECT_TRUE(result.tables.points.isEmpty());
    EXPECT_TRUE(result.tables.statistics.isEmpty());
    EXPECT_TRUE(result.tables.verdict.isEmpty());
    EXPECT_TRUE(result.testPoints->empty());
}

TEST(ReflectivityCollection, CollectsTheBoardOfItsGroupAndEndsAfterItsFrames)
{
    PassFixture pass;
    pass.startCollection(-5.0, 5.0, 1, 2);
    const PointInfo inWindow = point(5, 0.0f, 3.0f, 0.0f, 3.0f, 0.0f, 40);  // channel 5 is in group 1
    const PointInfo outsideWindow = point(6, 0.2f, 3.0f, 0.3f, 3.0f, 10.0f, 90);
    const PointInfo otherGroup = point(3, 0.0f, 3.0f, 0.0f, 3.0f, 0.0f, 70);
    const PointInfo offTheBoard = point(5, 0.25f, 3.0f, 0.0f, 3.0f, 0.0f, 80);

    StatisticsPassResult first = pass.run(frameOf({inWindow, outsideWindow, otherGroup, offTheBoard}));
    EXPECT_FALSE(first.finishedCollection);
    EXPECT_EQ(pass.collection.values, (QVector<double>{40}));
    EXPECT_EQ(first.testPoints->size(), 1u);
    EXPECT_TRUE(first.tables.points.isEmpty());  // collecting, not tabulating

    PointInfo second = inWindow;
    second.Intensity = 50;
    StatisticsPassResult last = pass.run(frameOf({otherGroup, second, inWindow}));
    ASSERT_TRUE(last.finishedCollection);
    EXPECT_EQ(*last.finishedCollection, (QVector<double>{40, 50}));
    EXPECT_EQ(pass.testMode.load(), NoTest);
    EXPECT_EQ(pass.collection.frameCount.load(), 0);
    EXPECT_TRUE(last.testPoints->empty());
    // After the end the rest of the frame is tabulated again (the crop box is on).
    EXPECT_EQ(last.tables.points.size(), 1);
}

TEST(ReflectivityCollection, CountOfOneEndsAtTheFirstQualifyingPoint)
{
    PassFixture pass;
    pass.startCollection(-5.0, 5.0, 0, 1);
    // The first qualifying point lies outside the angle window: it ends the collection empty.
    const StatisticsPassResult result =
        pass.run(frameOf({point(1, 0, 3, 0, 3, 20.0f, 10), point(1, 0, 3, 0, 3, 0.0f, 60)}));
    ASSERT_TRUE(result.finishedCollection);
    EXPECT_TRUE(result.finishedCollection->isEmpty());
}

TEST(PlayedFrame, CropBoxWithFacesIncludedAndDistanceRequired)
{
    const pick::CropBounds box{-0.2f, 0.2f, 0.0f, 30.0f, -0.1f, 0.3f};
    const PointCloudInfo played = frameOf({
        point(0, 0.2f, 5.0f, 0.3f, 5.0f),   // on two faces
        point(1, 0.0f, 5.0f, 0.0f, 0.0f),   // inside, no distance
        point(2, 0.21f, 5.0f, 0.0f, 5.0f),  // outside
        point(3, -0.2f, 0.0f, -0.1f, 1.0f), // on the lower faces (y = 0 is not in front)
    });
    ChannelStatistics stats;
    const PlayedFrameTables inside = tabulatePlayedFrame(played, true, box, stats, 16, SortByChannel);
    ASSERT_EQ(inside.inside->size(), 2u);
    EXPECT_EQ(inside.tables.points.size(), 2);
    EXPECT_EQ(rowChannels(inside.tables), (QList<int>{0}));
    EXPECT_EQ(inside.tables.verdict, "0.00_OK");

    const PlayedFrameTables off = tabulatePlayedFrame(played, false, box, stats, 16, SortByChannel);
    EXPECT_TRUE(off.inside->empty());
    EXPECT_TRUE(off.tables.points.isEmpty());
    EXPECT_TRUE(off.tables.statistics.isEmpty());
}

TEST(PointTable, RowTextsUseTheTableFormats)
{
    PointInfo p = point(7, 1.5f, -2.25f, 0.125f, 2.75f, 12.5f, 200);
    p.V_angle = -3.25f;
    p.Distance2 = 4.5f;
    p.Intensity2 = 9;
    p.Mtimestamp_nsce = 1700000000.25;
    EXPECT_EQ(pointRowTexts(p), (QStringList{"7", "1.5000 -2.2500 0.1250", "12.500", "-3.250", "2.7500", "200",
                                             "4.5000", "9", "1700000000.2500000000"}));
}

}  // namespace
