// The accuracy bench's form offscreen: texts and defaults, the turntable ports, the jog
// buttons through MotorSDK on fake controllers, the model choice and the log.
#include "AccuracyBenchFixture.h"

#include <Sleep.h>

#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QTest>

#include <functional>

namespace {

TEST_F(AccuracyBenchTest, FormShowsItsTextsAndDefaults)
{
    build();
    EXPECT_EQ(bench->windowTitle(), QStringLiteral("精度测试"));
    EXPECT_EQ(bench->size(), QSize(1225, 908));
    EXPECT_TRUE(bench->windowFlags() & Qt::WindowStaysOnTopHint);
    const std::pair<const char*, QString> buttons[] = {
        {"Btn_MotorOpen", "打开左右转台串口"}, {"Btn_MotorOpen_2", "打开上下转台串口"}, {"pushButton_L", "左"},
        {"pushButton_R", "右"},  {"pushButton_U", "上"}, {"pushButton_D", "下"}, {"Btn_v_startconfirm", "确认上光斑"},
        {"Btn_v_endconfirm", "确认下光斑"}, {"pushButton_start", "开始测试"}, {"pushButton_stop", "停止"},
    };
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(child<QPushButton>(name)->text(), caption) << name;
    const std::pair<const char*, QString> edits[] = {
        {"lineEdit_distance", "10"}, {"lineEdit_distance_2", "50"}, {"lineEdit_distance_3", "100"},
        {"lineEdit_line_a1_3", "92"}, {"lineEdit_line_a2_2", "97"}, {"lineEdit_gap", "1.8"},
        {"lineEdit_line", "0"},      {"lineEdit_number", "300"},    {"lineEdit_error", "3"},
        {"lineEdit_ID", ""},         {"lineEdit_type", ""},
    };
    for (const auto& [name, value] : edits)
        EXPECT_EQ(text(name), value) << name;
    EXPECT_EQ(child<QLabel>("label_5")->text(), QStringLiteral("精度误差范围(cm)±："));
    EXPECT_EQ(child<QLabel>("label_20")->text(), QStringLiteral("同列光斑上下间隔："));
    EXPECT_EQ(child<QGroupBox>("groupBox_5")->title(), QStringLiteral("日志信息"));
    EXPECT_TRUE(child<QCheckBox>("checkBox_1")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("checkBox_2")->isChecked());
    EXPECT_EQ(child<QCheckBox>("checkBox_single")->text(), QStringLiteral("单通道测试"));

    auto* models = child<QComboBox>("comboBox_type_TQ_v4_0");
    EXPECT_EQ(models->count(), 8);
    EXPECT_EQ(models->itemText(6), "TQ32WA");
    EXPECT_EQ(models->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("comboBox_Reflectivity")->currentText(), "70%");
    const std::pair<const char*, double> spins[] = {
        {"doubleSpinBox_LRspeed", 2}, {"doubleSpinBox_LRangle", 2}, {"doubleSpinBox_UDspeed", 2},
        {"doubleSpinBox_UDangle", 1}};
    for (const auto& [name, value] : spins) {
        auto* spin = child<QDoubleSpinBox>(name);
        EXPECT_EQ(spin->value(), value) << name;
        EXPECT_EQ(spin->maximum(), 99.99) << name;
        EXPECT_EQ(spin->minimum(), 0.0) << name;
    }
    EXPECT_EQ(child<QListView>("listView")->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The left-right position is set before the build so that the position read on opening is known.
// It is logged as 5.5 just after the success line.
TEST_F(AccuracyBenchTest, PortsOpenOnTheirTurntablesAndClose)
{
    leftRight.setPosition(5.5f);
    build();
    // The fixture lists ttyUD first and ttyLR second, and each list defaults to its own turntable:
    // the left-right list to the second entry, the up-down list to the first.
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort")->currentText(), "ttyLR");
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort_2")->currentText(), "ttyUD");

    click("Btn_MotorOpen");
    EXPECT_TRUE(bench->leftRightOpen());
    EXPECT_EQ(child<QPushButton>("Btn_MotorOpen")->text(), QStringLiteral("关闭左右转台串口"));
    EXPECT_FALSE(child<QComboBox>("CBox_TurntSerialPort")->isEnabled());
    EXPECT_EQ(bench->logLines().mid(0, 2),
              (QStringList{QStringLiteral("打开左右转台串口成功！"), QStringLiteral("左右转台位置:5.5")}));
    // Opening the left-right port sends a work-mode command to that controller only; the up-down
    // fake must have received nothing.
    EXPECT_FALSE(leftRight.commandsWithCode(FakeTurntable::kWorkMode).empty());
    EXPECT_TRUE(upDown.commands().empty());

    // A second click on the same button toggles the port closed, restores the opening caption and
    // enables the list again.
    click("Btn_MotorOpen");
    EXPECT_FALSE(bench->leftRightOpen());
    EXPECT_EQ(child<QPushButton>("Btn_MotorOpen")->text(), QStringLiteral("打开左右转台串口"));
    EXPECT_TRUE(child<QComboBox>("CBox_TurntSerialPort")->isEnabled());
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("关闭左右转台串口！"));
}

// A port released while its jog still turns the turntable: the turntable is stopped and
// looked at before the port goes, and a box names where it stands short of the jog's end,
// or, when its controller no longer answers and sends a frame of another command every
// 100 ms instead, that it was not read standing. The window is held about two seconds at
// most whatever the line does.
TEST_F(AccuracyBenchTest, APortReleasedWhileItsJogTurnsStopsTheTurntableAndSaysWhereItStands)
{
    // The release is run twice: once against a controller that keeps answering, and once against
    // one that starts chattering after the jog has begun.
    for (const bool chatters : {false, true}) {
        // Chattering is switched off before buildOpen so that opening the port meets an answering
        // controller in both rounds.
        upDown.setChattering(false);
        upDown.setPosition(5);
        upDown.setUnitsPerSecond(1);  // the jog of 1 at speed 2: half a second
        buildOpen();
        // Boxes raised earlier are dropped so that only the box from the release is compared.
        boxes.clear();
        click("pushButton_U");
        ASSERT_TRUE(upDown.moving());
        // A quarter second on the monotonic clock leaves the jog from 5 toward 4 partway done.
        // That is why an answered stop must lie strictly between 4.1 and 4.9.
        cw::advanceMonotonicClock(std::chrono::milliseconds(250));
        upDown.setChattering(chatters);

        // Two clocks are read. The monotonic clock, which the fake waits advance, must show under
        // two seconds of hold. The real steady clock must stay under motion_test::kAnswerWait, so
        // the release does not truly block.
        const auto asked = cw::monotonicNow();
        const auto askedReally = std::chrono::steady_clock::now();
        click("Btn_MotorOpen_2");
        const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
        EXPECT_LT(held, std::chrono::seconds(2)) << held.count() << " ms";
        EXPECT_LT(std::chrono::steady_clock::now() - askedReally, motion_test::kAnswerWait);
        EXPECT_FALSE(bench->upDownOpen());
        const float stands = upDown.position();
        // Only the answering controller gives a position worth checking; a chattering one is never
        // read standing.
        if (!chatters) {
            EXPECT_FALSE(upDown.moving());
            EXPECT_GT(stands, 4.1f);
            EXPECT_LT(stands, 4.9f);
        }
        // The expected text is either the fixed "no stopped position read" message, or a message
        // holding the read position formatted by QString::number and the target 4.
        const QString told = chatters ? QStringLiteral("1 Motor 转台已发出停止指令，但未读到转台停稳后的位置！")
                                      : QStringLiteral("1 Motor 转台停在 %1，未到达指定位置 4！").arg(QString::number(double(stands)));
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 ") + told});
        // The warning is the second-to-last log line and the close message the last, so the
        // warning is logged before the port is reported closed.
        EXPECT_EQ(bench->logLines().mid(bench->logLines().size() - 2), (QStringList{told, QStringLiteral("关闭上下转台串口！")}));
        const auto commands = upDown.commands();
        ASSERT_GE(commands.size(), 2u);
        EXPECT_EQ(commands.back().code, FakeTurntable::kDriveDiv);  // released after the stop
        EXPECT_FALSE(upDown.commandsWithCode(FakeTurntable::kSlowStop).empty());
        // The stop goes to the up-down controller alone; the left-right turntable, also open, gets
        // no slow stop.
        EXPECT_TRUE(leftRight.commandsWithCode(FakeTurntable::kSlowStop).empty());
    }
    // The shared fake is left answering normally for teardown.
    upDown.setChattering(false);
}

// A controller that says nothing: a jog, the vertical home (a clear of the counters) and a
// spot read each look again for half a second at most before they refuse, so none holds the
// window long.
TEST_F(AccuracyBenchTest, OnASilentControllerJogsClearsAndSpotReadsRefuseWithinMoments)
{
    // Each case holds a name for failure output, the action to perform and the single warning box
    // it must raise.
    struct Case {
        const char* name;
        std::function<void()> act;
        QString box;
    };
    // A single template covers all three refusals, with %1 filled by the refused action.
    const QString refusal = QStringLiteral("警告 上下转台没有回答停稳（可能仍在转动），未%1！");
    const Case cases[] = {
        {"jog", [this] { click("pushButton_U"); }, refusal.arg("转动")},
        {"spot read", [this] { click("Btn_v_endconfirm"); }, refusal.arg("读取位置")},
        {"home", [this] { click("Btn_v_startconfirm"); }, refusal.arg("清零")},
    };
    buildOpen();
    bench->setLidarType(QStringLiteral("GetLidarDataType_TQ_v4_0"));
    child<QComboBox>("comboBox_type_TQ_v4_0")->setCurrentIndex(0);
    // Silence starts only after buildOpen, so both ports opened normally first.
    upDown.setSilent(true);
    for (const Case& c : cases) {
        boxes.clear();
        const auto asked = cw::monotonicNow();
        c.act();
        const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(cw::monotonicNow() - asked);
        // Each action must return within one second of the monotonic clock, which allows the
        // half-second retry, and raise exactly its own box.
        EXPECT_LT(held, std::chrono::seconds(1)) << c.name << ": " << held.count() << " ms";
        EXPECT_EQ(boxTexts(), QStringList{c.box}) << c.name;
        // A controller that never answered receives neither a move nor a clear of its counters.
        EXPECT_TRUE(upDown.commandsWithCode(FakeTurntable::kMove).empty()) << c.name;
        EXPECT_TRUE(upDown.commandsWithCode(FakeTurntable::kClear).empty()) << c.name;
    }
    upDown.setSilent(false);
}

TEST_F(AccuracyBenchTest, PortsThatCannotOpenAreNotReportedOpen)
{
    // One port: the left-right list's default choice (the second port) does not exist.
    build({{QStringLiteral("ttyUD"), QStringLiteral("/nonexistent/ttyCW9")}});
    // The left-right list defaults to the second entry, which does not exist here, so it has no
    // selection. The up-down list holds a path that cannot open.
    EXPECT_EQ(child<QComboBox>("CBox_TurntSerialPort")->currentIndex(), -1);
    click("Btn_MotorOpen");
    click("Btn_MotorOpen_2");
    EXPECT_FALSE(bench->leftRightOpen());
    EXPECT_FALSE(bench->upDownOpen());
    // Each failed open logs its own failure line, in click order, and nothing else.
    EXPECT_EQ(bench->logLines(),
              (QStringList{QStringLiteral("打开左右转台串口失败！"), QStringLiteral("打开上下转台串口失败！")}));
    EXPECT_EQ(child<QPushButton>("Btn_MotorOpen_2")->text(), QStringLiteral("打开上下转台串口"));

    // Rebuilding with an empty list makes a new bench with an empty log. Opening then logs only
    // the request to check for a connected port.
    build({});
    click("Btn_MotorOpen_2");
    EXPECT_EQ(bench->logLines(), QStringList{QStringLiteral("请检查是否接入串口！")});
}

// No port listed: each turntable connects on the device path typed into its own list, and a
// path that is no serial device connects nothing.
TEST_F(AccuracyBenchTest, TypedPathsOpenTheirTurntables)
{
    // The port chooser's box is captured here, apart from the fixture's own boxes.
    BoxLog integrationBoxes;  // the port chooser's box
    leftRight.setPosition(3.5f);
    upDown.setPosition(1.5f);
    // With no ports listed, each list can only be given a typed path.
    build({});
    struct Case {
        const char* list;
        const char* button;
        FakeTurntable* table;
        const char* opened;
    };
    const Case cases[] = {{"CBox_TurntSerialPort", "Btn_MotorOpen", &leftRight, "左右转台位置:3.5"},
                          {"CBox_TurntSerialPort_2", "Btn_MotorOpen_2", &upDown, "上下转台位置:1.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto* list = child<QComboBox>(c.list);
        // A typed path that is no serial device produces one box naming that path and sends no
        // command to the turntable.
        QTest::keyClicks(list->lineEdit(), QStringLiteral("/dev/cw-no-turntable"));
        click(c.button);
        ASSERT_EQ(integrationBoxes.boxes.size(), 1u);
        EXPECT_EQ(integrationBoxes.boxes[0].text, QStringLiteral("串口“/dev/cw-no-turntable”不存在！"));
        // The box is cleared so the later empty check covers only the real device path.
        integrationBoxes.boxes.clear();
        EXPECT_TRUE(c.table->commands().empty());

        // Typing the fake's own device path opens it, and the log reports the position set before
        // the build.
        list->setEditText(QString::fromStdString(c.table->devicePath()));
        click(c.button);
        EXPECT_TRUE(integrationBoxes.boxes.empty());
        EXPECT_TRUE(bench->logLines().contains(QString::fromUtf8(c.opened)));
        EXPECT_FALSE(c.table->commandsWithCode(FakeTurntable::kWorkMode).empty());
    }
    EXPECT_TRUE(bench->leftRightOpen());
    EXPECT_TRUE(bench->upDownOpen());
}

TEST_F(AccuracyBenchTest, JogMovesBySignedStepAndSpeed)
{
    build();
    const QString lrClosed = QStringLiteral("左右转台串口未打开，请先连接转台！");
    const QString udClosed = QStringLiteral("上下转台串口未打开，请先连接转台！");
    // Before any port is open, each jog only logs its table's not-open line: two left-right lines,
    // then two up-down lines.
    for (const char* button : {"pushButton_L", "pushButton_R", "pushButton_U", "pushButton_D"})
        click(button);
    EXPECT_EQ(bench->logLines(), (QStringList{lrClosed, lrClosed, udClosed, udClosed}));
    EXPECT_TRUE(leftRight.commands().empty());

    click("Btn_MotorOpen");
    click("Btn_MotorOpen_2");
    struct Case {
        const char* slot;
        bool leftRightTable;
        bool boxChecked;
        float length;
    };
    // Steps 2 (left-right) and 1 (up-down), speed 2: "左正" and "上正" act oppositely.
    const Case cases[] = {
        {"turn_left", true, false, 2.0f}, {"turn_right", true, false, -2.0f},
        {"turn_left", true, true, -2.0f}, {"turn_right", true, true, 2.0f},
        {"turn_up", false, false, -1.0f}, {"turn_down", false, false, 1.0f},
        {"turn_up", false, true, 1.0f},   {"turn_down", false, true, -1.0f},
    };
    // Each case sets the direction box, forgets earlier commands and waits, then calls the slot
    // directly so its bool result can be read.
    for (const Case& c : cases) {
        FakeTurntable& table = c.leftRightTable ? leftRight : upDown;
        check(c.leftRightTable ? "checkBox_lr" : "checkBox_ud", c.boxChecked);
        table.forgetCommands();
        // Waits recorded so far are drained so the check below sees only this jog's waits.
        waits.take();
        bool moved = false;
        QMetaObject::invokeMethod(bench.get(), c.slot, Q_RETURN_ARG(bool, moved));
        EXPECT_TRUE(moved) << c.slot;
        const auto moves = table.commandsWithCode(FakeTurntable::kMove);
        ASSERT_EQ(moves.size(), 1u) << c.slot;
        // The move length is the step signed by direction, and the checkbox flips the sign. For
        // example, turn_left unchecked moves +2 and checked moves -2, while turn_up unchecked
        // moves -1.
        EXPECT_EQ(moves[0].value, c.length) << c.slot << " checked " << c.boxChecked;
        EXPECT_EQ(table.commandsWithCode(FakeTurntable::kSpeed).at(0).value, 2.0f);
        // Every jog sends its move and then waits exactly once, for 10 ms.
        EXPECT_EQ(waits.take(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(10)});
    }

    // A zero step is refused with a log line per table and no move command.
    child<QDoubleSpinBox>("doubleSpinBox_LRangle")->setValue(0);
    child<QDoubleSpinBox>("doubleSpinBox_UDangle")->setValue(0);
    leftRight.forgetCommands();
    click("pushButton_R");
    click("pushButton_D");
    EXPECT_EQ(bench->logLines().mid(bench->logLines().size() - 2),
              (QStringList{QStringLiteral("左右转台步进距离请不要输入0！"), QStringLiteral("转台步进距离请不要输入0！")}));
    EXPECT_TRUE(leftRight.commandsWithCode(FakeTurntable::kMove).empty());
    // The spin box minimum of 0 clamps -5 to 0, so a negative step cannot be entered.
    child<QDoubleSpinBox>("doubleSpinBox_LRangle")->setValue(-5);
    EXPECT_EQ(child<QDoubleSpinBox>("doubleSpinBox_LRangle")->value(), 0.0);
}

TEST_F(AccuracyBenchTest, ModelChoiceSetsTheCodeAndLines)
{
    build();
    // The model name after the GetLidarDataType_ prefix fills the type field, here RK16, and the
    // channel count reads 4.
    bench->setLidarType(QStringLiteral("GetLidarDataType_RK16"));
    EXPECT_EQ(text("lineEdit_type"), "RK16");
    EXPECT_EQ(bench->channelCount(), 4);
    // A name shorter than the prefix leaves the type field empty, while the channel count stays 4.
    bench->setLidarType(QStringLiteral("GetLidarData"));  // shorter than the prefix
    EXPECT_EQ(text("lineEdit_type"), "");
    EXPECT_EQ(bench->channelCount(), 4);
}

TEST_F(AccuracyBenchTest, LogEmptiesPastTenThousandLinesAndWarningsBox)
{
    build();
    // Exactly 10001 lines are kept; the next message empties the log before it is added, so only
    // "next" remains.
    for (int i = 0; i < 10001; ++i)
        emit bench->SendMessgeSignal(QString::number(i), 0);
    EXPECT_EQ(bench->logLines().size(), 10001);
    emit bench->SendMessgeSignal(QStringLiteral("next"), 0);
    EXPECT_EQ(bench->logLines(), QStringList{"next"});
    // A level-1 message raises a Warning box whose text is the warning title followed by the
    // message.
    emit bench->SendMessgeSignal(QStringLiteral("careful"), 1);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("警告 careful")});
    EXPECT_EQ(boxes[0].kind, cw::ui::BoxKind::Warning);
}

}  // namespace
