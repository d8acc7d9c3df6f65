// The rail servo driver against a fake rail on a pseudo-terminal: frames, replies in pieces
// and in bulk, time limits, refused values, a port that does not open, and what may happen
// while a move waits (presses, a closed or lost port, a quit, the driver destroyed).
#include "BenchFakes.h"
#include "IntegrationTestSupport.h"

#include <RailServoFrame.h>
#include <ServoDriver.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <limits>

namespace {

using motion_test::Bytes;

class ServoDriverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.openPort(rail.devicePath())); }

    // Opens with the rail at `position` and waits until the driver has taken the reply to
    // this query: a position it knew already (the last case's target) is no sign of it, and
    // a reply still on its way would meet the next request.
    void learnPosition(int position)
    {
        rail.setPosition(position);
        QSignalSpy replies(&driver, &ServoDriver::setMessageEventLog);
        driver.queryPosition(nullptr);
        const QString reply = QStringLiteral("导轨返回当前值为:%1").arg(position);
        ASSERT_TRUE(processEventsUntil([&] { return signalTexts(replies).contains(reply); }));
        ASSERT_EQ(driver.position(), float(position));
    }

    FastWaits waits;
    FakeRail rail;
    ServoDriver driver;
};

TEST(RailServoFrames, CommandsAndCutting)
{
    EXPECT_EQ(rail::encodeFrame(rail::MoveForward, 256), QByteArray::fromHex("7ea1000100" "00ee"));
    EXPECT_EQ(rail::encodeFrame(rail::MoveBack, 300), QByteArray::fromHex("7ea200012c00ee"));
    EXPECT_EQ(rail::encodeFrame(rail::SetPosition, 0), QByteArray::fromHex("7ea0000000" "00ee"));

    struct Case {
        const char* hex;
        std::vector<int> positions;
        size_t dropped;
        int left;
    };
    const Case cases[] = {
        {"7ea10004b000ee", {1200}, 0, 0},
        {"7ea100", {}, 0, 3},                                   // first piece of a reply
        {"7ea10004b000ee7ea1000064" "00ee", {1200, 100}, 0, 0},  // two in one read both count
        {"55aa7ea10004b000ee", {1200}, 2, 0},                   // stray bytes in front
        {"7e000000000000" "7ea10004b000ee", {1200}, 7, 0},      // a start marker opening no frame
    };
    for (const Case& c : cases) {
        QByteArray pending = QByteArray::fromHex(c.hex);
        const rail::CutReplies cut = rail::cutReplies(pending);
        EXPECT_EQ(cut.positions, c.positions) << c.hex;
        EXPECT_EQ(cut.droppedBytes, c.dropped) << c.hex;
        EXPECT_EQ(pending.size(), c.left) << c.hex;
    }
}

TEST_F(ServoDriverTest, MovesSendTheDistanceAndWaitUnlessClose)
{
    struct Case {
        int from;
        int to;
        const char* frame;
    };
    const Case cases[] = {
        {1000, 1256, "7ea1000100" "00ee"},
        {1300, 1000, "7ea200012c00ee"},
        {1000, 1030, "7ea100001e00ee"},  // closer than 50: done after the pause
    };
    for (const Case& c : cases) {
        learnPosition(c.from);
        QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);
        const size_t before = rail.frames().size();
        EXPECT_TRUE(driver.moveTo(c.to));
        ASSERT_TRUE(rail.waitForFrames(before + 1, motion_test::kAnswerWait));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rail.frames().back().data()), 7), QByteArray::fromHex(c.frame));
        EXPECT_EQ(signalTexts(messages).last().left(19), QStringLiteral("绝对走位导轨到达指定位置，导轨距离为:"));
        // A move closer than the window returns before its reply: the next case's query must
        // not meet that reply.
        ASSERT_TRUE(processEventsUntil([&] { return driver.position() == c.to; }));
    }

    const size_t before = rail.frames().size();
    driver.setPosition(0);
    ASSERT_TRUE(rail.waitForFrames(before + 1, motion_test::kAnswerWait));
    EXPECT_EQ(rail.frames().back(), (Bytes{0x7E, 0xA0, 0x00, 0x00, 0x00, 0x00, 0xEE}));
}

