// The rail servo driver against a fake rail on a pseudo-terminal: frames, replies in pieces
// and in bulk, time limits, refused values, and a port that does not open.
#include "BenchFakes.h"
#include "IntegrationTestSupport.h"

#include <RailServoFrame.h>
#include <ServoDriver.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using motion_test::Bytes;

class ServoDriverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(driver.openPort(rail.devicePath())); }

    // Opens with the rail at `position` and waits until the driver knows it.
    void learnPosition(int position)
    {
        rail.setPosition(position);
        driver.queryPosition(nullptr);
        ASSERT_TRUE(processEventsUntil([&] { return driver.positionKnown() && driver.position() == position; }));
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
        ASSERT_TRUE(rail.waitForFrames(before + 1, std::chrono::seconds(2)));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(rail.frames().back().data()), 7), QByteArray::fromHex(c.frame));
        EXPECT_EQ(signalTexts(messages).last().left(19), QStringLiteral("绝对走位导轨到达指定位置，导轨距离为:"));
        processEventsUntil([&] { return driver.position() == c.to; }, 1000);
    }

    const size_t before = rail.frames().size();
    driver.setPosition(0);
    ASSERT_TRUE(rail.waitForFrames(before + 1, std::chrono::seconds(2)));
    EXPECT_EQ(rail.frames().back(), (Bytes{0x7E, 0xA0, 0x00, 0x00, 0x00, 0x00, 0xEE}));
}

TEST_F(ServoDriverTest, ReplyInTwoPiecesUpdatesOnce)
{
    rail.setAnswer(FakeRail::Answer::Split3And4);
    rail.setPosition(1200);
    QSignalSpy messages(&driver, &ServoDriver::setMessageEventLog);
    driver.queryPosition(nullptr);
    ASSERT_TRUE(rail.waitForFrames(1, std::chrono::seconds(2)));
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
    driver.setPosition(70000);
    learnPosition(1000);
    EXPECT_FALSE(driver.moveTo(-5));
    EXPECT_FALSE(driver.moveTo(65536));
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(rail.frames().size(), 1u);  // only the query
    EXPECT_EQ(signalTexts(messages).size(), 5);  // four refusals and the query's reply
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
