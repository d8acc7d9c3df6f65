// The serial dimming tool offscreen, its frames caught at its send signal: the form, the set
// command and the control handlers, replies, power modes and calibration files, the angle
// window, stepping, the waveform display, the dimming test, the log and the recording switch.
#include "FakeDimmingBoard.h"
#include "LanguageChangeSupport.h"
#include "NvToolsTestSupport.h"
#include "TypingSupport.h"

#include <DimmingTool_NV.h>
#include <DimmingProtocol.h>
#include <DimmingTestRun.h>
#include <LGraphView.h>
#include <MyComboBox.h>
#include <SaveAndPlay.h>
#include <SerialPortLister.h>
#include <WaveformDisplay.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Hex text to bytes; QByteArray::fromHex skips characters that are not hex digits.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Calls a slot by name through the meta-object system, so slots that are not public are reachable
// too. A misspelt name fails the assertion, which returns only from this helper.
void invoke(QObject* object, const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(object, slot)); }
// The test timer's end, as its firing brings it.
void fireTestTimer(DimmingTool_NV& tool)
{
    // Stopping the timer first keeps it from firing by itself, so a test-timer end happens only
    // where a test calls this.
    child<QTimer>(&tool, "testTimer")->stop();
    invoke(&tool, "on_TimeDmmingTest_Timeout");
}
void invoke(QObject* object, const char* slot, const QByteArray& bytes)
{
    // Passes the bytes as the slot's one argument, as a received payload or reply would arrive.
    ASSERT_TRUE(QMetaObject::invokeMethod(object, slot, Q_ARG(QByteArray, bytes)));
}
void invoke(QObject* object, const char* slot, const QString& text)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(object, slot, Q_ARG(QString, text)));
}

// Writes dBmconfig.ini in the working directory: the mode count, then one power_array_1 string per
// mode, numbered from 1. The tool reads it when it is constructed, so call this before creating
// the tool.
void writePowerModes(const QStringList& powers)
{
    QSettings file(QStringLiteral("./dBmconfig.ini"), QSettings::IniFormat);
    file.setValue(QStringLiteral("/ModeNumber/Number"), powers.size());
    for (int i = 0; i < powers.size(); ++i)
        file.setValue(QStringLiteral("/Mode%1/power_array_1").arg(i + 1), powers[i]);
}

// A status reply with every field the form shows set apart from its default.
QByteArray statusReply(uint8_t power, uint8_t apd)
{
    // 95 bytes: header A5 5A at bytes 0 and 1, trailer FA FB at bytes 93 and 94. Byte 6 is 3 here,
    // while a set command built from this reply carries 1 there.
    QByteArray r(95, '\0');
    r[0] = char(0xA5), r[1] = 0x5A, r[6] = 3, r[93] = char(0xFA), r[94] = char(0xFB);
    r[8] = char(0xD2), r[9] = 0x02;    // HV 1: 722
    r[10] = char(0xE8), r[11] = 0x03;  // HV 2: 1000
    for (int i = 0; i < 4; ++i)
        r[12 + 2 * i] = char(0xE8), r[13 + 2 * i] = 0x03;  // temperatures: 1000
    r[20] = 0x5C;                                         // a reserved byte that must come back
    // Byte 36 is 3 for both lasers, bytes 37 and 40 hold the power, 43 the pulse width 7, 44 the
    // energy mode, 45 frequency index 2 and 46 the pulse count 2.
    r[36] = 3, r[37] = char(power), r[40] = char(power), r[43] = 7, r[44] = 1, r[45] = 2, r[46] = 2;
    // Byte 63 holds both axis switches (3) and byte 64 the speed setting 9; bytes 69 to 71 read
    // little-endian as 0x01E848.
    r[63] = 3, r[64] = 9, r[65] = 1, r[69] = 0x48, r[70] = char(0xE8), r[71] = 0x01;  // count 1, period 125000
    // Byte 73 is the variable-speed mode, 90 the point colour index, 91 the APD switch and 92 the
    // APD channel 12.
    r[73] = 1, r[90] = 2, r[91] = char(apd), r[92] = 12;
    return r;
}

struct ToolTest : ::testing::Test {
    // The tool opens its ini files by relative path, so each test starts in an empty directory
    // without them.
    TempWorkingDir workingDir;
    // Message boxes are captured here instead of being shown; the tests read their titles and
    // texts.
    BoxLog boxes;
    FakeClock clock;

    // Flattens the captured boxes to title|text, the form the expectations compare.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : boxes.boxes)
            texts << b.title + "|" + b.text;
        return texts;
    }
};

// The widgets of the tool's own form: not those of the embedded player, not the status label.
template <class T>
int formCount(const DimmingTool_NV& tool)
{
    const QWidget* player = tool.findChild<QWidget*>(QStringLiteral("widget_SaveAndPlay"));
    int count = 0;
    for (T* widget : tool.findChildren<T*>()) {
        // The embedded player's widgets, the labels on the status bar and widgets without an
        // object name are not counted.
        if (!player->isAncestorOf(widget) && widget->parent() != tool.statusBar() && !widget->objectName().isEmpty())
            ++count;
    }
    return count;
}

}  // namespace

