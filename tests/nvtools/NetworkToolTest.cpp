// The network dimming tool: frame assembly from datagrams, the receiver on the loopback (on
// a port of its own), and the window's test runs and recording switch offscreen.
#include "LanguageChangeSupport.h"
#include "NvToolsTestSupport.h"

#include <DimmingTool_NV_Net.h>
#include <LGraphView.h>
#include <WaveformDatagramAssembler.h>
#include <getDevData.h>

#include <TestHelpers.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using cw::dimming::DatagramSender;
using cw::dimming::WaveformDatagramAssembler;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
// Every frame adds 8 bytes: the 4-byte start marker A55A1122 and the 4-byte end marker FAFB3344.
QByteArray frame(const QByteArray& body) { return hex("A55A1122") + body + hex("FAFB3344"); }

// count frames, each body i % bodyCycle bytes of the value i % 100 (no marker byte).
QList<QByteArray> manyFrames(int count, int bodyCycle)
{
    QList<QByteArray> frames;
    for (int i = 0; i < count; ++i)
        frames << frame(QByteArray(bodyCycle > 0 ? i % bodyCycle : 0, char(i % 100)));
    return frames;
}

QByteArray concatenated(const QList<QByteArray>& frames)
{
    QByteArray bytes;
    for (const QByteArray& f : frames)
        bytes += f;
    return bytes;
}

}  // namespace