TEST_F(ServoDriverTest, ReplyInTwoPiecesUpdatesOnce)
{
    rail.setAnswer(FakeRail::Answer::Split3And4);
    rail.setPosition(1200);
    QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);
    driver.queryPosition(nullptr);
    ASSERT_TRUE(rail.waitForFrames(1, motion_test::kAnswerWait));
    EXPECT_EQ(rail.frames().back(), (Bytes{0x7E, 0xA1, 0x00, 0x00, 0x00, 0x00, 0xEE}));
    ASSERT_TRUE(processEventsUntil([&] { return driver.positionKnown(); }));
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(signalTexts(messages), QStringList{QStringLiteral("导轨返回当前值为:1200")});
    EXPECT_EQ(driver.position(), 1200.0f);

    // Two replies and stray bytes in one piece: the bad bytes are reported, both replies count.
    messages.clear();
    rail.send({0x01, 0x7E, 0xA1, 0x00, 0x00, 0x64, 0x00, 0xEE, 0x7E, 0xA1, 0x00, 0x00, 0xC8, 0x00, 0xEE});
    ASSERT_TRUE(processEventsUntil([&] { return messages.size() >= 3; }));
    EXPECT_EQ(signalTexts(messages), (QStringList{QStringLiteral("导轨距离读取出错，，，重新读取中......"),
                                            QStringLiteral("导轨返回当前值为:100"), QStringLiteral("导轨返回当前值为:200")}));
    int handedBack = 0;
    driver.queryPosition(&handedBack);  // the position known before this query
    EXPECT_EQ(handedBack, 200);
}

TEST_F(ServoDriverTest, SilentRailTimesOutFiveTimesWithinTheDistanceLimit)
{
    learnPosition(1000);
    rail.setAnswer(FakeRail::Answer::None);
    waits.setFactor(100);  // each 10-ms poll pause: one second
    waits.take();
    QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);

    EXPECT_FALSE(driver.moveTo(1256));  // 256 units: 25.6 s per period
    EXPECT_EQ(signalTexts(messages, 0), (QStringList{QStringLiteral("导轨电机等待超时1次!"), QStringLiteral("导轨电机等待超时2次!"),
                                               QStringLiteral("导轨电机等待超时3次!"), QStringLiteral("导轨电机等待超时4次!")}));
    EXPECT_EQ(signalTexts(messages, 1), QStringList{QStringLiteral("导轨电机多次尝试没有响应！！！ 请检查电机！！")});

    // The first period: polls (a second each here) until 25.6 s have passed.
    const auto slept = waits.take();
    ASSERT_FALSE(slept.empty());
    EXPECT_EQ(slept.front(), std::chrono::milliseconds(500));
    const auto firstLong = std::find(slept.begin() + 1, slept.end(), std::chrono::milliseconds(1000));
    const auto polls = std::count(slept.begin() + 1, firstLong, std::chrono::milliseconds(10));
    EXPECT_GE(polls, 25);
    EXPECT_LE(polls, 26);
    EXPECT_EQ(std::count(slept.begin(), slept.end(), std::chrono::milliseconds(1000)), 4);
}

TEST_F(ServoDriverTest, RefusesWhatItCannotSend)
{
    QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);
    EXPECT_FALSE(driver.moveTo(500));  // no position reported yet
    EXPECT_FALSE(driver.setPosition(70000));
    learnPosition(1000);
    for (int target : {-5, 65536, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_FALSE(driver.moveTo(target)) << target;
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(rail.frames().size(), 1u);  // only the query
    // Values beyond the rail are said in a box, each naming what asked for it.
    EXPECT_EQ(signalTexts(messages, 1),
              (QStringList{QStringLiteral("导轨位置超出导轨范围(0-65535)：70000"),
                           QStringLiteral("导轨目标位置超出导轨范围(0-65535)：-5"),
                           QStringLiteral("导轨目标位置超出导轨范围(0-65535)：65536"),
                           QStringLiteral("导轨目标位置超出导轨范围(0-65535)：2147483647"),
                           QStringLiteral("导轨目标位置超出导轨范围(0-65535)：-2147483648")}));
    EXPECT_EQ(signalTexts(messages).size(), 2);  // the unknown position and the query's reply
}

// Runs `during` from the events of the next move's wait.
void whileMoving(std::function<void()> during)
{
    QTimer::singleShot(0, std::move(during));
}

const QString kMoving = QStringLiteral("导轨正在移动，请等待本次移动结束！");
const QString kInterrupted = QStringLiteral("导轨移动已中断，导轨未到达指定位置！");

TEST_F(ServoDriverTest, MovesAndSetsWhileARailMovesAreRefused)
{
    learnPosition(1000);
    rail.setAnswer(FakeRail::Answer::None);
    QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);
    bool secondMove = true;
    bool set = true;
    whileMoving([&] {
        EXPECT_TRUE(driver.isMoving());
        secondMove = driver.moveTo(2000);
        set = driver.setPosition(0);
        rail.send({0x7E, 0xA1, 0x00, 0x05, 0xDC, 0x00, 0xEE});  // arrived at 1500
    });
    EXPECT_TRUE(driver.moveTo(1500));
    EXPECT_FALSE(secondMove);
    EXPECT_FALSE(set);
    EXPECT_FALSE(driver.isMoving());
    EXPECT_EQ(signalTexts(messages).mid(0, 2), (QStringList{kMoving, kMoving}));
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(rail.frames().size(), 2u);  // the query and the one move

    // Free again once it has stopped.
    rail.setAnswer(FakeRail::Answer::Whole);
    EXPECT_TRUE(driver.setPosition(0));
    EXPECT_TRUE(rail.waitForFrames(3, motion_test::kAnswerWait));
}

