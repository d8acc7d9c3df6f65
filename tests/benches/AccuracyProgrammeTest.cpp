// The per-model programme of Parameter.ini and the spot confirmation that spreads its steps
// between the two laser spots, on a temporary file and the up-down turntable's fake.
#include "AccuracyBenchFixture.h"

#include <Sleep.h>

#include <QSettings>

namespace {

// A group with the five scalars, No<i> = base + i and Vpos<i> = i / 2, without the keys named.
QString groupText(const QString& group, int entries, int base, const QStringList& without = {})
{
    QString text = QStringLiteral("[%1]\nRoStart=1.5\nRoEnd=2.5\nspeed=3\nvspeed=4\nDivmeter=9\n").arg(group);
    for (int i = 0; i < entries; ++i) {
        if (!without.contains(QStringLiteral("No%1").arg(i)))
            text += QStringLiteral("No%1=%2\n").arg(i).arg(base + i);
        if (!without.contains(QStringLiteral("Vpos%1").arg(i)))
            text += QStringLiteral("Vpos%1=%2\n").arg(i).arg(i * 0.5);
    }
    return text;
}

QString anglesText(const QString& prefix, int entries, double factor, const QStringList& without = {})
{
    QString text;
    for (int i = 0; i < entries; ++i)
        if (!without.contains(prefix + QString::number(i)))
            text += QStringLiteral("%1%2=%3\n").arg(prefix).arg(i).arg(i * factor);
    return text;
}

QStringList values(const QString& path, const QString& prefix, int count)
{
    QSettings settings(path, QSettings::IniFormat);
    QStringList read;
    for (int i = 0; i < count; ++i)
        read << settings.value(prefix + QString::number(i)).toString();
    return read;
}

QStringList counting(int count, double factor)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << QString::number(i * factor);
    return numbers;
}

class AccuracyProgrammeTest : public AccuracyBenchTest {
protected:
    void chooseSubModel(const QString& typed, const QString& subModel)
    {
        setText("lineEdit_type", typed);
        auto* list = child<QComboBox>("comboBox_type_TQ_v4_0");
        list->setCurrentIndex(list->findText(subModel));
    }
    void confirmLowerSpotAt(float position)
    {
        upDown.setPosition(position);
        click("Btn_v_endconfirm");
    }
    QVector<float> steps() const
    {
        QVector<float> read;
        for (const accuracy::MovParameter& entry : bench->programme())
            read << entry.Vpos;
        return read;
    }
};

TEST_F(AccuracyProgrammeTest, SubModelTq32waReadsTq32wpAndWritesTq32_70pOnly)
{
    const QString path =
        writeParameterFile(groupText("TQ32W_P", 32, 100) + anglesText("theta70_", 32, 2));
    buildOpen();
    upDown.setPosition(7);
    chooseSubModel("TQ_v4_0", "TQ32WA");
    click("Btn_v_startconfirm");

    EXPECT_EQ(bench->channelCount(), 32);
    ASSERT_EQ(bench->programme().size(), 32);
    const accuracy::MovParameter& entry = bench->programme()[5];
    EXPECT_EQ(entry.No, 105);
    EXPECT_EQ(entry.RoStart, 1.5f);
    EXPECT_EQ(entry.vspeed, 4.0f);
    EXPECT_EQ(bench->divmeter(), 9);
    EXPECT_EQ(bench->upperSpot(), 0.0f);  // homing zeroed the turntable first
    EXPECT_EQ(bench->lowerSpot(), 131.0f);
    EXPECT_FALSE(upDown.commandsWithCode(FakeTurntable::kClear).empty());
    EXPECT_TRUE(logHas(QStringLiteral("垂直轴确认复位成功")));
    EXPECT_TRUE(logHas(QStringLiteral("确认上光斑")));

    confirmLowerSpotAt(31);  // span 31 over angles 0, 2, ..., 62: step i is i
    EXPECT_EQ(steps()[7], 7.0f);
    EXPECT_EQ(values(path, "/TQ32_70P/Vpos", 32), counting(32, 1));
    EXPECT_EQ(values(path, "/TQ32W_P/Vpos", 32), counting(32, 0.5));
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("更新光斑配置成功"));
}

TEST_F(AccuracyProgrammeTest, TypedCodeChoosesTheGroupAndNothingIsWrittenPastTheProgramme)
{
    const QString path = writeParameterFile(groupText("TQ16", 16, 25, {"Vpos5"}));
    buildOpen();
    chooseSubModel("TQ16", "TQ32");  // the line edit's code wins over the list
    click("Btn_v_startconfirm");
    ASSERT_EQ(bench->programme().size(), 16);
    EXPECT_EQ(steps()[4], 2.0f);
    EXPECT_EQ(steps()[5], 0.0f);  // its key is missing
    EXPECT_EQ(steps()[6], 3.0f);
    EXPECT_EQ(bench->subModel(), "TQ32");
    // Span 40 (No15) calls for 32 steps of TQ32: the programme has 16.
    EXPECT_TRUE(logHas(QStringLiteral("步进参数只有16项，TQ32需要32项")));
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("光斑配置未改变"));
    EXPECT_EQ(values(path, "/TQ32/Vpos", 1), QStringList{QString()});

    const int logged = bench->logLines().size();
    chooseSubModel("tq16", "TQ16");
    click("Btn_v_startconfirm");
    EXPECT_TRUE(bench->programme().isEmpty());
    EXPECT_TRUE(bench->logLines().mid(logged).contains(QStringLiteral("确认上光斑")));
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("光斑配置未改变"));
}