TEST(WaveformDatagramAssembler, FramesFromDatagramsOfOneOrSeveralSenders)
{
    const DatagramSender a{0x0100007F, 5000};
    // The two senders differ only in port, so the assembler must tell senders apart by address and
    // port together.
    const DatagramSender b{0x0100007F, 5001};
    struct Step {
        QByteArray datagram;
        DatagramSender sender;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QList<QByteArray> frames;
        uint64_t dropped;
    };
    // dropped counts rejected datagrams or pieces. For "half a start marker", both datagrams are
    // dropped because a marker is not joined across datagrams. For "replaces an unended one", a's
    // open frame and a's later end marker are counted.
    const std::vector<Case> cases = {
        {"a whole frame", {{frame(hex("0102")), a}}, {frame(hex("0102"))}, 0},
        {"a frame in three datagrams", {{hex("A55A112201"), a}, {hex("0203"), a}, {hex("04FAFB3344"), a}},
         {frame(hex("01020304"))}, 0},
        {"two frames in one datagram", {{frame(hex("01")) + frame(hex("02")), a}}, {frame(hex("01")), frame(hex("02"))}, 0},
        {"an empty body", {{frame({}), a}}, {frame({})}, 0},
        {"no frame open: no start marker", {{hex("0102") + frame(hex("03")), a}}, {}, 1},
        {"no frame open: half a start marker", {{hex("A55A"), a}, {hex("112201FAFB3344"), a}}, {}, 2},
        {"a frame open takes any datagram", {{hex("A55A112201"), a}, {hex("FFFF"), a}, {hex("FAFB3344"), a}},
         {frame(hex("01FFFF"))}, 0},
        {"a lone end marker", {{hex("FAFB3344"), a}}, {}, 1},
        {"a second start inside a frame is body", {{hex("A55A112201"), a}, {hex("A55A112202FAFB3344"), a}},
         {frame(hex("01A55A112202"))}, 0},
        {"an end marker across two datagrams", {{hex("A55A112201FAFB"), a}, {hex("3344"), a}}, {frame(hex("01"))}, 0},
        {"the next frame begins after an end", {{frame(hex("01")) + hex("A55A112202"), a}, {hex("FAFB3344"), a}},
         {frame(hex("01")), frame(hex("02"))}, 0},
        {"bytes after a frame that begin none", {{frame(hex("01")) + hex("0909"), a}}, {frame(hex("01"))}, 1},
        {"another sender never continues a frame",
         {{hex("A55A112201"), a}, {hex("02FAFB3344"), b}, {hex("FAFB3344"), a}}, {frame(hex("01"))}, 1},
        {"another sender's new frame replaces an unended one",
         {{hex("A55A112201"), a}, {frame(hex("05")), b}, {hex("FAFB3344"), a}}, {frame(hex("05"))}, 2},
        {"8,000 empty frames in one datagram", {{frame({}).repeated(8000), a}}, manyFrames(8000, 0), 0},
        {"7,000 frames of 0 to 2 bytes, the last one open",
         {{concatenated(manyFrames(7000, 3)) + hex("A55A112201"), a}, {hex("FAFB3344"), a}},
         manyFrames(7000, 3) << frame(hex("01")), 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh assembler so no open frame or count carries over.
        WaveformDatagramAssembler assembler;
        QList<QByteArray> frames;
        for (const Step& step : c.steps)
            assembler.add(step.datagram, step.sender, [&](const char* f, int size) { frames << QByteArray(f, size); });
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(assembler.dropped(), c.dropped) << c.name;
    }
    const QByteArray whole = frame(hex("0102"));
    // payloadOf drops the start marker and keeps the end marker.
    EXPECT_EQ(WaveformDatagramAssembler::payloadOf(whole.constData(), whole.size()), hex("0102FAFB3344"));
}

TEST(WaveformDatagramAssembler, AnUnendedFrameIsGivenUpPastTheBound)
{
    WaveformDatagramAssembler assembler;
    const DatagramSender a{0x0100007F, 5000};
    int frames = 0;
    const auto count = [&](const char*, int) { ++frames; };
    assembler.add(hex("A55A1122"), a, count);
    const QByteArray piece(60000, '\x01');
    // 4 + 60000 bytes are still within the bound, so the frame stays open.
    assembler.add(piece, a, count);
    EXPECT_TRUE(assembler.frameOpen());
    // At 120004 bytes the frame is past the bound and is given up.
    assembler.add(piece, a, count);
    EXPECT_FALSE(assembler.frameOpen());
    assembler.add(frame(hex("07")), a, count);
    // After the unended frame is given up, the next whole frame is delivered normally.
    EXPECT_EQ(frames, 1);
}

namespace {

// The receiver's loop looks at its socket only every ten seconds unless woken, so a stop
// that does not wake it shows.
constexpr int kLongIdleWaitMs = 10000;

struct ReceiverTest : ::testing::Test {
    TempWorkingDir workingDir;
    // The long idle wait makes a stop that fails to wake the loop take seconds instead of
    // milliseconds.
    getDevData receiver{kLongIdleWaitMs};
    QList<QByteArray> payloads;
    cw::UdpSocket sender;
    uint16_t port = FreePort();

    ReceiverTest()
    {
        QObject::connect(&receiver, &getDevData::sendShowData, &receiver,
                         [this](const QByteArray& payload) { payloads << payload; });
        sender.open();
    }
    void send(const QByteArray& datagram)
    {
        // The port is taken in host order, and the loopback address is converted to network order.
        sender.sendTo(htonl(INADDR_LOOPBACK), port, reinterpret_cast<const uint8_t*>(datagram.constData()),
                      size_t(datagram.size()));
    }
    bool waitForPayloads(int count) { return processEventsUntil([&] { return payloads.size() >= count; }); }
    void startReceiver()
    {
        ASSERT_TRUE(receiver.InitClass(port));
        receiver.start();
    }
};

}  // namespace

TEST_F(ReceiverTest, PayloadsArriveInOrderAndWholeFramesAreRecorded)
{
    startReceiver();
    const QString record = workingDir.file("net.bin");
    ASSERT_TRUE(receiver.setRecording(true, record));
    QList<QByteArray> expected;
    qint64 recorded = 0;
    for (int i = 0; i < 20; ++i) {
        const QByteArray body(100 + i, char(i));
        const QByteArray f = frame(body);
        if (i % 3 == 0) {  // some frames in three datagrams
            // The 10-byte first piece is the start marker plus 6 body bytes, so frames also end in
            // the middle of later datagrams.
            send(f.left(10));
            send(f.mid(10, 50));
            send(f.mid(60));
        } else {
            send(f);
        }
        // A payload is the body plus the end marker.
        expected << body + hex("FAFB3344");
        // The record file holds whole frames, both markers included; for example, i = 0 adds 100 +
        // 8 = 108 bytes.
        recorded += body.size() + 8;
    }
    ASSERT_TRUE(waitForPayloads(20));
    EXPECT_EQ(payloads, expected);
    EXPECT_EQ(QFileInfo(record).size(), recorded);

    EXPECT_TRUE(receiver.setRecording(false, QString()));
    send(frame(hex("0102")));
    ASSERT_TRUE(waitForPayloads(21));
    // After recording is switched off, frames are still delivered but the file no longer grows.
    EXPECT_EQ(QFileInfo(record).size(), recorded);
    // A path in a missing folder cannot be opened: the switch fails and recording stays off.
    EXPECT_FALSE(receiver.setRecording(true, workingDir.file("no/such/dir/x.bin")));
    EXPECT_FALSE(receiver.isRecording());
}

TEST_F(ReceiverTest, AStopEndsTheLoopAtOnceAndAnUnfinishedFrameGoesOnAfterTheNextStart)
{
    startReceiver();
    send(hex("A55A112201"));
    // Waiting for the datagram to be counted puts the stop after the half frame was taken in.
    ASSERT_TRUE(WaitUntil([&] { return receiver.receivedDatagrams() == 1; }));
    QElapsedTimer stopping;
    stopping.start();
    receiver.requestStop();
    ASSERT_TRUE(receiver.wait(2 * kLongIdleWaitMs));
    // The loop must end within 1000 ms, a tenth of the idle wait, so the stop must wake it.
    EXPECT_LT(stopping.elapsed(), kLongIdleWaitMs / 10);

    startReceiver();
    // The restarted receiver still holds the half frame, so this datagram completes it to
    // 0102FAFB3344.
    send(hex("02FAFB3344"));
    ASSERT_TRUE(waitForPayloads(1));
    EXPECT_EQ(payloads, QList<QByteArray>{hex("0102FAFB3344")});
}

TEST_F(ReceiverTest, APortInUseIsNotBound)
{
    cw::UdpSocket holder;
    ASSERT_TRUE(holder.open());
    // Binding the port on every address makes the receiver's bind on it fail, and boundPort() then
    // reads 0.
    ASSERT_TRUE(holder.bind(INADDR_ANY, port));
    EXPECT_FALSE(receiver.InitClass(port));
    EXPECT_EQ(receiver.boundPort(), 0);
    holder.close();
    EXPECT_TRUE(receiver.InitClass(port));
    EXPECT_EQ(receiver.boundPort(), port);
}

TEST_F(ReceiverTest, AWindowSlowerThanTheSenderLosesPayloadsNotItsEventQueue)
{
    startReceiver();
    // The window's thread is busy: nothing is delivered while the frames arrive.
    const int sent = int(getDevData::kHandOffCapacity) + 100;
    for (int i = 0; i < sent; ++i)
        send(frame(QByteArray(1, char(i))));
    // Exactly the 100 payloads beyond capacity are dropped.
    ASSERT_TRUE(WaitUntil([&] { return receiver.droppedPayloads() == 100; }));
    ASSERT_TRUE(waitForPayloads(int(getDevData::kHandOffCapacity)));
    // A further event pass shows nothing beyond the capacity was queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(payloads.size(), int(getDevData::kHandOffCapacity));
    // The first payload kept is frame 0, so the later payloads are the ones dropped.
    EXPECT_EQ(payloads.first(), hex("00FAFB3344"));
}

namespace {

struct NetWindowTest : ::testing::Test {
    TempWorkingDir workingDir;
    BoxLog boxes;
    FakeClock clock;
    DimmingTool_NV_Net tool;

    void invoke(const char* slot, const QByteArray& bytes)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(&tool, slot, Q_ARG(QByteArray, bytes)));
    }
    void fireTestTimer()
    {
        // Stopping the real timer leaves the direct slot call as the only start of a collection.
        child<QTimer>(&tool, "testTimer")->stop();
        ASSERT_TRUE(QMetaObject::invokeMethod(&tool, "on_TimeDmmingTest_Timeout"));
    }
    // 20 20 50 60 20 70 and the live end marker: baseline 20, waves {50, 60} and {70}.
    static QByteArray echoPayload() { return hex("1414323C1446") + hex("FAFB3344"); }
    QString row0(const char* column) { return child<QLineEdit>(&tool, column)->text(); }
};

}  // namespace

