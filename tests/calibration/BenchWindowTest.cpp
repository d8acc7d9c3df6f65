// The calibration bench window offscreen: its form, the inputs of the NV advanced form, the
// log, the rail and the turntable on their fakes, acquisition runs with the turntable sweep,
// and the tool programs.
#include "BenchFixture.h"
#include "LanguageChangeSupport.h"

#include <CalibrationDig_NV.h>
#include <MotorSDK.h>
#include <MoveLimits.h>
#include <ServoDriver.h>
#include <Sleep.h>
#include <dialogs/NV/NvHostedTools.h>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using BenchTest = BenchFixture;

// The command that sent the turntable home (to 0) first; end() when none did.
std::vector<TurntableCommand>::const_iterator firstHome(const std::vector<TurntableCommand>& commands)
{
    return std::find_if(commands.begin(), commands.end(),
                        [](const TurntableCommand& c) { return c.code == FakeTurntable::kGoPos; });
}

TEST_F(BenchTest, FormAfterConstruction)
{
    build({{"ttyCW3", "/dev/cw-none-3"}, {"ttyCW4", "/dev/cw-none-4"}});
    EXPECT_EQ(bench->windowTitle(), "CalibrationDig");
    const std::pair<const char*, const char*> texts[] = {
        {"groupBox_6", "导轨转台"}, {"groupBox_2", "左右"}, {"Btn_MotorOpen", "打开左右转台串口"},
        {"label_2", "转动速度："}, {"label_6", "转动角度："}, {"checkBox_lr", "左正"}, {"pushButton_L", "左"},
        {"pushButton_R", "右"}, {"checkBox_Temperature", "温度控制"}, {"Btn_Refresh", "刷新串口"},
        {"pushButton_openSerialPort", "打开导轨串口"}, {"label_3", "步进位置:"}, {"lineEdit_SteppingDistances", ""},
        {"pushButton_Stepping", "步进（mm）"}, {"pushButton_RailReset", "导轨复位"}, {"label_5", "温度："},
        {"groupBox_9", "雷达参数设置"}, {"Btn_ClearData_Reflectivity", "清除反射率参数"}, {"Btn_ClearData", "清除脉宽参数"},
        {"groupBox_7", "校准参数设置"}, {"label_4", "型号"}, {"label_9", "材质"}, {"label_8", "校准"},
        {"label_InitialDistance", "初始(mm)："}, {"lineEdit_InitialDistance", "0"}, {"label_MachineCoding", "机器编码："},
        {"label_DataChannel", "采集温度区间："}, {"label_11", "~"}, {"Btn_RefreshConfig", "刷新"},
        {"label_InitialDistance_2", "水平角度："}, {"label_MachineCoding_2", "垂直角度："}, {"groupBox_3", "数据采集"},
        {"pushButton_DistanceStar", "开始脉宽采集"}, {"Btn_Rotation", "开始反射率采集"},
        {"pushButton_loadRangeData", "加载采集数据"}, {"pushButton_DownLoadData", "烧录数据"},
        {"Btn_LoadParam2Write", "加载校准参数并写入"}, {"Btn_queryData", "查询脉宽数据"}, {"Btn_RunExe", "运行生成反射率软件"},
        {"Btn_WriteEXE_Data", "写入生成反射率数据"}, {"label", "保存路径："}, {"lineEdit_SaveDataPath", ""},
    };
    for (const auto& [name, expected] : texts)
        EXPECT_EQ(text(name), QString::fromUtf8(expected)) << name;
    for (const char* name : {"Edit_T", "Edit_MinTemperature", "Edit_MaxTemperature", "Edit_MinAngle", "Edit_MaxAngle",
                             "Edit_MinAngle_V", "Edit_MaxAngle_V"})
        EXPECT_TRUE(child<QLineEdit>(name)->isReadOnly()) << name;
    EXPECT_TRUE(child<QCheckBox>("checkBox_Temperature")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("checkBox_lr")->isChecked());
    EXPECT_FALSE(child<QPushButton>("Btn_Refresh")->icon().isNull());
    for (const char* name : {"doubleSpinBox_LRspeed", "doubleSpinBox_LRangle"}) {
        auto* spin = child<QDoubleSpinBox>(name);
        EXPECT_EQ(spin->value(), 2);
        EXPECT_EQ(spin->maximum(), 99.99);
        EXPECT_EQ(spin->decimals(), 2);
    }
    auto items = [this](const char* name) {
        QStringList list;
        for (int i = 0; i < child<QComboBox>(name)->count(); ++i)
            list << child<QComboBox>(name)->itemText(i);
        return list;
    };
    EXPECT_EQ(items("comboBox_lidartype"), (QStringList{"NV500W", "NV_S1", "NV_S2", "NV_S3", "PD", "QD500_View_V1", "JF01"}));
    EXPECT_EQ(items("comboBox_material"), (QStringList{"10%", "70%", "200%"}));
    EXPECT_EQ(items("comboBox_calibtype"), (QStringList{"脉宽校准", "反射率校准"}));
    EXPECT_EQ(child<QComboBox>("comboBox_material")->currentIndex(), 0);
    // Two ports: the rail takes the first, the turntable the second.
    EXPECT_EQ(child<QComboBox>("comboBox_SerialPort")->currentText(), "ttyCW3");
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort")->currentText(), "ttyCW4");
    EXPECT_FALSE(bench->devicePacketReceived());
    EXPECT_TRUE(bench->logLines().isEmpty());
}

TEST_F(BenchTest, InputsOfTheAdvancedFormAndTheLog)
{
    build({});
    bench->setAngleRange({-1234, 5678, 250, -250});
    EXPECT_EQ(text("Edit_MinAngle"), "-12.34");
    EXPECT_EQ(text("Edit_MaxAngle"), "56.78");
    EXPECT_EQ(text("Edit_MinAngle_V"), "-2.5");
    EXPECT_EQ(text("Edit_MaxAngle_V"), "2.5");

    std::vector<unsigned char> first(1206, 0x11), second(1206, 0x22);
    bench->setLidarDifoData(first.data());
    bench->setLidarDifoData(second.data());
    EXPECT_TRUE(bench->devicePacketReceived());
    EXPECT_EQ(bench->devicePacket()[0], 0x22);
    EXPECT_EQ(bench->devicePacket()[1205], 0x22);

    bench->setMessageEventLogShow(QStringLiteral("x"), 1);
    EXPECT_EQ(boxTexts(), QStringList{"警告 x"});
    EXPECT_EQ(boxes.boxes[0].parent, bench.get());
    EXPECT_TRUE(bench->logLines().isEmpty());
    emit bench->SendMessgeSignal(QStringLiteral("a"), 0);
    bench->setMessageEventLogShow(QStringLiteral("x"), 0);
    EXPECT_EQ(bench->logLines(), (QStringList{"a", "x"}));
    QAbstractItemModel* model = child<QListView>("listView_Log")->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(1, 0).data().toString(), "x");
}