// The vertical home and the lower spot right after a jog ("上" at 0.5 units a second): the
// up-down turntable answers "running", so nothing is cleared, the log does not say the home
// succeeded, no spot is taken and no programme loaded; boxes say why. Once it stands, the
// same buttons home it and take its spots.
TEST_F(AccuracyProgrammeTest, TheHomeAndTheSpotsWaitForAStandingTurntable)
{
    writeParameterFile(groupText("TQ16", 16, -15) + anglesText("theta16_", 16, 1));
    buildOpen();
    chooseSubModel("TQ_v4_0", "TQ16");
    upDown.setPosition(5);
    upDown.setUnitsPerSecond(1);
    child<QDoubleSpinBox>("doubleSpinBox_UDspeed")->setValue(0.5);  // the jog of 1: 2 s
    click("pushButton_U");
    ASSERT_TRUE(upDown.moving());
    const int logged = bench->logLines().size();

    click("Btn_v_startconfirm");
    click("Btn_v_endconfirm");
    settle();
    const QString refused = QStringLiteral("警告 上下转台没有回答停稳（可能仍在转动），未%1！");
    EXPECT_EQ(boxTexts(), (QStringList{refused.arg("清零"), refused.arg("读取位置")}));
    EXPECT_TRUE(upDown.commandsWithCode(FakeTurntable::kClear).empty());
    const QStringList log = bench->logLines().mid(logged);
    for (const char* line : {"垂直轴确认复位成功", "确认上光斑", "确认下光斑"})
        EXPECT_FALSE(log.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(bench->programme().isEmpty());
    EXPECT_EQ(bench->upperSpot(), 0.0f);
    EXPECT_EQ(bench->lowerSpot(), 0.0f);
    // The programme's own slot takes the upper spot too: not from a turning turntable.
    boxes.clear();
    bench->LoadMovParameter();
    EXPECT_EQ(boxTexts(), QStringList{refused.arg("读取位置")});
    EXPECT_EQ(bench->upperSpot(), 0.0f);
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("读取上下转台位置失败！"));
    ASSERT_TRUE(upDown.moving());

    cw::advanceMonotonicClock(std::chrono::seconds(3));
    ASSERT_FALSE(upDown.moving());
    boxes.clear();
    click("Btn_v_startconfirm");
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("; ").toStdString();
    EXPECT_EQ(upDown.clearsWhileMoving(), 0);
    EXPECT_TRUE(bench->logLines().mid(logged).contains(QStringLiteral("垂直轴确认复位成功")));
    EXPECT_EQ(upDown.position(), 0.0f);  // counted from where the jog ended
    EXPECT_EQ(bench->programme().size(), 16);
    confirmLowerSpotAt(30);
    EXPECT_EQ(bench->lowerSpot(), 30.0f);
    EXPECT_EQ(steps()[15], 30.0f);
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("更新光斑配置成功"));
}

// The up-down port released: the home and the spots no longer reach its controller (the
// wrapper would reopen the released port), nothing is cleared and no spot is taken.
TEST_F(AccuracyProgrammeTest, TheHomeAndTheSpotsNeedTheUpDownPortOpen)
{
    writeParameterFile(groupText("TQ16", 16, -15) + anglesText("theta16_", 16, 1));
    buildOpen();
    upDown.setPosition(5);
    click("Btn_MotorOpen_2");
    ASSERT_FALSE(bench->upDownOpen());
    upDown.forgetCommands();
    chooseSubModel("TQ_v4_0", "TQ16");
    const int logged = bench->logLines().size();

    click("Btn_v_startconfirm");
    click("Btn_v_endconfirm");
    EXPECT_TRUE(upDown.commands().empty());
    EXPECT_TRUE(leftRight.commandsWithCode(FakeTurntable::kClear).empty());
    EXPECT_EQ(bench->logLines().mid(logged),
              (QStringList{QStringLiteral("垂直轴复位失败！"), QStringLiteral("读取上下转台位置失败！"),
                           QStringLiteral("读取上下转台位置失败！")}));
    EXPECT_EQ(bench->upperSpot(), 0.0f);
    EXPECT_EQ(bench->lowerSpot(), 0.0f);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join("; ").toStdString();
}