TEST_F(ToolTest, FormHoldsTheWidgetsOfItsTables)
{
    DimmingTool_NV tool;
    EXPECT_EQ(tool.objectName(), "DimmingTool_NV");
    EXPECT_EQ(tool.windowTitle(), QStringLiteral("1550混合固态_发射接收控制软件"));
    // Only named widgets of the form are counted, so adding, removing or naming a widget changes
    // these totals.
    EXPECT_EQ(formCount<QComboBox>(tool), 16);
    EXPECT_EQ(formCount<MyComboBox>(tool), 6);
    EXPECT_EQ(formCount<QLineEdit>(tool), 88);
    EXPECT_EQ(formCount<QLabel>(tool), 87);
    EXPECT_EQ(formCount<QPushButton>(tool), 14);
    EXPECT_EQ(formCount<QCheckBox>(tool), 5);
    EXPECT_EQ(formCount<QGroupBox>(tool), 22);

    auto* tabs = child<QTabWidget>(&tool, "tabWidget");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("雷达调试"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("参数校准"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("自动调光测试"));
    // These three group boxes are built but hidden.
    for (const char* hidden : {"groupBox_5", "groupBox_10", "groupBox_27"})
        EXPECT_TRUE(child<QGroupBox>(&tool, hidden)->isHidden()) << hidden;
    EXPECT_EQ(child<QGroupBox>(&tool, "groupBox_27")->title(), QStringLiteral("电机设置"));

    struct Combo {
        const char* name;
        QStringList items;
        int index;
    };
    const QStringList offOn{QStringLiteral("关"), QStringLiteral("开")};
    // The power-mode list is empty with index -1, since this test writes no dBmconfig.ini.
    for (const Combo& c : {Combo{"CBox_LD_OFF", offOn, 0}, Combo{"CBox_EnergyMode_OFF", offOn, 0},
                           Combo{"comboBox_APD_oc", offOn, 1}, Combo{"comboBox_APD_oc_2", offOn, 1},
                           Combo{"CBox_SlowAxis_Normal", {QStringLiteral("正转"), QStringLiteral("反转")}, 0},
                           Combo{"comboBox_multiFrequency", {"800", "500", "250", "150"}, 0},
                           Combo{"CBox_Points_Color", {QStringLiteral("强度"), QStringLiteral("棱镜面"), QStringLiteral("ADC通道")}, 0},
                           Combo{"CBox_Layer", {QStringLiteral("全部"), QStringLiteral("波形"), QStringLiteral("转速"), QStringLiteral("位置")}, 0},
                           Combo{"CBox_dBm", {}, -1}}) {
        auto* combo = child<QComboBox>(&tool, c.name);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, c.items) << c.name;
        EXPECT_EQ(combo->currentIndex(), c.index) << c.name;
    }

    struct Edit {
        const char* name;
        const char* text;
        int maxLength;
    };
    // The test-page settings come from the settings file, which a fresh directory lacks.
    for (const Edit& e : {Edit{"lineEdit_X_min", "0", 32767}, Edit{"lineEdit_X_max", "1700", 32767},
                          Edit{"lineEdit_Y_min", "0", 3}, Edit{"lineEdit_Y_max", "255", 3},
                          Edit{"lineEdit_XaxialValue", "", 4}, Edit{"lineEdit_CollectionTimes", "", 4},
                          Edit{"lineEdit_ThresholdSetting", "", 3}, Edit{"lineEdit_APD_channel", "", 2},
                          Edit{"lineEdit_APD_channel_2", "", 2}}) {
        auto* edit = child<QLineEdit>(&tool, e.name);
        EXPECT_EQ(edit->text(), QString::fromUtf8(e.text)) << e.name;
        EXPECT_EQ(edit->maxLength(), e.maxLength) << e.name;
    }
    // Readings filled from replies are disabled, not merely read-only.
    for (const char* display : {"lineEdit_HV1_Show", "lineEdit_RXTemperature_4", "lineEdit_SlowAxis_Speed_Show",
                                "lineEdit_SlowAxis_Position_Show"})
        EXPECT_FALSE(child<QLineEdit>(&tool, display)->isEnabled()) << display;
    EXPECT_TRUE(child<QLineEdit>(&tool, "lineEdit_EchoMax_2_3")->isReadOnly());
    EXPECT_TRUE(child<QCheckBox>(&tool, "checkBox_SingleChannelTest")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&tool, "checkBox_FastAxis_Start")->isChecked());
    EXPECT_FALSE(child<QPushButton>(&tool, "pushButton_SaveData")->isEnabled());
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_startTest")->text(), QStringLiteral("开始调光测试"));
    EXPECT_EQ(child<QLabel>(&tool, "label_APD_Channel_3")->text(), QStringLiteral("APD采样通道3："));
    // The first QLabel on the status bar holds the link state, which starts as port not open.
    EXPECT_EQ(tool.statusBar()->findChild<QLabel*>()->text(), QStringLiteral("串口未打开"));
    // The plot starts with three graphs; CBox_Layer later switches which one shows.
    EXPECT_EQ(child<LGraphView>(&tool, "widget_show")->graphCount(), 3);
}

TEST_F(ToolTest, SetRightAfterConstructionSendsTheFormDefaults)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    child<QPushButton>(&tool, "pushButton_Set")->click();
    ASSERT_EQ(sent.frames.size(), 1);
    QByteArray expected(95, '\0');
    // Bytes 0 to 11: the set command 1 in byte 6, then HV 1 and HV 2, both 722 (D2 02
    // little-endian, as in statusReply).
    expected.replace(0, 12, hex("A55A000000000100D202D202"));
    // The other defaults are pulse width 3, pulse count 1 and APD on; every byte not set here
    // stays 0.
    expected[43] = 3, expected[46] = 1, expected[91] = 1;
    expected[93] = char(0xFA), expected[94] = char(0xFB);
    // The frames are compared as hex, so a failure prints readable bytes.
    EXPECT_EQ(sent.frames[0].toHex(), expected.toHex());
}

TEST_F(ToolTest, EachControlChangeSendsTheWholeRecordAtOnce)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // Before any Set the record still holds the construction values (speed setting 1).
    child<QComboBox>(&tool, "comboBox_multiFrequency")->setCurrentIndex(2);
    ASSERT_EQ(sent.frames.size(), 1);
    const QByteArray first = sent.take()[0];
    // No Set has run, so bytes 8 to 11 are zero where the Set frame carried the HV values.
    EXPECT_EQ(first.left(12), hex("A55A00000000010000000000"));
    // Byte 45 holds the new frequency index; byte 64 still holds the speed from construction.
    EXPECT_EQ(first[45], 2);
    EXPECT_EQ(first[64], 1);

    struct Change {
        const char* what;
        std::function<void()> act;
        int offset;
        int value;
    };
    auto* pw = child<QLineEdit>(&tool, "lineEdit_PW");
    auto* speed = child<QLineEdit>(&tool, "lineEdit_SlowAxis_Speed_Set");
    auto* hv2 = child<QLineEdit>(&tool, "lineEdit_HV2_Set");
    // The changes build on each other. The right laser after the left gives 3 in byte 36, the fast
    // axis after the slow one gives 3 in byte 63, and emptying the pulse width brings back 3 in
    // byte 43.
    const std::vector<Change> changes = {
        {"left laser", [&] { child<QComboBox>(&tool, "CBox_LD_OFF")->setCurrentIndex(1); }, 36, 1},
        {"right laser", [&] { child<QComboBox>(&tool, "CBox_LD2_OFF")->setCurrentIndex(1); }, 36, 3},
        {"pulse count", [&] { child<QComboBox>(&tool, "comboBox_pulseNum")->setCurrentIndex(1); }, 46, 2},
        {"energy mode", [&] { child<QComboBox>(&tool, "CBox_EnergyMode_OFF")->setCurrentIndex(1); }, 44, 1},
        {"point colour", [&] { child<QComboBox>(&tool, "CBox_Points_Color")->setCurrentIndex(2); }, 90, 2},
        {"variable speed", [&] { child<QComboBox>(&tool, "CBox_ChangeSpeedMode")->setCurrentIndex(1); }, 73, 1},
        {"slow axis", [&] { child<QCheckBox>(&tool, "checkBox_SlowAxis_Start")->click(); }, 63, 2},
        {"fast axis", [&] { child<QCheckBox>(&tool, "checkBox_FastAxis_Start")->click(); }, 63, 3},
        {"pulse width", [&] { finish(pw, "12"); }, 43, 12},
        {"empty pulse width", [&] { finish(pw, ""); }, 43, 3},
        {"speed", [&] { finish(speed, "200"); }, 64, 200},
        {"HV 2", [&] { finish(hv2, "25.5"); }, 10, 0x0383},
        {"APD off", [&] { child<QComboBox>(&tool, "comboBox_APD_oc")->setCurrentIndex(0); }, 91, 0},
    };
    // Each step must send exactly one whole set frame, with 1 in byte 6.
    for (const Change& c : changes) {
        c.act();
        const auto frames = sent.take();
        ASSERT_EQ(frames.size(), 1) << c.what;
        EXPECT_EQ(frames[0][6], 1) << c.what;
        // HV 2 is read little-endian from bytes 10 and 11, where 25.5 arrives as 0x0383.
        const int value = c.offset == 10 ? (uint8_t(frames[0][10]) | uint8_t(frames[0][11]) << 8) : uint8_t(frames[0][c.offset]);
        EXPECT_EQ(value, c.value) << c.what;
    }
    // The test page's APD switch goes through the main one: one command.
    child<QComboBox>(&tool, "comboBox_APD_oc_2")->setCurrentIndex(1);
    ASSERT_EQ(sent.frames.size(), 1);
    EXPECT_EQ(sent.take()[0][91], 1);
    EXPECT_EQ(child<QComboBox>(&tool, "comboBox_APD_oc")->currentIndex(), 1);
    // The test page's APD channel edit is copied into the main one, and one frame carries the
    // channel in byte 92.
    auto* channel2 = child<QLineEdit>(&tool, "lineEdit_APD_channel_2");
    finish(channel2, "12");
    ASSERT_EQ(sent.frames.size(), 1);
    EXPECT_EQ(sent.take()[0][92], 12);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_APD_channel")->text(), "12");
}