TEST_F(BenchTest, RailOpensStepsResetsAndCloses)
{
    FakeRail rail;
    rail.setPosition(1000);
    build({{"ttyRail", rail.devicePath()}, {"ttyNone", "/dev/cw-none"}});
    EXPECT_FALSE(bench->on_pbn_steppingRailPosition());
    EXPECT_EQ(bench->logLines().last(), "导轨串口未打开，请先连接导轨！");

    click("pushButton_openSerialPort");
    EXPECT_EQ(text("pushButton_openSerialPort"), "关闭导轨串口");
    EXPECT_TRUE(bench->railPortOpen());
    EXPECT_FALSE(child<QComboBox>("comboBox_SerialPort")->isEnabled());
    ASSERT_TRUE(processEventsUntil([&] { return bench->logLines().contains("导轨返回当前值为:1000"); }));
    EXPECT_EQ(bench->logLines()[1], "打开导轨串口成功！");

    // A refresh leaves the open rail's list alone and refills the turntable's.
    FixedPorts morePorts({{"ttyA", "/a"}, {"ttyB", "/b"}, {"ttyC", "/c"}});
    click("Btn_Refresh");
    EXPECT_EQ(child<QComboBox>("comboBox_SerialPort")->itemText(0), "ttyRail");
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort")->count(), 3);
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort")->currentText(), "ttyB");

    child<QLineEdit>("lineEdit_SteppingDistances")->setText("12.5");  // not a whole number: refused
    EXPECT_FALSE(bench->on_pbn_steppingRailPosition());
    child<QLineEdit>("lineEdit_SteppingDistances")->setText("1256");
    EXPECT_TRUE(bench->on_pbn_steppingRailPosition());
    ASSERT_TRUE(rail.waitForFrames(2, motion_test::kAnswerWait));
    EXPECT_EQ(rail.frames()[1], (motion_test::Bytes{0x7E, 0xA1, 0x00, 0x01, 0x00, 0x00, 0xEE}));
    EXPECT_TRUE(bench->on_pbn_resetRailPosition());
    ASSERT_TRUE(rail.waitForFrames(3, motion_test::kAnswerWait));
    EXPECT_EQ(rail.frames()[2], (motion_test::Bytes{0x7E, 0xA0, 0x00, 0x00, 0x00, 0x00, 0xEE}));

    click("pushButton_openSerialPort");
    EXPECT_EQ(text("pushButton_openSerialPort"), "打开导轨串口");
    EXPECT_EQ(bench->logLines().last(), "关闭导轨串口！");
    EXPECT_TRUE(child<QComboBox>("comboBox_SerialPort")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("pushButton_Stepping")->isEnabled());
    EXPECT_FALSE(bench->on_pbn_resetRailPosition());
}

// A rail target that is no whole number, or lies beyond what a rail frame carries, is
// refused with a box that names the field; nothing reaches the rail.
TEST_F(BenchTest, RailTargetsBeyondTheRailAreRefusedAndSendNothing)
{
    FakeRail rail;
    rail.setPosition(1000);
    build({{"ttyRail", rail.devicePath()}});
    click("pushButton_openSerialPort");
    ASSERT_TRUE(processEventsUntil([&] { return bench->logLines().contains("导轨返回当前值为:1000"); }));
    const std::pair<const char*, const char*> cases[] = {
        {"65536", "步进位置应在0到65535之间！！！"}, {"-1", "步进位置应在0到65535之间！！！"},
        {"1e30", "步进位置应为整数！！！"},        {"inf", "步进位置应为整数！！！"},
        {"12.5", "步进位置应为整数！！！"},        {" ", "步进位置为空！！！"},
    };
    for (const auto& [typed, refusal] : cases) {
        boxes.boxes.clear();
        child<QLineEdit>("lineEdit_SteppingDistances")->setText(typed);
        EXPECT_FALSE(bench->on_pbn_steppingRailPosition()) << typed;
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 ") + QString::fromUtf8(refusal)}) << typed;
    }
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(rail.frames().size(), 1u);  // the opening's query only
    EXPECT_TRUE(child<QPushButton>("pushButton_Stepping")->isEnabled());
}

TEST_F(BenchTest, RailPortThatDoesNotOpen)
{
    build({{"ttyGone", "/dev/cw-none"}});
    click("pushButton_openSerialPort");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("warring the  port is in using！")});
    EXPECT_EQ(bench->logLines(), QStringList{"打开导轨串口失败！"});
    EXPECT_EQ(text("pushButton_openSerialPort"), "打开导轨串口");
    EXPECT_FALSE(bench->railPortOpen());

    build({});
    click("pushButton_openSerialPort");
    EXPECT_EQ(bench->logLines(), QStringList{"请检查是否接入串口！"});
}

TEST_F(BenchTest, TurntableConnectsTurnsAndReleases)
{
    FakeTurntable table;
    table.setPosition(12.5f);
    build({{"ttyRail", "/dev/cw-none"}, {"ttyTable", QString::fromStdString(table.devicePath())}});
    EXPECT_FALSE(bench->on_Btn_turn_left());
    EXPECT_EQ(bench->logLines().last(), "左右转台串口未打开，请先连接转台！");

    click("Btn_MotorOpen");
    EXPECT_EQ(bench->logLines().mid(1), (QStringList{"打开左右转台串口成功！", "左右转台位置:12.5"}));
    EXPECT_EQ(text("Btn_MotorOpen"), "关闭左右转台串口");
    EXPECT_TRUE(bench->turntablePortOpen());
    EXPECT_FALSE(child<QComboBox>("CBox_TurntSerialPort")->isEnabled());
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kWorkMode).size(), 1u);

    struct Case {
        bool left;
        bool reversed;
        float length;
    };
    for (const Case& c : {Case{true, false, 2.0f}, Case{false, false, -2.0f}, Case{true, true, -2.0f}}) {
        child<QCheckBox>("checkBox_lr")->setChecked(c.reversed);
        table.forgetCommands();
        click(c.left ? "pushButton_L" : "pushButton_R");
        const auto moves = table.commandsWithCode(FakeTurntable::kMove);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].value, c.length);
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kSpeed).at(0).value, 2.0f);
    }
    child<QDoubleSpinBox>("doubleSpinBox_LRangle")->setValue(0);
    EXPECT_FALSE(bench->on_Btn_turn_Right());
    EXPECT_EQ(bench->logLines().last(), "左右转台步进距离请不要输入0！");

    click("Btn_MotorOpen");
    EXPECT_EQ(bench->logLines().last(), "关闭左右转台串口！");
    EXPECT_FALSE(bench->turntablePortOpen());
    EXPECT_TRUE(child<QComboBox>("CBox_TurntSerialPort")->isEnabled());
}

