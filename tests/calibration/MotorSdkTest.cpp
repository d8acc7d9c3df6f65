// The turntable wrapper on the fake motion controller: arrival, the waiting move with its
// time-outs and re-sends, refusals, silence, the travel sent and its allowance, moves no
// turntable can make, the stop request, connection and release.
#include "BenchFakes.h"
#include "JoinOnExit.h"

#include <MotorSDK.h>
#include <MoveLimits.h>
#include <Sleep.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

// Until the condition holds: a thread and a fake controller answer late on a loaded machine.
bool waitUntil(const std::function<bool()>& condition)
{
    const auto bound = std::chrono::steady_clock::now() + motion_test::kAnswerWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > bound)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class MotorSdkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        com = MotorSDK::comNumberForPort(QString::fromStdString(table.devicePath()));
        ASSERT_TRUE(sdk.initMotorLib());
        ASSERT_TRUE(sdk.connectMotor(com));
        table.forgetCommands();
    }

    FastWaits waits;
    FakeTurntable table;
    MotorSDK sdk{MotorSDK::LeftRight};
    int com = 0;
};

TEST_F(MotorSdkTest, ArrivalNeedsAnAnsweredPositionNearTheTargetAndAStill)
{
    struct Case {
        float position;
        int runningPolls;
        bool silent;
        bool arrived;
    };
    const Case cases[] = {
        {89.98f, 0, false, true},
        {89.96f, 0, false, false},  // short
        {90.02f, 0, false, true},
        {90.04f, 0, false, false},  // past
        {90.0f, -1, false, false},
        {90.0f, 0, true, false},  // silence is never arrival
    };
    for (const Case& c : cases) {
        table.setPosition(c.position);
        table.setRunningPolls(c.runningPolls, true);
        table.setSilent(c.silent);
        EXPECT_EQ(sdk.isMotorArrived(90.0f), c.arrived) << c.position << " silent " << c.silent;
    }

    table.setSilent(true);
    float position = 7.5f;
    EXPECT_FALSE(sdk.readMotorPosition(&position));
    EXPECT_EQ(position, 7.5f);
    table.setSilent(false);
    table.setPosition(12.5f);
    EXPECT_TRUE(sdk.readMotorPosition(&position));
    EXPECT_EQ(position, 12.5f);
}

// One waiting move of the size on controllers that misbehave: -225 at speed 3 from
// -7.25, so the target is -232.25. Whatever the controller does, the call says true only
// with the turntable standing at its target; on false the user got a box and the turntable
// stands where the call left it; no move goes to a turntable that turns; a move sent again
// goes to the target itself; the turntable never travels past the move.
using MoveOutcome = FakeTurntable::MoveOutcome;
using MoveRule = std::function<MoveOutcome(int, float)>;
using Fault = FakeTurntable::Fault;
using Pending = FakeTurntable::Pending;

constexpr float kStart = -7.25f;
constexpr float kLength = -225.0f;
constexpr float kTarget = -232.25f;

enum class Box { None, Refused, Stands, NoResponse };

struct ControllerCase {
    const char* name;
    std::function<void(FakeTurntable&)> behave;
    int factor;  // of the waits: 10 makes each 10-ms poll a tenth of a second
    Box box;     // none: the move arrives
    int pauseFactor = -1;  // of the pause after a period; -1: as the polls'
    int periods = -1;      // periods that ended without arrival and were waited on; -1: any
};

void PrintTo(const ControllerCase& c, std::ostream* out)
{
    *out << c.name;
}

class MotorSdkControllers : public MotorSdkTest, public ::testing::WithParamInterface<ControllerCase> {};

TEST_P(MotorSdkControllers, TrueOnlyAtTheTargetElseABoxAndAStandingTurntable)
{
    const ControllerCase& c = GetParam();
    table.setPosition(kStart);
    table.setUnitsPerSecond(30);  // 225 at speed 3: 2.5 s
    c.behave(table);
    waits.setFactor(c.factor, c.pauseFactor);
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

    const bool arrived = sdk.ContrulMove(kLength, 3.0f);
    const float end = table.position();
    EXPECT_EQ(arrived, c.box == Box::None) << "ends at " << end;
    EXPECT_EQ(sdk.getIsFinishOk(), arrived);
    if (arrived)
        EXPECT_NEAR(end, kTarget, movelimit::kTurntableArrivalTolerance);
    // It does not go on moving afterwards.
    EXPECT_FALSE(table.moving());
    cw::advanceMonotonicClock(std::chrono::seconds(1000));
    EXPECT_EQ(table.position(), end);

    const QStringList boxes = signalTexts(messages, 1);
    switch (c.box) {
    case Box::None:
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join("; ").toStdString();
        // Its arrival was seen: it was not stopped on its way and found there after.
        EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kSlowStop).empty());
        break;
    case Box::Refused:
        EXPECT_EQ(boxes, QStringList{QStringLiteral("0 Motor 转台控制器未接受转动指令（状态 5）！")});
        break;
    case Box::Stands:
    case Box::NoResponse: {
        // Named after the stop: where the turntable stands.
        const QString stands = QStringLiteral("0 Motor 转台停在 %1，未到达指定位置 -232.25！").arg(double(end));
        const QString box = c.box == Box::Stands
            ? stands
            : QStringLiteral("0 Motor 转台电机没有响应！！！ 请检查电机！！!\n") + stands;
        EXPECT_EQ(boxes, QStringList{box});
        EXPECT_TRUE(signalTexts(messages, 0).contains(stands));
        EXPECT_FALSE(table.commandsWithCode(FakeTurntable::kSlowStop).empty());
        break;
    }
    }
    if (c.periods >= 0)
        EXPECT_EQ(signalTexts(messages, 0).count(QStringLiteral("0 Motor 转台电机等待超时!")), c.periods);
    EXPECT_EQ(table.movesWhileTurning(), 0);
    const auto moves = table.commandsWithCode(FakeTurntable::kMove);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].value, kLength);
    for (const TurntableCommand& again : table.commandsWithCode(FakeTurntable::kGoPos))
        EXPECT_EQ(again.value, kTarget);
    const auto reach = table.reach();
    EXPECT_GE(reach.first, kTarget - movelimit::kTurntableArrivalTolerance);
    EXPECT_LE(reach.second, kStart + movelimit::kTurntableArrivalTolerance);
}