// Three refused actions give three boxes and no frame: a Set with a half-typed HV 1, the switch to
// mode 2 with power 0x1FF, and a threshold of 70000.
TEST_F(ToolTest, ValuesThatDoNotFitAreRefusedAndNothingIsSent)
{
    writePowerModes({"10", "1FF"});
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    auto* hv1 = child<QLineEdit>(&tool, "lineEdit_HV1_Set");
    hv1->setText("2");  // half typed
    child<QPushButton>(&tool, "pushButton_Set")->click();
    hv1->setText("60");
    child<QComboBox>(&tool, "CBox_dBm")->setCurrentIndex(1);
    auto* threshold = child<QLineEdit>(&tool, "lineEdit_Threshold");
    finish(threshold, "70000");
    EXPECT_TRUE(sent.frames.isEmpty());
    ASSERT_EQ(boxes.boxes.size(), 3u);
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.title, QStringLiteral("提示"));
    EXPECT_EQ(tool.controlRecord()[37], 0x10);  // mode 1 stays
}

// Loading an out-of-range mode 1 raises no box and leaves bytes 37 and 40 at 0. The refusal comes
// each time mode 1 is used: on Set, and again on switching back to it after mode 2.
TEST_F(ToolTest, APowerModeAboveFFIsRefusedWhenUsedNotWhileLoading)
{
    writePowerModes({"1FF", "10"});
    DimmingTool_NV tool;
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(tool.controlRecord()[37], 0);  // the record never held the value that does not fit
    EXPECT_EQ(tool.controlRecord()[40], 0);

    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    const QString refusal = QStringLiteral("提示|光功率模式1的功率值超出范围(0-FF)！");
    child<QPushButton>(&tool, "pushButton_Set")->click();
    EXPECT_EQ(boxTexts(), QStringList{refusal});
    EXPECT_TRUE(sent.frames.isEmpty());

    auto* modes = child<QComboBox>(&tool, "CBox_dBm");
    modes->setCurrentIndex(1);
    ASSERT_EQ(sent.frames.size(), 1);
    // Mode 2's power 0x10 fits and is sent; a later refusal leaves it in the record.
    EXPECT_EQ(sent.take()[0][37], 0x10);
    modes->setCurrentIndex(0);
    EXPECT_EQ(boxTexts(), (QStringList{refusal, refusal}));
    EXPECT_TRUE(sent.frames.isEmpty());
    EXPECT_EQ(tool.controlRecord()[37], 0x10);
}

TEST_F(ToolTest, ADamagedModeCountListsNoMoreModesThanPowerValues)
{
    writePowerModes({"10"});
    QSettings(QStringLiteral("./dBmconfig.ini"), QSettings::IniFormat).setValue(QStringLiteral("/ModeNumber/Number"), 100000000);
    DimmingTool_NV tool;
    // With a count far above the one power value written, the list is cut at 256 items.
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_dBm")->count(), 256);
}

TEST_F(ToolTest, PowerModesComeFromTheirFile)
{
    // Power strings are read as hex: 1a gives 26, 0x20 gives 32, and zz, which does not parse,
    // gives 0.
    writePowerModes({"1a", "0x20", "zz"});
    DimmingTool_NV tool;
    auto* modes = child<QComboBox>(&tool, "CBox_dBm");
    ASSERT_EQ(modes->count(), 3);
    EXPECT_EQ(modes->itemText(2), QStringLiteral("模式3"));
    EXPECT_EQ(tool.powerModeTable(), (QMap<int, int>{{1, 26}, {2, 32}, {3, 0}}));
    // At construction mode 1's power fills both bytes 37 and 40.
    EXPECT_EQ(tool.controlRecord()[37], 26);
    EXPECT_EQ(tool.controlRecord()[40], 26);

    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // Choosing mode 2 sends its power 32 in both bytes.
    modes->setCurrentIndex(1);
    ASSERT_EQ(sent.frames.size(), 1);
    EXPECT_EQ(sent.frames[0][37], 32);
    EXPECT_EQ(sent.frames[0][40], 32);
}

