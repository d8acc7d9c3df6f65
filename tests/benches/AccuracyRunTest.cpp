// Whole runs of the accuracy bench on two fake turntables: frames handed to the bench as
// the main window does, lines measured in order, up-down steps, the return of both
// turntables, the verdicts and result files, the stop, failed moves and the refusals.
#include "AccuracyBenchFixture.h"
#include "../recording/SmallDisk.h"

#include <MoveLimits.h>
#include <PointInfo.h>
#include <Sleep.h>

#include <QRegularExpression>

#include <chrono>
#include <functional>

namespace {

using Frame = pcl::PointCloud<PointInfo>;

// `perLine` points per line in the angle range 92-97 at distance(line), and one point of
// each line just outside it that no collection may take.
Frame frameFor(int lines, int perLine, const std::function<float(int)>& distance)
{
    Frame frame;
    for (int line = 0; line < lines; ++line) {
        PointInfo outside{};
        outside.Channel = uint8_t(line);
        outside.H_angle = 97.5f;
        outside.Distance = 99.0f;
        frame.push_back(outside);
        for (int i = 0; i < perLine; ++i) {
            PointInfo p{};
            p.Channel = uint8_t(line);
            p.H_angle = 94.0f;
            p.Distance = distance(line);
            frame.push_back(p);
        }
    }
    return frame;
}

// The lengths of the relative moves sent at `speed` (each move follows its speed command).
std::vector<float> movesAt(const FakeTurntable& table, float speed)
{
    std::vector<float> lengths;
    float lastSpeed = 0;
    for (const TurntableCommand& command : table.commands()) {
        if (command.code == FakeTurntable::kSpeed)
            lastSpeed = command.value;
        else if (command.code == FakeTurntable::kMove && lastSpeed == speed)
            lengths.push_back(command.value);
    }
    return lengths;
}

class AccuracyRunTest : public AccuracyBenchTest {
protected:
    // Feeds `frame` whenever a collection is on, until the run and its evaluation are over.
    bool runToEnd(const Frame& frame, int limitMs = 20000)
    {
        return processEventsUntil(
            [&] {
                if (bench->collecting())
                    bench->offerFrame(frame);
                return !bench->busy();
            },
            limitMs);
    }
    void prepare(const QString& model, const QString& line)
    {
        buildOpen();
        bench->setLidarType(QStringLiteral("GetLidarDataType_") + model);
        setText("lineEdit_ID", "A7");
        setText("lineEdit_line", line);
        setText("lineEdit_number", "4");
    }
    // Lines of the result file that start with `head`, in order.
    static QStringList linesStarting(const QString& text, const QString& head)
    {
        QStringList chosen;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(head))
                chosen << line;
        return chosen;
    }
    static QStringList measuredLines(const QString& text)
    {
        QStringList lines;
        static const QRegularExpression block(QStringLiteral("^通道: (\\d+),,所有采集的雷达距离:$"));
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            const auto match = block.match(line);
            if (match.hasMatch())
                lines << match.captured(1);
        }
        return lines;
    }
};

// Target 10 m, tolerance 50 cm: line 0 reads 9.5 and line 1 10.5 (differences of exactly
// the tolerance), line 2 9.25 (0.75 off), line 3 10.
float boundaryDistance(int line)
{
    const float distances[] = {9.5f, 10.5f, 9.25f, 10.0f};
    return distances[line % 4];
}

struct DirectionCase {
    const char* startLine;
    bool upPositive;
    QStringList measured;
    float step;
};

class AccuracyRunDirections : public AccuracyRunTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(AccuracyRunDirections, MeasuresEachLineStepsByHalfTheGapAndReturns)
{
    const DirectionCase& c = GetParam();
    leftRight.setPosition(3);
    upDown.setPosition(5);
    prepare("RK16", c.startLine);
    setText("lineEdit_error", "50");
    check("checkBox_ud", c.upPositive);
    click("pushButton_start");
    ASSERT_TRUE(bench->busy()) << boxTexts().join("; ").toStdString();
    EXPECT_EQ(child<QPushButton>("pushButton_start")->text(), QStringLiteral("正在测试"));
    leftRight.setPosition(4.5f);  // knocked during the run: it goes back too
    ASSERT_TRUE(runToEnd(frameFor(4, 3, boundaryDistance)));