// The running query's replies go wrong for `percent` of the queries.
std::function<void(FakeTurntable&)> runningReplies(Fault fault, int percent)
{
    return [=](FakeTurntable& table) { table.setReplyFaults(FakeTurntable::kIsRunning, percent, {fault}, 53); };
}

std::function<void(FakeTurntable&)> startsLate(std::chrono::milliseconds delay, Pending pending)
{
    return [=](FakeTurntable& table) { table.setStartDelay(delay, pending); };
}

std::function<void(FakeTurntable&)> moves(MoveRule rule, int runningPolls = 0)
{
    return [=](FakeTurntable& table) {
        table.setMoveRule(rule);
        table.setRunningPolls(runningPolls);
    };
}

std::function<void(FakeTurntable&)> changesInsideALook(FakeTurntable::Change change)
{
    return [=](FakeTurntable& table) { table.setChangeInsideALook(change); };
}

MoveOutcome halfWay(int, float length)
{
    return {0, length / 2};
}

using std::chrono::milliseconds;

INSTANTIATE_TEST_SUITE_P(
    Faults, MotorSdkControllers,
    ::testing::Values(
        ControllerCase{"RunningLost10", runningReplies(Fault::Silence, 10), 10, Box::None},
        ControllerCase{"RunningLost30", runningReplies(Fault::Silence, 30), 10, Box::None},
        ControllerCase{"RunningLost50", runningReplies(Fault::Silence, 50), 10, Box::None},
        ControllerCase{"RunningShort10", runningReplies(Fault::Short, 10), 10, Box::None},
        ControllerCase{"RunningShort30", runningReplies(Fault::Short, 30), 10, Box::None},
        ControllerCase{"RunningShort50", runningReplies(Fault::Short, 50), 10, Box::None},
        ControllerCase{"RunningGarbled10", runningReplies(Fault::Garbled, 10), 10, Box::None},
        ControllerCase{"RunningGarbled30", runningReplies(Fault::Garbled, 30), 10, Box::None},
        ControllerCase{"RunningGarbled50", runningReplies(Fault::Garbled, 50), 10, Box::None},
        ControllerCase{"EveryQueryRandomOrShort30",
                       [](FakeTurntable& table) { table.setReplyFaults(0, 30, {Fault::Garbled, Fault::Short}, 53); },
                       10, Box::None},
        ControllerCase{"Starts1500msLateMovesAddUp", startsLate(milliseconds(1500), Pending::AddUp), 10, Box::None},
        ControllerCase{"Starts1500msLateMovesReplace", startsLate(milliseconds(1500), Pending::Replace), 10, Box::None},
        ControllerCase{"Starts12sLateMovesAddUp", startsLate(milliseconds(12000), Pending::AddUp), 50, Box::None},
        ControllerCase{"Starts12sLateMovesReplace", startsLate(milliseconds(12000), Pending::Replace), 50, Box::None},
        // At one unit a second the part takes 75 s: seven periods and a half, with their
        // pauses of a second.
        ControllerCase{"SlowPart75s", [](FakeTurntable& table) { table.setUnitsPerSecond(1); }, 100, Box::None, 1},
        ControllerCase{"Refused", moves([](int, float) { return MoveOutcome{5, 0}; }), 10, Box::Refused},
        ControllerCase{"NeverTurns", moves([](int, float) { return MoveOutcome{0, 0}; }), 1000, Box::NoResponse},
        ControllerCase{"StopsHalfWay", moves(halfWay), 10, Box::Stands},
        // Closer in its first period, running without coming closer in its second: stalled,
        // it is stopped there rather than waited on for three more periods.
        ControllerCase{"StallsHalfWayRunning", moves(halfWay, -1), 100, Box::NoResponse, -1, 1},
        // The turntable changes inside one look: it sets off just after a running query
        // answered "not running", or comes to rest just after a position read on the way.
        // Either position belongs to a moving turntable: taken for a standing one, the move
        // would be stopped as ended short.
        ControllerCase{"SetsOffBetweenItsRunningQueryAndItsPosition",
                       changesInsideALook(FakeTurntable::Change::SetsOffAfterRunningQuery), 10, Box::None},
        ControllerCase{"StopsBetweenItsPositionAndItsRunningQuery",
                       changesInsideALook(FakeTurntable::Change::StopsAfterPositionQuery), 10, Box::None},
        // The position counter starts again from 0 a second into the move: the turntable
        // goes its length, which the counter no longer reads as the target.
        ControllerCase{"CounterReset",
                       [](FakeTurntable& table) { table.resetCounterDuringNextMove(milliseconds(1000)); }, 10,
                       Box::Stands}),
    [](const ::testing::TestParamInfo<ControllerCase>& info) { return std::string(info.param.name); });