TEST_F(NetWindowTest, FormShowsTheReceiverClosed)
{
    EXPECT_EQ(tool.objectName(), "DimmingTool_NV_Net");
    EXPECT_EQ(tool.size(), QSize(1634, 858));
    EXPECT_EQ(tool.statusBar()->findChild<QLabel*>()->text(), QStringLiteral("网未打开"));
    EXPECT_FALSE(child<QPushButton>(&tool, "pushButton_SaveData")->isEnabled());
    EXPECT_EQ(child<QComboBox>(&tool, "comboBox_APD_oc_2")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_ThresholdSetting")->text(), "40");
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_Y_max")->maxLength(), 3);
    EXPECT_EQ(child<LGraphView>(&tool, "widget_show")->graphCount(), 3);
    EXPECT_EQ(tool.windowTitle(), QStringLiteral("1550混合固态_发射接收控制软件"));
    auto* tabs = child<QTabWidget>(&tool, "tabWidget");
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("自动调光测试"));
    EXPECT_TRUE(child<QPushButton>(&tool, "pushButton_Open")->font().bold());
    EXPECT_EQ(child<QGroupBox>(&tool, "groupBox_4")->font().pointSize(), 11);
    EXPECT_EQ(child<QGroupBox>(&tool, "groupBox_autoDimmingTest")->font().pointSize(), 10);
    struct Text {
        const char* name;
        const char* text;
        int maxLength;
    };
    // 32767 is QLineEdit's default maximum, so that field has no limit of its own.
    for (const Text& t : {Text{"lineEdit_X_max", "1700", 32767}, Text{"lineEdit_XaxialValue", "50", 4},
                          Text{"lineEdit_CollectionTimes", "50", 4}, Text{"lineEdit_APD_channel_2", "", 2}}) {
        EXPECT_EQ(child<QLineEdit>(&tool, t.name)->text(), t.text) << t.name;
        EXPECT_EQ(child<QLineEdit>(&tool, t.name)->maxLength(), t.maxLength) << t.name;
    }
    EXPECT_TRUE(child<QLineEdit>(&tool, "lineEdit_BaseLineValue_3")->isReadOnly());
    EXPECT_EQ(child<QLabel>(&tool, "label_EchoMax_2")->text(), QStringLiteral("第二波最大值减基线"));
    EXPECT_TRUE(child<QCheckBox>(&tool, "checkBox_SingleChannelTest")->isChecked());
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_ShowMode")->itemText(1), QStringLiteral("叠加"));
}