TEST_F(ToolTest, RepliesToPollsShowReadingsAndRepliesToQueriesMoveTheControls)
{
    writePowerModes({"1a", "0x20", "30"});
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // A poll and its reply update only the readings; the laser and pulse-width controls keep their
    // state.
    invoke(&tool, "waitTimerOutSlot");
    invoke(&tool, "getGetData", statusReply(0x30, 0));
    // Readings are shown converted from the raw bytes; for example, 722 in bytes 8 and 9 appears
    // as 19.9743.
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_HV1_Show")->text(), "19.9743");
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_RXTemperature_3")->text(), "11.035");
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_SlowAxis_Speed_Show")->text(), "60000");
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD_OFF")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_PW")->text(), "");

    // After the query button the next reply sets the controls. Byte 36 = 3 turns on both lasers,
    // and power 0x30 selects mode 3 at index 2. Byte 46 = 2 becomes pulse-count index 1, and byte
    // 63 = 3 checks both axes.
    child<QPushButton>(&tool, "pushButton_query")->click();
    invoke(&tool, "getGetData", statusReply(0x30, 0));
    ASSERT_EQ(sent.frames.size(), 2);  // the two queries, no set command
    for (const QByteArray& frame : sent.frames)
        EXPECT_EQ(frame, cw::dimming::statusQuery());
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD_OFF")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_LD2_OFF")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_dBm")->currentIndex(), 2);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_PW")->text(), "7");
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_EnergyMode_OFF")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(&tool, "comboBox_multiFrequency")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>(&tool, "comboBox_pulseNum")->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_APD_channel")->text(), "12");
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_SlowAxis_Speed_Set")->text(), "9");
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_ChangeSpeedMode")->currentIndex(), 1);
    EXPECT_TRUE(child<QCheckBox>(&tool, "checkBox_FastAxis_Start")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&tool, "checkBox_SlowAxis_Start")->isChecked());
    auto* apd = child<QComboBox>(&tool, "comboBox_APD_oc");
    // An APD byte of 0 selects off, on both APD combos, and paints the main combo's text red.
    EXPECT_EQ(apd->currentIndex(), 0);
    EXPECT_EQ(apd->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(child<QComboBox>(&tool, "comboBox_APD_oc_2")->currentIndex(), 0);

    // A change now sends the reply back in every field it does not write.
    sent.take();
    child<QComboBox>(&tool, "CBox_Points_Color")->setCurrentIndex(1);
    ASSERT_EQ(sent.frames.size(), 1);
    // The expected frame is the reply itself, reserved byte 20 included, with byte 6 turned into
    // the set command and byte 90 holding the new colour index.
    QByteArray expected = statusReply(0x30, 0);
    expected[6] = 1, expected[90] = 1;
    EXPECT_EQ(sent.frames[0].toHex(), expected.toHex());

    invoke(&tool, "getGetData", statusReply(0x99, 1));  // a power of no mode: the first item
    EXPECT_EQ(child<QComboBox>(&tool, "CBox_dBm")->currentIndex(), 0);
    // An APD byte of 1 paints the text green; a change made by the user then paints it blue.
    EXPECT_EQ(apd->palette().color(QPalette::Text), QColor(Qt::green));
    apd->setCurrentIndex(0);
    EXPECT_EQ(apd->palette().color(QPalette::Text), QColor(Qt::blue));
}

TEST_F(ToolTest, CalibrationFramesComeFromTheCalibrationEdits)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    auto* threshold = child<QLineEdit>(&tool, "lineEdit_Threshold");
    // -2 goes into bytes 71 and 72 as FE FF, after the 32 two-byte parameter slots at bytes 7 to
    // 70.
    finish(threshold, "-2");
    finish(child<QLineEdit>(&tool, "lineEdit_SignalGain"), "77");  // not a frame parameter: nothing sent
    ASSERT_EQ(sent.frames.size(), 1);
    const QByteArray frame = sent.take()[0];
    // 85 bytes: 7 of header, 64 of parameters, 2 of threshold, 10 that a fresh directory leaves
    // zero, and 2 not checked here.
    ASSERT_EQ(frame.size(), 85);
    EXPECT_EQ(frame.left(7), hex("FFEE0000000001"));
    EXPECT_EQ(frame.mid(71, 2), hex("FEFF"));
    EXPECT_EQ(frame.mid(7, 64), QByteArray(64, '\0'));
    EXPECT_EQ(frame.mid(73, 10), QByteArray(10, '\0'));

    child<QPushButton>(&tool, "Btn_Calibration_query")->click();
    ASSERT_EQ(sent.frames.size(), 1);
    EXPECT_EQ(sent.take()[0], cw::dimming::DimmingCalibrationQuery().bytes());
    // A calibration reply filled with 7s after its header leaves the threshold edit at -2.
    invoke(&tool, "GetCalibrationData", hex("FFEE00000000030101") + QByteArray(74, 7) + hex("FAFB"));
    EXPECT_EQ(threshold->text(), "-2");

    // Parameter N sits at offset 7 + 2*(N-1). The test-page twin of parameter 19 copies 300 into
    // the main edit and sends 2C 01 at offset 43.
    auto* twin = child<QLineEdit>(&tool, "lineEdit_Parameter_19_2");
    finish(twin, "300");
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_Parameter_19")->text(), "300");
    ASSERT_EQ(sent.frames.size(), 1);
    EXPECT_EQ(sent.frames[0].mid(7 + 2 * 18, 2), hex("2C01"));
}

// At the bench an edit is finished twice: by Return, then by the focus leaving it, which a box
// opened for it takes away at once. The tool is shown and active so that the focus moves as
// there; each box lets another window take the focus while it is "open".
struct FocusedToolTest : ToolTest {
    DimmingTool_NV tool;
    FrameLog sent{&tool, &DimmingTool_NV::Sig_SendToMachine};
    QWidget otherWindow;
    // Holds the box hook installed before (the one BoxLog uses), so the new hook can call it and
    // the destructor can put it back.
    cw::seam::MessageBoxParentHook logBox = cw::seam::setMessageBoxParentHook(nullptr);

    FocusedToolTest()
    {
        // Each box is logged first, then activation moves to otherWindow and back, so the edit
        // loses focus the way an opened box would take it.
        cw::seam::setMessageBoxParentHook(
            [this](cw::seam::BoxKind kind, const QString& title, const QString& text, QWidget* parent) {
                logBox(kind, title, text, parent);
                if (otherWindow.isActiveWindow())
                    return;  // a box opened while one is open: it takes no focus from the tool
                activate(&otherWindow);
                activate(&tool);
            });
        activate(&tool);
    }
    // Puts back the earlier hook; the members are then destroyed in reverse order, the tool last.
    ~FocusedToolTest() override { cw::seam::setMessageBoxParentHook(logBox); }

    static void activate(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        // Fails the test if the window is never activated.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Shows the page of the edit and puts the focus into it.
    QLineEdit* focusOn(const char* name)
    {
        auto* edit = child<QLineEdit>(&tool, name);
        auto* tabs = child<QTabWidget>(&tool, "tabWidget");
        // Switches to the tab that holds the edit, since a widget on a hidden page cannot take
        // focus.
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(edit))
                tabs->setCurrentIndex(page);
        }
        edit->setFocus();
        EXPECT_TRUE(edit->hasFocus()) << name;
        return edit;
    }
    // Moves focus to the tab widget itself, taking it out of the edit as a click elsewhere would.
    void focusAway() { child<QTabWidget>(&tool, "tabWidget")->setFocus(); }
};