// A controller that says nothing: without an answered start the target is not known, so
// nothing is sent; after the fifth period the boxed failure. A turntable that answers
// "running" at its target for ever is stopped after a period without coming closer, and
// then stands there: it has arrived.
TEST_F(MotorSdkTest, SilentControllerGetsNoMoveAndOneRunningAtItsTargetIsStopped)
{
    table.setPosition(10.0f);
    table.setSilent(true);
    waits.setFactor(1000);
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
    EXPECT_FALSE(sdk.ContrulMove(5.0f, 2.0f));
    EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kMove).empty());
    QStringList periods;
    for (int i = 0; i < 4; ++i)
        periods << QStringLiteral("0 Motor 转台电机等待超时!") << QStringLiteral("继续查询！！");
    EXPECT_EQ(signalTexts(messages, 0), periods);
    EXPECT_EQ(signalTexts(messages, 1), QStringList{QStringLiteral("0 Motor 转台电机没有响应！！！ 请检查电机！！!")});

    table.setSilent(false);
    table.setRunningPolls(-1);
    messages.clear();
    EXPECT_TRUE(sdk.ContrulMove(5.0f, 2.0f));
    EXPECT_EQ(table.position(), 15.0f);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kSlowStop).size(), 1u);
    EXPECT_TRUE(signalTexts(messages, 1).isEmpty());
    EXPECT_EQ(signalTexts(messages, 0).last(), QStringLiteral(" 左右转台到达指定位置，当前距离： 15"));
}

// Arrival within the tolerance, either side, names the position read.
TEST_F(MotorSdkTest, ArrivalWithinTheToleranceNamesThePositionRead)
{
    for (float travel : {4.98f, 5.02f}) {
        table.setPosition(10.0f);
        table.setMoveRule([travel](int, float) { return MoveOutcome{0, travel}; });
        QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
        EXPECT_TRUE(sdk.ContrulMove(5.0f, 2.0f));
        EXPECT_EQ(signalTexts(messages, 0).last(),
                  QStringLiteral(" 左右转台到达指定位置，当前距离： %1").arg(double(10.0f + travel)));
    }
}

// The moves that return at once are checked alike: a refused one says so and is false.
TEST_F(MotorSdkTest, MovesThatReturnAtOnceReportARefusal)
{
    table.setPosition(10.0f);
    table.setMoveRule([](int n, float) { return MoveOutcome{uint8_t(n == 1 ? 0 : 7), 1}; });
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
    EXPECT_TRUE(sdk.startMotorMove(1, 2));
    EXPECT_FALSE(sdk.startMotorMove(1, 2));
    EXPECT_FALSE(sdk.moveToPosition(0, 4));
    const QString refused = QStringLiteral("0 Motor 转台控制器未接受转动指令（状态 7）！");
    EXPECT_EQ(signalTexts(messages, 1), (QStringList{refused, refused}));
    EXPECT_EQ(table.position(), 11.0f);
    EXPECT_EQ(sdk.travelSent(), 2.0);  // both relative moves went out
}

// Each send counts what it can move the turntable. A re-send goes to the first send's
// target from the start it was read standing at, so it adds nothing to what the first
// counted: a turntable that never turns is given up after its five periods with the
// no-response box, not refused by an allowance it cannot use up. An allowance bounds what
// is counted, and its refusal names the allowance, not the turntable's range.
TEST_F(MotorSdkTest, AnAllowanceBoundsTheTravelTheSendsCanMake)
{
    table.setPosition(10.0f);
    table.setMoveRule([](int, float) { return MoveOutcome{0, 0}; });  // the turntable never turns
    waits.setFactor(1000);
    sdk.setTravelAllowance(12);
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

    EXPECT_FALSE(sdk.ContrulMove(5.0f, 2.0f));
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 1u);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kGoPos).size(), 4u);
    EXPECT_EQ(sdk.travelSent(), 5.0);
    EXPECT_EQ(signalTexts(messages, 1),
              QStringList{QStringLiteral("0 Motor 转台电机没有响应！！！ 请检查电机！！!\n"
                                         "0 Motor 转台停在 10，未到达指定位置 15！")});
    EXPECT_FALSE(table.moving());

    // 7 of the 12 are left.
    messages.clear();
    table.setMoveRule({});
    EXPECT_FALSE(sdk.ContrulMove(8.0f, 2.0f));
    EXPECT_EQ(signalTexts(messages, 1), QStringList{QStringLiteral("左右转台的转动距离8超出复位尚可转动的7，未转动！")});
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 1u);
    EXPECT_TRUE(sdk.ContrulMove(-7.0f, 2.0f));
    EXPECT_EQ(sdk.travelSent(), 12.0);

    sdk.setTravelAllowance(-1);
    EXPECT_TRUE(sdk.ContrulMove(5.0f, 2.0f));
    EXPECT_EQ(sdk.travelSent(), 17.0);
}