TEST_F(BenchTest, TurntableThatCannotConnectStaysReleased)
{
    build({{"ttyOnly", "/dev/cw-none"}});  // one port: the turntable list has no current item
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort")->currentText(), "");
    click("Btn_MotorOpen");
    EXPECT_EQ(bench->logLines(), QStringList{"打开左右转台串口失败！"});
    EXPECT_EQ(text("Btn_MotorOpen"), "打开左右转台串口");
    EXPECT_FALSE(bench->turntablePortOpen());
}

TEST_F(BenchTest, PulseWidthRunNamesItsFileAndEndsAfterSixtySeconds)
{
    build({});
    child<QComboBox>("comboBox_lidartype")->setCurrentIndex(1);
    child<QLineEdit>("lineEdit_MachineCoding")->setText(" A01 ");
    child<QLineEdit>("lineEdit_InitialDistance")->setText("1234.9");
    click("pushButton_DistanceStar");

    const QString folder = root.dir.path() + "/LidarCalibrationData/NV_S1_RangeCalibration/2024-05-01";
    const QString path = folder + "/NV_S1_RangeCalibration_A01_10%_2024-05-01-10-20-30.csv";
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].distance, 1234.0f);
    EXPECT_TRUE(runs[0].start);
    EXPECT_EQ(QString::fromStdString(runs[0].path), path);
    EXPECT_FALSE(runs[0].finish);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(text("lineEdit_SaveDataPath"), path);
    EXPECT_EQ(bench->logLines(), (QStringList{"执行数据采集！", "数据保存完毕，保存路径为：" + path}));
    EXPECT_EQ(text("pushButton_DistanceStar"), "停止采集数据");
    EXPECT_EQ(bench->pulseWidthTimer()->interval(), 60000);
    ASSERT_TRUE(bench->pulseWidthTimer()->isActive());

    bench->OnFixedPWTimeout();
    ASSERT_EQ(runs.size(), 3u);  // two stops: the time-out's and the button's
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(runs[i].distance, 0.0f);
        EXPECT_FALSE(runs[i].start);
        EXPECT_TRUE(runs[i].path.empty());
        EXPECT_TRUE(runs[i].finish);
    }
    EXPECT_TRUE(bench->sweepStopped());
    EXPECT_FALSE(bench->pulseWidthTimer()->isActive());
    EXPECT_EQ(text("pushButton_DistanceStar"), "开始脉宽采集");
    EXPECT_EQ(boxTexts(), QStringList{"提示 脉宽采集完成!"});
}

TEST_F(BenchTest, RunStartsAndStopsByButton)
{
    build({});
    child<QLineEdit>("lineEdit_InitialDistance")->setText("-5.5");
    click("pushButton_DistanceStar");
    click("pushButton_DistanceStar");  // stopped before 60 s: one stop, no box
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].distance, -5.0f);
    EXPECT_TRUE(runs[1].finish);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(QString::fromStdString(runs[0].path).endsWith("/NV500W_RangeCalibration_A01_10%_2024-05-01-10-20-30.csv"));

    runs.clear();
    child<QLineEdit>("lineEdit_InitialDistance")->setText("7.9");
    child<QComboBox>("comboBox_material")->setCurrentIndex(2);
    click("Btn_Rotation");
    EXPECT_EQ(text("Btn_Rotation"), "停止采集");
    EXPECT_EQ(bench->calibrationKind(), 1);
    click("Btn_Rotation");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].distance, 7.0f);
    EXPECT_TRUE(QString::fromStdString(runs[0].path)
                    .endsWith("/NV500W_ReflectivityCalibration/2024-05-01/NV500W_ReflectivityCalibration_A01_200%_2024-05-01-10-20-30.csv"));
    EXPECT_TRUE(runs[1].finish);
    EXPECT_EQ(text("Btn_Rotation"), "开始反射率采集");
    EXPECT_EQ(boxTexts(), QStringList{"提示 反射率采集完成!"});
}

// Another language (a marking catalogue): the form's texts follow, the typed set-up stays,
// and the device and run buttons show and act on their state, whatever their caption reads.
TEST_F(BenchTest, ALanguageChangeKeepsTheSetUpAndTheButtonsActOnTheirState)
{
    FakeRail rail;
    build({{"ttyRail", rail.devicePath()}});
    const FormEntries typed = typeIntoEveryField(*bench);
    const auto marked = [](const char* source) { return MarkingTranslator::marked(source); };
    const auto caption = [this](const char* name) { return text(name).toStdString(); };
    MarkingTranslator marking;
    EXPECT_EQ(formEntries(*bench), typed);
    EXPECT_EQ(caption("groupBox_6"), marked("导轨转台"));

    click("pushButton_DistanceStar");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].start);
    EXPECT_EQ(caption("pushButton_DistanceStar"), marked("停止采集数据"));
    EXPECT_EQ(bench->logLines().first().toStdString(), marked("执行数据采集！"));
    click("pushButton_DistanceStar");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs[1].start);
    EXPECT_EQ(caption("pushButton_DistanceStar"), marked("开始脉宽采集"));

    click("pushButton_openSerialPort");
    EXPECT_TRUE(bench->railPortOpen());
    EXPECT_EQ(caption("pushButton_openSerialPort"), marked("关闭导轨串口"));
    click("pushButton_openSerialPort");
    EXPECT_FALSE(bench->railPortOpen());
}

TEST_F(BenchTest, RunsNeverOverlapNorNameFilesOutsideTheirFolder)
{
    build({});
    click("Btn_Rotation");
    click("pushButton_DistanceStar");  // refused: the driver keeps one file
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(text("pushButton_DistanceStar"), "开始脉宽采集");
    EXPECT_EQ(bench->logLines().last(), "已有采集正在进行，请先停止当前采集！");
    click("Btn_Rotation");
    click("pushButton_DistanceStar");
    click("Btn_Rotation");  // refused the other way round
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_FALSE(bench->reflectivityRunning());
    click("pushButton_DistanceStar");
    runs.clear();

    for (const char* code : {"../up", "a/b", "a\\b", ".."}) {
        boxes.boxes.clear();
        child<QLineEdit>("lineEdit_MachineCoding")->setText(code);
        click("pushButton_DistanceStar");
        click("Btn_Rotation");
        EXPECT_TRUE(runs.empty()) << code;
        const QString refusal = QStringLiteral("提示 机器编码不能包含“/”、“\\”或“..”！");
        EXPECT_EQ(boxTexts(), (QStringList{refusal, refusal})) << code;
    }
    EXPECT_FALSE(QDir(root.dir.path() + "/LidarCalibrationData/NV500W_RangeCalibration/up").exists());
}

