// The turntable wrapper on the fake motion controller: arrival, the waiting move with its
// time-outs and re-sends, refusals, silence, the travel sent and its allowance, moves no
// turntable can make, the stop request, connection and release.
#include "BenchFakes.h"

#include <MotorSDK.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>

namespace {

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
        table.setRunningPolls(c.runningPolls);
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

// A waiting move from 10 by 5: it has arrived when the turntable stands at 15 within the
// tolerance. A refusal or a stop elsewhere fails it at once; a period without arrival sends
// the move again only to a turntable that stands where it started, by what remains; after
// the fifth period the boxed failure.
using MoveOutcome = FakeTurntable::MoveOutcome;
using MoveRule = std::function<MoveOutcome(int, float)>;

struct WaitCase {
    const char* name;
    MoveRule rule;  // none: every move goes its length
    std::chrono::milliseconds duration;  // of each move, on the monotonic clock
    int runningPolls;
    bool silent;
    int factor;  // of the waits: 100 makes each 10-ms poll a second, 1000 ten
    bool arrived;
    std::vector<float> sent;
    int periods;      // that passed without arrival
    const char* end;  // the arrival's log text or the failure's box
};

void PrintTo(const WaitCase& c, std::ostream* out)
{
    *out << c.name;
}

class MotorSdkWaits : public MotorSdkTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(MotorSdkWaits, EndsAtTheTargetOrSaysWhy)
{
    const WaitCase& c = GetParam();
    table.setPosition(10.0f);
    table.setMoveRule(c.rule);
    table.setMoveDuration(c.duration);
    table.setRunningPolls(c.runningPolls);
    table.setSilent(c.silent);
    waits.setFactor(c.factor);
    waits.take();
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

    EXPECT_EQ(sdk.ContrulMove(5.0f, 2.0f), c.arrived);
    EXPECT_EQ(sdk.getIsFinishOk(), c.arrived);