// Nothing is planned from, sent to or cleared on a turntable that still turns (a jog, say):
// a move that returns at once and a clear are refused at the first look that answers
// "running", the standing position is read once it stands, and a waiting move goes out only
// then, from there.
TEST_F(MotorSdkTest, NothingIsReadOrSentWhileTheTurntableTurns)
{
    table.setPosition(10.0f);
    table.setUnitsPerSecond(1);  // the jog of 5 at speed 1: 5 s
    waits.setFactor(10);         // each 10-ms poll a tenth of a second

    ASSERT_TRUE(sdk.startMotorMove(5.0f, 1.0f));
    ASSERT_TRUE(table.moving());
    // Moves that return at once, the clear and a position kept for later, too, go only to or
    // come only from a standing turntable.
    {
        QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
        table.forgetCommands();
        float position = -1;
        EXPECT_FALSE(sdk.startMotorMove(1.0f, 1.0f));
        EXPECT_FALSE(sdk.moveToPosition(0.0f, 1.0f));
        EXPECT_FALSE(sdk.zeroAllAxes());
        EXPECT_TRUE(sdk.moveWasRefused());
        EXPECT_FALSE(sdk.readPositionIfStanding(&position));
        EXPECT_FALSE(sdk.readPositionIfStanding(&position, false));
        EXPECT_EQ(position, -1.0f);
        const QString refusal = QStringLiteral("左右转台没有回答停稳（可能仍在转动），未%1！");
        EXPECT_EQ(signalTexts(messages, 1), (QStringList{refusal.arg("转动"), refusal.arg("转动"),
                                                         refusal.arg("清零"), refusal.arg("读取位置")}));
        EXPECT_EQ(table.movesWhileTurning(), 0);
        EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kClear).empty());
        // One look each, not looked at again: "running" is an answer.
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kIsRunning).size(), 10u);
        EXPECT_TRUE(table.moving());
    }
    float position = 0;
    ASSERT_TRUE(sdk.readStandingPosition(&position));
    EXPECT_EQ(position, 15.0f);
    EXPECT_FALSE(table.moving());

    ASSERT_TRUE(sdk.startMotorMove(5.0f, 1.0f));
    ASSERT_TRUE(table.moving());
    EXPECT_TRUE(sdk.ContrulMove(2.0f, 1.0f));
    EXPECT_NEAR(table.position(), 22.0f, movelimit::kTurntableArrivalTolerance);
    EXPECT_EQ(table.movesWhileTurning(), 0);

    // A turntable that never stands gives no position, after one period.
    table.setRunningPolls(-1, true);
    waits.setFactor(1000);
    position = -1;
    EXPECT_FALSE(sdk.readStandingPosition(&position));
    EXPECT_EQ(position, -1.0f);
}

// A busy line: some of the running and position queries get no reply, or a short one. A
// move that returns at once and a clear look again at a turntable that gives no full
// answer, well under a second, so none of 200 to a standing turntable is refused.
TEST_F(MotorSdkTest, MovesAndClearsThatReturnAtOnceLookAgainOnALossyLine)
{
    struct Line {
        const char* name;
        uint8_t code;  // 0: the position and running queries
        int percent;
        Fault fault;
    };
    const Line lines[] = {
        {"running replies lost, 2 %", FakeTurntable::kIsRunning, 2, Fault::Silence},
        {"replies short, 10 %", 0, 10, Fault::Short},
    };
    for (const Line& line : lines) {
        ASSERT_TRUE(sdk.connectMotor(com));
        table.setPosition(0);
        table.setReplyFaults(line.code, line.percent, {line.fault}, 11);
        table.forgetCommands();
        QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
        int taken = 0;
        for (int i = 0; i < 200; ++i) {
            const auto begin = cw::monotonicNow();
            // Jogs out and back, an absolute move and a clear, in turn.
            switch (i % 4) {
            case 0: taken += sdk.startMotorMove(1, 2); break;
            case 1: taken += sdk.startMotorMove(-1, 2); break;
            case 2: taken += sdk.moveToPosition(0.5f, 2); break;
            default: taken += sdk.zeroAllAxes(); break;
            }
            EXPECT_LT(cw::monotonicNow() - begin, std::chrono::seconds(1)) << line.name << " " << i;
        }
        EXPECT_EQ(taken, 200) << line.name;
        EXPECT_TRUE(signalTexts(messages, 1).isEmpty()) << line.name << ": " << signalTexts(messages, 1).join("; ").toStdString();
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 100u) << line.name;
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kGoPos).size(), 50u) << line.name;
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kClear).size(), 150u) << line.name;
    }
}