TEST_F(BenchTest, SweepSwingsTheTurntableUntilStoppedThenReturnsItToZero)
{
    FakeTurntable table;
    table.setPosition(33.0f);
    build({{"ttyRail", "/dev/cw-none"}, {"ttyTable", QString::fromStdString(table.devicePath())}});
    click("Btn_MotorOpen");
    child<QCheckBox>("checkBox_lr")->setChecked(true);  // "左正": the first swing is -2
    table.forgetCommands();

    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return table.commandsWithCode(FakeTurntable::kMove).size() >= 4; }));
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return !bench->sweepOn(); }));  // home again
    bench.reset();

    const auto clears = table.commandsWithCode(FakeTurntable::kClear);
    ASSERT_EQ(clears.size(), 3u);
    EXPECT_EQ((std::vector<int>{clears[0].axis, clears[1].axis, clears[2].axis}), (std::vector<int>{1, 2, 4}));
    const auto moves = table.commandsWithCode(FakeTurntable::kMove);
    for (size_t i = 0; i < moves.size(); ++i)
        EXPECT_EQ(moves[i].value, i % 2 == 0 ? -2.0f : 2.0f) << i;
    // After the last swing: to 0 at speed 4, then the closed bench releases the turntable.
    const auto commands = table.commands();
    const auto home = firstHome(commands);
    ASSERT_NE(home, commands.end());
    ASSERT_NE(home, commands.begin());
    EXPECT_EQ((home - 1)->code, FakeTurntable::kSpeed);
    EXPECT_EQ((home - 1)->value, 4.0f);
    EXPECT_EQ(home->value, 0.0f);
    EXPECT_EQ(std::count_if(home, commands.end(), [](const TurntableCommand& c) { return c.code == FakeTurntable::kMove; }), 0);
    EXPECT_EQ(commands.back().code, FakeTurntable::kDriveDiv);
}

// A swing the controller refuses is said in a box; the turntable has not arrived where
// the swing would have taken it, so the sweep sends no further swing.
TEST_F(BenchTest, ASwingTheControllerRefusesIsSaidInABoxAndNotTakenForArrival)
{
    FakeTurntable table;
    build({{"ttyRail", "/dev/cw-none"}, {"ttyTable", QString::fromStdString(table.devicePath())}});
    click("Btn_MotorOpen");
    table.setMoveRule([](int n, float length) { return FakeTurntable::MoveOutcome{uint8_t(n == 2 ? 5 : 0), length}; });
    table.forgetCommands();

    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return !boxTexts().isEmpty(); }));
    // No arrival can come: the sweep ends by itself and takes the turntable home.
    ASSERT_TRUE(processEventsUntil([&] { return !table.commandsWithCode(FakeTurntable::kGoPos).empty(); }));
    processEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(bench->pulseWidthRunning());  // the run records on
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return !bench->sweepOn(); }));
    bench.reset();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 0 Motor 转台控制器未接受转动指令（状态 5）！")});
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 2u);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kGoPos).size(), 1u);
    EXPECT_EQ(table.position(), 0.0f);  // home again
}

// A turntable standing at 200 whose controller refuses the clear, or misses it: the
// position read after it is not 0, so the user is told and the turntable does not swing.
// The run records on with the turntable where it stood.
TEST_F(BenchTest, ASweepStartsOnlyFromAZeroReadBack)
{
    for (const FakeTurntable::Clear clear : {FakeTurntable::Clear::Refused, FakeTurntable::Clear::Missed}) {
        FakeTurntable table;
        table.setPosition(200.0f);
        table.setClear(clear);
        build({{"ttyRail", "/dev/cw-none"}, {"ttyTable", QString::fromStdString(table.devicePath())}});
        click("Btn_MotorOpen");
        table.forgetCommands();
        boxes.boxes.clear();

        click("pushButton_DistanceStar");
        const QString refusal = QStringLiteral("左右转台清零后位置为200，不是0，本次采集不摆动转台！");
        ASSERT_TRUE(processEventsUntil([&] { return !boxTexts().isEmpty(); }));
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + refusal});
        settle();
        EXPECT_EQ(bench->logLines().last(), refusal);
        EXPECT_TRUE(bench->pulseWidthRunning());
        processEventsUntil([] { return false; }, 100);
        click("pushButton_DistanceStar");
        bench.reset();
        EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kMove).empty());
        EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kGoPos).empty());
        EXPECT_EQ(table.position(), 200.0f);
    }
}

TEST_F(BenchTest, ASweepStartedAgainEndsTheRunningOneThenSwingsByTheNewStep)
{
    FakeTurntable table;
    build({{"ttyRail", "/dev/cw-none"}, {"ttyTable", QString::fromStdString(table.devicePath())}});
    click("Btn_MotorOpen");
    table.forgetCommands();
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return table.commandsWithCode(FakeTurntable::kMove).size() >= 3; }));

    child<QDoubleSpinBox>("doubleSpinBox_LRangle")->setValue(3);
    bench->On_RangeStart_Circulation();
    const auto movesAfterFirstHome = [&] {
        const auto commands = table.commands();
        const auto home = firstHome(commands);
        std::vector<float> moves;
        for (auto it = home; it != commands.end(); ++it)
            if (it->code == FakeTurntable::kMove)
                moves.push_back(it->value);
        return moves;
    };
    ASSERT_TRUE(processEventsUntil([&] { return movesAfterFirstHome().size() >= 3; }));
    click("pushButton_DistanceStar");
    bench.reset();  // joins the sweep

    // The first sweep swung by 2 until it went home; the second starts from there by the new 3.
    const auto commands = table.commands();
    const auto home = firstHome(commands);
    for (auto it = commands.begin(); it != home; ++it)
        if (it->code == FakeTurntable::kMove)
            EXPECT_EQ(std::fabs(it->value), 2.0f);
    const auto second = movesAfterFirstHome();
    for (size_t i = 0; i < second.size(); ++i)
        EXPECT_EQ(second[i], i % 2 == 0 ? 3.0f : -3.0f) << i;
}

// A sweep of 30 at speed 10 on a turntable that goes 5 units a second, stopped by the run's
// button 2-4 s into a swing, on controllers that ignore, refuse, add up or replace a move
// sent while one runs: the turntable is stopped, seen standing, and only then sent home,
// which it reaches. No move goes to a turntable that turns, and nobody needs telling.
class BenchSweeps : public BenchFixture {
protected:
    void connect(FakeTurntable& table)
    {
        build({{"ttyRail", "/dev/cw-none"}, {"ttyTable", QString::fromStdString(table.devicePath())}});
        click("Btn_MotorOpen");
        child<QDoubleSpinBox>("doubleSpinBox_LRangle")->setValue(30);
        child<QDoubleSpinBox>("doubleSpinBox_LRspeed")->setValue(10);
        table.forgetCommands();
        waits.setFactor(10);  // each 10-ms poll a tenth of a second
    }
    // Until the turntable is `from` to `to` units into a swing, still turning.
    static bool midSwing(const FakeTurntable& table, float from, float to)
    {
        return processEventsUntil([&] {
            const float position = std::fabs(table.position());
            return table.moving() && position > from && position < to;
        });
    }
    // Lets the sweep end by itself, its way home included.
    bool sweepEnds() { return processEventsUntil([this] { return !bench->sweepOn(); }); }
};

