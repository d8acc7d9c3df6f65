// The serial dimming tool and its link against a fake board on a pseudo-terminal: opening,
// the first query and its reply, polls, recording whole frames, a record file that fills up,
// a record path that is no file, a port that cannot be opened, an open closed again at once
// and a line that goes away.
#include "../recording/SmallDisk.h"
#include "FakeDimmingBoard.h"
#include "NotRegularFiles.h"
#include "NvToolsTestSupport.h"

#include <DimmingProtocol.h>
#include <DimmingTool_NV.h>
#include <SerialPort.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <thread>

#include <time.h>

namespace {

QByteArray reply(uint8_t laserSwitches, uint16_t hv1)
{
    auto record = cw::dimming::NV21AControlInfo_2::initial();
    record[6] = 3;
    record[36] = laserSwitches;
    record.setU16(8, hv1);
    return record.toByteArray();
}

QByteArray frame(int bodyLength, int seed)
{
    QByteArray body;
    for (int i = 0; i < bodyLength; ++i)
        body.append(char(0x10 + (i + seed) % 0x60));
    return QByteArray::fromHex("AA11BB") + body + QByteArray::fromHex("CC22DD");
}

struct LinkTest : ::testing::Test {
    TempWorkingDir workingDir;
    BoxLog boxes;
    FakeDimmingBoard board;
    DimmingTool_NV tool;
    QLabel* status = tool.statusBar()->findChild<QLabel*>();
    QTimer* poll = child<QTimer>(&tool, "pollTimer");

    void choosePort(const QString& path)
    {
        for (const char* list : {"comboBox_portName", "comboBox_portName_2"}) {
            auto* combo = child<QComboBox>(&tool, list);
            combo->addItem(path);
            combo->setCurrentIndex(combo->count() - 1);
        }
    }
    // Opens the fake's port; the test fires the poll itself.
    void open()
    {
        choosePort(QString::fromStdString(board.devicePath()));
        child<QPushButton>(&tool, "pushButton_Open")->click();
        poll->stop();
        ASSERT_TRUE(processEventsUntil([&] { return status->text() == QStringLiteral("查询成功！"); }));
    }
};

}  // namespace