// Letting the turntable go (a release, a close, a quit): one that may still move is stopped
// and looked at, kLeavingBound from the stop request at most, whatever its line does, and
// however long the owner took between the request and the leave (its workers ending);
// unless it then stands where it was sent, a box and the log name where it stands, say that
// it still answered "running" after the stop, or that it was not read standing.
TEST_F(MotorSdkTest, LeavingStopsTheTurntableAndTellsWhereItStands)
{
    enum Before { Nothing, JogArrived, JogTurning, JogTurningThenSilent, JogTurningThenChattering, StandsElsewhere };
    struct Case {
        const char* name;
        Before before;
        std::optional<float> expected;
        const char* box;  // %1: where it stands; none: no word
        bool stops;
        bool stopIgnored = false;
        std::chrono::milliseconds requestedBefore{0};  // the stop request, before the leave
    };
    const Case cases[] = {
        {"nothing sent since the connection", Nothing, std::nullopt, nullptr, false},
        {"a jog that has arrived", JogArrived, std::nullopt, nullptr, true},
        {"a jog still turning", JogTurning, std::nullopt, "0 Motor 转台停在 %1，未到达指定位置 15！", true},
        {"a jog still turning, the controller then silent", JogTurningThenSilent, std::nullopt,
         "0 Motor 转台已发出停止指令，但未读到转台停稳后的位置！", true},
        {"a jog still turning, the controller then chattering", JogTurningThenChattering, std::nullopt,
         "0 Motor 转台已发出停止指令，但未读到转台停稳后的位置！", true},
        {"a jog still turning that ignores the stop", JogTurning, std::nullopt,
         "0 Motor 转台已发出停止指令，但转台仍回答正在转动！", true, true},
        {"a jog still turning, the controller then silent, asked to stop 800 ms before the leave",
         JogTurningThenSilent, std::nullopt, "0 Motor 转台已发出停止指令，但未读到转台停稳后的位置！", true, false,
         std::chrono::milliseconds(800)},
        {"standing, away from where its owner expects it", StandsElsewhere, 0.0f,
         "0 Motor 转台停在 %1，未到达指定位置 0！", true},
        // The owner took longer than the bound to come to the leave (an accuracy run that
        // evaluates real clouds): it still looks before it tells.
        {"a jog still turning, asked to stop 1500 ms before the leave", JogTurning, std::nullopt,
         "0 Motor 转台停在 %1，未到达指定位置 15！", true, false, std::chrono::milliseconds(1500)},
        {"a jog still turning, the controller then silent, asked to stop 1500 ms before the leave",
         JogTurningThenSilent, std::nullopt, "0 Motor 转台已发出停止指令，但未读到转台停稳后的位置！", true, false,
         std::chrono::milliseconds(1500)},
    };
    table.setUnitsPerSecond(1);  // the jog of 5 at speed 1: 5 s
    for (const Case& c : cases) {
        ASSERT_TRUE(sdk.connectMotor(com));
        table.setSilent(false);
        table.setChattering(false);
        table.setStopsIgnored(c.stopIgnored);
        table.setPosition(10.0f);
        const bool jogs = c.before != Nothing && c.before != StandsElsewhere;
        if (jogs)
            ASSERT_TRUE(sdk.startMotorMove(5.0f, 1.0f));
        if (c.before == JogArrived)
            cw::advanceMonotonicClock(std::chrono::seconds(6));
        else if (jogs)
            cw::advanceMonotonicClock(std::chrono::seconds(2));
        table.setSilent(c.before == JogTurningThenSilent);
        table.setChattering(c.before == JogTurningThenChattering);
        table.forgetCommands();
        QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

        // Held on the clock the wrapper waits on, counted from the stop request: the bound
        // and the one query that may have begun just before it ended (a silent controller's
        // takes 110 ms), never the rest of that look; or, when the owner came later, one look.
        const auto asked = cw::monotonicNow();
        if (c.requestedBefore.count() > 0) {
            sdk.requestStop();
            cw::advanceMonotonicClock(c.requestedBefore);
        }
        sdk.leave(c.expected);
        const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
        const auto bound = std::max<std::chrono::milliseconds>(MotorSDK::kLeavingBound,
                                                                c.requestedBefore + MotorSDK::kOneLookBound);
        EXPECT_LE(held, bound + std::chrono::milliseconds(150)) << c.name << ": " << held.count() << " ms";
        const float stands = table.position();
        const QStringList told = c.box ? QStringList{QString::fromUtf8(c.box).arg(QString::number(double(stands)))} : QStringList();
        EXPECT_EQ(signalTexts(messages, 1), told) << c.name;
        EXPECT_EQ(signalTexts(messages, 0), told) << c.name;
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kSlowStop).size(), c.stops ? 1u : 0u) << c.name;
        EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kMove).empty()) << c.name;
        EXPECT_TRUE(sdk.stopRequested()) << c.name;
        if (c.before != JogTurningThenSilent && c.before != JogTurningThenChattering && !c.stopIgnored)
            EXPECT_FALSE(table.moving()) << c.name;
        if (c.before == Nothing)
            EXPECT_TRUE(table.commands().empty());
    }
    table.setChattering(false);
    table.setStopsIgnored(false);
}