TEST_F(FocusedToolTest, OneTypedValueFinishedByReturnAndFocusLossActsOnce)
{
    const struct {
        const char* edit;
        const char* text;
        int frames;
        size_t boxes;
    } cases[] = {
        {"lineEdit_Threshold", "5", 1, 0},        // the whole calibration frame
        {"lineEdit_Parameter_18_2", "12", 1, 0},  // a test-page twin sends the frame
        {"lineEdit_APD_channel", "9", 1, 0},      // the whole control record
        {"lineEdit_APD_channel_2", "10", 1, 0},   // its twin on the test page
        {"lineEdit_Parameter_3", "70000", 0, 1},  // refused: one box, nothing sent
    };
    // Each edit gets typing, Return and then a focus move. The second finish must neither send
    // again nor repeat the refusal box.
    for (const auto& c : cases) {
        QLineEdit* edit = focusOn(c.edit);
        // Drops whatever earlier focus moves produced before this case is measured.
        sent.take();
        boxes.boxes.clear();
        typeInto(edit, c.text);
        QTest::keyClick(edit, Qt::Key_Return);
        focusAway();
        EXPECT_EQ(sent.take().size(), c.frames) << c.edit;
        EXPECT_EQ(boxes.boxes.size(), c.boxes) << c.edit;
    }
}

TEST_F(FocusedToolTest, TypingAndLeavingSendsOnceAndAnEditOnlyPassedThroughSendsNothing)
{
    // Loading the settings file filled every calibration edit; moving through them sends nothing.
    focusOn("lineEdit_Parameter_7");
    focusOn("lineEdit_Parameter_8");
    focusAway();
    EXPECT_TRUE(sent.frames.isEmpty());

    typeInto(focusOn("lineEdit_Parameter_9"), QStringLiteral("5"));
    // Moving focus on finishes the typed edit: parameter 9 arrives as 05 00 in its slot at 7 +
    // 2*8.
    QLineEdit* next = focusOn("lineEdit_Parameter_10");
    ASSERT_EQ(sent.frames.size(), 1);
    EXPECT_EQ(sent.take()[0].mid(7 + 2 * 8, 2), hex("0500"));
    QTest::keyClick(next, Qt::Key_Return);  // nothing typed there
    focusAway();
    EXPECT_TRUE(sent.frames.isEmpty());

    typeInto(focusOn("lineEdit_APD_channel"), QStringLiteral("7"));
    focusAway();
    ASSERT_EQ(sent.frames.size(), 1);
    // The typed channel arrives in byte 92 of the control record.
    EXPECT_EQ(sent.frames[0][92], 7);

    // Left unfinished: the window is destroyed with the focus in it.
    typeInto(focusOn("lineEdit_Parameter_11"), QStringLiteral("3"));
}

TEST_F(ToolTest, AnAngleWindowWritesFourEditPairsAndSendsOneFrame)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // A range of only three values sends nothing; four values fill the eight edits and send one
    // calibration frame.
    tool.setAngleRange({-1000, 1000, 500});
    EXPECT_TRUE(sent.frames.isEmpty());
    tool.setAngleRange({-1000, 1000, 500, -500});
    const struct {
        const char* edit;
        const char* text;
    } expected[] = {{"lineEdit_Parameter_17", "-960"}, {"lineEdit_Parameter_17_2", "-960"},
                    {"lineEdit_Parameter_18", "1040"}, {"lineEdit_Parameter_18_2", "1040"},
                    {"lineEdit_Parameter_19", "505"},  {"lineEdit_Parameter_19_2", "505"},
                    {"lineEdit_Parameter_20", "-505"}, {"lineEdit_Parameter_20_2", "-505"}};
    for (const auto& e : expected)
        EXPECT_EQ(child<QLineEdit>(&tool, e.edit)->text(), e.text) << e.edit;
    ASSERT_EQ(sent.frames.size(), 1);
    // Bytes 39 to 46 are the slots of parameters 17 to 20, little-endian: FC40 is -960, 0410 is
    // 1040, 01F9 is 505 and FE07 is -505.
    EXPECT_EQ(sent.frames[0].mid(39, 8), hex("40FC1004F90107FE"));
}