    std::vector<float> sent;
    for (const TurntableCommand& move : table.commandsWithCode(FakeTurntable::kMove))
        sent.push_back(move.value);
    ASSERT_EQ(sent.size(), c.sent.size());
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_NEAR(sent[i], c.sent[i], 1e-5) << i;
    for (const TurntableCommand& speed : table.commandsWithCode(FakeTurntable::kSpeed))
        EXPECT_EQ(speed.value, 2.0f);
    QStringList log;
    for (int i = 0; i < c.periods; ++i)
        log << QStringLiteral("0 Motor 转台电机等待超时!") << QStringLiteral("继续查询！！");
    if (c.arrived)
        log << QString::fromUtf8(c.end);
    EXPECT_EQ(signalTexts(messages, 0), log);
    EXPECT_EQ(signalTexts(messages, 1), c.arrived ? QStringList() : QStringList{QString::fromUtf8(c.end)});
    // Each period is followed by a pause of a second, slept in slices a stop request ends.
    const auto slept = waits.take();
    EXPECT_EQ(std::count(slept.begin(), slept.end(), std::chrono::milliseconds(100)), 10 * c.periods);
}

const MoveRule kEveryMove;
const std::chrono::milliseconds kAtOnce{0};
const char* const kAt15 = " 左右转台到达指定位置，当前距离： 15";
const char* const kNoResponse = "0 Motor 转台电机没有响应！！！ 请检查电机！！!";

MoveRule travelling(float travel)
{
    return [travel](int, float) { return MoveOutcome{0, travel}; };
}

// The first move is taken and goes `travel`; the others go their length.
MoveRule firstGoes(float travel)
{
    return [travel](int n, float length) { return MoveOutcome{0, n == 1 ? travel : length}; };
}

INSTANTIATE_TEST_SUITE_P(
    ControllerBehaviours, MotorSdkWaits,
    ::testing::Values(
        WaitCase{"Arrives", kEveryMove, kAtOnce, 3, false, 100, true, {5}, 0, kAt15},
        WaitCase{"ShortWithin", travelling(4.98f), kAtOnce, 0, false, 100, true, {5}, 0,
                 " 左右转台到达指定位置，当前距离： 14.98"},
        WaitCase{"PastWithin", travelling(5.02f), kAtOnce, 0, false, 100, true, {5}, 0,
                 " 左右转台到达指定位置，当前距离： 15.02"},
        WaitCase{"StopsShort", travelling(4.95f), kAtOnce, 0, false, 100, false, {5}, 0,
                 "0 Motor 转台停在 14.95，未到达指定位置 15！"},
        WaitCase{"GoesPast", travelling(5.05f), kAtOnce, 0, false, 100, false, {5}, 0,
                 "0 Motor 转台停在 15.05，未到达指定位置 15！"},
        WaitCase{"Refused", [](int, float) { return MoveOutcome{5, 0}; }, kAtOnce, 0, false, 100, false, {5}, 0,
                 "0 Motor 转台控制器未接受转动指令（状态 5）！"},
        // The move outlasts the period: it is not sent again while it runs.
        WaitCase{"Takes12s", kEveryMove, std::chrono::seconds(12), 0, false, 100, true, {5}, 1, kAt15},
        WaitCase{"RunsForEver", kEveryMove, kAtOnce, -1, false, 1000, false, {5}, 4, kNoResponse},
        // Without an answered start the target is unknown: nothing is sent.
        WaitCase{"Silent", kEveryMove, kAtOnce, 0, true, 1000, false, {}, 4, kNoResponse},
        // The controller took the move and the turntable stood: it goes again, by what
        // remains once the turntable crept within the tolerance of its start.
        WaitCase{"FirstLost", firstGoes(0), kAtOnce, 0, false, 1000, true, {5, 5}, 1, kAt15},
        WaitCase{"FirstCreeps", firstGoes(0.025f), kAtOnce, 0, false, 1000, true, {5, 4.975f}, 1, kAt15},
        WaitCase{"NeverTurns", travelling(0), kAtOnce, 0, false, 1000, false, {5, 5, 5, 5, 5}, 4, kNoResponse}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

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

// Everything the moves send counts, re-sends included; an allowance bounds it.
TEST_F(MotorSdkTest, AnAllowanceBoundsTheTravelSentReSendsIncluded)
{
    table.setPosition(10.0f);
    table.setMoveRule(travelling(0));  // the turntable never turns
    waits.setFactor(1000);
    sdk.setTravelAllowance(12);
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

    EXPECT_FALSE(sdk.ContrulMove(5.0f, 2.0f));
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 2u);  // a third would pass 12
    EXPECT_EQ(sdk.travelSent(), 10.0);
    EXPECT_EQ(signalTexts(messages, 1), QStringList{QStringLiteral("左右转台的转动距离5超出范围（-2～2），未转动！")});

    sdk.setTravelAllowance(-1);
    table.setMoveRule({});
    EXPECT_TRUE(sdk.ContrulMove(5.0f, 2.0f));
    EXPECT_EQ(sdk.travelSent(), 15.0);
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
    const auto sent = [this] { return table.commandsWithCode(FakeTurntable::kMove).size(); };
    for (int i = 0; i < 500 && sent() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(sent(), 1u);
    table.setSilent(GetParam());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // well inside the polls

    const auto asked = std::chrono::steady_clock::now();
    sdk.requestStop();
    mover.join();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    EXPECT_FALSE(arrived);
    EXPECT_EQ(table.commands().back().code, FakeTurntable::kSlowStop);
    EXPECT_EQ(sent(), 1u);

    table.setSilent(false);
    table.forgetCommands();
    EXPECT_FALSE(sdk.ContrulMove(5, 2));
    EXPECT_FALSE(sdk.startMotorMove(5, 2));
    EXPECT_TRUE(table.commands().empty());
    ASSERT_TRUE(sdk.connectMotor(com));
    EXPECT_TRUE(sdk.startMotorMove(1, 2));
}

INSTANTIATE_TEST_SUITE_P(MotorRunningOrSilent, MotorSdkStops, ::testing::Values(false, true));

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
