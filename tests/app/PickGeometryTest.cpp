// The measuring tools' geometry without a view: distance label, hover angles per family,
// crop box and angle window of an area pick with its statistics, the measurement grid and
// the point-analysis angles.
#include <AreaPick.h>
#include <PickGeometry.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pick::Point3;

TEST(DistanceLabel, TextAndMidpoint)
{
    // (1,0,0) and (1,2,0) are 2 apart, so the text reads 2 with six decimals and an upper-case M,
    // placed at the midpoint (1,1,0). The second pair is a 3-4-5 triangle halved, giving 2.5.
    const pick::DistanceLabel label = pick::distanceLabel({1, 0, 0}, {1, 2, 0});
    EXPECT_EQ(label.text, "2.000000M");
    EXPECT_DOUBLE_EQ(label.position.x, 1);
    EXPECT_DOUBLE_EQ(label.position.y, 1);
    EXPECT_DOUBLE_EQ(label.position.z, 0);
    EXPECT_EQ(pick::distanceLabel({0, 0, 0}, {1.5, 2, 0}).text, "2.500000M");
    // Two identical points measure exactly zero, not a tiny rounding remainder.
    EXPECT_FLOAT_EQ(pick::measuredDistance({1, 1, 1}, {1, 1, 1}), 0.0f);
}