TEST_F(LinkTest, OpeningQueriesOnceAndOnlyReplyToAQueryMovesTheControls)
{
    board.setStatusReply(reply(1, 722));
    QStringList texts;
    QObject::connect(tool.link(), &SerialPort::sendSerialPortError, &tool, [&](const QString& t) { texts << t; });
    choosePort(QString::fromStdString(board.devicePath()));
    child<QPushButton>(&tool, "pushButton_Open")->click();
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_Open_2")->text(), QStringLiteral("关闭"));
    EXPECT_TRUE(poll->isActive());
    EXPECT_EQ(poll->interval(), 500);
    poll->stop();
    ASSERT_TRUE(processEventsUntil([&] { return status->text() == QStringLiteral("查询成功！"); }));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("串口打开成功"), QStringLiteral("查询成功！")}));
    EXPECT_EQ(board.frames(), QList<QByteArray>{cw::dimming::statusQuery()});
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD_OFF")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_HV1_Show")->text(), "19.9743");

    board.setStatusReply(reply(2, 1000));
    QMetaObject::invokeMethod(&tool, "waitTimerOutSlot");
    ASSERT_TRUE(processEventsUntil([&] { return child<QLineEdit>(&tool, "lineEdit_HV1_Show")->text() != "19.9743"; }));
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD_OFF")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD2_OFF")->currentIndex(), 0);

    // "查询" over the line: its reply moves the controls.
    child<QPushButton>(&tool, "pushButton_query")->click();
    ASSERT_TRUE(processEventsUntil([&] { return child<QComboBox>(&tool, "CBox_LD2_OFF")->currentIndex() == 1; }));
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD_OFF")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_HV1_Show")->text(), cw::dimming::hvText(1000));
    // Nothing but the three queries reached the board: moving the controls sent no set command.
    QCoreApplication::processEvents();
    EXPECT_FALSE(board.waitForFrames(4, std::chrono::milliseconds(100)));
    const QByteArray query = cw::dimming::statusQuery();
    EXPECT_EQ(board.frames(), (QList<QByteArray>{query, query, query}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LinkTest, RecordingKeepsEveryWholeFrameWhateverThePieces)
{
    board.setStatusReply(reply(0, 722));
    open();
    PathAnswers paths;
    const QString record = workingDir.file("frames.bin");
    paths.answers = QStringList{record};
    FrameLog payloads(tool.link(), &SerialPort::sendShowData);
    child<QPushButton>(&tool, "pushButton_SaveData")->click();
    ASSERT_TRUE(tool.isRecording());

    const QByteArray frames = frame(1700, 1) + frame(1, 2) + reply(0, 722) + frame(0, 3) + frame(300, 4);
    board.stream(frames, {1, 2, 500, 1000, 1203, 7, 95, 3});
    ASSERT_TRUE(processEventsUntil([&] { return payloads.frames.size() == 4; }));
    EXPECT_EQ(payloads.frames[0], frame(1700, 1).mid(3));
    EXPECT_EQ(payloads.frames[2], QByteArray::fromHex("CC22DD"));
    EXPECT_EQ(QFileInfo(record).size(), (1700 + 6) + (1 + 6) + 6 + (300 + 6));

    child<QPushButton>(&tool, "pushButton_SaveData")->click();
    EXPECT_FALSE(tool.isRecording());
    board.stream(frame(10, 5));
    ASSERT_TRUE(processEventsUntil([&] { return payloads.frames.size() == 5; }));
    EXPECT_EQ(QFileInfo(record).size(), 1706 + 7 + 6 + 306);
}

TEST_F(LinkTest, APortThatCannotBeOpenedStopsThePoll)
{
    choosePort(QStringLiteral("/nonexistent/ttyDIM0"));
    child<QPushButton>(&tool, "pushButton_Open")->click();
    ASSERT_TRUE(processEventsUntil([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("串口连接"));
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("串口打开失败"));
    EXPECT_EQ(status->text(), QStringLiteral("串口打开失败"));
    EXPECT_FALSE(poll->isActive());
    EXPECT_FALSE(tool.isPortOpen());
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_Open")->text(), QStringLiteral("打开"));
    EXPECT_FALSE(child<QPushButton>(&tool, "pushButton_SaveData")->isEnabled());
}

// The board's line hangs up: the link notices it at once, without a write, closes the port
// and then sleeps instead of waking again and again for a line with nothing to read.
TEST_F(LinkTest, ALineThatHangsUpIsReportedAndClosedAndEndsTheRecording)
{
    board.setStatusReply(reply(0, 722));
    open();
    PathAnswers paths;
    paths.answers = QStringList{workingDir.file("frames.bin")};
    auto* save = child<QPushButton>(&tool, "pushButton_SaveData");
    save->click();
    ASSERT_TRUE(tool.isRecording());
    board.hangUp();
    ASSERT_TRUE(processEventsUntil([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("串口连接"));
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("串口连接中断，串口已关闭"));
    EXPECT_EQ(status->text(), QStringLiteral("串口连接中断，串口已关闭"));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // The link's thread is idle: the whole process uses next to no processor time while
    // this thread sleeps.
    timespec before{}, after{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    const double cpuMs = (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
    EXPECT_LT(cpuMs, 100.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(tool.isPortOpen());
    EXPECT_FALSE(poll->isActive());
    EXPECT_FALSE(tool.link()->isOpen());
    EXPECT_FALSE(tool.isRecording());
    EXPECT_FALSE(tool.link()->isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("开始保存曲线数据"));
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(LinkTest, ARecordFileThatTakesNoMoreEndsTheRecordingAndSaysSo)
{
    board.setStatusReply(reply(0, 722));
    open();
    PathAnswers paths;
    const QString record = workingDir.file("full.bin");
    paths.answers = QStringList{record};
    auto* save = child<QPushButton>(&tool, "pushButton_SaveData");
    save->click();
    ASSERT_TRUE(tool.isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("停止保存曲线数据"));
    FrameLog payloads(tool.link(), &SerialPort::sendShowData);

    FileSizeLimit full(0);  // the disk is full: not a byte more goes into any file
    board.stream(frame(100, 1));
    ASSERT_TRUE(processEventsUntil([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes[0].title, "Hint");
    EXPECT_EQ(boxes.boxes[0].text, "The file " + record + " could not be written completely!");
    EXPECT_FALSE(tool.isRecording());
    EXPECT_FALSE(tool.link()->isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("开始保存曲线数据"));
    EXPECT_TRUE(save->isEnabled());  // the port is still open: recording can start again

    // The frames are still shown; no further report.
    board.stream(frame(10, 2));
    ASSERT_TRUE(processEventsUntil([&] { return payloads.frames.size() == 2; }));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// A named pipe, a folder or an endless device chosen to record to is refused at once with one
// box naming it, and so is a link that leads nowhere, as such: the tool does not record, and
// can record to a file then.
TEST_F(LinkTest, ARecordPathThatIsNoRegularFileIsRefusedAtOnce)
{
    board.setStatusReply(reply(0, 722));
    open();
    PathAnswers paths;
    auto* save = child<QPushButton>(&tool, "pushButton_SaveData");
    NotRegularFiles odd;
    for (const NotRegularFile& file : odd.withDanglingLink("NV_2024-05-01-10-20.bin")) {
        SCOPED_TRACE(file.kind);
        boxes.boxes.clear();
        paths.answers = QStringList{file.path};
        EXPECT_LT(millisecondsOf([&] { save->click(); }), kAtOnceMs);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, "Hint");
        EXPECT_EQ(boxes.boxes[0].text, NotRegularFiles::refusal(file, file.path));
        EXPECT_FALSE(tool.isRecording());
        EXPECT_EQ(save->text(), QStringLiteral("开始保存曲线数据"));
    }
    paths.answers = QStringList{workingDir.file("record.bin")};
    save->click();
    EXPECT_TRUE(tool.isRecording());
}

// Open and at once Close: the outcome of the open, when it comes, is no longer news.
TEST_F(LinkTest, AnOpenClosedAgainBeforeItsOutcomeLeavesTheToolClosedAndQuiet)
{
    board.setStatusReply(reply(0, 722));
    QStringList texts;
    QObject::connect(tool.link(), &SerialPort::sendSerialPortError, &tool, [&](const QString& t) { texts << t; });
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    auto* openButton = child<QPushButton>(&tool, "pushButton_Open");
    int reports = 0;
    for (const QString& port : {QString::fromStdString(board.devicePath()), QStringLiteral("/nonexistent/ttyDIM0")}) {
        SCOPED_TRACE(port.toStdString());
        choosePort(port);
        openButton->click();
        openButton->click();
        ASSERT_TRUE(processEventsUntil([&] { return texts.size() > reports; }));
        ++reports;
        QCoreApplication::processEvents();
        EXPECT_FALSE(tool.isPortOpen());
        EXPECT_EQ(openButton->text(), QStringLiteral("打开"));
        EXPECT_EQ(status->text(), QStringLiteral("串口关闭"));
        EXPECT_FALSE(poll->isActive());
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("串口打开成功"), QStringLiteral("串口打开失败")}));
    EXPECT_TRUE(sent.frames.isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(board.frames().isEmpty());
}