class BenchSweepStops : public BenchSweeps, public ::testing::WithParamInterface<FakeTurntable::Pending> {};

TEST_P(BenchSweepStops, TheTurntableStopsStandsAndOnlyThenGoesHome)
{
    FakeTurntable table;
    table.setPosition(200.0f);
    table.setUnitsPerSecond(0.5);
    table.setStartDelay(std::chrono::milliseconds(0), GetParam());
    connect(table);

    click("pushButton_DistanceStar");
    ASSERT_TRUE(midSwing(table, 10, 20));
    click("pushButton_DistanceStar");
    ASSERT_TRUE(sweepEnds());
    bench.reset();

    EXPECT_NEAR(table.position(), 0.0f, movelimit::kTurntableArrivalTolerance);  // counted from the clear
    EXPECT_FALSE(table.moving());
    EXPECT_EQ(table.movesWhileTurning(), 0);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("; ").toStdString();
    const auto commands = table.commands();
    const auto stop = std::find_if(commands.begin(), commands.end(),
                                   [](const TurntableCommand& c) { return c.code == FakeTurntable::kSlowStop; });
    const auto home = firstHome(commands);
    ASSERT_NE(stop, commands.end());
    ASSERT_NE(home, commands.end());
    EXPECT_LT(stop - commands.begin(), home - commands.begin());
    EXPECT_EQ(home->value, 0.0f);
    EXPECT_EQ((home - 1)->value, 4.0f);  // its speed
}

std::string pendingName(const ::testing::TestParamInfo<FakeTurntable::Pending>& info)
{
    static const char* const names[] = {"AddUp", "Replace", "Ignore", "Refuse"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(MovesSentWhileOneRuns, BenchSweepStops,
                         ::testing::Values(FakeTurntable::Pending::Ignore, FakeTurntable::Pending::Refuse,
                                           FakeTurntable::Pending::AddUp, FakeTurntable::Pending::Replace),
                         pendingName);

// A swing that stalls half-way (the turntable answers "running" and its position stays) ends
// the sweep with a box that says where the turntable was stopped; nothing moves it after,
// and the run records on.
TEST_F(BenchSweepStops, AStalledSwingEndsTheSweepWithABox)
{
    FakeTurntable table;
    table.setMoveRule([](int, float length) { return FakeTurntable::MoveOutcome{0, length / 2}; });
    table.setRunningPolls(-1);
    connect(table);
    waits.setFactor(1000);  // each poll ends a period

    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return !boxTexts().isEmpty(); }));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 0 Motor 转台电机没有响应！！！ 请检查电机！！!\n"
                                                     "0 Motor 转台停在 15，未到达指定位置 30！")});
    const size_t sent = table.commands().size();
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(table.commands().size(), sent);
    EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kGoPos).empty());
    EXPECT_EQ(table.position(), 15.0f);
    EXPECT_TRUE(bench->pulseWidthRunning());
}

// A run started again while the turntable goes home from the one before: the new sweep
// clears the counter only once the turntable stands at home, and swings from there.
TEST_F(BenchSweepStops, ARunStartedOnTheWayHomeClearsTheCounterOnceTheTurntableStands)
{
    FakeTurntable table;
    table.setUnitsPerSecond(0.5);
    connect(table);

    click("pushButton_DistanceStar");
    ASSERT_TRUE(midSwing(table, 10, 20));
    click("pushButton_DistanceStar");
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return table.commandsWithCode(FakeTurntable::kClear).size() >= 6; }));
    ASSERT_TRUE(midSwing(table, 5, 20));
    click("pushButton_DistanceStar");
    ASSERT_TRUE(sweepEnds());
    bench.reset();

    EXPECT_EQ(table.clearsWhileMoving(), 0);
    EXPECT_EQ(table.movesWhileTurning(), 0);
    const auto commands = table.commands();
    const auto home = firstHome(commands);
    ASSERT_NE(home, commands.end());
    const auto secondClear = std::find_if(home, commands.end(),
                                          [](const TurntableCommand& c) { return c.code == FakeTurntable::kClear; });
    ASSERT_NE(secondClear, commands.end());
    const auto secondSwing = std::find_if(secondClear, commands.end(),
                                          [](const TurntableCommand& c) { return c.code == FakeTurntable::kMove; });
    ASSERT_NE(secondSwing, commands.end());
    EXPECT_EQ(secondSwing->value, 30.0f);
    EXPECT_NEAR(table.position(), 0.0f, movelimit::kTurntableArrivalTolerance);
}

// A run started while a jog still turns the turntable: the sweep clears the counter and
// reads its zero only once the jog has ended, then swings from there.
TEST_F(BenchSweepStops, ARunStartedRightAfterAJogClearsTheCounterOnceTheJogHasEnded)
{
    FakeTurntable table;
    table.setPosition(50.0f);
    table.setUnitsPerSecond(0.5);  // the jog of 30 at speed 10: 6 s
    connect(table);

    click("pushButton_L");
    ASSERT_TRUE(table.moving());
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return table.commandsWithCode(FakeTurntable::kMove).size() >= 2; }));
    settle();

    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("; ").toStdString();
    EXPECT_EQ(table.clearsWhileMoving(), 0);
    EXPECT_EQ(table.movesWhileTurning(), 0);
    EXPECT_TRUE(bench->logLines().contains(QStringLiteral(" 左右当前起始位置：当前位置： 0")));
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).at(1).value, 30.0f);
    click("pushButton_DistanceStar");
    ASSERT_TRUE(sweepEnds());
    EXPECT_NEAR(table.position(), 0.0f, movelimit::kTurntableArrivalTolerance);  // where the jog ended
}

// The run's stop interrupts a swing, and the turntable runs on after the stop (a drive that
// ignores it): the sweep waits for it to stand, one period, then says in a box that it still
// answers "running", and does not send it home from a place it has not seen.
TEST_F(BenchSweepStops, AnInterruptedSwingThatNeverStandsIsToldAndNotSentHome)
{
    FakeTurntable table;
    table.setUnitsPerSecond(0.5);
    connect(table);

    click("pushButton_DistanceStar");
    ASSERT_TRUE(midSwing(table, 10, 20));
    table.setStopsIgnored(true);
    table.setRunningPolls(-1);  // and once there, it answers "running" for ever
    click("pushButton_DistanceStar");
    ASSERT_TRUE(sweepEnds());
    settle();

    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 0 Motor 转台已发出停止指令，但转台仍回答正在转动！")});
    EXPECT_FALSE(table.commandsWithCode(FakeTurntable::kSlowStop).empty());
    EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kGoPos).empty());
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), 1u);
}