TEST_F(MotorSdkTest, MovesNoTurntableCanMakeAreRefusedWithABoxAndSendNothing)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    enum Call { Waiting, Started, Absolute };
    struct Case {
        Call call;
        float value;
        float speed;
        const char* box;
    };
    const Case cases[] = {
        {Waiting, 1e30f, 2, "左右转台的转动距离1e+30超出范围（-360～360），未转动！"},
        {Waiting, inf, 2, "左右转台的转动距离inf超出范围（-360～360），未转动！"},
        {Waiting, -inf, 2, "左右转台的转动距离-inf超出范围（-360～360），未转动！"},
        {Waiting, nan, 2, "左右转台的转动距离nan超出范围（-360～360），未转动！"},
        {Started, -360.5f, 2, "左右转台的转动距离-360.5超出范围（-360～360），未转动！"},
        {Started, 2, nan, "左右转台的转动速度nan超出范围（0～100），未转动！"},
        {Started, 2, -1, "左右转台的转动速度-1超出范围（0～100），未转动！"},
        {Waiting, 2, 1e30f, "左右转台的转动速度1e+30超出范围（0～100），未转动！"},
        {Absolute, inf, 4, "左右转台的目标位置inf超出范围（-360～360），未转动！"},
        {Absolute, 0, inf, "左右转台的转动速度inf超出范围（0～100），未转动！"},
    };
    for (const Case& c : cases) {
        QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
        const bool moved = c.call == Waiting   ? sdk.ContrulMove(c.value, c.speed)
                           : c.call == Started ? sdk.startMotorMove(c.value, c.speed)
                                               : sdk.moveToPosition(c.value, c.speed);
        EXPECT_FALSE(moved) << c.box;
        EXPECT_EQ(signalTexts(messages, 1), QStringList{QString::fromUtf8(c.box)});
        EXPECT_TRUE(table.commands().empty()) << c.box;
    }
    // The ends of the ranges are moves like any other.
    EXPECT_TRUE(sdk.startMotorMove(-360, 100));
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).at(0).value, -360.0f);
}

// The owner goes while the turntable has not arrived (it runs on, or its controller falls
// silent): the wait ends at its next poll, the turntable is told to stop, and nothing is
// moved after until the next connection.
class MotorSdkStops : public MotorSdkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MotorSdkStops, AStopRequestEndsTheWaitWithinASecondAndStopsTheTurntable)
{
    table.setRunningPolls(-1);
    std::atomic<bool> arrived{true};
    std::thread mover([&] { arrived = sdk.ContrulMove(5, 2); });
    const JoinOnExit moverEnds([&] { sdk.requestStop(); }, {&mover});
    const auto sent = [this] { return table.commandsWithCode(FakeTurntable::kMove).size(); };
    ASSERT_TRUE(waitUntil([&] { return sent() > 0; }));
    ASSERT_EQ(sent(), 1u);
    table.setSilent(GetParam());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well inside the polls

    // The second is the wrapper's own time, on the clock its waits and read time limits are
    // measured on (however slowly the threads run); real time only bounds a hang.
    const auto asked = cw::monotonicNow();
    const auto askedReally = std::chrono::steady_clock::now();
    sdk.requestStop();
    mover.join();
    EXPECT_LT(cw::monotonicNow() - asked, std::chrono::seconds(1));
    EXPECT_LT(std::chrono::steady_clock::now() - askedReally, motion_test::kAnswerWait);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(table.commands().back().code, FakeTurntable::kSlowStop);
    EXPECT_EQ(sent(), 1u);

    table.setSilent(false);
    table.forgetCommands();
    EXPECT_FALSE(sdk.ContrulMove(5, 2));
    EXPECT_FALSE(sdk.startMotorMove(5, 2));
    EXPECT_TRUE(table.commands().empty());
    table.setRunningPolls(0, true);  // standing again (a silent controller missed the stop)
    ASSERT_TRUE(sdk.connectMotor(com));
    EXPECT_TRUE(sdk.startMotorMove(1, 2));
}

INSTANTIATE_TEST_SUITE_P(MotorRunningOrSilent, MotorSdkStops, ::testing::Values(false, true));