TEST_F(NetWindowTest, ALanguageChangeKeepsTheSetUpAndShowsTheClosedReceiverAnew)
{
    const FormEntries typed = typeIntoEveryField(tool);
    MarkingTranslator marking;
    EXPECT_EQ(formEntries(tool), typed);
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_Open")->text().toStdString(), MarkingTranslator::marked("打开"));
    EXPECT_EQ(tool.statusBar()->findChild<QLabel*>()->text().toStdString(), MarkingTranslator::marked("网未打开"));
}

TEST_F(NetWindowTest, ASingleChannelTestFillsRowZeroAndReleasesTheControls)
{
    // Two collections on channel 0, so the run ends after the second payload.
    child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("2");
    child<QLineEdit>(&tool, "lineEdit_XaxialValue")->setText("0");
    child<QPushButton>(&tool, "pushButton_startTest")->click();
    EXPECT_FALSE(child<QPushButton>(&tool, "pushButton_startTest_2")->isEnabled());
    fireTestTimer();
    invoke("getShowData", echoPayload());
    invoke("getShowData", echoPayload());
    // Traced from echoPayload: wave 1 has maximum 60 and sum 50 + 60 = 110; wave 2 has maximum 70,
    // less the baseline 20 giving 50, and sum 70.
    EXPECT_EQ(row0("lineEdit_EchoMax_1_0"), "60");
    EXPECT_EQ(row0("lineEdit_EchoIntegral_1_0"), "110");
    EXPECT_EQ(row0("lineEdit_EchoMax_2_0"), "50");
    EXPECT_EQ(row0("lineEdit_EchoIntegral_2_0"), "70");
    EXPECT_EQ(row0("lineEdit_BaseLineValue_0"), "20");
    // A single-channel run ends with exactly one completion box.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("单通道 0通道 测试 完成;  测试结束!!! "));
    for (const char* control : {"pushButton_startTest", "pushButton_startTest_2", "lineEdit_XaxialValue",
                                "lineEdit_ThresholdSetting", "lineEdit_CollectionTimes", "checkBox_SingleChannelTest"})
        EXPECT_TRUE(child<QWidget>(&tool, control)->isEnabled()) << control;
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_startTest")->text(), QStringLiteral("开始调光测试"));
    EXPECT_TRUE(tool.messageLines().contains(QStringLiteral("ADP 通道： 0 ;\t结束测试")));
}

