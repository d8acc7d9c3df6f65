// The network dimming tool on its fixed port 1234 of the loopback: open and close, live
// frames drawn with their end marker, a record file that fills up, and a port that another
// socket holds.
#include "../recording/SmallDisk.h"
#include "NvToolsTestSupport.h"

#include <DimmingTool_NV_Net.h>
#include <LGraphView.h>
#include <WaveformDisplay.h>
#include <getDevData.h>

#include <UdpSocket.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The fields build in order. The working directory moves first, so the tool's settings files land
// in the temporary folder. The box log exists before the tool, so any box the tool shows is
// caught. Open and status are looked up only once the tool exists.
struct NetWindowOnPort : ::testing::Test {
    TempWorkingDir workingDir;
    BoxLog boxes;
    DimmingTool_NV_Net tool;
    QPushButton* open = child<QPushButton>(&tool, "pushButton_Open");
    QLabel* status = tool.statusBar()->findChild<QLabel*>();
    cw::UdpSocket sender;

    // The sender is opened but never bound; it only sends to the tool's receive port on the
    // loopback.
    NetWindowOnPort() { sender.open(); }
    void send(const QByteArray& datagram)
    {
        sender.sendTo(htonl(INADDR_LOOPBACK), DimmingTool_NV_Net::kReceivePort,
                      reinterpret_cast<const uint8_t*>(datagram.constData()), size_t(datagram.size()));
    }
    // Counts the points of the first graph of the plot widget; one frame of 4 + 100 + 4 bytes
    // gives 104.
    int points() { return child<LGraphView>(&tool, "widget_show")->graph(0)->dataCount(); }
};

}  // namespace

TEST_F(NetWindowOnPort, OpenCloseOpenAndLiveFramesKeepTheirEndMarker)
{
    QStringList portTexts;
    int closes = 0;
    QObject::connect(&tool, &DimmingTool_NV_Net::sendPortInfo, [&](const QString& t) { portTexts << t; });
    QObject::connect(&tool, &DimmingTool_NV_Net::sendCloseSerial, [&] { ++closes; });
    QStringList buttonTexts;
    QStringList statusTexts;
    child<QComboBox>(&tool, "CBox_ShowMode")->setCurrentIndex(1);  // overlay: the index runs on
    // The stop button is pressed while the tool is still closed; after the first open the test
    // expects the text it shows while running, so opening sets it back.
    child<QPushButton>(&tool, "pushButton_stop")->click();
    for (int press = 0; press < 3; ++press) {
        open->click();
        buttonTexts << open->text();
        statusTexts << status->text();
        if (press == 0) {
            EXPECT_EQ(child<QPushButton>(&tool, "pushButton_stop")->text(), QStringLiteral("暂停"));
            EXPECT_TRUE(child<QPushButton>(&tool, "pushButton_SaveData")->isEnabled());
            // One network frame: a 4-byte start marker, 100 bytes of 0x14 and a 4-byte end marker,
            // all 104 bytes drawn as points.
            send(hex("A55A1122") + QByteArray(100, '\x14') + hex("FAFB3344"));
            ASSERT_TRUE(processEventsUntil([&] { return points() == 104; }));
            const auto data = child<LGraphView>(&tool, "widget_show")->graph(0)->data();
            QList<double> lastFour;
            for (auto it = data->constEnd() - 4; it != data->constEnd(); ++it)
                lastFour << it->value;
            // The end marker is drawn too: its bytes FA, FB, 33 and 44 appear as the values 250,
            // 251, 51 and 68.
            EXPECT_EQ(lastFour, (QList<double>{250, 251, 51, 68}));
            // The sample index counts every drawn byte of the frame, so it has run on to 104.
            EXPECT_EQ(tool.display().sampleIndex(0), 104);
        }
    }
    EXPECT_EQ(buttonTexts, (QStringList{QStringLiteral("关闭"), QStringLiteral("打开"), QStringLiteral("关闭")}));
    EXPECT_EQ(statusTexts, (QStringList{QStringLiteral("网口打开"), QStringLiteral("网口关闭"), QStringLiteral("网口打开")}));
    // After the close and the reopen the sample index is back at 0.
    EXPECT_EQ(tool.display().sampleIndex(0), 0);
    // Port info goes out once for each of the two opens, and the close signal fires once for the
    // single close.
    EXPECT_EQ(portTexts.size(), 2);
    EXPECT_EQ(portTexts[0], QStringLiteral("网口已打开， 开始接收数据"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(NetWindowOnPort, APortInUseKeepsTheToolClosed)
{
    cw::UdpSocket holder;
    ASSERT_TRUE(holder.open());
    // Bound to any address on the same port, the holder makes the tool's own bind fail.
    ASSERT_TRUE(holder.bind(INADDR_ANY, DimmingTool_NV_Net::kReceivePort));
    open->click();
    EXPECT_FALSE(tool.isOpen());
    EXPECT_EQ(open->text(), QStringLiteral("打开"));
    EXPECT_FALSE(child<QPushButton>(&tool, "pushButton_SaveData")->isEnabled());
    // The failure shows exactly one box, and the status label reports it.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("网口连接"));
    EXPECT_EQ(status->text(), QStringLiteral("网口打开失败"));
    holder.close();
    // Once the holder lets go of the port, the next press opens the tool.
    open->click();
    EXPECT_TRUE(tool.isOpen());
}

TEST_F(NetWindowOnPort, ARecordFileThatTakesNoMoreEndsTheRecordingAndSaysSo)
{
    PathAnswers paths;
    const QString record = workingDir.file("full.bin");
    // The save dialog is answered with a file in the temporary working directory.
    paths.answers = QStringList{record};
    open->click();
    auto* save = child<QPushButton>(&tool, "pushButton_SaveData");
    save->click();
    ASSERT_TRUE(tool.isRecording());
    // The limit starts only after recording began, so the file is already open but the frame's
    // bytes cannot be written.
    FileSizeLimit full(0);  // the disk is full: not a byte more goes into any file
    send(hex("A55A1122") + QByteArray(100, '\x14') + hex("FAFB3344"));
    ASSERT_TRUE(processEventsUntil([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes[0].title, "Hint");
    EXPECT_EQ(boxes.boxes[0].text, "The file " + record + " could not be written completely!");
    EXPECT_FALSE(tool.isRecording());
    // Both the tool and its receiver stop recording, and the save button is back to its start text
    // and can be pressed again.
    EXPECT_FALSE(tool.receiver()->isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("开始保存曲线数据"));
    EXPECT_TRUE(save->isEnabled());
    // The failed write does not keep the frame from the plot.
    ASSERT_TRUE(processEventsUntil([&] { return points() == 104; }));  // still shown
}