// Two turntables on one motion library, driven from two threads at once, as a bench's worker
// waits on one while its owner stops the other: the library has one current port, and each
// turntable's commands still reach its own controller only (told apart by their addresses).
TEST_F(MotorSdkTest, TwoTurntablesOnTwoThreadsEachCommandOnlyTheirOwnController)
{
    FakeTurntable otherTable;
    otherTable.setAddress(2);
    MotorSDK other(MotorSDK::UpDown);
    const int otherCom = MotorSDK::comNumberForPort(QString::fromStdString(otherTable.devicePath()));
    ASSERT_TRUE(other.connectMotor(otherCom));
    ASSERT_EQ(other.controllerAddress(), 2);
    otherTable.setUnitsPerSecond(0.001);  // its move of 5 at speed 2 turns for 2500 s
    otherTable.forgetCommands();
    std::thread waiter([&] { other.ContrulMove(5, 2); });
    const JoinOnExit waiterEnds([&] { other.requestStop(); }, {&waiter});
    ASSERT_TRUE(waitUntil([&] { return !otherTable.commandsWithCode(FakeTurntable::kMove).empty(); }));
    ASSERT_EQ(otherTable.commandsWithCode(FakeTurntable::kMove).size(), 1u);

    // Every road of this turntable's commands, while the other one's worker polls: the
    // connection and its mode, a read, a clear, both moves that return at once, the arrival
    // test, the leave's stop and looks, the release.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(sdk.connectMotor(com));
        ASSERT_EQ(sdk.controllerAddress(), 1) << i;
        EXPECT_TRUE(sdk.setMotorMode()) << i;
        float position = -1;
        EXPECT_TRUE(sdk.readMotorPosition(&position)) << i;
        EXPECT_TRUE(sdk.zeroAllAxes()) << i;
        EXPECT_TRUE(sdk.moveToPosition(2, 2)) << i;
        EXPECT_TRUE(sdk.isMotorArrived(2)) << i;
        EXPECT_TRUE(sdk.startMotorMove(1, 2)) << i;
        sdk.leave();
        sdk.releaseMotor();
    }
    other.requestStop();
    waiter.join();

    // Commands a controller got that were meant for another (0xFF: whichever is on the line).
    const auto strangers = [](const FakeTurntable& fake, uint8_t own) {
        int count = 0;
        for (const TurntableCommand& command : fake.commands())
            count += command.address != own && command.address != 0xFF;
        return count;
    };
    EXPECT_EQ(strangers(table, 1), 0);
    EXPECT_EQ(strangers(otherTable, 2), 0);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kWorkMode).size(), 40u);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kDriveDiv).size(), 3 * 40u);  // connection, mode, release
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kClear).size(), 3 * 40u);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kGoPos).size(), 40u);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 40u);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kSlowStop).size(), 40u);
    EXPECT_EQ(otherTable.commandsWithCode(FakeTurntable::kMove).size(), 1u);
}

// Both turntables of an owner that comes to leave them only after the bound (its workers took
// long to end): each is looked at once at least, so each box says where it stands.
TEST_F(MotorSdkTest, TurntablesLeftTogetherLateAreEachLookedAtBeforeTheyAreToldAbout)
{
    FakeTurntable otherTable;
    otherTable.setAddress(2);
    MotorSDK other(MotorSDK::UpDown);
    ASSERT_TRUE(other.connectMotor(MotorSDK::comNumberForPort(QString::fromStdString(otherTable.devicePath()))));
    for (FakeTurntable* fake : {&table, &otherTable}) {
        fake->setUnitsPerSecond(1);
        fake->setPosition(10.0f);
    }
    ASSERT_TRUE(sdk.startMotorMove(5.0f, 1.0f));
    ASSERT_TRUE(other.startMotorMove(5.0f, 1.0f));
    cw::advanceMonotonicClock(std::chrono::seconds(1));
    QSignalSpy told(&sdk, &MotorSDK::SendMessgeSignal);
    QSignalSpy otherTold(&other, &MotorSDK::SendMessgeSignal);

    const auto asked = cw::monotonicNow();
    sdk.requestStop();
    other.requestStop();
    cw::advanceMonotonicClock(std::chrono::milliseconds(1500));
    MotorSDK::leaveTogether({{&sdk, std::nullopt}, {&other, std::nullopt}});
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);

    EXPECT_LE(held, std::chrono::milliseconds(1500) + 2 * MotorSDK::kOneLookBound) << held.count() << " ms";
    EXPECT_EQ(signalTexts(told, 1),
              QStringList{QStringLiteral("0 Motor 转台停在 %1，未到达指定位置 15！").arg(double(table.position()))});
    EXPECT_EQ(signalTexts(otherTold, 1),
              QStringList{QStringLiteral("1 Motor 转台停在 %1，未到达指定位置 15！").arg(double(otherTable.position()))});
    EXPECT_FALSE(table.moving());
    EXPECT_FALSE(otherTable.moving());
}