// A run started while the way home of the run before fails on (the turntable no longer
// turns: up to five periods of ten seconds): the bench says at once that this run's sweep
// waits for the turntable, and clears nothing meanwhile.
TEST_F(BenchSweepStops, ARunStartedWhileAFailingWayHomeRunsSaysItWaitsForTheTurntable)
{
    FakeTurntable table;
    table.setUnitsPerSecond(0.5);
    connect(table);

    click("pushButton_DistanceStar");
    ASSERT_TRUE(midSwing(table, 10, 20));
    table.setMoveRule([](int, float) { return FakeTurntable::MoveOutcome{0, 0}; });
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return !table.commandsWithCode(FakeTurntable::kGoPos).empty(); }));
    const size_t clears = table.commandsWithCode(FakeTurntable::kClear).size();

    click("pushButton_DistanceStar");
    EXPECT_TRUE(bench->pulseWidthRunning());
    EXPECT_TRUE(bench->logLines().contains(
        QStringLiteral("左右转台仍在结束上次采集的摆动并返回起点，本次采集等转台停稳后再摆动！")));
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kClear).size(), clears);
    EXPECT_TRUE(bench->sweepOn());
}

// Letting the turntable go while a sweep's way home runs: by its release button, the bench's
// close or the quit. A turntable that no longer turns would be waited for five periods, a
// healthy one going home at 4 units a second after a swing of 99.99 some twenty seconds. The
// window is held about two seconds at most, whatever the line does (a controller that falls
// silent, or one that does what it is asked but answers with a frame of another command
// every 100 ms, each within a read time-out of the last): the way home is stopped at once,
// the turntable looked at, and a box, asked for before the road returns (so at a quit before
// the program is gone), names where it stands against the run's start, or says that it was
// not read standing. Only the leave speaks: the sweep's own ending adds no line after it.
// Nothing moves the turntable after.
enum class Leaving { Release, Close, Quit };
enum class WayHome { NeverTurns, Healthy, FallsSilent, Chatters };
struct LeavingCase {
    const char* name;
    Leaving road;
    WayHome home;
};

class BenchLeaves : public BenchSweeps, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(BenchLeaves, TheWayHomeIsStoppedAndWhereTheTurntableStandsIsTold)
{
    const LeavingCase& c = GetParam();
    FakeTurntable table;
    table.setUnitsPerSecond(c.home == WayHome::Healthy ? 1 : 0.5);
    connect(table);
    if (c.home == WayHome::Healthy)
        child<QDoubleSpinBox>("doubleSpinBox_LRangle")->setValue(99.99);

    click("pushButton_DistanceStar");
    ASSERT_TRUE(c.home == WayHome::Healthy ? midSwing(table, 40, 60) : midSwing(table, 10, 20));
    if (c.home == WayHome::NeverTurns)
        table.setMoveRule([](int, float) { return FakeTurntable::MoveOutcome{0, 0}; });
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return !table.commandsWithCode(FakeTurntable::kGoPos).empty(); }));
    if (c.home == WayHome::Healthy)
        ASSERT_TRUE(midSwing(table, 10, 30));
    else
        processEventsUntil([] { return false; }, 100);  // the way home polls on
    if (c.home == WayHome::FallsSilent)
        table.setSilent(true);
    if (c.home == WayHome::Chatters)
        table.setChattering(true);

    // Where the turntable was as the stop was requested: read at the controller's last request
    // before it. Read before the road instead, a loaded machine's delay before the request
    // would let the way home poll on meanwhile, each poll moving the bench's clock (and the
    // turntable) on.
    std::mutex requestMutex;
    bool requestSeen = false;
    float beforeRequest = table.position();
    const MotorSDK* sdk = bench->motorSdk();
    table.setBeforeReply([&](uint8_t) {
        const std::lock_guard<std::mutex> hold(requestMutex);
        if (!requestSeen && sdk->stopRequested())
            requestSeen = true;
        else if (!requestSeen)
            beforeRequest = table.position();
    });
    // The bench's own time, on the clock its waits and the controller's read time limits are
    // measured on (however slowly the threads run); real time only bounds a hang.
    const auto asked = cw::monotonicNow();
    const auto askedReally = std::chrono::steady_clock::now();
    switch (c.road) {
    case Leaving::Release: click("Btn_MotorOpen"); break;
    case Leaving::Close: bench.reset(); break;
    case Leaving::Quit: ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection)); break;
    }
    table.setBeforeReply(nullptr);
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
    EXPECT_LT(held, std::chrono::seconds(2)) << held.count() << " ms";
    EXPECT_LT(std::chrono::steady_clock::now() - askedReally, motion_test::kAnswerWait);

    const bool unanswered = c.home == WayHome::FallsSilent || c.home == WayHome::Chatters;
    const QString told = unanswered
        ? QStringLiteral("0 Motor 转台已发出停止指令，但未读到转台停稳后的位置！")
        : QStringLiteral("0 Motor 转台停在 %1，未到达指定位置 0！").arg(QString::number(double(table.position())));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + told});
    if (bench) {
        EXPECT_FALSE(bench->turntablePortOpen());
        EXPECT_FALSE(bench->sweepOn());
        settle();  // what the sweep's thread queued
        QStringList last{told};
        if (c.road == Leaving::Release)
            last << QStringLiteral("关闭左右转台串口！");
        const QStringList& log = bench->logLines();
        EXPECT_EQ(log.mid(log.size() - last.size()), last) << log.join("; ").toStdString();
    }
    const auto commands = table.commands();
    EXPECT_EQ(commands.back().code, FakeTurntable::kDriveDiv);  // released last
    if (!unanswered)
        EXPECT_GT(std::fabs(table.position()), 1.0f);
    // The stop went out at once (the sweep's waiting move sent it at its next query): the
    // turntable stands about where the stop request found it, also when its controller does
    // not answer.
    if (c.home != WayHome::FallsSilent) {
        EXPECT_FALSE(table.moving());
        // At most one poll of the way home on each side of the request: a look's three
        // queries and the pause after it, 0.23 s of the bench's clock at 4 units a second.
        const std::lock_guard<std::mutex> hold(requestMutex);
        EXPECT_TRUE(requestSeen);
        EXPECT_NEAR(table.position(), beforeRequest, 1.0f);
    }
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(table.commands().size(), commands.size());
}