TEST_F(NetWindowTest, ARepeatingTestRewritesRowZeroUntilAStartButtonStopsIt)
{
    // Unchecking single-channel makes the test repeat.
    child<QCheckBox>(&tool, "checkBox_SingleChannelTest")->setChecked(false);
    child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("1");
    child<QLineEdit>(&tool, "lineEdit_XaxialValue")->setText("0");
    child<QLineEdit>(&tool, "lineEdit_EchoMax_1_2")->setText("old");
    child<QPushButton>(&tool, "pushButton_startTest_2")->click();
    // Starting clears stale values from the row fields.
    EXPECT_EQ(row0("lineEdit_EchoMax_1_2"), "");
    auto* timer = child<QTimer>(&tool, "testTimer");
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(timer->isActive());
        fireTestTimer();
        // Baseline 20 with one echo byte of 100 + run, so the maximum tracks each run.
        invoke("getShowData", hex("141414") + QByteArray(1, char(100 + run)) + hex("FAFB3344"));
        EXPECT_EQ(row0("lineEdit_EchoMax_1_0"), QString::number(100 + run));
    }
    EXPECT_TRUE(timer->isActive());
    // A repeating test shows no box between runs.
    EXPECT_TRUE(boxes.boxes.empty());
    auto* start = child<QPushButton>(&tool, "pushButton_startTest");
    auto* start2 = child<QPushButton>(&tool, "pushButton_startTest_2");
    auto* single = child<QCheckBox>(&tool, "checkBox_SingleChannelTest");
    ASSERT_TRUE(start->isEnabled());
    // Between runs no run is under way to finish: the stop releases the controls at once,
    // whether frames still come or not.
    start->click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(start2->isEnabled());
    EXPECT_EQ(start->text(), QStringLiteral("开始调光测试"));
    EXPECT_TRUE(single->isEnabled());
    invoke("getShowData", echoPayload());
    EXPECT_FALSE(timer->isActive());

    // While a run collects, the stop ends the test after that run.
    start2->click();
    fireTestTimer();
    // A stop during a collection disables both start buttons until that run's payload arrives.
    start->click();
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(start2->isEnabled());
    invoke("getShowData", echoPayload());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(start2->text(), QStringLiteral("开始调光测试"));
    EXPECT_TRUE(single->isEnabled());
    // The run ended by the stop still recorded its payload's first-wave maximum, 60.
    EXPECT_EQ(row0("lineEdit_EchoMax_1_0"), "60");

    child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("0");
    // Zero collections is refused with a hint box, and the timer never starts.
    start->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("提示"));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(NetWindowTest, ACancelledSaveDialogHintsAndTheNextPressAsksAgain)
{
    PathAnswers paths;
    // The first answer is empty, as from a cancelled dialog; the second gives a path.
    paths.answers = QStringList{QString(), workingDir.file("net.bin")};
    ASSERT_TRUE(QMetaObject::invokeMethod(&tool, "on_pushButton_SaveData_clicked"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Hint");
    EXPECT_EQ(boxes.boxes[0].text, "The path of saving the file is incorrect!");
    ASSERT_TRUE(QMetaObject::invokeMethod(&tool, "on_pushButton_SaveData_clicked"));
    EXPECT_EQ(paths.questions.size(), 2);
    // The file name proposed on the second ask comes from the fixture's fake clock.
    EXPECT_EQ(paths.questions[1].proposed, "NV_2024-03-20-10-00.bin");
    EXPECT_TRUE(tool.isRecording());
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_SaveData")->text(), QStringLiteral("停止保存曲线数据"));
}