// The owner asks the turntable to stop just as a move is about to go out, after the look
// that found it standing: on every road that sends a move, the move is refused under the
// line's lock, so a stop sent for the owner's leave never comes before a move that follows
// it. Only the leave says anything of it.
TEST_F(MotorSdkTest, AStopRequestedAsAMoveIsAboutToGoOutRefusesTheMove)
{
    struct Road {
        const char* name;
        std::function<bool()> move;
        bool armedByTimeOut;  // the re-send after a period in which the move has not begun
    };
    const Road roads[] = {
        {"a move that returns at once", [&] { return sdk.startMotorMove(5, 2); }, false},
        {"an absolute move that returns at once", [&] { return sdk.moveToPosition(5, 2); }, false},
        {"a waiting move", [&] { return sdk.ContrulMove(5, 2); }, false},
        {"a waiting move sent again", [&] { return sdk.ContrulMove(5, 2); }, true},
    };
    waits.setFactor(1000);  // each poll ends an arrival period
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(sdk.connectMotor(com));
        table.setPosition(0.0f);
        // A move the controller takes but never begins, so the waiting move sends it again.
        table.setMoveRule([&](int, float) { return FakeTurntable::MoveOutcome{0, road.armedByTimeOut ? 0.0f : 5.0f}; });
        table.forgetCommands();
        // The stop request comes as the last query of the look before the send is answered.
        std::atomic<bool> armed{!road.armedByTimeOut};
        std::atomic<int> runningQueries{0};
        std::atomic<size_t> requests{0};  // seen by the hook, the one answered now included
        std::atomic<size_t> commandsAtStop{0};
        const QMetaObject::Connection arming =
            QObject::connect(&sdk, &MotorSDK::SendMessgeSignal, &sdk,
                             [&](const QString& text) {
                                 if (text.endsWith(QStringLiteral("转台电机等待超时!")))
                                     armed = true;
                             },
                             Qt::DirectConnection);
        table.setBeforeReply([&](uint8_t code) {
            ++requests;
            if (code != FakeTurntable::kIsRunning || !armed || ++runningQueries != 2)
                return;
            commandsAtStop = requests.load();
            sdk.requestStop();
        });
        QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);
        EXPECT_FALSE(road.move());
        table.setBeforeReply({});
        QObject::disconnect(arming);

        ASSERT_GT(commandsAtStop.load(), 0u);
        const auto commands = table.commands();
        for (size_t i = commandsAtStop; i < commands.size(); ++i)
            EXPECT_TRUE(commands[i].code != FakeTurntable::kSpeed && commands[i].code != FakeTurntable::kMove &&
                        commands[i].code != FakeTurntable::kGoPos)
                << "command " << int(commands[i].code) << " after the stop request";
        EXPECT_TRUE(signalTexts(messages, 1).isEmpty()) << signalTexts(messages, 1).join("; ").toStdString();
    }
    table.setMoveRule({});
}

TEST_F(MotorSdkTest, ConnectionTakesTheControllerAddressAndModeUsesIt)
{
    table.setAddress(3);
    MotorSDK other(MotorSDK::UpDown);
    ASSERT_TRUE(other.connectMotor(com));
    EXPECT_EQ(other.controllerAddress(), 3);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kDriveDiv).back().frame,
              (motion_test::Bytes{0xAA, 0x03, 0x61, 0x01, 0x00, 0x00, 0x00, 0x06, 0x40, 0xAB}));  // 1600
    table.forgetCommands();

    EXPECT_TRUE(other.setMotorMode());
    const auto commands = table.commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].code, FakeTurntable::kDriveDiv);
    EXPECT_EQ(commands[1].frame, (motion_test::Bytes{0xAA, 0x03, 0x04, 0x02, 0x03, 0x00, 0x00, 0x00, 0x01, 0x0D}));
}

TEST_F(MotorSdkTest, UnopenablePortAndReleaseWhenNotConnected)
{
    MotorSDK other;
    QSignalSpy messages(&other, &MotorSDK::SendMessgeSignal);
    EXPECT_FALSE(other.connectMotor(MotorSDK::comNumberForPort(QStringLiteral("/nonexistent/ttyCW0"))));
    EXPECT_FALSE(other.isConnected());
    EXPECT_TRUE(messages.isEmpty());

    other.releaseMotor();
    EXPECT_TRUE(table.commands().empty());
    // The library's port (the connected turntable's) was not closed by the other object.
    float position = 0;
    EXPECT_TRUE(sdk.readMotorPosition(&position));
    table.forgetCommands();

    sdk.releaseMotor();
    EXPECT_FALSE(sdk.isConnected());
    ASSERT_EQ(table.commands().size(), 1u);
    EXPECT_EQ(table.commands()[0].code, FakeTurntable::kDriveDiv);
}

TEST(MotorSdkPorts, EachPathKeepsOneNumber)
{
    const int first = MotorSDK::comNumberForPort(QStringLiteral("/dev/cw-test-a"));
    const int second = MotorSDK::comNumberForPort(QStringLiteral("/dev/cw-test-b"));
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(MotorSDK::comNumberForPort(QStringLiteral("/dev/cw-test-a")), first);
    EXPECT_EQ(MotorSDK::comNumberForPort(QString()), 0);
}

}  // namespace