TEST_F(ToolTest, SettingsFileIsCreatedWithZerosAndSavedValuesComeBack)
{
    {
        DimmingTool_NV tool;
        QSettings file(QStringLiteral("./Calibrationconfig.ini"), QSettings::IniFormat);
        const QStringList keys = file.allKeys();
        // Constructing the tool in an empty directory creates Calibrationconfig.ini with 49 keys,
        // each set to 0.
        EXPECT_EQ(keys.size(), 49);
        for (const QString& key : keys)
            EXPECT_EQ(file.value(key).toString(), "0") << key.toStdString();
        EXPECT_TRUE(keys.contains("RigthStartAngle/StartAngle_6"));
        EXPECT_TRUE(keys.contains("PhaseLocation/PhaseLocation_6"));
        EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_Parameter_32")->text(), "0");
        EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_SignalGain")->text(), "0");
        EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->text(), "");

        child<QLineEdit>(&tool, "lineEdit_Parameter_9")->setText("-12");
        child<QLineEdit>(&tool, "lineEdit_SignalGain")->setText("33");
        child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("20");
        // The save button writes the edits. The reloaded tool reads them back at construction, and
        // parameter 9 is stored as RigthStartAngle/StartAngle_1.
        child<QPushButton>(&tool, "Btn_SaveConfig")->click();
    }
    DimmingTool_NV reloaded;
    EXPECT_EQ(child<QLineEdit>(&reloaded, "lineEdit_Parameter_9")->text(), "-12");
    EXPECT_EQ(child<QLineEdit>(&reloaded, "lineEdit_SignalGain")->text(), "33");
    EXPECT_EQ(child<QLineEdit>(&reloaded, "lineEdit_CollectionTimes")->text(), "20");
    // The X-axis value was never set, so it stays empty after the reload.
    EXPECT_EQ(child<QLineEdit>(&reloaded, "lineEdit_XaxialValue")->text(), "");
    QSettings file(QStringLiteral("./Calibrationconfig.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.value("/State/ClockPhase_2").toString(), "0");
    EXPECT_EQ(file.value("/RigthStartAngle/StartAngle_1").toString(), "-12");
}

TEST_F(ToolTest, MirrorStepsSingleAndContinuous)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    child<QLineEdit>(&tool, "Edit_Stepping")->setText("300");
    child<QComboBox>(&tool, "CBox_Orientation")->setCurrentIndex(1);
    auto* step = child<QPushButton>(&tool, "Btn_Stepping");
    auto* continuous = child<QCheckBox>(&tool, "CheckBox_bombard");
    auto* timer = child<QTimer>(&tool, "stepTimer");
    step->click();
    step->click();
    // In single mode each click sends one frame at once, with 300 in it as 2C 01.
    EXPECT_EQ(sent.take(), (QList<QByteArray>{hex("FF11EE012C01EE22DD"), hex("FF11EE012C01EE22DD")}));

    continuous->setChecked(true);
    // In continuous mode the click sends nothing itself. It starts stepTimer at 100 ms and
    // disables the checkbox; each timer slot call sends one frame, and a second click stops
    // everything.
    step->click();
    EXPECT_EQ(step->text(), QStringLiteral("步进中"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_FALSE(continuous->isEnabled());
    EXPECT_TRUE(sent.frames.isEmpty());
    invoke(&tool, "On_TimePlay");
    invoke(&tool, "On_TimePlay");
    EXPECT_EQ(sent.take().size(), 2);
    step->click();
    EXPECT_EQ(step->text(), QStringLiteral("步进"));
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(continuous->isEnabled());
}

TEST_F(ToolTest, PortListsShowTheSamePortAndAnEmptyListOpensNothing)
{
    DimmingTool_NV tool;
    auto* first = child<QComboBox>(&tool, "comboBox_portName");
    auto* second = child<QComboBox>(&tool, "comboBox_portName_2");
    first->clear();
    second->clear();
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // With both lists emptied, the second open button opens nothing and the first button keeps its
    // open caption.
    child<QPushButton>(&tool, "pushButton_Open_2")->click();
    EXPECT_FALSE(tool.isPortOpen());
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_Open")->text(), QStringLiteral("打开"));
    for (QComboBox* list : {first, second})
        list->addItems({"/dev/fakeA", "/dev/fakeB", "/dev/fakeC"});
    // Either list's selection follows the other's.
    second->setCurrentIndex(2);
    EXPECT_EQ(first->currentIndex(), 2);
    first->setCurrentIndex(1);
    EXPECT_EQ(second->currentIndex(), 1);
}

// No port listed: a pseudo-terminal's path typed into either list shows in both and opens the
// link on it (the board gets the first status query); a mistyped path opens nothing.
TEST_F(ToolTest, ATypedPtyPathOpensTheDimmingLink)
{
    // The hook makes the tool list no ports, so both lists start empty and only a typed path can
    // be opened.
    const cw::SerialPortListHook previous = cw::setSerialPortListHook([] { return QList<cw::SerialPortEntry>(); });
    struct Case {
        const char* list;
        const char* button;
    };
    const Case cases[] = {{"comboBox_portName", "pushButton_Open"}, {"comboBox_portName_2", "pushButton_Open_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        FakeDimmingBoard board;
        DimmingTool_NV tool;
        auto* typedInto = child<QComboBox>(&tool, c.list);
        ASSERT_EQ(typedInto->count(), 0);
        // A path to no device opens nothing and gives one box that names it.
        QTest::keyClicks(typedInto->lineEdit(), QStringLiteral("/dev/cw-no-such-board"));
        child<QPushButton>(&tool, c.button)->click();
        EXPECT_FALSE(tool.isPortOpen());
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示|串口“/dev/cw-no-such-board”不存在！")});
        boxes.boxes.clear();

        const QString path = QString::fromStdString(board.devicePath());
        typedInto->lineEdit()->clear();
        QTest::keyClicks(typedInto->lineEdit(), path);
        for (const char* list : {"comboBox_portName", "comboBox_portName_2"})
            EXPECT_EQ(child<QComboBox>(&tool, list)->currentText(), path) << list;
        child<QPushButton>(&tool, c.button)->click();
        // The poll timer is stopped right after the open, so no timed poll runs while the test
        // waits.
        child<QTimer>(&tool, "pollTimer")->stop();
        EXPECT_TRUE(tool.isPortOpen());
        // The link reports the open on its own thread; the window then queries the board.
        ASSERT_TRUE(processEventsUntil([&] { return !board.frames().isEmpty(); }));
        EXPECT_EQ(board.frames().first(), cw::dimming::statusQuery());
        EXPECT_TRUE(boxes.boxes.empty());
    }
    // Puts back the lister hook taken at the start.
    cw::setSerialPortListHook(previous);
}

TEST_F(ToolTest, LinkStatusTextsReachTheStatusBar)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    QLabel* status = tool.statusBar()->findChild<QLabel*>();
    // The outcome of an open arriving while the port is closed belongs to an open already
    // closed again: no query, no change (an open port's is in the link's tests).
    for (const char* stale : {"串口打开成功", "串口打开失败"})
        invoke(&tool, "serialPortErrorSlot", QString::fromUtf8(stale));
    EXPECT_TRUE(sent.take().isEmpty());
    EXPECT_EQ(status->text(), QStringLiteral("串口未打开"));
    // Other link texts go only to the status label.
    invoke(&tool, "serialPortErrorSlot", QStringLiteral("数据错误"));
    EXPECT_EQ(status->text(), QStringLiteral("数据错误"));
    EXPECT_TRUE(boxes.boxes.empty());
    invoke(&tool, "serialPortErrorSlot", QStringLiteral("发送指令失败"));
    // The send-failure text also raises one box titled with the link caption, and it leaves the
    // poll timer inactive.
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("串口连接|发送指令失败")});
    EXPECT_EQ(status->text(), QStringLiteral("发送指令失败"));
    EXPECT_FALSE(child<QTimer>(&tool, "pollTimer")->isActive());
}

// Another language (a marking catalogue) while the tool steps, is paused, tests and reports:
// the set-up on every page stays, the board is sent nothing, and every caption that shows a
// state, the status line and the power modes speak the new language.
TEST_F(ToolTest, ALanguageChangeKeepsTheSetUpSendsNothingAndShowsEachStateAnew)
{
    // Three power modes, so the translated mode name can be checked at index 2.
    writePowerModes({"10", "20", "30"});
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // typeIntoEveryField and formEntries cover the entries of every page, so the comparisons check
    // the whole set-up.
    typeIntoEveryField(tool);
    // Puts the tool into stepping, pause, a running test and a status text before the language
    // changes.
    child<QCheckBox>(&tool, "CheckBox_bombard")->setChecked(true);
    child<QPushButton>(&tool, "Btn_Stepping")->click();
    child<QPushButton>(&tool, "pushButton_stop")->click();
    child<QPushButton>(&tool, "pushButton_startTest")->click();
    invoke(&tool, "serialPortErrorSlot", QStringLiteral("查询超时"));
    const FormEntries entries = formEntries(tool);
    sent.take();

    const auto caption = [&tool](const char* button) {
        return child<QPushButton>(&tool, button)->text().toStdString();
    };
    using M = MarkingTranslator;
    {
        // The translator lives only for this scope; once it is removed, the original captions and
        // status text must return.
        MarkingTranslator marking;
        EXPECT_TRUE(sent.frames.isEmpty());
        EXPECT_EQ(formEntries(tool), entries);
        EXPECT_EQ(tool.windowTitle().toStdString(), M::marked("1550混合固态_发射接收控制软件"));
        EXPECT_EQ(caption("Btn_Stepping"), M::marked("步进中"));
        EXPECT_EQ(caption("pushButton_stop"), M::marked("继续"));
        EXPECT_EQ(caption("pushButton_startTest"), M::marked("正在测试采集数据, 请等待..."));
        EXPECT_EQ(caption("pushButton_Open_2"), M::marked("打开"));
        EXPECT_EQ(caption("pushButton_SaveData"), M::marked("开始保存曲线数据"));
        EXPECT_EQ(tool.statusBar()->findChild<QLabel*>()->text().toStdString(), M::marked("查询超时"));
        // The mode name is translated as its pattern first, and the number is filled in
        // afterwards.
        EXPECT_EQ(child<QComboBox>(&tool, "CBox_dBm")->itemText(2), M::marked(QStringLiteral("模式%1")).arg(3));
        EXPECT_EQ(child<LGraphView>(&tool, "widget_show")->xAxis->label().toStdString(), M::marked("Numbers"));
        // The player's position is no text of its form.
        EXPECT_EQ(child<QLabel>(&tool, "label_Count")->text(), "0/0");
    }
    EXPECT_TRUE(sent.frames.isEmpty());
    EXPECT_EQ(formEntries(tool), entries);
    EXPECT_EQ(caption("Btn_Stepping"), "步进中");
    EXPECT_EQ(tool.statusBar()->findChild<QLabel*>()->text(), QStringLiteral("查询超时"));
}