TEST(ServoDriverWait, AClosedLostOrReleasedPortOrAQuitEndsTheMoveAsFailed)
{
    // The quit is the application's own: eaten here once the driver has seen it, or every
    // later event loop of this test program would end at once.
    struct EatQuit : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Quit; }
    } eatQuit;
    qApp->installEventFilter(&eatQuit);

    struct Case {
        const char* name;
        std::function<void(ServoDriver&, FakeRail&)> action;
        bool lost;
    };
    const Case cases[] = {
        {"closed", [](ServoDriver& driver, FakeRail&) { driver.closePort(); }, false},
        {"released", [](ServoDriver& driver, FakeRail&) { driver.Release(); }, false},
        {"unplugged", [](ServoDriver&, FakeRail& rail) { rail.hangUp(); }, true},
        {"quit", [](ServoDriver&, FakeRail&) { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }, false},
    };
    for (const Case& c : cases) {
        FastWaits waits;
        FakeRail rail;
        ServoDriver driver;
        rail.setPosition(1000);
        ASSERT_TRUE(driver.openPort(rail.devicePath())) << c.name;
        driver.queryPosition(nullptr);
        ASSERT_TRUE(processEventsUntil([&] { return driver.positionKnown(); })) << c.name;
        rail.setAnswer(FakeRail::Answer::None);
        QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);
        QSignalSpy lost(&driver, &ServoDriver::portLost);
        waits.take();

        whileMoving([&] { c.action(driver, rail); });
        EXPECT_FALSE(driver.moveTo(30000)) << c.name;  // a silent rail would take 25 min
        EXPECT_FALSE(driver.isMoving()) << c.name;
        EXPECT_EQ(signalTexts(messages).last(), kInterrupted) << c.name;
        EXPECT_TRUE(signalTexts(messages, 1).isEmpty()) << c.name;
        const auto slept = waits.take();
        EXPECT_EQ(std::count(slept.begin(), slept.end(), std::chrono::milliseconds(1000)), 0) << c.name;
        EXPECT_EQ(lost.size(), c.lost ? 1 : 0) << c.name;
        if (c.lost) {
            EXPECT_TRUE(signalTexts(messages).contains(QStringLiteral("导轨串口已断开，请检查导轨串口连接！")));
            processEventsUntil([] { return false; }, 20);
            EXPECT_FALSE(driver.isOpen());
        }
    }
    qApp->removeEventFilter(&eatQuit);
}

TEST(ServoDriverLifetime, DestroyedWhileMovingReturnsAtOnceAndTouchesNothing)
{
    FastWaits waits;
    FakeRail rail;
    rail.setPosition(1000);
    QObject owner;  // a window, as on the bench: the driver stays in this thread
    QPointer<ServoDriver> driver = new ServoDriver(&owner);
    QStringList messages;
    QObject::connect(driver, &ServoDriver::setMessageEventLog, &owner,
                     [&](const QString& text, int) { messages << text; });
    ASSERT_TRUE(driver->openPort(rail.devicePath()));
    driver->queryPosition(nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return driver->positionKnown(); }));
    rail.setAnswer(FakeRail::Answer::None);

    int messagesAtDeath = -1;
    whileMoving([&] {
        delete driver.data();
        messagesAtDeath = messages.size();
        waits.take();
    });
    ServoDriver* raw = driver.data();
    EXPECT_FALSE(raw->moveTo(30000));
    EXPECT_TRUE(driver.isNull());
    // After its end the wait neither polled again nor reported anything.
    EXPECT_EQ(messages.size(), messagesAtDeath);
    EXPECT_TRUE(waits.take().empty());
}

TEST(ServoDriverPort, UnopenablePortShowsTheBusyBoxAndReleaseIsIdempotent)
{
    BoxLog boxes;
    ServoDriver driver;
    EXPECT_FALSE(driver.openPort(QStringLiteral("/nonexistent/ttyCW1")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "warring");
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("the  port is in using！"));
    driver.Release();
    driver.Release();
    EXPECT_FALSE(driver.openPort(QStringLiteral("/nonexistent/ttyCW1")));
    driver.closePort();
}

}  // namespace