INSTANTIATE_TEST_SUITE_P(
    ReleaseCloseQuit, BenchLeaves,
    ::testing::Values(LeavingCase{"ReleaseNeverTurns", Leaving::Release, WayHome::NeverTurns},
                      LeavingCase{"CloseNeverTurns", Leaving::Close, WayHome::NeverTurns},
                      LeavingCase{"QuitNeverTurns", Leaving::Quit, WayHome::NeverTurns},
                      LeavingCase{"ReleaseHealthy", Leaving::Release, WayHome::Healthy},
                      LeavingCase{"CloseHealthy", Leaving::Close, WayHome::Healthy},
                      LeavingCase{"QuitHealthy", Leaving::Quit, WayHome::Healthy},
                      LeavingCase{"ReleaseFallsSilent", Leaving::Release, WayHome::FallsSilent},
                      LeavingCase{"CloseFallsSilent", Leaving::Close, WayHome::FallsSilent},
                      LeavingCase{"QuitFallsSilent", Leaving::Quit, WayHome::FallsSilent},
                      LeavingCase{"ReleaseChatters", Leaving::Release, WayHome::Chatters},
                      LeavingCase{"CloseChatters", Leaving::Close, WayHome::Chatters},
                      LeavingCase{"QuitChatters", Leaving::Quit, WayHome::Chatters}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });

// The bench with its rail open at 1000, a step typed, and the rail then silent: a move
// waits until something ends it.
class BenchRailTest : public BenchFixture {
protected:
    void openSilentRail(FakeRail& rail, const char* step)
    {
        rail.setPosition(1000);
        build({{"ttyRail", rail.devicePath()}});
        click("pushButton_openSerialPort");
        ASSERT_TRUE(processEventsUntil([&] { return bench->servoDriver()->positionKnown(); }));
        rail.setAnswer(FakeRail::Answer::None);
        child<QLineEdit>("lineEdit_SteppingDistances")->setText(step);
    }
};

TEST_F(BenchRailTest, RailButtonsRestWhileTheRailMovesAndClosingItsPortEndsTheMove)
{
    FakeRail rail;
    openSilentRail(rail, "3000");

    // A second step or a reset pressed while the rail moves: the buttons rest, and a press
    // that arrives anyway is refused, so the rail is not sent twice the distance.
    bool again = true;
    bool reset = true;
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(child<QPushButton>("pushButton_Stepping")->isEnabled());
        EXPECT_FALSE(child<QPushButton>("pushButton_RailReset")->isEnabled());
        again = bench->on_pbn_steppingRailPosition();
        reset = bench->on_pbn_resetRailPosition();
        rail.send({0x7E, 0xA1, 0x00, 0x0B, 0xB8, 0x00, 0xEE});  // arrived at 3000
    });
    EXPECT_TRUE(bench->on_pbn_steppingRailPosition());
    EXPECT_FALSE(again);
    EXPECT_FALSE(reset);
    EXPECT_TRUE(child<QPushButton>("pushButton_Stepping")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("pushButton_RailReset")->isEnabled());
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(rail.frames().size(), 2u);  // the query and one move
    EXPECT_EQ(bench->logLines().count("导轨正在移动，请等待本次移动结束！"), 2);

    // The port closed by its button while the rail moves: the move ends, failed, at once.
    child<QLineEdit>("lineEdit_SteppingDistances")->setText("1000");
    QTimer::singleShot(0, [&] { click("pushButton_openSerialPort"); });
    EXPECT_FALSE(bench->on_pbn_steppingRailPosition());
    EXPECT_FALSE(bench->railPortOpen());
    EXPECT_EQ(bench->logLines().mid(bench->logLines().size() - 2),
              (QStringList{"关闭导轨串口！", "导轨移动已中断，导轨未到达指定位置！"}));
    EXPECT_FALSE(child<QPushButton>("pushButton_Stepping")->isEnabled());
    EXPECT_TRUE(boxes.boxes.empty());

    // A rail that goes away: the bench shows its port closed.
    click("pushButton_openSerialPort");
    ASSERT_TRUE(bench->railPortOpen());
    rail.hangUp();
    ASSERT_TRUE(processEventsUntil([&] { return !bench->railPortOpen(); }));
    EXPECT_EQ(bench->logLines().last(), "导轨串口已断开，请检查导轨串口连接！");
    EXPECT_EQ(text("pushButton_openSerialPort"), "打开导轨串口");
    EXPECT_TRUE(child<QComboBox>("comboBox_SerialPort")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("pushButton_Stepping")->isEnabled());
}

TEST_F(BenchRailTest, ABenchDestroyedWhileTheRailMovesEndsTheStepAtOnce)
{
    FakeRail rail;
    openSilentRail(rail, "30000");

    // The NV form goes (another lidar type chosen) while the rail moves.
    QTimer::singleShot(0, [&] {
        bench.reset();
        waits.take();
    });
    CalibrationDig_NV* raw = bench.get();
    EXPECT_FALSE(raw->on_pbn_steppingRailPosition());
    EXPECT_EQ(bench, nullptr);
    EXPECT_TRUE(waits.take().empty());  // no poll after the bench had gone
}

TEST_F(BenchSweepStops, ReleasingTheTurntableEndsTheSweepFirst)
{
    FakeTurntable table;
    table.setUnitsPerSecond(0.5);
    connect(table);
    click("pushButton_DistanceStar");
    ASSERT_TRUE(midSwing(table, 10, 20));

    click("Btn_MotorOpen");  // released in a swing while the run goes on
    EXPECT_FALSE(bench->turntablePortOpen());
    const auto commands = table.commands();
    ASSERT_FALSE(commands.empty());
    // The sweep ended, the turntable was stopped where it was and said to stand away from
    // the run's start; nothing drives it after the release.
    EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kGoPos).empty());
    const QString told =
        QStringLiteral("0 Motor 转台停在 %1，未到达指定位置 0！").arg(QString::number(double(table.position())));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + told});
    EXPECT_EQ(commands.back().code, FakeTurntable::kDriveDiv);
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(table.commands().size(), commands.size());
    EXPECT_TRUE(bench->pulseWidthRunning());
    // Only the leave spoke: the swing's wait ended without a word of its own.
    const QStringList& log = bench->logLines();
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{told, QStringLiteral("关闭左右转台串口！")})) << log.join("; ").toStdString();

    // Connected again while the run goes on: no sweep of the old one reads the new port,
    // and the stop pressed then starts none.
    const size_t moves = table.commandsWithCode(FakeTurntable::kMove).size();
    click("Btn_MotorOpen");
    EXPECT_TRUE(bench->turntablePortOpen());
    click("pushButton_DistanceStar");
    EXPECT_FALSE(bench->pulseWidthRunning());
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(table.commandsWithCode(FakeTurntable::kMove).size(), moves);
}