    const int steps = c.measured.size() - 1;
    EXPECT_EQ(movesAt(upDown, 4.0f), std::vector<float>(size_t(steps), c.step));
    const std::vector<float> back = movesAt(upDown, 3.0f);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0], -c.step * steps, 1e-5);
    EXPECT_EQ(movesAt(leftRight, 3.0f), std::vector<float>{-1.5f});
    EXPECT_TRUE(movesAt(leftRight, 4.0f).empty());
    EXPECT_EQ(text("lineEdit_gap"), "1.8");
    EXPECT_EQ(text("lineEdit_line"), c.measured.last());
    EXPECT_EQ(child<QPushButton>("pushButton_start")->text(), QStringLiteral("开始测试"));

    const QStringList files = accuracyFiles();
    ASSERT_EQ(files, QStringList{QStringLiteral(
                         "RK16_RangeAccuracyCalibration/2024-05-21/A7_距离10_70%_2024-05-21-14-03-09.csv")});
    const QString result = accuracyText(files[0]);
    EXPECT_EQ(measuredLines(result), c.measured);
    // Verdicts of the lines measured in this run, in line order; a difference equal to
    // the tolerance passes.
    QStringList expected;
    for (int line = 0; line < 4; ++line)
        if (c.measured.contains(QString::number(line)))
            expected << QStringLiteral("通道: %1,\t雷达距离准度%2！,误差的平均值为:,%3")
                            .arg(line)
                            .arg(line == 2 ? QStringLiteral("不合格") : QStringLiteral("合格"))
                            .arg(bench::streamNumber(10.0 - boundaryDistance(line)));
    EXPECT_EQ(linesStarting(result, QStringLiteral("通道: ")).filter(QStringLiteral("准度")), expected);
    settle();
    EXPECT_TRUE(logHas(QStringLiteral("通道: 2 : 雷达距离准度 不合格！\t\t误差的平均值为:\t\t0.75")));
    EXPECT_TRUE(logHas(QStringLiteral("********************开始测试:  RK16_A7   LineID:%1 ********************")
                           .arg(c.startLine)));
    // The turntables' own reports reach the log.
    EXPECT_FALSE(bench->logLines().filter(QStringLiteral(" 上下转台到达指定位置，当前距离：")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    StartLineAndUpPositive, AccuracyRunDirections,
    ::testing::Values(DirectionCase{"0", false, {"0", "1", "2", "3"}, 0.9f},
                      DirectionCase{"0", true, {"0", "1", "2", "3"}, -0.9f},
                      DirectionCase{"3", false, {"3", "2", "1", "0"}, -0.9f},
                      DirectionCase{"3", true, {"3", "2", "1", "0"}, 0.9f},
                      // After construction a start in the middle goes up.
                      DirectionCase{"1", false, {"1", "2", "3"}, 0.9f}));

TEST_F(AccuracyRunTest, Vq128s2LinesSharingASpotRowNeedNoMove)
{
    for (const char* start : {"0", "31"}) {
        prepare("VQ128S2", start);
        setText("lineEdit_number", "1");
        click("pushButton_start");
        ASSERT_TRUE(runToEnd(frameFor(32, 1, [](int) { return 20.0f; }))) << start;
        // 31 steps, of which 7 (after lines 8, 10 ... 20 going up, 21, 19 ... 9 going down) stay.
        EXPECT_EQ(movesAt(upDown, 4.0f).size(), 24u) << start;
        upDown.forgetCommands();
    }
}

TEST_F(AccuracyRunTest, TqV4StepsByTheProgrammeFromItsEnd)
{
    QString parameters = QStringLiteral("[TQ16]\n");
    for (int i = 0; i < 16; ++i)
        parameters += QStringLiteral("No%1=%2\nVpos%1=%3\n").arg(i).arg(i - 15).arg(i + 1);
    writeParameterFile(parameters);
    prepare("TQ_v4_0", "0");
    auto* subModels = child<QComboBox>("comboBox_type_TQ_v4_0");
    subModels->setCurrentIndex(subModels->findText("TQ16"));
    click("Btn_v_startconfirm");
    ASSERT_EQ(bench->channelCount(), 16);
    upDown.forgetCommands();

    check("checkBox_ud", true);  // "上正" turns the programme's steps round
    click("pushButton_start");
    ASSERT_TRUE(runToEnd(frameFor(16, 4, [](int) { return 10.0f; })));
    std::vector<float> expected;
    for (int line = 1; line < 16; ++line) {
        const int entry = 16 - line - 1;
        expected.push_back(-float(entry + 1));  // its Vpos, turned round
    }
    EXPECT_EQ(movesAt(upDown, 4.0f), expected);
    ASSERT_EQ(accuracyFiles().size(), 1);
    EXPECT_TRUE(accuracyFiles()[0].startsWith(QStringLiteral("TQ16_RangeAccuracyCalibration/2024-05-21/")));
    EXPECT_TRUE(accuracyText(accuracyFiles()[0]).contains(QStringLiteral("雷达型号:,TQ16\r\n")));
}

// The TQ32 programme of the built-in angle proportions with the spots 30 apart: the step to
// line L is Vpos(31 - L) = (31 - L) x 30 / 31, so a whole run steps 450, more than one move
// may go, and the 17 steps to line 17 already 361.9. The way back goes in two parts of 225
// and may send 810 in all. Besides the run's own ends, controllers that fail the way back:
// one that refuses its second part, one whose parts take 12 s (longer than an arrival
// period), one that answers "running" at the end of every part, one whose turntable stands
// through two periods of the first part (its re-sends to the same target use up nothing of
// what the way back may turn), and one whose turntable never turns.
enum class ReturnEnd {
    RunEnds,
    StopAfter17Lines,
    CloseDuringTheReturn,
    SecondPartRefused,
    PartsTake12s,
    PartsRunOn,
    FirstPartLostTwice,
    NeverTurns
};

struct ReturnCase {
    const char* name;
    ReturnEnd end;
    size_t steps;
    size_t returnMoves;  // sent
    float left;          // how far from its start the turntable ends
    const char* box;     // the warning that the way back failed; none when it did not
};

void PrintTo(const ReturnCase& c, std::ostream* out)
{
    *out << c.name;
}

class AccuracyRunReturns : public AccuracyRunTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(AccuracyRunReturns, AWayBackBeyondATurnGoesInPartsWithinIt)
{
    const ReturnCase& c = GetParam();
    QString parameters = QStringLiteral("[TQ32]\nNo31=30\n");  // the last No is the lower spot
    for (int i = 0; i < 32; ++i)
        parameters += QStringLiteral("theta32_%1=%1\n").arg(i);
    writeParameterFile(parameters);
    prepare("TQ_v4_0", "0");
    auto* subModels = child<QComboBox>("comboBox_type_TQ_v4_0");
    subModels->setCurrentIndex(subModels->findText("TQ32"));
    click("Btn_v_startconfirm");  // zeroes the up-down turntable: the upper spot at 0
    ASSERT_EQ(bench->programme().size(), 32);
    ASSERT_EQ(bench->programme().last().Vpos, 30.0f);
    const float start = 12.5f;
    upDown.setPosition(start);
    upDown.forgetCommands();
    boxes.clear();

    click("pushButton_start");
    ASSERT_TRUE(bench->busy()) << boxTexts().join("; ").toStdString();
    const Frame frame = frameFor(32, 4, [](int) { return 10.0f; });
    // Feeds the lines before `line` and leaves `line` collecting; as long as runToEnd may take.
    const auto feedUntilLine = [&](const char* line) {
        return processEventsUntil(
            [&] {
                if (!bench->collecting())
                    return false;
                if (text("lineEdit_line") == line)
                    return true;
                bench->offerFrame(frame);
                return false;
            },
            20000);
    };
    switch (c.end) {
    case ReturnEnd::RunEnds:
        break;
    case ReturnEnd::StopAfter17Lines:
        ASSERT_TRUE(feedUntilLine("17"));
        click("pushButton_stop");
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("information 测试中途停止!!!")});
        boxes.clear();
        break;
    case ReturnEnd::CloseDuringTheReturn:
        ASSERT_TRUE(feedUntilLine("31"));
        upDown.setRunningPolls(-1);  // the first part of the way back never arrives
        ASSERT_TRUE(processEventsUntil(
            [&] {
                if (bench->collecting())
                    bench->offerFrame(frame);
                return !movesAt(upDown, 3.0f).empty();
            },
            20000));
        processEventsUntil([] { return false; }, 50);  // the wait polls on
        {
            const auto asked = cw::monotonicNow();
            const auto askedReally = std::chrono::steady_clock::now();
            bench.reset();
            const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
            EXPECT_LT(held, std::chrono::seconds(2)) << held.count() << " ms";
            EXPECT_LT(std::chrono::steady_clock::now() - askedReally, motion_test::kAnswerWait);
        }
        // Stopped, seen standing where the part took it, and said to stand away from the
        // run's start.
        EXPECT_FALSE(upDown.commandsWithCode(FakeTurntable::kSlowStop).empty());
        EXPECT_FALSE(upDown.moving());
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 1 Motor 转台停在 %1，未到达指定位置 12.5！")
                                              .arg(QString::number(double(upDown.position())))});
        break;
    case ReturnEnd::SecondPartRefused:
        ASSERT_TRUE(feedUntilLine("31"));
        upDown.setMoveRule([](int n, float length) { return FakeTurntable::MoveOutcome{uint8_t(n == 2 ? 5 : 0), length}; });
        break;
    case ReturnEnd::PartsTake12s:
        ASSERT_TRUE(feedUntilLine("31"));
        upDown.setMoveDuration(std::chrono::seconds(12));
        waits.setFactor(100);  // each 10-ms poll a second
        break;
    case ReturnEnd::PartsRunOn:
        ASSERT_TRUE(feedUntilLine("31"));
        upDown.setRunningPolls(-1);
        waits.setFactor(1000);  // each 10-ms poll ends a 10-s period
        break;
    case ReturnEnd::FirstPartLostTwice:
        ASSERT_TRUE(feedUntilLine("31"));
        upDown.setMoveRule([](int n, float length) { return FakeTurntable::MoveOutcome{0, n <= 2 ? 0 : length}; });
        waits.setFactor(1000);
        break;
    case ReturnEnd::NeverTurns:
        ASSERT_TRUE(feedUntilLine("31"));
        upDown.setMoveRule([](int, float) { return FakeTurntable::MoveOutcome{0, 0}; });
        waits.setFactor(1000);
        break;
    }
    if (bench)
        ASSERT_TRUE(runToEnd(frame));
    settle();

    const std::vector<float> steps = movesAt(upDown, 4.0f);
    EXPECT_EQ(steps.size(), c.steps);
    double stepped = 0;
    for (float step : steps)
        stepped += double(step);
    EXPECT_GT(stepped, 360.0);
    const std::vector<float> back = movesAt(upDown, 3.0f);
    ASSERT_EQ(back.size(), c.returnMoves);
    double sentBack = 0;
    for (float part : back) {
        EXPECT_LT(part, 0.0f);
        EXPECT_GE(part, -360.0f);
        sentBack -= double(part);
    }
    EXPECT_LE(sentBack, stepped + 360.0);
    if (c.end == ReturnEnd::CloseDuringTheReturn)
        return;
    // Back at the start, or the user is told: in a box and in the log.
    EXPECT_NEAR(upDown.position(), start + c.left, 1e-3);
    EXPECT_EQ(boxTexts(), c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList())
        << boxTexts().join("; ").toStdString();
    EXPECT_EQ(logHas(QStringLiteral("上下转台复位失败！")), c.box != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Tq32Span30, AccuracyRunReturns,
    ::testing::Values(ReturnCase{"RunEnds450Back", ReturnEnd::RunEnds, 31, 2, 0, nullptr},
                      ReturnCase{"StopAfter17Lines362Back", ReturnEnd::StopAfter17Lines, 17, 2, 0, nullptr},
                      ReturnCase{"CloseDuringTheWayBack", ReturnEnd::CloseDuringTheReturn, 31, 1, 0, nullptr},
                      ReturnCase{"SecondPartRefused", ReturnEnd::SecondPartRefused, 31, 2, 225,
                                 "警告 1 Motor 转台控制器未接受转动指令（状态 5）！"},
                      ReturnCase{"PartsTake12s", ReturnEnd::PartsTake12s, 31, 2, 0, nullptr},
                      // Told to stop after a period at its target without coming closer, it
                      // stands there: the way back goes on.
                      ReturnCase{"PartsRunOnAtTheirTarget", ReturnEnd::PartsRunOn, 31, 2, 0, nullptr},
                      // Sent three times, the first part counts 225 once: the second goes too.
                      ReturnCase{"FirstPartLostTwice", ReturnEnd::FirstPartLostTwice, 31, 2, 0, nullptr},
                      // The five sends of the first part count 225 and are given up after
                      // five periods, as no response.
                      ReturnCase{"NeverTurns", ReturnEnd::NeverTurns, 31, 1, 450,
                                 "警告 1 Motor 转台电机没有响应！！！ 请检查电机！！!\n"
                                 "1 Motor 转台停在 462.5，未到达指定位置 237.5！"}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// Runs of TQ_v4_0 programmes on a slow up-down turntable (one unit a second per unit of
// speed: a part of 210 at the return speed 3 takes 70 s, one of 350 almost two minutes)
// whose controller loses 2 % of its replies to the running query. Every step and part is
// waited for while it comes closer, none goes to a turntable that turns, and the way back
// ends at the start without a failure box.
struct SlowCase {
    const char* name;
    const char* subModel;
    int lines;
    int span;        // between the spots: a whole run steps 15 (TQ32) or 7 (TQ16) times it
    int stopAtLine;  // -1: the run ends by itself
    std::chrono::milliseconds returnStartsLate{0};  // each part of the way back, once stopped
};

void PrintTo(const SlowCase& c, std::ostream* out)
{
    *out << c.name;
}

class AccuracyRunSlowTurntable : public AccuracyRunTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(AccuracyRunSlowTurntable, WaitsForEveryMoveAndEndsHome)
{
    const SlowCase& c = GetParam();
    // Angles in proportion to the line: the steps are the span shared out evenly.
    QString parameters = QStringLiteral("[%1]\nNo%2=%3\n").arg(c.subModel).arg(c.lines - 1).arg(c.span);
    for (int i = 0; i < c.lines; ++i)
        parameters += QStringLiteral("theta%1_%2=%2\n").arg(c.lines).arg(i);
    writeParameterFile(parameters);
    prepare("TQ_v4_0", "0");
    auto* subModels = child<QComboBox>("comboBox_type_TQ_v4_0");
    subModels->setCurrentIndex(subModels->findText(c.subModel));
    click("Btn_v_startconfirm");
    ASSERT_EQ(bench->programme().size(), c.lines);
    ASSERT_FLOAT_EQ(bench->programme().last().Vpos, float(c.span));
    const float start = 12.5f;
    upDown.setPosition(start);
    upDown.setUnitsPerSecond(1);
    upDown.setReplyFaults(FakeTurntable::kIsRunning, 2, {FakeTurntable::Fault::Silence}, 53);
    upDown.forgetCommands();
    boxes.clear();
    waits.setFactor(1000, 1);  // each 10-ms poll ten seconds; the pause after a period a second

    click("pushButton_start");
    ASSERT_TRUE(bench->busy()) << boxTexts().join("; ").toStdString();
    const Frame frame = frameFor(c.lines, 4, [](int) { return 10.0f; });
    if (c.stopAtLine >= 0) {
        ASSERT_TRUE(processEventsUntil(
            [&] {
                if (!bench->collecting())
                    return false;
                if (text("lineEdit_line") == QString::number(c.stopAtLine))
                    return true;
                bench->offerFrame(frame);
                return false;
            },
            60000));
        upDown.setStartDelay(c.returnStartsLate);
        click("pushButton_stop");
        boxes.clear();
    }
    ASSERT_TRUE(runToEnd(frame, 60000));
    settle();

    const int lastLine = c.stopAtLine >= 0 ? c.stopAtLine : c.lines - 1;
    EXPECT_EQ(movesAt(upDown, 4.0f).size(), size_t(lastLine));
    EXPECT_EQ(measuredLines(accuracyText(accuracyFiles().at(0))).size(), c.stopAtLine >= 0 ? lastLine : c.lines);
    EXPECT_NEAR(upDown.position(), start, movelimit::kTurntableArrivalTolerance);
    EXPECT_FALSE(upDown.moving());
    EXPECT_EQ(upDown.movesWhileTurning(), 0);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("; ").toStdString();
    EXPECT_FALSE(logHas(QStringLiteral("上下转台复位失败！")));
    EXPECT_FALSE(logHas(QStringLiteral("上下转台步进失败，测试结束！")));
}

INSTANTIATE_TEST_SUITE_P(
    TqV4, AccuracyRunSlowTurntable,
    ::testing::Values(SlowCase{"Tq16WorkedExampleSpan30", "TQ16", 16, 30, -1},
                      SlowCase{"Tq32Span30", "TQ32", 32, 30, -1}, SlowCase{"Tq32Span50", "TQ32", 32, 50, -1},
                      SlowCase{"Tq32Span70", "TQ32", 32, 70, -1},
                      SlowCase{"Tq32Span70StoppedAtLine17", "TQ32", 32, 70, 17},
                      // The way back of 2100 goes in six parts of 350, each beginning 12 s
                      // late, after its first period: each is sent again, and the re-sends use
                      // up nothing of the 2460 the way back may turn.
                      SlowCase{"Tq16Span300StoppedAtLine14PartsStartLate", "TQ16", 16, 300, 14,
                               std::chrono::milliseconds(12000)}),
    [](const ::testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

// A turntable further from its start than the run's steps and one turn besides was not taken
// there by the run (or its position reads wrong): it is not sent round after it.
TEST_F(AccuracyRunTest, AWayBackBeyondWhatTheRunSteppedIsRefused)
{
    upDown.setPosition(5);
    prepare("RK16", "0");
    click("pushButton_start");
    ASSERT_TRUE(bench->busy());
    upDown.setPosition(405);  // knocked 400 away before the steps of 0.9
    ASSERT_TRUE(runToEnd(frameFor(4, 4, [](int) { return 10.0f; })));
    settle();

    EXPECT_EQ(movesAt(upDown, 4.0f).size(), 3u);
    EXPECT_TRUE(movesAt(upDown, 3.0f).empty());
    EXPECT_EQ(boxTexts(),
              QStringList{QStringLiteral("警告 上下转台离测试起点402.7，多于本次测试转动的2.7再加360，未复位！")});
    EXPECT_TRUE(logHas(QStringLiteral("上下转台复位失败！")));
}

TEST_F(AccuracyRunTest, StopMidRunWritesTheStopEvaluatesAndReturns)
{
    upDown.setPosition(2);
    prepare("RK16", "0");
    click("pushButton_start");
    const Frame twoLines = frameFor(2, 4, [](int) { return 10.0f; });
    ASSERT_TRUE(processEventsUntil([&] {
        if (bench->collecting())
            bench->offerFrame(twoLines);
        return text("lineEdit_line") == "2" && bench->collecting();
    }));

    click("pushButton_start");  // one run at a time
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 测试进行中，请等待测试结束!!!")});
    click("pushButton_stop");
    EXPECT_EQ(boxTexts().last(), QStringLiteral("information 测试中途停止!!!"));
    ASSERT_TRUE(runToEnd(twoLines));
    settle();

    const QString result = accuracyText(accuracyFiles().at(0));
    EXPECT_EQ(measuredLines(result), (QStringList{"0", "1"}));
    const QStringList tail = result.split(QStringLiteral("\r\n")).mid(result.split(QStringLiteral("\r\n")).indexOf(
        QStringLiteral("测试中途停止")));
    EXPECT_EQ(tail.size(), 6) << tail.join("|").toStdString();  // stop, two verdicts per line, end
    EXPECT_TRUE(tail.value(1).startsWith(QStringLiteral("通道: 0,\t雷达距离准度合格！")));
    EXPECT_TRUE(tail.value(4).startsWith(QStringLiteral("通道: 1,\t雷达距离精度合格！")));
    const std::vector<float> back = movesAt(upDown, 3.0f);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0], -1.8f, 1e-5);
    EXPECT_TRUE(logHas(QStringLiteral("******************测试停止:***************************************")));
    EXPECT_FALSE(bench->collecting());
    EXPECT_EQ(child<QPushButton>("pushButton_start")->text(), QStringLiteral("开始测试"));

    clock.now = clock.now.addSecs(1);
    click("pushButton_start");  // a new run may start
    EXPECT_TRUE(bench->busy());
    click("pushButton_stop");
    ASSERT_TRUE(runToEnd(twoLines));
    // Stopped before its first line: no verdicts, not those of the run before.
    ASSERT_EQ(accuracyFiles().size(), 2);
    const QString second = accuracyText(accuracyFiles().at(1));
    EXPECT_TRUE(second.endsWith(QStringLiteral("\r\n测试中途停止\r\n"))) << second.toStdString();
}

// A result file that takes no more ends the run with one box that names it, and keeps the
// run's lines up to its last whole one; a file that cannot take its header keeps the run
// from starting.
TEST_F(AccuracyRunTest, AResultFileThatTakesNoMoreEndsTheRunWithOneBox)
{
    const QString file =
        QStringLiteral("RK120_RangeAccuracyCalibration/2024-05-21/A7_距离10_70%_2024-05-21-14-03-09.csv");
    const QString path = resultRoot() + QStringLiteral("/LidarCalibrationData/") + file;
    const QString box = QStringLiteral("提示 结果文件写入失败，测试已结束；文件只保留此前完整写入的行：\n") + path;
    const Frame frame = frameFor(30, 4, [](int line) { return 10.0f + 0.01f * float(line); });
    prepare("RK120", "0");

    // The whole file of the run.
    click("pushButton_start");
    ASSERT_TRUE(runToEnd(frame));
    settle();
    const QByteArray whole = resultBytes(QStringLiteral("LidarCalibrationData/") + file);
    ASSERT_EQ(measuredLines(accuracyText(file)).size(), 30);
    QFile::remove(path);
    upDown.forgetCommands();

    // Room for about a third of it: the run stops after the line that did not fit.
    const size_t room = size_t(whole.size() / 3);
    {
        FileSizeLimit limit(room);
        setText("lineEdit_line", "0");  // the first run left the last line there
        click("pushButton_start");
        ASSERT_TRUE(runToEnd(frame));
        settle();
    }
    EXPECT_EQ(boxTexts(), QStringList{box + QStringLiteral(": File too large")});
    const QByteArray kept = resultBytes(QStringLiteral("LidarCalibrationData/") + file);
    EXPECT_TRUE(kept.endsWith("\r\n"));
    EXPECT_TRUE(whole.startsWith(kept));
    EXPECT_GT(size_t(whole.indexOf("\r\n", kept.size()) + 2), room);
    const int stepsTaken = int(movesAt(upDown, 4.0f).size());
    EXPECT_GE(stepsTaken, 1);
    EXPECT_LT(stepsTaken, 29);
    EXPECT_EQ(movesAt(upDown, 3.0f).size(), 1u);  // back to where it started
    EXPECT_EQ(child<QPushButton>("pushButton_start")->text(), QStringLiteral("开始测试"));
    QFile::remove(path);
    boxes.clear();
    upDown.forgetCommands();

    // No room at all: the run does not start.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    setText("lineEdit_line", "0");
    click("pushButton_start");
    EXPECT_FALSE(bench->busy());
    EXPECT_EQ(boxTexts(), QStringList{box + QStringLiteral(": No space left on device")});
    EXPECT_EQ(child<QPushButton>("pushButton_start")->text(), QStringLiteral("开始测试"));
    settle();
    EXPECT_TRUE(movesAt(upDown, 4.0f).empty());
    EXPECT_TRUE(movesAt(upDown, 3.0f).empty());
    QFile::remove(path);
}

// RK16 from line 0 at 5, steps of 0.9, with controllers that fail the run's steps: one
// that refuses the second step, one whose steps take 12 s (longer than an arrival period),
// one whose first step stalls half-way (answering "running" without coming closer), one
// that falls silent after the start. The turntable ends at its target or the user is told;
// no step is sent twice unless nothing went out the first time.
enum class StepFault { SecondRefused, Take12s, FirstStalls, Silent };

struct StepCase {
    const char* name;
    StepFault fault;
    std::vector<float> steps;  // sent at the step speed
    std::vector<float> back;   // sent at the return speed
    QStringList measured;
    QStringList log;    // of the bench's own failure texts, in order
    QStringList boxes;  // in order
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class AccuracyRunSteps : public AccuracyRunTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AccuracyRunSteps, EndAtTheirTargetOrTellTheUser)
{
    const StepCase& c = GetParam();
    upDown.setPosition(5);
    prepare("RK16", "0");
    click("pushButton_start");
    ASSERT_TRUE(bench->busy());
    switch (c.fault) {
    case StepFault::SecondRefused:
        upDown.setMoveRule([](int n, float length) { return FakeTurntable::MoveOutcome{uint8_t(n == 2 ? 5 : 0), length}; });
        break;
    case StepFault::Take12s:
        upDown.setMoveDuration(std::chrono::seconds(12));
        waits.setFactor(100);  // each 10-ms poll a second
        break;
    case StepFault::FirstStalls:
        upDown.setMoveRule([](int n, float length) { return FakeTurntable::MoveOutcome{0, n == 1 ? length / 2 : length}; });
        upDown.setRunningPolls(-1);
        waits.setFactor(1000);  // each 10-ms poll ends a 10-s period
        break;
    case StepFault::Silent:
        upDown.setSilent(true);
        waits.setFactor(1000);
        break;
    }
    // Each read of a silent controller ends after 110 ms of the held clock, which the fake
    // moves on a millisecond per millisecond of silence: the run's reads take some 9 s of real
    // time, more on a loaded machine.
    ASSERT_TRUE(runToEnd(frameFor(4, 4, [](int) { return 10.0f; }), c.fault == StepFault::Silent ? 120000 : 20000));
    settle();

    const auto near = [](const std::vector<float>& sent, const std::vector<float>& expected) {
        if (sent.size() != expected.size())
            return false;
        for (size_t i = 0; i < sent.size(); ++i)
            if (std::fabs(sent[i] - expected[i]) > 1e-4f)
                return false;
        return true;
    };
    EXPECT_TRUE(near(movesAt(upDown, 4.0f), c.steps)) << movesAt(upDown, 4.0f).size();
    EXPECT_TRUE(near(movesAt(upDown, 3.0f), c.back)) << movesAt(upDown, 3.0f).size();
    EXPECT_NEAR(upDown.position(), 5.0f, 1e-4);
    const QStringList watched{QStringLiteral("等待上下转台步进"), QStringLiteral("上下转台步进失败，测试结束！"),
                              QStringLiteral("等待上下转台复位"), QStringLiteral("上下转台复位失败！")};
    QStringList log;
    for (const QString& line : bench->logLines())
        if (watched.contains(line))
            log << line;
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(boxTexts(), c.boxes);
    const QString result = accuracyText(accuracyFiles().at(0));
    EXPECT_EQ(measuredLines(result), c.measured);
    if (c.measured.size() < 4)
        EXPECT_TRUE(result.contains(QStringLiteral("\r\n测试中途停止\r\n通道: 0,")));
}

const QString kStepFailed = QStringLiteral("上下转台步进失败，测试结束！");
const QString kReturnFailed = QStringLiteral("上下转台复位失败！");
const QString kNoResponse = QStringLiteral("警告 1 Motor 转台电机没有响应！！！ 请检查电机！！!");

INSTANTIATE_TEST_SUITE_P(
    Rk16Steps, AccuracyRunSteps,
    ::testing::Values(
        StepCase{"SecondRefused", StepFault::SecondRefused, {0.9f, 0.9f}, {-0.9f}, {"0", "1"}, {kStepFailed},
                 {QStringLiteral("警告 1 Motor 转台控制器未接受转动指令（状态 5）！")}},
        StepCase{"Take12s", StepFault::Take12s, {0.9f, 0.9f, 0.9f}, {-2.7f}, {"0", "1", "2", "3"}, {}, {}},
        // Stopped and read back where it stands: the way back starts from there.
        StepCase{"FirstStalls", StepFault::FirstStalls, {0.9f}, {-0.45f}, {"0"}, {kStepFailed},
                 {kNoResponse + QStringLiteral("\n1 Motor 转台停在 5.45，未到达指定位置 5.9！")}},
        // Nothing went out: the step is tried once more.
        StepCase{"Silent", StepFault::Silent, {}, {}, {"0"},
                 {QStringLiteral("等待上下转台步进"), kStepFailed, kReturnFailed},
                 {kNoResponse, kNoResponse, QStringLiteral("警告 读取上下转台位置失败！")}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(AccuracyRunTest, StartRefusalsComeInOrderAndTouchNoFile)
{
    build();
    bench->setLidarType(QStringLiteral("GetLidarDataType_RK16"));
    const auto refusedWith = [this](const QString& box) {
        boxes.clear();
        click("pushButton_start");
        EXPECT_EQ(boxTexts(), QStringList{box});
        EXPECT_FALSE(bench->busy());
        EXPECT_TRUE(accuracyFiles().isEmpty());
        EXPECT_EQ(child<QPushButton>("pushButton_start")->text(), QStringLiteral("开始测试"));
    };
    refusedWith(QStringLiteral("提示 请先输入机器编号!!!"));
    setText("lineEdit_ID", "A7");
    refusedWith(QStringLiteral("tipe 上下转台未开启!!!"));
    click("Btn_MotorOpen_2");
    setText("lineEdit_line", "4");
    refusedWith(QStringLiteral("tipe 输入的测试通道号异常!!!"));
    setText("lineEdit_line", "-1");
    refusedWith(QStringLiteral("tipe 输入的测试通道号异常!!!"));
    // Text that is no whole number is no line, least of all in a single-line run's file name.
    check("checkBox_single", true);
    for (const char* typed : {"/../../x", "", "1.5"}) {
        setText("lineEdit_line", typed);
        refusedWith(QStringLiteral("tipe 输入的测试通道号异常!!!"));
    }
    check("checkBox_single", false);
    setText("lineEdit_line", "0");
    setText("lineEdit_number", "0");
    refusedWith(QStringLiteral("提示 样本点数必须大于0!!!"));
    setText("lineEdit_number", "5");
    check("checkBox_1", false);
    refusedWith(QStringLiteral("提示 请至少选择一个测试距离!!!"));
    check("checkBox_1", true);
    bench->setLidarType(QStringLiteral("GetLidarDataType_TQ_v4_0"));  // four lines, no programme
    refusedWith(QStringLiteral("提示 步进参数只有0项，不足4线，请先确认上下光斑!!!"));
    bench->setLidarType(QStringLiteral("GetLidarDataType_RK16"));
    upDown.setSilent(true);
    refusedWith(QStringLiteral("提示 读取转台位置失败，无法开始测试!!!"));
    upDown.setSilent(false);
    // A jog still turning: the run would return to a place on the jog's way. The turntable
    // answered, and the box says what it answered.
    upDown.setUnitsPerSecond(1);
    click("pushButton_U");
    ASSERT_TRUE(upDown.moving());
    refusedWith(QStringLiteral("提示 上下转台没有回答停稳（可能仍在转动），无法开始测试!!!"));
    cw::advanceMonotonicClock(std::chrono::seconds(2));
    ASSERT_FALSE(upDown.moving());
    for (const char* name : {"../A7", "A/7", "A\\7"}) {
        setText("lineEdit_ID", name);
        refusedWith(QStringLiteral("提示 机器编号、雷达型号和测试距离中不能有“/”、“\\”或“..”：%1").arg(name));
    }
    setText("lineEdit_ID", "A7");
    QFile blocker(resultRoot() + QStringLiteral("/LidarCalibrationData"));  // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    refusedWith(QStringLiteral("提示 数据文件1打开失败！"));
}

TEST_F(AccuracyRunTest, SingleLineFileNameCarriesTheCheckedLineNumber)
{
    prepare("RK16", "3");
    check("checkBox_single", true);
    click("pushButton_start");
    ASSERT_TRUE(runToEnd(frameFor(4, 4, [](int) { return 10.0f; })));
    EXPECT_EQ(accuracyFiles(), QStringList{QStringLiteral(
                                   "RK16_RangeAccuracyCalibration/2024-05-21/A7_距离10_线号3_70%_2024-05-21-14-03-09.csv")});
}

TEST_F(AccuracyRunTest, SingleLineResultFileIsExact)
{
    prepare("RK16", "2");
    setText("lineEdit_distance", "10.25");
    setText("lineEdit_number", "25");
    check("checkBox_single", true);
    // 25 samples of line 2: ten at 10, ten at 10.5, five at 10.25.
    Frame frame = frameFor(4, 0, [](int) { return 0.0f; });
    for (int i = 0; i < 25; ++i) {
        PointInfo p{};
        p.Channel = 2;
        p.H_angle = 95.0f;
        p.Distance = i < 10 ? 10.0f : i < 20 ? 10.5f : 10.25f;
        frame.push_back(p);
    }
    click("pushButton_start");
    ASSERT_TRUE(runToEnd(frame));
    EXPECT_EQ(text("lineEdit_path"),
              resultRoot() + QStringLiteral("/LidarCalibrationData/RK16_RangeAccuracyCalibration/2024-05-21"));

    const QStringList expected{
        "开始测试 ", "雷达型号:,RK16", "雷达编号:,A7", "样本点数:,25", "实际距离:,10.25,,", "角度范围:,92,--,97", "",
        "通道: 2,,所有采集的雷达距离:", "10,10,10,10,10,10,10,10,10,10,",
        "10.5,10.5,10.5,10.5,10.5,10.5,10.5,10.5,10.5,10.5,", "10.25,10.25,10.25,10.25,10.25,", "",
        "实际距离:,,10.25", "平均值:,,10.25", "差值(实-平)：,,0", "标准差：,,0.223607", "最大值：,,10.5",
        "最小值：,,10", "", "距离准度合格标准,(差值的范围)±:, 3, (cm)", "距离准度合格", "", "",
        "重复精度99%:,-0.576011,~,0.576011", "重复精度95%:,-0.438269,~,0.438269", "95%重复精度,,, 合格标准±:,3,(cm)",
        "距离95%重复精度不合格", "", "", "", "通道: 2,\t雷达距离准度合格！,误差的平均值为:,0",
        "通道: 2,\t雷达距离精度不合格！,95%的重复精度为: ,0.438269"};
    const QByteArray bytes = gb2312(expected.join("\r\n") + "\r\n");
    ASSERT_EQ(accuracyFiles(),
              QStringList{QStringLiteral(
                  "RK16_RangeAccuracyCalibration/2024-05-21/A7_距离10.25_线号2_70%_2024-05-21-14-03-09.csv")});
    EXPECT_EQ(resultBytes("LidarCalibrationData/" + accuracyFiles()[0]), bytes);
    EXPECT_TRUE(upDown.commandsWithCode(FakeTurntable::kMove).empty());  // one line: no step, nothing to undo

    settle();
    const QStringList log = bench->logLines();
    const int head = log.indexOf(QStringLiteral("通道: 2 : 所有采集的雷达距离:"));
    ASSERT_GE(head, 0);
    EXPECT_EQ(log.mid(head + 1, 3), (QStringList{QString("10\t").repeated(10), QString("10.5\t").repeated(10),
                                                 QString("10.25\t").repeated(5)}));
}

// The run moves the up-down turntable by half the typed gap, or by the programme's steps of
// Parameter.ini. A value no turntable can make refuses the start with a box that names the
// field, or the key of the file it came from; nothing reaches either turntable, no file is made.
TEST_F(AccuracyRunTest, StepsNoTurntableCanMakeRefuseTheStartAndMoveNothing)
{
    struct Case {
        const char* gap;    // typed, a run by the gap
        const char* vpos5;  // in the file, a TQ_v4_0 run by the programme
        const char* box;
    };
    const QString file = accuracy::parameterFilePath();
    const Case cases[] = {
        {"1e30", nullptr, "提示 同列光斑上下间隔应在-720到720之间！！！"},
        {"-720.5", nullptr, "提示 同列光斑上下间隔应在-720到720之间！！！"},
        {"inf", nullptr, "提示 同列光斑上下间隔不是有效的数字！！！"},
        {"-inf", nullptr, "提示 同列光斑上下间隔不是有效的数字！！！"},
        {"nan", nullptr, "提示 同列光斑上下间隔不是有效的数字！！！"},
        {nullptr, "inf", "提示 参数文件%1中/TQ16/Vpos5的值inf超出转台范围（-360～360）!!!"},
        {nullptr, "nan", "提示 参数文件%1中/TQ16/Vpos5的值nan超出转台范围（-360～360）!!!"},
        {nullptr, "1e30", "提示 参数文件%1中/TQ16/Vpos5的值1e+30超出转台范围（-360～360）!!!"},
        {nullptr, "-360.5", "提示 参数文件%1中/TQ16/Vpos5的值-360.5超出转台范围（-360～360）!!!"},
    };
    for (const Case& c : cases) {
        const QString box = QString::fromUtf8(c.box).arg(file);
        if (c.gap) {
            prepare("RK16", "0");
            setText("lineEdit_gap", c.gap);
        } else {
            // The spots' span stays below 10: the steps are the file's own.
            QString parameters = QStringLiteral("[TQ16]\n");
            for (int i = 0; i < 16; ++i)
                parameters += QStringLiteral("No%1=0\nVpos%1=%2\n").arg(i).arg(i == 5 ? c.vpos5 : "1");
            writeParameterFile(parameters);
            prepare("TQ_v4_0", "0");
            auto* subModels = child<QComboBox>("comboBox_type_TQ_v4_0");
            subModels->setCurrentIndex(subModels->findText("TQ16"));
            click("Btn_v_startconfirm");
            ASSERT_EQ(bench->programme().size(), 16) << box.toStdString();
        }
        leftRight.forgetCommands();
        upDown.forgetCommands();
        boxes.clear();
        click("pushButton_start");
        EXPECT_EQ(boxTexts(), QStringList{box});
        EXPECT_FALSE(bench->busy()) << box.toStdString();
        EXPECT_TRUE(upDown.commands().empty()) << box.toStdString();
        EXPECT_TRUE(leftRight.commands().empty()) << box.toStdString();
        EXPECT_TRUE(accuracyFiles().isEmpty()) << box.toStdString();
    }
}

enum class Line { Healthy, Silent, Chatters };
struct CloseCase {
    const char* name;
    bool quit;       // the application quits; else the bench is destroyed (the window closed)
    Line upDown;     // healthy: the turntable runs on for ever
    Line leftRight;  // healthy: it stands at the run's start
};

class AccuracyRunCloses : public AccuracyRunTest, public ::testing::WithParamInterface<CloseCase> {};

void setLine(FakeTurntable& table, Line line)
{
    table.setSilent(line == Line::Silent);
    table.setChattering(line == Line::Chatters);
}

// A step waits for an up-down turntable that never arrives: the bench stops, joins and
// releases within about two seconds of the close or quit, whatever the lines do (a controller
// that falls silent, or one that sends a frame of another command every 100 ms, each within
// a read time-out of the last): both turntables are told to stop and looked at within one
// deadline, not one after the other. Nothing turns back, and the result file ends as a stop
// ends it. A box for each turntable, asked for before the road returns, says where it stands
// away from the run's start, or, when its controller no longer answers, that it was not read
// standing.
TEST_P(AccuracyRunCloses, DuringATurntableWaitWithinAboutTwoSeconds)
{
    const CloseCase& c = GetParam();
    prepare("RK16", "0");
    upDown.setRunningPolls(-1);
    click("pushButton_start");
    ASSERT_TRUE(bench->busy());
    const Frame frame = frameFor(4, 4, [](int) { return 10.0f; });
    ASSERT_TRUE(processEventsUntil([&] {
        if (bench->collecting())
            bench->offerFrame(frame);
        return !upDown.commandsWithCode(FakeTurntable::kMove).empty();
    }));
    setLine(upDown, c.upDown);
    setLine(leftRight, c.leftRight);
    processEventsUntil([] { return false; }, 100);  // the wait polls on
    const QString file = accuracyFiles().at(0);

    // The bench's own time, on the clock its waits and the turntable's read time limits are
    // measured on (however slowly the threads run); real time only bounds a hang.
    boxes.clear();
    const auto asked = cw::monotonicNow();
    const auto askedReally = std::chrono::steady_clock::now();
    if (c.quit)
        ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    else
        bench.reset();
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
    EXPECT_LT(held, std::chrono::seconds(2)) << held.count() << " ms";
    EXPECT_LT(std::chrono::steady_clock::now() - askedReally, motion_test::kAnswerWait);

    if (c.quit) {
        EXPECT_FALSE(bench->busy());
        EXPECT_FALSE(bench->upDownOpen());
        EXPECT_FALSE(bench->leftRightOpen());
    }
    const QString unread = QStringLiteral("%1 Motor 转台已发出停止指令，但未读到转台停稳后的位置！");
    QStringList told;
    if (c.leftRight != Line::Healthy)
        told << QStringLiteral("警告 ") + unread.arg(0);
    told << QStringLiteral("警告 ") + (c.upDown == Line::Healthy ? QStringLiteral("1 Motor 转台停在 0.9，未到达指定位置 0！")
                                                                 : unread.arg(1));
    EXPECT_EQ(boxTexts(), told);
    EXPECT_EQ(upDown.commandsWithCode(FakeTurntable::kMove).size(), 1u);
    // One stop each, to its own controller, though the run's worker still looked at the
    // up-down turntable on the motion library's one port when the stops went out.
    EXPECT_EQ(upDown.commandsWithCode(FakeTurntable::kSlowStop).size(), 1u);
    EXPECT_EQ(leftRight.commandsWithCode(FakeTurntable::kSlowStop).size(), 1u);
    EXPECT_EQ(upDown.commands().back().code, FakeTurntable::kDriveDiv);  // released last
    EXPECT_TRUE(leftRight.commandsWithCode(FakeTurntable::kMove).empty());
    const QString result = accuracyText(file);
    EXPECT_EQ(measuredLines(result), QStringList{"0"});
    EXPECT_TRUE(result.contains(QStringLiteral("\r\n测试中途停止\r\n通道: 0,\t雷达距离准度合格！"))) << result.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CloseOrQuit, AccuracyRunCloses,
    ::testing::Values(CloseCase{"close, running", false, Line::Healthy, Line::Healthy},
                      CloseCase{"close, silent", false, Line::Silent, Line::Healthy},
                      CloseCase{"quit, running", true, Line::Healthy, Line::Healthy},
                      CloseCase{"quit, silent", true, Line::Silent, Line::Healthy},
                      CloseCase{"close, chattering", false, Line::Chatters, Line::Healthy},
                      CloseCase{"quit, chattering", true, Line::Chatters, Line::Healthy},
                      CloseCase{"close, left-right chattering", false, Line::Healthy, Line::Chatters},
                      CloseCase{"quit, both chattering", true, Line::Chatters, Line::Chatters}));

}  // namespace
