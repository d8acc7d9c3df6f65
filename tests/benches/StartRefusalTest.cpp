// Every bench and tool start against the one rule of their forms: with the form filled as a
// run needs it, one field missing or malformed refuses the start with one information box
// that names it (in the form's own words where it always had them); nothing runs and no file
// or folder is made. The form as filled starts.
#include "AccuracyBenchFixture.h"

#include <AccuracyTest_NV.h>
#include <AccuracyTest_TQ.h>
#include <CalibrationDig_NV.h>
#include <DimmingTool_NV.h>
#include <DimmingTool_NV_Net.h>
#include <PointDetectioRate.h>
#include <RepAccuracy.h>
#include <StartChecks.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QSpinBox>

#include <functional>
#include <limits>
#include <memory>

namespace {

// ---- the rule itself ---------------------------------------------------------------------

TEST(StartChecksRule, FirstFailureNamesItsFieldOrKeepsTheFormsText)
{
    // kUnbounded stands for a missing limit, and its negation stands for a missing lower limit.
    // The refusal text changes with which bounds are finite: both finite gives the range, only the
    // lower one gives "not less than", only the upper one gives "not greater than".
    constexpr double none = StartChecks::kUnbounded;
    struct Case {
        const char* what;
        std::function<void(StartChecks&)> check;
        const char* refusal;  // empty: passes
    };
    // Each case runs one chain of checks and expects the first refusal, or an empty text for a
    // pass. Surrounding spaces are trimmed. whole rejects fractions and hexadecimal. window needs
    // left strictly below right, while span allows them equal. The float checks use the float
    // range (3.402823466e+38) and reject non-zero values smaller than 1.175494351e-38. 1.00000001
    // and 1.00000002 round to the same float, so that window is equal and refused. In a chain, the
    // first failure wins.
    const Case cases[] = {
        {"blank", [](StartChecks& c) { c.filled("编号", "  "); }, "编号为空！！！"},
        {"own text", [](StartChecks& c) { c.filled("编号", "", "雷达编号为空！！！"); }, "雷达编号为空！！！"},
        {"padded number", [](StartChecks& c) { c.number("距离", " 5 ", 0, 10); }, ""},
        {"bounds hold", [](StartChecks& c) { c.number("距离", "10", 0, 10); }, ""},
        {"inf", [](StartChecks& c) { c.number("距离", "inf", 0, none); }, "距离不是有效的数字！！！"},
        {"nan", [](StartChecks& c) { c.number("距离", "nan", -none, none); }, "距离不是有效的数字！！！"},
        {"comma", [](StartChecks& c) { c.number("距离", "1,5", 0, 10); }, "距离不是有效的数字！！！"},
        {"both bounds", [](StartChecks& c) { c.number("距离", "1e30", -2.5, 10); }, "距离应在-2.5到10之间！！！"},
        {"lower bound", [](StartChecks& c) { c.number("距离", "-1", 0, none); }, "距离不能小于0！！！"},
        {"upper bound", [](StartChecks& c) { c.number("距离", "11", -none, 10); }, "距离不能大于10！！！"},
        {"fraction", [](StartChecks& c) { c.whole("次数", "1.5", 1, 9); }, "次数应为整数！！！"},
        {"hex", [](StartChecks& c) { c.whole("次数", "0x10", 1, 99); }, "次数应为整数！！！"},
        {"count text", [](StartChecks& c) { c.whole("次数", "abc", 1, 9, "次数为空！！！"); }, "次数为空！！！"},
        {"equal window", [](StartChecks& c) { c.window("角度", "5", "5"); }, "角度为空，左边角度不能大于或等于右边！！！"},
        {"nan window", [](StartChecks& c) { c.window("角度", "nan", "5"); }, "角度不是有效的数字！！！"},
        {"single-value span", [](StartChecks& c) { c.span("角度", "5", "5"); }, ""},
        {"inverted span", [](StartChecks& c) { c.span("角度", "6", "5"); }, "角度左边不能大于右边！！！"},
        {"empty span", [](StartChecks& c) { c.span("角度", "5", " "); }, "角度为空！！！"},
        {"inf span", [](StartChecks& c) { c.span("角度", "-inf", "5"); }, "角度不是有效的数字！！！"},
        {"ordered", [](StartChecks& c) { c.ordered("强度", "20", "15", 0, 255); }, "强度左边不能大于右边！！！"},
        {"equal pair", [](StartChecks& c) { c.ordered("强度", "255", "255", 0, 255); }, ""},
        {"value", [](StartChecks& c) { c.value("角度", std::nan(""), 0, 1); }, "角度不是有效的数字！！！"},
        {"positive", [](StartChecks& c) { c.positive("点数", 0); }, "点数必须大于0！！！"},
        // A field read as a float: what the float holds, not what the double does.
        {"double range", [](StartChecks& c) { c.number("误差", "1e39", 0, none); }, ""},
        {"float range", [](StartChecks& c) { c.floatNumber("误差", "1e39", 0, none); }, "误差应在0到3.402823466e+38之间！！！"},
        {"below a float", [](StartChecks& c) { c.floatNumber("角度", "-1e-50", -360, 360); },
         "角度不为0时，绝对值不能小于1.175494351e-38！！！"},
        {"float zero", [](StartChecks& c) { c.floatNumber("角度", "0", -360, 360); }, ""},
        {"float window bound", [](StartChecks& c) { c.floatWindow("角度", "-1e39", "0"); },
         "角度应在-3.402823466e+38到3.402823466e+38之间！！！"},
        {"one float window", [](StartChecks& c) { c.floatWindow("角度", "1.00000001", "1.00000002"); },
         "角度为空，左边角度不能大于或等于右边！！！"},
        {"first wins",
         [](StartChecks& c) { c.filled("甲", "").filled("乙", "").require(false, "丙"); },
         "甲为空！！！"},
    };
    // A fresh StartChecks is used for each case. passed() must agree with the refusal being empty.
    for (const Case& c : cases) {
        StartChecks checks;
        c.check(checks);
        EXPECT_EQ(checks.refusal(), QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_EQ(checks.passed(), *c.refusal == '\0') << c.what;
    }
}

// ---- every start ---------------------------------------------------------------------------

enum class Start {
    Turntable,       // AccuracyTest
    AngleWindow,     // AccuracyTest_TQ
    Board10,         // AccuracyTest_NV, 10 % board
    Board70,         // AccuracyTest_NV, 70 % board
    BoardChannel,    // AccuracyTest_NV, single channel
    Detection,       // PointDetectioRate
    Reflectivity,    // RepAccuracy, reflectivity page
    Repeat,          // RepAccuracy, repeat page
    PulseWidth,      // calibration bench, pulse-width acquisition (and its sweep)
    ReflectivityRun, // calibration bench, reflectivity acquisition
    Dimming,         // serial dimming tool
    NetDimming,      // network dimming tool
};

using Edit = std::function<void(QWidget&)>;

// The lambda captures the pointers by value. They point at string literals, so they stay valid for
// as long as kCases holds the lambdas.
Edit typed(const char* field, const char* text)
{
    return [=](QWidget& form) { BenchFormTest::child<QLineEdit>(form, field)->setText(QString::fromUtf8(text)); };
}

// A QSpinBox of that name takes the value truncated to int. Otherwise the name must belong to a
// QDoubleSpinBox.
Edit spun(const char* box, double value)
{
    return [=](QWidget& form) {
        if (auto* whole = form.findChild<QSpinBox*>(QLatin1String(box)))
            whole->setValue(int(value));
        else
            BenchFormTest::child<QDoubleSpinBox>(form, box)->setValue(value);
    };
}

// The first edit runs before the second. Paired fields such as a window's two ends are therefore
// both set before the start is clicked.
Edit then(Edit first, Edit second)
{
    return [=](QWidget& form) {
        first(form);
        second(form);
    };
}

// One parameter of the suite: which start to try, the edit that spoils the filled form, and the
// single box expected.
struct Case {
    Start start;
    Edit edit;
    const char* box;  // title and text; null: the start goes ahead
};

// The dimming tools keep their settings files in the working directory.
struct WorkingDir {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    // previous is read in its member initializer, before the body switches to the temporary
    // directory. The destructor body restores it before dir, declared first and destroyed last, is
    // removed.
    WorkingDir() { QDir::setCurrent(dir.path()); }
    ~WorkingDir() { QDir::setCurrent(previous); }
};

class StartRefusalTest : public AccuracyBenchTest, public ::testing::WithParamInterface<Case> {
protected:
    // The form of the start as a run needs it, and its start button.
    QWidget* fill(Start start, const char** button)
    {
        // build() runs first so the port lists have their fake turntables before any form is made.
        build();  // the fake turntables behind the port lists
        // Forms other than the fixture's bench are handed to other, so TearDown deletes them. The
        // turntable case uses bench itself.
        const auto owned = [this](QWidget* form) {
            other.reset(form);
            return form;
        };
        QWidget* form = nullptr;
        switch (start) {
        case Start::Turntable:
            form = bench.get();
            click("Btn_MotorOpen_2");
            bench->setLidarType(QStringLiteral("GetLidarDataType_RK16"));
            typed("lineEdit_ID", "A7")(*form);
            *button = "pushButton_start";
            break;
        case Start::AngleWindow:
            form = owned(new AccuracyTest_TQ);
            typed("lineEdit_radarNumber", "A7")(*form);
            *button = "pushButton_OK";
            break;
        case Start::Board10:
        case Start::Board70:
        case Start::BoardChannel: {
            auto* board = new AccuracyTest_NV;
            form = owned(board);
            board->setAngleRange({8000, 9000, -100, 100});
            typed("lineEdit_MachineCoding", "123")(*form);
            typed("AuccrudistanNbr_10", "8000")(*form);
            typed("AuccrudistanNbr_70", "8000")(*form);
            *button = start == Start::Board10   ? "pushButton_AccuracyTest_10"
                      : start == Start::Board70 ? "pushButton_AccuracyTest_70"
                                                : "pushButton_LineSelectionAccuracyTest";
            break;
        }
        case Start::Detection: {
            auto* detection = new PointDetectioRate;
            form = owned(detection);
            detection->setBoardDistance(10);
            detection->setAngleRange({-500, 500, -200, 300});
            typed("lineEdit_MachineCoding", "M1")(*form);
            *button = "pushButton_OK";
            break;
        }
        case Start::Reflectivity:
        case Start::Repeat:
            form = owned(new RepAccuracy);
            typed("lineEdit_dis", "500")(*form);
            typed("lineEdit_ID", "R1")(*form);
            *button = start == Start::Reflectivity ? "pushButton_OK_2" : "pushButton_OK";
            break;
        case Start::PulseWidth:
        case Start::ReflectivityRun:
            form = owned(new CalibrationDig_NV);
            typed("lineEdit_MachineCoding", "A01")(*form);
            *button = start == Start::PulseWidth ? "pushButton_DistanceStar" : "Btn_Rotation";
            break;
        case Start::Dimming:
        case Start::NetDimming:
            form = owned(start == Start::Dimming ? static_cast<QWidget*>(new DimmingTool_NV)
                                                 : static_cast<QWidget*>(new DimmingTool_NV_Net));
            typed("lineEdit_CollectionTimes", "2")(*form);
            typed("lineEdit_XaxialValue", "0")(*form);
            typed("lineEdit_ThresholdSetting", "40")(*form);
            *button = start == Start::Dimming ? "pushButton_startTest" : "pushButton_startTest_2";
            break;
        }
        return form;
    }
    // How a start is recognised differs by form. The turntable bench reports busy(). The
    // reflectivity page fills its list view. The repeat page fills a path field. Every other form
    // renames its start button, compared with the caption read before the click.
    bool started(Start start, QWidget& form, const char* button, const QString& captionBefore) const
    {
        switch (start) {
        case Start::Turntable:
            return bench->busy();
        case Start::Reflectivity:
            return BenchFormTest::child<QListView>(form, "listView_tis")->model()->rowCount() > 0;
        case Start::Repeat:
            return !BenchFormTest::child<QLineEdit>(form, "lineEdit_pth")->text().isEmpty();
        default:
            return BenchFormTest::child<QPushButton>(form, button)->text() != captionBefore;
        }
    }
    // Boxes of both roads: the program's benches and the integration library's tools.
    QStringList allBoxes() const
    {
        // Each tool box becomes "title text", which is the shape the cases' box strings use.
        QStringList texts = boxTexts();
        for (const BoxLog::Box& box : toolBoxes.boxes)
            texts << box.title + " " + box.text;
        return texts;
    }
    // The extra form is deleted before the base fixture tears down.
    void TearDown() override
    {
        other.reset();
        AccuracyBenchTest::TearDown();
    }

    // Declared before the fixture's forms are built, so the dimming tools' settings files go to
    // the temporary directory.
    WorkingDir workingDir;
    BoxLog toolBoxes;
    std::unique_ptr<QWidget> other;
};

TEST_P(StartRefusalTest, OneBoxNamesTheFieldAndNothingRuns)
{
    // Boxes shown while filling the form are cleared, so only the click's boxes are checked.
    const Case& c = GetParam();
    const char* button = nullptr;
    QWidget* form = fill(c.start, &button);
    c.edit(*form);
    boxes.clear();
    toolBoxes.boxes.clear();
    auto* start = BenchFormTest::child<QPushButton>(*form, button);
    const QString caption = start->text();
    start->click();
    // A case without a box must start with no box at all.
    if (!c.box) {
        EXPECT_TRUE(allBoxes().isEmpty()) << allBoxes().join(" | ").toStdString();
        EXPECT_TRUE(started(c.start, *form, button, caption));
        return;
    }
    // A refused start shows exactly that one box, does not start, and leaves the result folder
    // without any entry.
    EXPECT_EQ(allBoxes(), QStringList{QString::fromUtf8(c.box)});
    EXPECT_FALSE(started(c.start, *form, button, caption));
    EXPECT_TRUE(QDir(resultRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// Leaves the form exactly as fill() made it, which must start.
const Edit kAsFilled = [](QWidget&) {};

// The turntable bench's own refusals in their order are AccuracyRunTest's; here the fields.
const Case kCases[] = {
    {Start::Turntable, kAsFilled, nullptr},
    {Start::Turntable, typed("lineEdit_ID", ""), "提示 请先输入机器编号!!!"},
    {Start::Turntable, typed("lineEdit_line", "x"), "tipe 输入的测试通道号异常!!!"},
    {Start::Turntable, typed("lineEdit_number", "0"), "提示 样本点数必须大于0!!!"},
    {Start::Turntable, typed("lineEdit_distance", ""), "提示 测试距离1(m)为空！！！"},
    {Start::Turntable, typed("lineEdit_distance", "10m"), "提示 测试距离1(m)不是有效的数字！！！"},
    {Start::Turntable, typed("lineEdit_line_a2", "inf"), "提示 测试距离1(m)角度范围不是有效的数字！！！"},
    {Start::Turntable, typed("lineEdit_error", "-1"), "提示 精度误差范围(cm)±不能小于0！！！"},
    {Start::Turntable, typed("lineEdit_gap", "nan"), "提示 同列光斑上下间隔不是有效的数字！！！"},
    {Start::Turntable, typed("lineEdit_ID", "   "), "提示 请先输入机器编号!!!"},
    // Fields the run reads as floats: a value the float does not keep.
    {Start::Turntable, typed("lineEdit_error", "1e39"), "提示 精度误差范围(cm)±应在0到3.402823466e+38之间！！！"},
    {Start::Turntable, then(typed("lineEdit_line_a1", "1e-50"), typed("lineEdit_line_a2", "2e-50")),
     "提示 测试距离1(m)角度范围不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::Turntable, typed("lineEdit_distance", "1e-45"), "提示 测试距离1(m)不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::Turntable, typed("lineEdit_gap", "1e-40"), "提示 同列光斑上下间隔不为0时，绝对值不能小于1.175494351e-38！！！"},

    {Start::AngleWindow, kAsFilled, nullptr},
    {Start::AngleWindow, typed("lineEdit_distance", ""), "提示 目标距离值为空！！！"},
    {Start::AngleWindow, typed("lineEdit_distance", "1e400"), "提示 测试距离(m)不是有效的数字！！！"},
    {Start::AngleWindow, typed("lineEdit_distance", "-10"), "提示 测试距离(m)应在0到10000之间！！！"},
    {Start::AngleWindow, typed("lineEdit_number", "abc"), "提示 采集点数为空！！！"},
    {Start::AngleWindow, typed("lineEdit_radarNumber", " "), "提示 雷达编号为空！！！"},
    {Start::AngleWindow, typed("lineEdit_line_H_aMax", "nan"), "提示 水平角度范围不是有效的数字！！！"},
    {Start::AngleWindow, typed("lineEdit_line_V_aMin", "5"), "提示 垂直角度为空，左边角度不能大于或等于右边！！！"},
    {Start::AngleWindow, typed("lineEdit_range", "1.5"), "提示 精度标准(±)cm应为整数！！！"},
    {Start::AngleWindow, typed("lineEdit_distance", "1e-50"), "提示 测试距离(m)不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::AngleWindow, then(typed("lineEdit_line_H_aMin", "1e-50"), typed("lineEdit_line_H_aMax", "2e-50")),
     "提示 水平角度范围不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::AngleWindow, then(typed("lineEdit_line_V_aMin", "1.00000001"), typed("lineEdit_line_V_aMax", "1.00000002")),
     "提示 垂直角度为空，左边角度不能大于或等于右边！！！"},

    {Start::Board10, kAsFilled, nullptr},
    {Start::Board10, typed("AuccrudistanNbr_10", "inf"), "提示 请输入实际距离值！！！"},
    {Start::Board10, typed("PointColdNumber", "-3"), "提示 请输入所需点云数量！！！"},
    {Start::Board10, typed("lineEdit_MachineCoding", ""), "提示 机器编码为空！！！"},
    {Start::Board10, typed("Criteria", "3.5"), "提示 合格标准（mm）应为整数！！！"},
    {Start::Board10, typed("Edit_MaxAngle_H_1", ""), "提示 水平角度为空，左边角度不能大于或等于右边！！！"},
    {Start::Board70, typed("Edit_MinAngle_V_2", "abc"), "提示 垂直角度不是有效的数字！！！"},
    {Start::Board10, then(typed("Edit_MinAngle_V_1", "-1e-50"), typed("Edit_MaxAngle_V_1", "1e-50")),
     "提示 垂直角度不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::BoardChannel, kAsFilled, nullptr},
    {Start::BoardChannel,
     then([](QWidget& form) { BenchFormTest::child<QComboBox>(form, "ComboBox_ReflectivitySelection")->setCurrentIndex(1); },
          typed("AuccrudistanNbr_70", "")),
     "提示 请输入实际距离值！！！"},

    {Start::Detection, kAsFilled, nullptr},
    {Start::Detection, typed("lineEdit_MachineCoding", ""), "提示 机器编码为空！！！"},
    {Start::Detection, spun("spinBox_FramesCapturedNumber", 0), "提示 测试采集的帧数应在1到1000之间！！！"},
    {Start::Detection, typed("Edit_MinAngle", ""), "提示 采集的水平角度为空！！！"},
    // The pick's angles are only recorded: one line across the board gives a single angle.
    {Start::Detection, typed("Edit_MaxAngle_V", "-2"), nullptr},
    {Start::Detection, typed("Edit_MaxAngle_V", "-3"), "提示 采集的垂直角度左边不能大于右边！！！"},
    {Start::Detection, spun("doubleSpinBox_horizontalResolution", 0), "提示 算得有效点数必须大于0！！！"},

    {Start::Reflectivity, kAsFilled, nullptr},
    {Start::Reflectivity, typed("lineEdit_count_2", "x"), "提示 验证帧数为空！！！"},
    {Start::Reflectivity, typed("lineEdit_min_H_angle_2", "abc"), "提示 水平角度范围不是有效的数字！！！"},
    {Start::Reflectivity, typed("lineEdit_max_intensity0", "300"), "提示 10%强度标准应在0到255之间！！！"},
    {Start::Reflectivity, typed("lineEdit_min_intensity0", "20"), "提示 10%强度标准左边不能大于右边！！！"},
    {Start::Reflectivity, then(typed("lineEdit_min_H_angle_2", "1e-50"), typed("lineEdit_max_H_angle_2", "2e-50")),
     "提示 水平角度范围不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::Repeat, kAsFilled, nullptr},
    {Start::Repeat, typed("lineEdit_dis", ""), "提示 目标距离值为空！！！"},
    {Start::Repeat, typed("lineEdit_dis", "5e9"), "提示 目标距离值cm应在0到1000000之间！！！"},
    {Start::Repeat, typed("lineEdit_count", "0"), "提示 保存帧数为空！！！"},
    {Start::Repeat, typed("lineEdit_dis", "1e-50"), "提示 目标距离值cm不为0时，绝对值不能小于1.175494351e-38！！！"},
    {Start::Repeat, typed("lineEdit_max_H_angle", "1e39"),
     "提示 水平角度范围应在-3.402823466e+38到3.402823466e+38之间！！！"},

    {Start::PulseWidth, kAsFilled, nullptr},
    {Start::PulseWidth, typed("lineEdit_MachineCoding", " "), "提示 机器编码为空！！！"},
    {Start::PulseWidth, typed("lineEdit_MachineCoding", "../x"), "提示 机器编码不能包含“/”、“\\”或“..”！"},
    {Start::PulseWidth, typed("lineEdit_InitialDistance", "abc"), "提示 初始(mm)不是有效的数字！！！"},
    {Start::PulseWidth, typed("lineEdit_InitialDistance", "1e30"), "提示 初始(mm)应在-10000000到10000000之间！！！"},
    // A target beyond the rail's reach: the distance is typed, not a rail move.
    {Start::PulseWidth, typed("lineEdit_InitialDistance", "120000"), nullptr},
    // A connected turntable sweeps by the turn fields.
    {Start::PulseWidth,
     then([](QWidget& form) { BenchFormTest::child<QPushButton>(form, "Btn_MotorOpen")->click(); },
          spun("doubleSpinBox_LRangle", 0)),
     "提示 左右转台步进距离请不要输入0！"},
    {Start::ReflectivityRun, kAsFilled, nullptr},
    {Start::ReflectivityRun, typed("lineEdit_InitialDistance", ""), "提示 初始(mm)为空！！！"},

    {Start::Dimming, kAsFilled, nullptr},
    {Start::Dimming, typed("lineEdit_CollectionTimes", "0"), "提示 采集次数必须大于0！"},
    {Start::Dimming, typed("lineEdit_XaxialValue", ""), "提示 x轴开始带入计算为空！！！"},
    {Start::Dimming, typed("lineEdit_ThresholdSetting", "256"), "提示 阈值设置应在0到255之间！！！"},
    {Start::NetDimming, kAsFilled, nullptr},
    {Start::NetDimming, typed("lineEdit_XaxialValue", "1.5"), "提示 x轴开始带入计算应为整数！！！"},
};

// Each entry of kCases runs as its own test of OneBoxNamesTheFieldAndNothingRuns.
INSTANTIATE_TEST_SUITE_P(EveryBenchAndTool, StartRefusalTest, ::testing::ValuesIn(kCases));

}  // namespace