// Released while the sweep clears the counters (the clear's look under way): the clear is
// refused, and the sweep ends without a word of its own, though the counter was not cleared;
// the leave has nothing to tell of a turntable that stood all along.
TEST_F(BenchSweepStops, ReleasedDuringTheSweepsCounterClearOnlyTheLeaveSpeaks)
{
    FakeTurntable table;
    table.setPosition(12.0f);
    connect(table);
    // The first query of the clear's look, after the look that found the turntable standing,
    // is answered once the release has asked the turntable to stop.
    const MotorSDK* turntable = bench->motorSdk();
    std::atomic<int> runningQueries{0};
    std::atomic<bool> reached{false};
    table.setBeforeReply([&](uint8_t code) {
        if (code != FakeTurntable::kIsRunning || ++runningQueries != 3)
            return;
        reached = true;
        const auto bound = std::chrono::steady_clock::now() + motion_test::kAnswerWait;
        while (!turntable->stopRequested() && std::chrono::steady_clock::now() < bound)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });

    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return reached.load(); }));
    click("Btn_MotorOpen");
    table.setBeforeReply({});
    settle();

    EXPECT_FALSE(bench->turntablePortOpen());
    EXPECT_TRUE(table.commandsWithCode(FakeTurntable::kClear).empty());
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("; ").toStdString();
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("关闭左右转台串口！")) << bench->logLines().join("; ").toStdString();
    EXPECT_TRUE(bench->pulseWidthRunning());
}

// The run's stop interrupts a swing, the controller then falls silent, and the sweep looks
// for the turntable to stand (a whole arrival period when nothing ends it): released
// meanwhile, that look ends and the window is held about two seconds at most, as by every
// leave; only the leave speaks.
TEST_F(BenchSweepStops, ReleasedWhileAnInterruptedSwingLooksForItsStandOnASilentController)
{
    FakeTurntable table;
    table.setUnitsPerSecond(0.5);
    connect(table);
    click("pushButton_DistanceStar");
    ASSERT_TRUE(midSwing(table, 10, 20));
    // From the stop of the interrupted swing on, the controller hears nothing more.
    std::atomic<bool> stopHeard{false};
    std::atomic<bool> looking{false};
    table.setBeforeReply([&](uint8_t code) {
        if (code == FakeTurntable::kSlowStop)
            stopHeard = true;
        else if (stopHeard && !looking.exchange(true))
            table.setSilent(true);
    });
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return looking.load(); }));

    const auto asked = cw::monotonicNow();
    const auto askedReally = std::chrono::steady_clock::now();
    click("Btn_MotorOpen");
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
    EXPECT_LT(held, std::chrono::seconds(2)) << held.count() << " ms";
    EXPECT_LT(std::chrono::steady_clock::now() - askedReally, motion_test::kAnswerWait);
    table.setBeforeReply({});
    settle();

    const QString told = QStringLiteral("0 Motor 转台已发出停止指令，但未读到转台停稳后的位置！");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + told});
    const QStringList& log = bench->logLines();
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{told, QStringLiteral("关闭左右转台串口！")}))
        << log.join("; ").toStdString();
    EXPECT_FALSE(bench->sweepOn());
}

TEST_F(BenchTest, AQuitStopsTheRunJoinsTheSweepAndReleasesTheDevices)
{
    FakeTurntable table;
    table.setRunningPolls(3);
    FakeRail rail;
    build({{"ttyRail", rail.devicePath()}, {"ttyTable", QString::fromStdString(table.devicePath())}});
    click("pushButton_openSerialPort");
    click("Btn_MotorOpen");
    click("pushButton_DistanceStar");
    ASSERT_TRUE(processEventsUntil([&] { return table.commandsWithCode(FakeTurntable::kMove).size() >= 2; }));
    runs.clear();

    // What the application emits once its event loop has ended.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    ASSERT_EQ(runs.size(), 1u);  // the run's stop, as its button sends it
    EXPECT_FALSE(runs[0].start);
    EXPECT_TRUE(runs[0].finish);
    EXPECT_FALSE(bench->pulseWidthRunning());
    EXPECT_FALSE(bench->pulseWidthTimer()->isActive());
    EXPECT_FALSE(bench->turntablePortOpen());
    EXPECT_FALSE(bench->railPortOpen());
    EXPECT_FALSE(bench->servoDriver()->isOpen());
    // The sweep has ended, the turntable is released, nothing moves it after. Its moves end
    // at once: it stands at the run's start or a swing away, and only then a box says where.
    const auto commands = table.commands();
    EXPECT_EQ(commands.back().code, FakeTurntable::kDriveDiv);
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(table.commands().size(), commands.size());
    EXPECT_FALSE(table.moving());
    const float stands = table.position();
    EXPECT_EQ(boxTexts(), stands == 0 ? QStringList()
                                      : QStringList{QStringLiteral("警告 0 Motor 转台停在 %1，未到达指定位置 0！")
                                                        .arg(QString::number(double(stands)))});
}

TEST_F(BenchTest, ToolProgramsStartWhenNamedDotExeAndExecutable)
{
    QTemporaryDir workDir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    QDir().mkdir("Tool");
    for (const char* name : {"a.exe", "b.EXE", "c.exe.txt"}) {
        QFile script(QStringLiteral("Tool/%1").arg(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1/%2.ran'\n").arg(workDir.path(), name).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    build({});
    click("Btn_RunExe");
    // A started program runs when the system gets to it: on a loaded machine, seconds later.
    EXPECT_TRUE(processEventsUntil([&] { return QFile::exists(workDir.filePath("a.exe.ran")); }, 60000));
    processEventsUntil([] { return false; }, 200);
    EXPECT_FALSE(QFile::exists(workDir.filePath("b.EXE.ran")));
    EXPECT_FALSE(QFile::exists(workDir.filePath("c.exe.txt.ran")));
    QDir::setCurrent(previous);
}

}  // namespace

namespace {

TEST(BenchHosting, TheNvAdvancedFormsPlugPointReachesTheBench)
{
    FixedPorts ports({});
    QWidget form;
    NvHostedTools tools = createNvHostedTools(&form);
    std::unique_ptr<QWidget> owned(tools.calibrationBench);  // the form deletes it in the program
    std::unique_ptr<QWidget> writer(tools.tableWriter);     // the form's page layout adopts it in the program
    auto* bench = qobject_cast<CalibrationDig_NV*>(tools.calibrationBench);
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->parent(), nullptr);

    tools.setBenchAngleRange({-1234, 5678, 250, -250});
    EXPECT_EQ(bench->findChild<QLineEdit*>("Edit_MinAngle")->text(), "-12.34");
    const auto device = devicePacketFixture(127, 0, 0, 1);
    tools.setBenchDevicePacket(device.data());
    EXPECT_TRUE(bench->devicePacketReceived());
    tools.setBenchKeepChannelCount(0);
    EXPECT_EQ(bench->fourChannelModel, 0);
    tools.setBenchKeepChannelCount(1);
    EXPECT_EQ(bench->fourChannelModel, 1);

    std::vector<std::string> paths;
    tools.connectBenchStartStop(&form, [&](float, bool start, std::string path, bool) {
        if (start)
            paths.push_back(path);
    });
    FastWaits waits;
    TempResultRoot root;
    bench->findChild<QLineEdit*>("lineEdit_MachineCoding")->setText("A01");
    QTest::mouseClick(bench->findChild<QPushButton*>("Btn_Rotation"), Qt::LeftButton);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NE(paths[0].find("ReflectivityCalibration"), std::string::npos);
}

}  // namespace