TEST_F(ToolTest, PayloadsAreDrawnAnewOrOneAfterAnother)
{
    DimmingTool_NV tool;
    auto* plot = child<LGraphView>(&tool, "widget_show");
    // Collects graph 0's points as key/value pairs.
    auto points = [&] {
        QList<QPair<double, double>> out;
        for (auto it = plot->graph(0)->data()->constBegin(); it != plot->graph(0)->data()->constEnd(); ++it)
            out << qMakePair(it->key, it->value);
        return out;
    };
    // In the default show mode each payload replaces the graph, one point per byte with keys from
    // 1. The axes take the form's 0 to 1700 and 0 to 255 limits.
    invoke(&tool, "getShowData", hex("0A141E"));
    EXPECT_EQ(points(), (QList<QPair<double, double>>{{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_EQ(plot->xAxis->range(), QCPRange(0, 1700));
    EXPECT_EQ(plot->yAxis->range(), QCPRange(0, 255));
    invoke(&tool, "getShowData", hex("05") + hex("CC22DD"));  // a live payload keeps its end marker
    EXPECT_EQ(points(), (QList<QPair<double, double>>{{1, 5}, {2, 204}, {3, 34}, {4, 221}}));

    child<QPushButton>(&tool, "pushButton_clear")->click();
    EXPECT_TRUE(points().isEmpty());
    // Show mode 1 appends: the next payload's keys continue after the last point.
    child<QComboBox>(&tool, "CBox_ShowMode")->setCurrentIndex(1);
    invoke(&tool, "getShowData", hex("0102"));
    invoke(&tool, "getShowData", hex("03"));
    EXPECT_EQ(points(), (QList<QPair<double, double>>{{1, 1}, {2, 2}, {3, 3}}));

    child<QPushButton>(&tool, "pushButton_stop")->click();
    EXPECT_EQ(child<QPushButton>(&tool, "pushButton_stop")->text(), QStringLiteral("继续"));
    // While paused, a payload is not drawn.
    invoke(&tool, "getShowData", hex("09"));
    EXPECT_EQ(points().size(), 3);

    // Layer index 2 hides graph 0 and shows graph 1.
    child<QComboBox>(&tool, "CBox_Layer")->setCurrentIndex(2);
    EXPECT_FALSE(plot->graph(0)->visible());
    EXPECT_TRUE(plot->graph(1)->visible());
}

namespace {

// 20 20 50 60 20 70 20 80 and the live end marker: baseline 20, first wave {50, 60}, second
// wave {70}; the 80 is a third wave and the end marker is no wave at all.
QByteArray echoPayload()
{
    return QByteArray::fromHex("1414323C14461450") + QByteArray::fromHex("CC22DD");
}

}  // namespace

TEST_F(ToolTest, AnAutomaticTestMeasuresChannels0To24AndFillsTheRows)
{
    DimmingTool_NV tool;
    FrameLog sent(&tool, &DimmingTool_NV::Sig_SendToMachine);
    // Unchecked single-channel makes the run step through channels, with two collections each,
    // starting at X 0 with threshold 40.
    child<QCheckBox>(&tool, "checkBox_SingleChannelTest")->setChecked(false);
    child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("2");
    child<QLineEdit>(&tool, "lineEdit_XaxialValue")->setText("0");
    child<QLineEdit>(&tool, "lineEdit_ThresholdSetting")->setText("40");
    // Row text left over from before is cleared when the run starts.
    child<QLineEdit>(&tool, "lineEdit_EchoMax_1_2")->setText("old");
    child<QPushButton>(&tool, "pushButton_startTest")->click();

    auto* start = child<QPushButton>(&tool, "pushButton_startTest");
    auto* start2 = child<QPushButton>(&tool, "pushButton_startTest_2");
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(start->text(), QStringLiteral("正在测试采集数据, 请等待..."));
    EXPECT_EQ(start2->text(), QStringLiteral("正在测试采集数据，请等待..."));
    EXPECT_FALSE(child<QLineEdit>(&tool, "lineEdit_APD_channel")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_EchoMax_1_2")->text(), "");
    auto* timer = child<QTimer>(&tool, "testTimer");
    // Pausing the plot does not stop the evaluation.
    child<QPushButton>(&tool, "pushButton_stop")->click();

    const char* rows[] = {"0", "1", "2", "3"};
    // Each channel starts with one set frame carrying the channel in byte 92, then the 3000 ms
    // test timer. After the timer ends, two payloads make the two collections.
    for (int channel = 0; channel <= 24; channel += 8) {
        SCOPED_TRACE(channel);
        const auto frames = sent.take();
        ASSERT_EQ(frames.size(), 1);  // the set command choosing the channel
        EXPECT_EQ(frames[0][92], channel);
        ASSERT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 3000);
        fireTestTimer(tool);
        invoke(&tool, "getShowData", echoPayload());
        // A reply to "查询" during the run shows the board's channel 12, which steps of 8
        // never bring to 24: the test goes on with its own channels.
        if (channel == 0)
            invoke(&tool, "getGetData", statusReply(0x20, 1));
        invoke(&tool, "getShowData", echoPayload());
        const QString row = rows[channel / 8];
        // The first wave gives maximum 60 and sum 110. EchoMax_2 shows 50 and EchoIntegral_2 shows
        // 70, matching the first wave's minimum and the second wave's sum in the log line; the
        // baseline is 20.
        EXPECT_EQ(child<QLineEdit>(&tool, ("lineEdit_EchoMax_1_" + row).toLatin1())->text(), "60");
        EXPECT_EQ(child<QLineEdit>(&tool, ("lineEdit_EchoIntegral_1_" + row).toLatin1())->text(), "110");
        EXPECT_EQ(child<QLineEdit>(&tool, ("lineEdit_EchoMax_2_" + row).toLatin1())->text(), "50");
        EXPECT_EQ(child<QLineEdit>(&tool, ("lineEdit_EchoIntegral_2_" + row).toLatin1())->text(), "70");
        EXPECT_EQ(child<QLineEdit>(&tool, ("lineEdit_BaseLineValue_" + row).toLatin1())->text(), "20");
    }
    // After channel 24 the timer stays off, one box reports the end and the start buttons and
    // channel edit work again.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("|所有 ADP 通道 结束测试!!! ")});
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(start2->text(), QStringLiteral("开始调光测试"));
    EXPECT_TRUE(child<QLineEdit>(&tool, "lineEdit_APD_channel")->isEnabled());

    // The log opens with the run's settings and closes with the same line the box shows.
    const QStringList log = tool.messageLines();
    EXPECT_EQ(log.first(), QStringLiteral("开始测试: 当前采集的APD 通道为:   0;\t\t 从x轴 0 开始采集; 阈值为：40"));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "第1 次 第一个波 最大值为：60  : 最小值为：50 :  阈值以上求和值： 110:：\t\t第二个波 最大值为：70  : "
        "最小值为：70 :  阈值以上求和值： 70：\t\t此次基线的叠加数量: 2 , 基线值平均值为：20 ")));
    EXPECT_TRUE(log.contains(QStringLiteral("ADP 通道： 24 ;\t结束测试")));
    EXPECT_EQ(log.last(), QStringLiteral("所有 ADP 通道 结束测试!!! "));
}

TEST_F(ToolTest, ASingleChannelTestFillsTheRowOfItsChannelOnly)
{
    DimmingTool_NV tool;
    child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("1");
    child<QLineEdit>(&tool, "lineEdit_XaxialValue")->setText("0");
    child<QLineEdit>(&tool, "lineEdit_ThresholdSetting")->setText("40");
    // With a collection count of 1, one timer end and one payload finish each single-channel run.
    for (const char* channel : {"8", "5"}) {
        SCOPED_TRACE(channel);
        child<QLineEdit>(&tool, "lineEdit_APD_channel")->setText(channel);
        child<QPushButton>(&tool, "pushButton_startTest_2")->click();
        fireTestTimer(tool);
        invoke(&tool, "getShowData", echoPayload());
        EXPECT_TRUE(child<QPushButton>(&tool, "pushButton_startTest")->isEnabled());
    }
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("|单通道 8通道 测试 完成;  测试结束!!! "),
                                       QStringLiteral("|单通道 5通道 测试 完成;  测试结束!!! ")}));
    // Channel 8 fills row 1, and channel 5 writes none of the rows checked below.
    EXPECT_EQ(child<QLineEdit>(&tool, "lineEdit_EchoMax_1_1")->text(), "60");
    for (const char* other : {"lineEdit_EchoMax_1_0", "lineEdit_EchoMax_1_2", "lineEdit_BaseLineValue_3"})
        EXPECT_EQ(child<QLineEdit>(&tool, other)->text(), "") << other;

    // A payload while no run collects ends nothing.
    invoke(&tool, "getShowData", echoPayload());
    // The payload after both runs adds no box.
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(ToolTest, ACollectionCountBelowOneIsRefused)
{
    DimmingTool_NV tool;
    child<QLineEdit>(&tool, "lineEdit_CollectionTimes")->setText("0");
    // A count of 0 gives one box, and the run never starts.
    child<QPushButton>(&tool, "pushButton_startTest")->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("提示"));
    EXPECT_FALSE(child<QTimer>(&tool, "testTimer")->isActive());
    EXPECT_TRUE(child<QPushButton>(&tool, "pushButton_startTest")->isEnabled());
}

