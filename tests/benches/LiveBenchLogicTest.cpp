// The plain side of the benches on live frames: the angle-window test's samples and
// verdicts, the board filter, completion and channel statistics, the detection-rate
// figures, and the reflectivity verdict.
#include "BenchPoints.h"

#include <AngleWindowAccuracy.h>
#include <BoardAccuracy.h>
#include <DetectionRate.h>
#include <PointInfo.h>
#include <ReflectivityCheck.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cmath>

namespace {

// Each case builds a point with pointAt, giving channel 0, a horizontal angle, a vertical angle
// and a distance. The window is read as horizontal 92 to 97 and vertical 0 to 5, with both ranges
// closed. A point is a sample only when both angles lie in the window and the distance is
// non-zero. So 91.99 and 5.01 fail, while 92 and 5 pass.
TEST(AngleWindowTest, SamplesInsideTheWindowWithAnEcho)
{
    const anglewindow::Window window{92, 97, 0, 5};
    struct Case {
        float h, v, distance;
        bool sample;
    };
    const Case cases[] = {
        {92, 0, 10, true},   {97, 5, 10, true},   // bounds inclusive
        {94, 2, 0, false},                         // no echo
        {91.99f, 2, 10, false}, {94, 5.01f, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(anglewindow::isSample(pointAt(0, c.h, c.v, c.distance), window), c.sample) << c.h << " " << c.v;
}

TEST(AngleWindowTest, MeanIsExactAndVerdictsUseTheTolerance)
{
    // The arguments read as the values, a sigma multiplier of 1, the actual distance 1000 and a
    // tolerance of 3. The mean (1000.2+1000.7)/2 is 1000.45. The population sigma is 0.25, since
    // each value lies 0.25 from the mean. The accuracy is |1000.45-1000|, which is 0.45. Both
    // 1·0.25 and 0.45 are within 3, so both verdicts pass.
    const anglewindow::Evaluation e = anglewindow::evaluate({1000.2, 1000.7}, 1, 1000, 3);
    EXPECT_DOUBLE_EQ(e.mean, 1000.45);  // not 1000 from whole-centimetre sums
    EXPECT_NEAR(e.sigma, 0.25, 1e-9);
    EXPECT_NEAR(e.accuracy, 0.45, 1e-9);
    EXPECT_EQ(e.repeatability, QStringLiteral("合格"));
    EXPECT_EQ(e.absolute, QStringLiteral("合格"));
    // The first log line is skipped. The next four carry min/max, the mean, the mean ± 1·sigma
    // interval (1000.45 ± 0.25, which is 1000.2 to 1000.7) and the accuracy.
    EXPECT_EQ(anglewindow::logLines(e).mid(1, 4),
              (QStringList{QStringLiteral("最小值：1000.2\t最大值：1000.7"), QStringLiteral("平均值：1000.45"),
                           QStringLiteral("1个 西格玛置信区间：1000.2 - 1000.7"), QStringLiteral("绝对精度：0.45")}));

    // Equal values give sigma 0 and accuracy 0, yet both still exceed the tolerance -1.
    const anglewindow::Evaluation negative = anglewindow::evaluate({1000, 1000}, 3, 1000, -1);
    EXPECT_EQ(negative.repeatability, QStringLiteral("不合格"));  // a negative tolerance fails both
    EXPECT_EQ(negative.absolute, QStringLiteral("不合格"));
}

// Each board window holds horizontal min/max, vertical min/max and the actual distance in
// millimetres. The 10 % board sits at 5000 mm inside ±10° by ±5°. The 70 % board sits at 8000 mm
// inside 20° to 30°. A criterion of 30 is set.
board::FormInputs boardInputs(int modelIndex)
{
    board::FormInputs inputs;
    inputs.boards[board::Board10] = {-10, 10, -5, 5, 5000};
    inputs.boards[board::Board70] = {20, 30, -5, 5, 8000};
    inputs.modelIndex = modelIndex;
    inputs.criterion = 30;
    return inputs;
}

TEST(BoardTest, FilterTakesHitsWithin2000mmStrictlyInsideTheWindow)
{
    const board::FormInputs inputs = boardInputs(1);
    struct Case {
        float h, v, distance;
        bool hit;
    };
    // pointAt distances are metres against the board's 5000 mm. At 7.0 m the point is 7000 mm,
    // exactly 2000 off, and still counts as a hit. 3.0 m is 2000 short and also hits. 7.001 m is
    // 2001 off and misses. An angle equal to a window limit misses, so the window is open at its
    // limits.
    const Case cases[] = {
        {0, 0, 7.0f, true},    // exactly 2000 mm off
        {0, 0, 3.0f, true},
        {0, 0, 7.001f, false},
        {-10, 0, 5, false},    // on an angle limit
        {0, 5, 5, false},
        {9.99f, -4.99f, 5, true},
    };
    for (const Case& c : cases) {
        float d = 0;
        EXPECT_EQ(board::hitsBoard(pointAt(0, c.h, c.v, c.distance), inputs.boards[board::Board10], d), c.hit)
            << c.h << " " << c.v << " " << c.distance;
    }

    // The channel-8 point still lands in the 10 % collection, but the counts have only eight slots
    // (channels 0 to 7), so it is not counted. Stored distances are in millimetres: 5 m becomes
    // 5000.
    pcl::PointCloud<PointInfo> frame;
    frame.push_back(pointAt(8, 0, 0, 5));   // stored, not counted
    frame.push_back(pointAt(1, 0, 0, 5));
    frame.push_back(pointAt(2, 25, 0, 8));  // the 70 % board's
    std::array<board::Collection, 2> collections;
    board::Counts counts{};
    EXPECT_TRUE(board::filterFrame(frame, inputs, collections, counts));
    EXPECT_EQ(collections[board::Board10].channels, (QVector<int>{8, 1}));
    EXPECT_EQ(collections[board::Board10].distances, (QVector<float>{5000, 5000}));
    EXPECT_EQ(collections[board::Board70].channels, QVector<int>{2});
    EXPECT_EQ(counts, (board::Counts{0, 1, 1, 0, 0, 0, 0, 0}));
    // A frame with no point in either window returns false. The collections and counts from the
    // first frame are passed in again.
    pcl::PointCloud<PointInfo> miss;
    miss.push_back(pointAt(0, 50, 0, 5));
    EXPECT_FALSE(board::filterFrame(miss, inputs, collections, counts));
}

// With the first argument true, the required channels come from the model. Model 1 needs channels
// 0 to 3, so three counts on each completes it. Model 0 needs all eight and does not complete.
// With false, only channel 5 is required, so counts of 3 on channels 0 to 3 fail and a count of 3
// on channel 5 passes.
TEST(BoardTest, CompletionFollowsTheModelsChannelsOrTheChosenOne)
{
    board::FormInputs fourChannels = boardInputs(1);  // NV_S1
    const board::Counts firstFour{3, 3, 3, 3, 0, 0, 0, 0};
    EXPECT_TRUE(board::complete(true, fourChannels, firstFour, 3));
    EXPECT_FALSE(board::complete(true, boardInputs(0), firstFour, 3));  // NV500W needs all eight
    EXPECT_EQ(board::requiredChannels(true, fourChannels), (QVector<int>{0, 1, 2, 3}));
    fourChannels.channelIndex = 5;
    fourChannels.channelNumber = 5;
    EXPECT_FALSE(board::complete(false, fourChannels, firstFour, 3));
    EXPECT_TRUE(board::complete(false, fourChannels, {0, 0, 0, 0, 0, 3, 0, 0}, 3));
    EXPECT_EQ(board::requiredChannels(false, fourChannels), QVector<int>{5});

    // Entries are matched by channel in collection order. Channel 1 sits at positions 0, 2, 3 and
    // 4, which gives 10, 11, 12, and the limit of 3 drops 13. A channel with no entries gives an
    // empty vector.
    board::Collection collection;
    collection.channels = {1, 2, 1, 1, 1};
    collection.distances = {10, 20, 11, 12, 13};
    // The first values of the channel, from the collection's very first entry.
    EXPECT_EQ(board::channelValues(collection, 1, 3), (QVector<double>{10, 11, 12}));
    EXPECT_TRUE(board::channelValues(collection, 7, 3).isEmpty());
}

TEST(BoardTest, ChannelStatisticsAndTheirVerdicts)
{
    // The arguments are values, the actual distance and the tolerance. The mean -3 matches the
    // actual exactly, so accuracy holds. Variance is the population one: deviations of ±1 give 1.
    // Repeatability compares 1.96·sigma, here 1.96, with the tolerance 1.
    const board::ChannelResult r = board::evaluateChannel({-4, -2}, -3, 1);
    EXPECT_DOUBLE_EQ(r.mean, -3);
    EXPECT_DOUBLE_EQ(r.max, -2);  // from the first value, not from 0
    EXPECT_DOUBLE_EQ(r.min, -4);
    EXPECT_DOUBLE_EQ(r.variance, 1);
    EXPECT_TRUE(r.accurate);
    EXPECT_FALSE(r.repeatable);  // 1.96 > 1
    // Mean 5000 against actual 5030 differs by exactly 30, which equals the tolerance and passes.
    // 5031 gives 31 and fails.
    EXPECT_TRUE(board::evaluateChannel({5000, 5000}, 5030, 30).accurate);  // a bound touched
    EXPECT_FALSE(board::evaluateChannel({5000, 5000}, 5031, 30).accurate);

    // With no values, both verdicts are false. The log for board 70, channel 3 then ends in an
    // empty line.
    const board::ChannelResult none = board::evaluateChannel({}, 5000, 30);
    EXPECT_FALSE(none.hasValues);
    EXPECT_FALSE(none.accurate);
    EXPECT_FALSE(none.repeatable);
    EXPECT_EQ(board::channelLogLines(board::Board70, 3, none),
              (QStringList{QStringLiteral("通道:3"), QStringLiteral("没有可评估的数据"),
                           QStringLiteral("70%反射率距离准度不合格！"), QStringLiteral("距离95%重复精度不合格！"), QString()}));
    // {4990, 5010} gives mean 5000, a difference of 20 from 5020, variance 100 and standard
    // deviation 10. 20 is within 30, so the accuracy line reports a pass.
    EXPECT_EQ(board::channelLogLines(board::Board10, 1, board::evaluateChannel({4990, 5010}, 5020, 30)).mid(1, 3),
              (QStringList{QStringLiteral("10%板实际距离 = 5020\t10%板距离平均值 = 5000\t10%板距离差值 = 20"),
                           QStringLiteral("方差 = 100\t标准差 = 10\t最大值 = 5010\t最小值 = 4990\t"),
                           QStringLiteral("10%反射率距离准度合格！\t-20~~20")}));
}

// The file is read back as GB2312 and split on CRLF. Ten values fill a line that ends with an
// extra empty field. That full line sits between two blank lines before and after, and its block
// begins with the channel header. A seven-value line has no extra field and only one blank line
// before the actual distance. Nine lines below the short block come the accuracy verdict and its
// range.
TEST(BoardTest, ValueBlocksEndAfterFullAndShortLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("block.csv");
    board::AccuracyCalibrationCsvFile file;
    ASSERT_TRUE(file.open(path));
    file.writeChannel(0, QVector<double>(10, 5000), board::evaluateChannel(QVector<double>(10, 5000), 5000, 30), 30);
    file.writeChannel(1, QVector<double>(7, 5000), board::evaluateChannel(QVector<double>(7, 5000), 5000, 30), 30);
    file.close();
    QFile read(path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QStringList lines = QTextCodec::codecForName("GB2312")->toUnicode(read.readAll()).split("\r\n");
    const QString ten = QString("5000,").repeated(10) + ",";
    const int first = lines.indexOf(ten);
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first - 3, 7), (QStringList{QStringLiteral("通道：0,所有采集的雷达距离:"), "", "", ten, "", "",
                                                    QStringLiteral("实际距离：5000")}));
    const int second = lines.indexOf(QString("5000,").repeated(7));
    ASSERT_GT(second, first);
    EXPECT_EQ(lines.mid(second, 3), (QStringList{QString("5000,").repeated(7), "", QStringLiteral("实际距离：5000")}));
    EXPECT_EQ(lines.mid(second + 9, 2), (QStringList{QStringLiteral("距离准度合格"), QStringLiteral("-0~~~~+0")}));
}

// Results are compared as six significant digits. Model 0 at 10 m gives 4985.41 and at 100 m gives
// 49.8541, a factor of 100 for ten times the distance. A zero horizontal resolution yields 0.
TEST(DetectionRateTest, ExpectedPointsByModelAndDistance)
{
    struct Case {
        int model;
        double distance;
        const char* shown;
    };
    const Case cases[] = {{0, 10, "4985.41"}, {3, 10, "11398.6"}, {4, 10, "6155.26"}, {0, 100, "49.8541"}};
    for (const Case& c : cases) {
        const detection::Resolution r = detection::resolutionForModel(c.model);
        EXPECT_EQ(QString::number(detection::expectedPoints(c.distance, 1.5, 1.5, r.horizontal, r.vertical, c.model),
                                  'g', 6),
                  c.shown)
            << c.model;
    }
    EXPECT_EQ(detection::expectedPoints(10, 1.5, 1.5, 0, 0.1, 0), 0);
    // With zero expected points, the rate is 0.
    EXPECT_EQ(detection::totals({10, 20}, 0).rate, 0);  // nothing expected: no rate
}

// Without pairing, frameValues takes the first 3 counts. With pairing, each value adds
// neighbouring counts: 10+20, 20+30, 30+40. Against 40 expected, the single values total 60 and
// average 20, and the rate is 20/40·100 = 50. The pairs total 150 and average 50. An empty list
// averages 0.
TEST(DetectionRateTest, FrameValuesTotalsAndLogLines)
{
    const QVector<int> counts{10, 20, 30, 40};
    const QVector<double> single = detection::frameValues(counts, 3, false);
    EXPECT_EQ(single, (QVector<double>{10, 20, 30}));
    EXPECT_EQ(detection::totals(single, 40).total, 60);
    EXPECT_EQ(detection::totals(single, 40).average, 20);
    EXPECT_EQ(detection::totals(single, 40).rate, 50);
    const QVector<double> pairs = detection::frameValues(counts, 3, true);
    EXPECT_EQ(pairs, (QVector<double>{30, 50, 70}));
    EXPECT_EQ(detection::totals(pairs, 40).total, 150);
    EXPECT_EQ(detection::totals(pairs, 40).average, 50);
    EXPECT_EQ(detection::totals({}, 40).average, 0);

    // Ten tab-terminated values go on each line, followed by one empty line. 25 values give lines
    // of 10, 10 and 5, then the empty line. 20 values give 10, 10 and the empty line, which is 3
    // lines.
    const QStringList lines = detection::valueLogLines(QVector<double>(25, 7));
    EXPECT_EQ(lines, (QStringList{QString("7\t").repeated(10), QString("7\t").repeated(10), QString("7\t").repeated(5), ""}));
    EXPECT_EQ(detection::valueLogLines(QVector<double>(20, 7)).size(), 3);
}

// judge returns the interval mean ∓ k·sigma and passes only when it lies within min to max, bounds
// included. {14, 16} with k 1 gives 15 ∓ 1, which is 14 to 16, and it fails against max 15. {255,
// 254} gives 254.5 ∓ 0.5, which is 254 to 255, and it fails on min 255. Equal values give sigma 0,
// so the interval collapses to the value.
TEST(ReflectivityTest, IntervalInsideTheBand)
{
    struct Case {
        QVector<double> values;
        int k, min, max;
        float lower, upper;
        bool pass;
    };
    const Case cases[] = {
        {{14, 16}, 1, 0, 15, 14, 16, false},      // 16 > 15
        {{10, 10}, 3, 0, 15, 10, 10, true},
        {{14, 16}, 1, 14, 16, 14, 16, true},      // both bounds touched
        {{255, 255, 255}, 2, 255, 255, 255, 255, true},
        {{255, 254}, 1, 255, 255, 254, 255, false},
    };
    for (const Case& c : cases) {
        const reflectivity::ChannelVerdict v = reflectivity::judge(c.values, c.k, c.min, c.max);
        EXPECT_EQ(v.lower, c.lower);
        EXPECT_EQ(v.upper, c.upper);
        EXPECT_EQ(v.pass, c.pass) << c.values.first() << " k " << c.k;
    }
    // An empty value list has no values and never passes.
    EXPECT_FALSE(reflectivity::judge({}, 1, 0, 15).pass);
    EXPECT_FALSE(reflectivity::judge({}, 1, 0, 15).hasValues);
}

}  // namespace