TEST_F(AccuracyProgrammeTest, SpanAboveTenSpreadsTheBuiltInTable)
{
    const QString path = writeParameterFile(groupText("TQ16", 16, -15));  // No15 = 0: no span at load
    buildOpen();
    chooseSubModel("TQ_v4_0", "TQ16");
    bench->on_pbn_VHome();  // reads no angle keys: the built-in table 0..15 stays
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("光斑配置未改变"));

    confirmLowerSpotAt(10);
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("光斑配置未改变"));
    EXPECT_EQ(values(path, "/TQ16/Vpos", 16), counting(16, 0.5));
    confirmLowerSpotAt(10.01f);
    EXPECT_EQ(values(path, "/TQ16/Vpos", 16).last(), "10.01");
    confirmLowerSpotAt(30);
    EXPECT_EQ(steps()[15], 30.0f);
    EXPECT_EQ(values(path, "/TQ16/Vpos", 16), counting(16, 2));
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("更新光斑配置成功"));

    // The absolute difference: an upper spot below the lower one spreads the same.
    upDown.setPosition(30);
    bench->on_btn_v_startconfirm();
    confirmLowerSpotAt(0);
    EXPECT_EQ(values(path, "/TQ16/Vpos", 16), counting(16, 2));
}

TEST_F(AccuracyProgrammeTest, FixedTablesAndAMissingFile)
{
    const QString path = accuracy::parameterFilePath();
    buildOpen();
    chooseSubModel("TQ_v4_0", "TQ8S");
    bench->on_pbn_VHome();
    EXPECT_TRUE(logHas(QStringLiteral("未找到参数文件：%1").arg(path)));
    EXPECT_EQ(bench->programme().size(), 8);
    EXPECT_EQ(bench->divmeter(), 0);
    confirmLowerSpotAt(27);
    EXPECT_EQ(values(path, "/TQ8S/Vpos", 8), (QStringList{"0", "2.25", "4.5", "9", "13.5", "18", "22.5", "27"}));

    // One line: only a span of 10 or less writes its single step.
    chooseSubModel("TQ_v4_0", "TQ1");
    bench->on_pbn_VHome();
    EXPECT_TRUE(logHas(QStringLiteral("参数文件中没有TQ1的参数")));
    ASSERT_EQ(bench->programme().size(), 1);
    EXPECT_EQ(values(path, "/TQ1/Vpos", 1), QStringList{"0"});
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("更新光斑配置成功"));
}

TEST_F(AccuracyProgrammeTest, AngleTablesFromTheFile)
{
    const QString path = writeParameterFile(groupText("TQ16", 16, -15) + "theta16_1=12.3456789\ntheta16_15=100\n");
    buildOpen();
    const int logged = bench->logLines().size();
    click("Btn_v_startconfirm");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("tips 请选择雷达型号!!!")});
    EXPECT_EQ(bench->logLines().size(), logged);
    EXPECT_TRUE(upDown.commandsWithCode(FakeTurntable::kClear).empty());

    chooseSubModel("TQ_v4_0", "TQ16");
    click("Btn_v_startconfirm");
    confirmLowerSpotAt(100);
    EXPECT_EQ(values(path, "/TQ16/Vpos", 2), (QStringList{"0", "12.3457"}));
    EXPECT_EQ(values(path, "/TQ16/Vpos", 3).last(), "0");  // theta16_2 is missing

    // A table whose last angle is missing spreads nothing.
    writeParameterFile(groupText("TQ16", 16, -15) + anglesText("theta16_", 15, 1));
    click("Btn_v_startconfirm");
    confirmLowerSpotAt(30);
    EXPECT_TRUE(logHas(QStringLiteral("TQ16的角度表最后一项为0，无法换算步进")));
    EXPECT_EQ(bench->logLines().last(), QStringLiteral("光斑配置未改变"));
    EXPECT_EQ(values(path, "/TQ16/Vpos", 16), counting(16, 0.5));
}

// An angle that is no number, or a table whose shares would step beyond one turn, spreads
// nothing: a box names the key, and the file and the programme keep their steps.
TEST_F(AccuracyProgrammeTest, AnglesThatAreNoNumbersOrStepsBeyondATurnSpreadNothing)
{
    struct Case {
        const char* key;
        const char* value;
        const char* box;
    };
    const QString path = accuracy::parameterFilePath();
    const Case cases[] = {
        {"theta16_3", "inf", "警告 参数文件%1中/TQ16/theta16_3的值inf不是有效的数字，无法换算步进!!!"},
        {"theta16_7", "nan", "警告 参数文件%1中/TQ16/theta16_7的值nan不是有效的数字，无法换算步进!!!"},
        // A last angle of 0.01 over a span of 30: the first step would be 3000.
        {"theta16_15", "0.01", "警告 换算出的/TQ16/Vpos1为3000，超出转台范围（-360～360），步进未更新!!!"},
    };
    buildOpen();
    chooseSubModel("TQ_v4_0", "TQ16");
    for (const Case& c : cases) {
        writeParameterFile(groupText("TQ16", 16, -15) + anglesText("theta16_", 16, 1, {c.key}) +
                           QStringLiteral("%1=%2\n").arg(c.key, c.value));
        click("Btn_v_startconfirm");
        boxes.clear();
        confirmLowerSpotAt(30);
        settle();
        EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8(c.box).arg(path)});
        EXPECT_EQ(bench->logLines().last(), QStringLiteral("光斑配置未改变"));
        EXPECT_EQ(values(path, "/TQ16/Vpos", 16), counting(16, 0.5));
        EXPECT_EQ(steps()[15], 7.5f);
    }
}

}  // namespace