TEST_F(ToolTest, TheLogIsEmptiedOnceItHoldsMoreThan5000Lines)
{
    DimmingTool_NV tool;
    for (int i = 0; i < 5001; ++i)
        emit tool.Sig_sendMessage(QString::number(i));
    EXPECT_EQ(tool.messageLines().size(), 5001);
    emit tool.Sig_sendMessage("next");
    // The 5002nd line first empties the log and is then added, so only it remains; the list view
    // shows the same single row.
    EXPECT_EQ(tool.messageLines(), QStringList{"next"});
    EXPECT_EQ(child<QListView>(&tool, "listView")->model()->rowCount(), 1);
    child<QPushButton>(&tool, "pushButton_Clear")->click();
    EXPECT_TRUE(tool.messageLines().isEmpty());
}

TEST_F(ToolTest, TheRecordingSwitchAsksForAFileAndRefusesOneItCannotOpen)
{
    DimmingTool_NV tool;
    PathAnswers paths;
    // Three answers in turn: a cancelled dialog (an empty path), a path whose folder does not
    // exist, then a writable file.
    paths.answers = QStringList{QString(), workingDir.file("missing/dir/x.bin"), workingDir.file("rec.bin")};
    auto* save = child<QPushButton>(&tool, "pushButton_SaveData");
    for (int press = 0; press < 2; ++press)
        invoke(&tool, "on_pushButton_SaveData_clicked");
    // The first two answers both give the same box and leave recording off.
    EXPECT_EQ(boxTexts(), (QStringList{"Hint|The path of saving the file is incorrect!",
                                       "Hint|The path of saving the file is incorrect!"}));
    EXPECT_FALSE(tool.isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("开始保存曲线数据"));
    // By then exactly two questions have been asked, each with the caption, proposed name and
    // filter checked here.
    ASSERT_EQ(paths.questions.size(), 2);
    EXPECT_EQ(paths.questions[0].kind, cw::seam::PathKind::SaveFile);
    EXPECT_EQ(paths.questions[0].caption, "Save Data");
    EXPECT_EQ(paths.questions[0].proposed, "NV_2024-03-20-10-00.bin");
    EXPECT_EQ(paths.questions[0].filter, "WireSharkCaptureFile (*.bin)");
    EXPECT_TRUE(paths.questions[0].qtDialog);

    invoke(&tool, "on_pushButton_SaveData_clicked");
    EXPECT_TRUE(tool.isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("停止保存曲线数据"));
    EXPECT_TRUE(QFile::exists(workingDir.file("rec.bin")));
    // Pressing again while recording stops it and restores the start caption.
    invoke(&tool, "on_pushButton_SaveData_clicked");
    EXPECT_FALSE(tool.isRecording());
    EXPECT_EQ(save->text(), QStringLiteral("开始保存曲线数据"));
}
