// The turntable wrapper on the fake motion controller: arrival, the waiting move with its
// time-outs and re-sends, silence, moves no turntable can make, the stop request,
// connection and release.
#include "BenchFakes.h"

#include <MotorSDK.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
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
        {89.96f, 0, false, false},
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

TEST_F(MotorSdkTest, WaitingMoveReportsArrival)
{
    table.setPosition(10.0f);
    table.setRunningPolls(3);
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

    EXPECT_TRUE(sdk.ContrulMove(2.5f, 2.0f));
    EXPECT_TRUE(sdk.getIsFinishOk());
    EXPECT_EQ(signalTexts(messages, 0), QStringList{QStringLiteral(" 左右转台到达指定位置，当前距离： 12.5")});
    const auto moves = table.commandsWithCode(FakeTurntable::kMove);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].value, 2.5f);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kSpeed).at(0).value, 2.0f);
}

// A motor that never stops and a controller that never answers end the same way: five
// periods of 10 s, the move sent five times, then the boxed failure.
class MotorSdkGivesUp : public MotorSdkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MotorSdkGivesUp, AfterFivePeriods)
{
    const bool silent = GetParam();
    table.setRunningPolls(-1);
    table.setSilent(silent);
    waits.setFactor(1000);  // each 10-ms poll pause ends a period
    waits.take();
    QSignalSpy messages(&sdk, &MotorSDK::SendMessgeSignal);

    EXPECT_FALSE(sdk.ContrulMove(-2.0f, 2.0f));
    EXPECT_FALSE(sdk.getIsFinishOk());

    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << QStringLiteral("0 Motor 转台电机等待超时!") << QStringLiteral("继续查询！！");
    EXPECT_EQ(signalTexts(messages, 0), expected);
    EXPECT_EQ(signalTexts(messages, 1), QStringList{QStringLiteral("0 Motor 转台电机没有响应！！！ 请检查电机！！!")});
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 5u);
    // Four pauses of a second before the re-sends, each slept in slices a stop request ends.
    const auto slept = waits.take();
    EXPECT_EQ(std::count(slept.begin(), slept.end(), std::chrono::milliseconds(100)), 40);
}

INSTANTIATE_TEST_SUITE_P(MotorRunningOrSilent, MotorSdkGivesUp, ::testing::Values(false, true));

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