TEST(HoverReadout, AnglePerFamily)
{
    struct Case {
        double x, y;
        int family;
        double angle;
    };
    // Family 1 measures from +x counterclockwise in 0..360, so (1,-1) gives 315. Family 3 measures
    // from +y toward +x in -180..180, so (-1,1) gives -45 and straight down gives -180. The two
    // points under families 0 and 4 both expect 45. The origin gives 0 under both families 1 and
    // 3.
    const Case cases[] = {
        {-1, 1, 1, 135},  {-1, -1, 1, 225}, {1, -1, 1, 315}, {1, 1, 1, 45},
        {1, 1, 3, 45},    {1, -1, 3, 135},  {-1, 1, 3, -45}, {-1, -1, 3, -135}, {0, -1, 3, -180},
        {-1, -1, 0, 45},  {-1, 1, 4, 45},   {0, 0, 1, 0},    {0, 0, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(pick::hoverAngle(c.x, c.y, c.family), c.angle, 1e-4) << c.x << "," << c.y << " family " << c.family;
    // (-1,1,0) lies sqrt(2) = 1.414214 from the origin and reads 135 under family 1. The readout
    // uses a lower-case m and four spaces between its two fields.
    EXPECT_EQ(pick::hoverReadoutText({-1, 1, 0}, 1), "Distance:1.414214m    H_angle:135.000000");
}

// Value-initialising the point leaves every field not set here at zero.
PointInfo pointAt(float x, float y, float z, float distance, uint8_t channel, float h, float v)
{
    PointInfo p{};
    p.x = x;
    p.y = y;
    p.z = z;
    p.Distance = distance;
    p.Channel = channel;
    p.H_angle = h;
    p.V_angle = v;
    return p;
}

TEST(AreaPick, BoxAngleWindowAndStatisticsFromPickedPoints)
{
    pcl::PointCloud<PointInfo> shown;
    shown.push_back(pointAt(1, 2, -0.5f, 2.3f, 1, 10.5f, -2));
    shown.push_back(pointAt(-1, 4, 0.5f, 4.2f, 1, -0.015f, 3));
    shown.push_back(pointAt(9, 9, 9, 0, 2, 50, 50));        // no distance: skipped
    shown.push_back(pointAt(3, -1, 0.25f, 3.2f, 9, 20, 1));  // behind: extremes only
    ChannelStatistics stats;
    // Indices 42 and -1 fall outside the cloud and are passed over, since three points are picked
    // from six indices. The zero-distance point is dropped. The channel-9 point is picked, but
    // below it feeds only the statistics extremes.
    const AreaPickResult r =
        runAreaPick(shown, {0, 1, 2, 3, 42, -1}, pick::CropBounds{}, true, true, stats);

    EXPECT_EQ(r.picked->size(), 3u);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.tablePoints.size(), 3);
    EXPECT_FLOAT_EQ(r.box.xMin, -1);
    EXPECT_FLOAT_EQ(r.box.xMax, 3);
    EXPECT_FLOAT_EQ(r.box.yMin, -1);
    EXPECT_FLOAT_EQ(r.box.yMax, 4);
    EXPECT_FLOAT_EQ(r.box.zMin, -0.5f);
    EXPECT_FLOAT_EQ(r.box.zMax, 0.5f);
    EXPECT_NEAR(r.averageDistance, (2.3 + 4.2 + 3.2) / 3, 1e-6);
    // The window is ordered h min, h max, v min, v max in hundredths of a degree. -0.015 becomes
    // -1. The h maximum of 20 comes from the channel-9 point, so the window includes it.
    EXPECT_EQ(pick::angleWindowHundredths(r.angles), (QVector<int>{-1, 2000, -200, 300}));
    EXPECT_FLOAT_EQ(r.channelAngles[1].hMax, 10.5f);
    // 9999 and -999 are the per-channel start values that a skipped point leaves in place.
    EXPECT_FLOAT_EQ(r.channelAngles[2].hMin, 9999) << "the skipped point widens nothing";
    EXPECT_FLOAT_EQ(r.channelAngles[2].vMax, -999);

    EXPECT_EQ(stats.count[1], 2);
    EXPECT_FLOAT_EQ(stats.ySum[1], 6);
    // Channel 9 counts no point, yet its x and y extremes take that point's values. The overall
    // count is also 2 while its y minimum of -1 comes from the same point.
    EXPECT_EQ(stats.count[9], 0);
    EXPECT_FLOAT_EQ(stats.yMin[9], -1);
    EXPECT_FLOAT_EQ(stats.xMax[9], 3);
    EXPECT_EQ(stats.count[ChannelStatistics::kAll], 2);
    EXPECT_FLOAT_EQ(stats.yMin[ChannelStatistics::kAll], -1);
    EXPECT_FLOAT_EQ(stats.yMax[ChannelStatistics::kAll], 4);
}

TEST(AreaPick, AllZeroDistancesGiveAnEmptyBoxAndTheResetWindow)
{
    pcl::PointCloud<PointInfo> shown;
    shown.push_back(pointAt(1, 1, 1, 0, 0, 1, 1));
    shown.push_back(pointAt(2, 2, 2, -1, 0, 1, 1));
    const pick::CropBounds reset{10000, -10000, 10000, -10000, 10000, -10000};
    ChannelStatistics stats;
    // Distances of 0 and -1 are both skipped. The box handed in comes back unchanged, and the
    // average stays 0 rather than dividing by zero.
    const AreaPickResult r = runAreaPick(shown, {0, 1}, reset, false, true, stats);
    EXPECT_TRUE(r.picked->empty());
    EXPECT_FLOAT_EQ(r.box.xMin, 10000);
    EXPECT_FLOAT_EQ(r.box.zMax, -10000);
    EXPECT_EQ(r.averageDistance, 0);
    // The window keeps its start values: 9999 and -999 for h, 9999 and -9999 for v, each times
    // 100.
    EXPECT_EQ(pick::angleWindowHundredths(r.angles), (QVector<int>{999900, -99900, 999900, -999900}));
}

TEST(AreaPick, RunningDisplayListsNothingAndPicksWiden)
{
    pcl::PointCloud<PointInfo> shown;
    for (int i = 0; i < 12000; ++i)
        shown.push_back(pointAt(i * 0.001f, 1, 0, 1, static_cast<uint8_t>(i % 16), 0, 0));
    std::vector<int> all(12000);
    for (int i = 0; i < 12000; ++i)
        all[static_cast<size_t>(i)] = i;

    ChannelStatistics stats;
    // Every picked point gets a row number and enters the statistics. Only the first kMaxTableRows
    // of them are copied to the table.
    const AreaPickResult frozen = runAreaPick(shown, all, pick::CropBounds{}, false, true, stats);
    EXPECT_EQ(frozen.rows, 12000);
    EXPECT_EQ(frozen.tablePoints.size(), kMaxTableRows);
    EXPECT_EQ(stats.count[ChannelStatistics::kAll], 12000) << "statistics take every picked point";

    ChannelStatistics untouched;
    // With the last flag false, nothing is listed and the statistics are left alone. The box still
    // forms: index 5 sits at x = 5 * 0.001.
    const AreaPickResult running = runAreaPick(shown, {5}, pick::CropBounds{}, false, false, untouched);
    EXPECT_EQ(running.rows, 0);
    EXPECT_TRUE(running.tablePoints.empty());
    EXPECT_EQ(untouched.count[ChannelStatistics::kAll], 0);
    EXPECT_FLOAT_EQ(running.box.xMin, 0.005f);

    // A second pick widens the box of the first to the union of both.
    const AreaPickResult second = runAreaPick(shown, {11999}, running.box, false, false, untouched);
    EXPECT_FLOAT_EQ(second.box.xMin, 0.005f);
    // Index 11999 lies at x = 11.999.
    EXPECT_FLOAT_EQ(second.box.xMax, 11.999f);
}

TEST(AreaPick, RefillWindowNumbersRowsLikeThePickAndStaysInsideThePick)
{
    // 150 points; every tenth has no distance, so 135 of them take a row.
    pcl::PointCloud<PointInfo> shown;
    for (int i = 0; i < 150; ++i)
        shown.push_back(pointAt(static_cast<float>(i), 1, 0, i % 10 == 0 ? 0.0f : 1.0f, 0, 0, 0));
    std::vector<int> all;
    for (int i = 0; i < 150; ++i)
        all.push_back(i);
    const std::vector<int> withStrays = {-1, 3, 150, 4, 100000};
    const std::vector<int> none;

    struct Case {
        const char* what;
        const std::vector<int>& indices;
        int firstRow;
        int count, firstX, lastRow, lastX;
    };
    // The window holds at most 101 rows. Starting at row 120 leaves only 15 rows, up to x = 149.
    // The stray indices -1, 150 and 100000 are passed over, leaving rows for x = 3 and 4.
    const Case cases[] = {
        {"from the top", all, 0, 101, 1, 100, 112},
        {"near the end", all, 120, 15, 134, 134, 149},
        {"past the end", all, 135, 0, 0, 0, 0},
        {"fewer points than rows", withStrays, 0, 2, 3, 1, 4},
        {"empty pick", none, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QVector<PickedRow> rows = pickedRowsInWindow(shown, c.indices, c.firstRow);
        ASSERT_EQ(rows.size(), c.count) << c.what;
        if (rows.isEmpty())
            continue;
        EXPECT_EQ(rows.front().row, c.firstRow) << c.what;
        EXPECT_FLOAT_EQ(rows.front().point.x, static_cast<float>(c.firstX)) << c.what;
        EXPECT_EQ(rows.back().row, c.lastRow) << c.what;
        EXPECT_FLOAT_EQ(rows.back().point.x, static_cast<float>(c.lastX)) << c.what;
    }
}

TEST(MeasurementGrid, DefaultsInMetres)
{
    const pick::GridGeometry g = pick::buildGrid(pick::GridParameters{});
    // Each of the 21 steps gives four lines, so index 4*20+2 is the third line of step 20. It is
    // named R20 and sits at -200, which makes the default spacing 10 m.
    ASSERT_EQ(g.lines.size(), 21u * 4);
    EXPECT_EQ(g.lines[0].id, "x_minGrid_L0.000000");
    EXPECT_EQ(g.lines[4 * 20 + 2].id, "x_minGrid_R20.000000");
    EXPECT_DOUBLE_EQ(g.lines[4 * 20 + 2].from.x, -200);
    EXPECT_DOUBLE_EQ(g.lines[4 * 20 + 2].from.y, -200);
    EXPECT_DOUBLE_EQ(g.lines[4 * 20 + 2].to.y, 200);
    ASSERT_EQ(g.circles.size(), 20u);
    EXPECT_DOUBLE_EQ(g.circles.back().radius, 200);
    // The labels run from -200 to 200 in steps of 10, so index 20 is the centre label "0m".
    ASSERT_EQ(g.labels.size(), 41u);
    EXPECT_EQ(g.labels.front().text, "-200m");
    EXPECT_EQ(g.labels.front().id, "ShowCircleY-200.000000");
    EXPECT_EQ(g.labels[20].text, "0m");
    EXPECT_EQ(g.labels.back().text, "200m");
    EXPECT_DOUBLE_EQ(g.labels.back().scale, 0.5);
    EXPECT_DOUBLE_EQ(pick::buildGrid(pick::GridParameters{0, 0, 0, 5, 10, "m", 0}).labels[0].scale, 0.2);
}

TEST(MeasurementGrid, CentimetresAndBothAxes)
{
    pick::GridParameters cm;
    cm.unitText = QStringLiteral("cm");
    const pick::GridGeometry g = pick::buildGrid(cm);
    EXPECT_NEAR(g.lines[4].from.x, 0.1, 1e-6) << "lines 0.1 m apart";
    EXPECT_NEAR(g.lines[4 * 20 + 2].from.x, -2, 1e-5);
    EXPECT_NEAR(g.circles.back().radius, 2, 1e-5);
    ASSERT_EQ(g.labels.size(), 41u);
    EXPECT_EQ(g.labels.front().text, "-200cm");
    EXPECT_EQ(g.labels[1].text, "-190cm");
    EXPECT_EQ(g.labels.back().text, "200cm");
    EXPECT_DOUBLE_EQ(g.labels.front().scale, 0.002);

    pick::GridParameters both;
    both.labelMode = 2;
    const pick::GridGeometry b = pick::buildGrid(both);
    // Mode 2 lists 40 x labels first, skipping the x label at 0 so that -10m is followed by 10m,
    // then all 41 y labels. The y centre label is therefore index 60.
    ASSERT_EQ(b.labels.size(), 40u + 41u) << "the x label at the centre is left out";
    EXPECT_EQ(b.labels[19].text, "-10m");
    EXPECT_EQ(b.labels[20].text, "10m");
    EXPECT_EQ(b.labels[40 + 20].text, "0m(Y)");
    EXPECT_EQ(b.labels[40 + 20].id, "ShowCircleY0.000000");

    pick::GridParameters xOnly;
    xOnly.labelMode = 1;
    EXPECT_EQ(pick::buildGrid(xOnly).labels[20].id, "ShowCircleX0.000000");
}

TEST(MeasurementGrid, TurnAndAngleSteps)
{
    const pick::GridGeometry g = pick::buildGrid(pick::GridParameters{}, 90);
    // The first L line runs from (0, -200) to (0, 200); turned clockwise by 90 degrees.
    EXPECT_NEAR(g.lines[0].from.x, -200, 1e-3);
    EXPECT_NEAR(g.lines[0].from.y, 0, 1e-3);
    EXPECT_NEAR(g.lines[0].to.x, 200, 1e-3);
    // The turn rotates (0,-200)..(0,200) to (-200,0)..(200,0), but label positions stay unturned.
    EXPECT_DOUBLE_EQ(g.labels.front().position.y, -200) << "labels are not turned";
    EXPECT_EQ(pick::gridAngleUp(359), 0);
    EXPECT_EQ(pick::gridAngleUp(0), 1);
    EXPECT_EQ(pick::gridAngleDown(1), 360);
    // Stepping up wraps 359 to 0, while stepping down wraps 1 to 360. Up therefore yields 0..359,
    // and down yields 1..360.
    EXPECT_EQ(pick::gridAngleDown(360), 359);
}

TEST(PointAnalysis, AnglesOfPointsAndPairs)
{
    struct Case {
        Point3 p;
        float h, v;
    };
    // (1,-1,0) gives the same 45 as (1,1,0), so the sign of y does not change h. v is the
    // elevation: (0,3,3) rises at 45.
    const Case cases[] = {{{1, 1, 0}, 45, 0}, {{1, -1, 0}, 45, 0}, {{0, 0, 2}, 0, 90}, {{0, 3, 3}, 0, 45}};
    for (const Case& c : cases) {
        const pick::PointAngles a = pick::pointAngles(c.p);
        EXPECT_NEAR(a.hDegrees, c.h, 1e-3) << c.p.x << "," << c.p.y << "," << c.p.z;
        EXPECT_NEAR(a.vDegrees, c.v, 1e-3);
    }
    // At the origin both angles come out as NaN rather than 0.
    EXPECT_TRUE(std::isnan(pick::pointAngles({0, 0, 0}).hDegrees));
    EXPECT_TRUE(std::isnan(pick::pointAngles({0, 0, 0}).vDegrees));
    EXPECT_FLOAT_EQ(pick::pairElevation({1, 1, 0}, {1, 1, 5}), 90);
    // The second pair falls by 1 over a horizontal run of 1 and still reads +45, so the sign of
    // the rise is dropped.
    EXPECT_FLOAT_EQ(pick::pairElevation({0, 0, 1}, {1, 0, 0}), 45);
    EXPECT_TRUE(std::isnan(pick::pairElevation({1, 2, 3}, {1, 2, 3})));
    // The position prints with two decimals, so 0.004 shows as 0.00.
    EXPECT_EQ(pick::positionText({1, -2.5, 0.004}), "(1.00,-2.50,0.00)");
}

}  // namespace
