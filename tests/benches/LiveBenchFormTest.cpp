// The benches on live frames as forms offscreen: refusals in order, button texts, logs,
// picked windows, and their result files byte for byte.
#include "BenchFormTest.h"
#include "BenchPoints.h"
#include "../recording/SmallDisk.h"

#include <AccuracyTest_NV.h>
#include <AccuracyTest_TQ.h>
#include <PointDetectioRate.h>
#include <RepAccuracy.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>

namespace {

using Cloud = pcl::PointCloud<PointInfo>;

void setText(const QWidget& form, const char* name, const QString& text)
{
    BenchFormTest::child<QLineEdit>(form, name)->setText(text);
}

void click(const QWidget& form, const char* name)
{
    BenchFormTest::child<QPushButton>(form, name)->click();
}

TEST(LiveBenchForms, TitlesSizesAndDefaults)
{
    AccuracyTest_TQ angleWindow;
    AccuracyTest_NV board;
    PointDetectioRate detection;
    RepAccuracy repeatability;
    const std::tuple<QWidget*, const char*, QSize> windows[] = {
        {&angleWindow, "AccuracyTest_TQ", {990, 398}},
        {&board, "AccuracyTest_NV", {1198, 850}},
        {&detection, "PointDetectioRate", {1342, 650}},
        {&repeatability, "RepAccuracy", {1017, 431}},
    };
    for (const auto& [window, title, size] : windows) {
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->size(), size) << title;
    }
    const std::tuple<QWidget*, const char*, const char*> texts[] = {
        {&angleWindow, "lineEdit_distance", "10.00"}, {&angleWindow, "lineEdit_number", "1000"},
        {&angleWindow, "lineEdit_line_V_aMax", "5"},  {&angleWindow, "lineEdit_range", "3"},
        {&board, "PointColdNumber", "300"},           {&board, "Criteria", "30"},
        {&board, "Line_fownbr_2", "0"},               {&repeatability, "lineEdit_count_2", "20"},
        {&repeatability, "lineEdit_max_intensity1", "100"}, {&repeatability, "lineEdit_min_H_angle", "89.2"},
    };
    for (const auto& [window, name, value] : texts)
        EXPECT_EQ(BenchFormTest::child<QLineEdit>(*window, name)->text(), QString::fromUtf8(value)) << name;
    EXPECT_FALSE(BenchFormTest::child<QLineEdit>(angleWindow, "lineEdit_type")->isEnabled());
    EXPECT_TRUE(BenchFormTest::child<QRadioButton>(angleWindow, "radioButton_1")->isChecked());
    EXPECT_EQ(BenchFormTest::child<QComboBox>(angleWindow, "comboBox_Reflectivity")->currentText(), "70%");
    EXPECT_EQ(BenchFormTest::child<QLabel>(board, "label_19")->text(), QStringLiteral("通道4："));
    EXPECT_EQ(BenchFormTest::child<QLabel>(board, "label_17")->text(), QStringLiteral("通道4："));
    EXPECT_TRUE(BenchFormTest::child<QLineEdit>(board, "Line_onenbr")->isReadOnly());
    EXPECT_EQ(BenchFormTest::child<QComboBox>(board, "comboBox_lidartype")->itemText(5), "QD500_View_V1");
    EXPECT_EQ(BenchFormTest::child<QSpinBox>(detection, "spinBox_FramesCapturedNumber")->value(), 100);
    EXPECT_EQ(BenchFormTest::child<QDoubleSpinBox>(detection, "doubleSpinBox_horizontalResolution")->decimals(), 6);
    EXPECT_EQ(BenchFormTest::child<QDoubleSpinBox>(detection, "doubleSpinBox_TestBoardLength")->maximum(), 99.99);
    EXPECT_TRUE(BenchFormTest::child<QLineEdit>(detection, "lineEdit_ValidPointsPerFrame")->text().isEmpty());
    EXPECT_EQ(BenchFormTest::child<QComboBox>(repeatability, "comboBox_type")->count(), 2);
}

// ---- angle-window accuracy -----------------------------------------------------------------

class AngleWindowFormTest : public BenchFormTest {
protected:
    AccuracyTest_TQ form;
};

TEST_F(AngleWindowFormTest, StartRefusalsInOrder)
{
    struct Step {
        const char* field;
        const char* value;  // the fix of the refusal before
        const char* refusal;
    };
    setText(form, "lineEdit_distance", "");
    setText(form, "lineEdit_number", "0");
    setText(form, "lineEdit_line_H_aMin", "97");
    setText(form, "lineEdit_line_V_aMax", "");
    const Step steps[] = {
        {nullptr, nullptr, "目标距离值为空！！！"},
        {"lineEdit_distance", "10", "采集点数为空！！！"},
        {"lineEdit_number", "-5", "采集点数为空！！！"},
        {"lineEdit_number", "4", "雷达编号为空！！！"},
        {"lineEdit_radarNumber", "A7", "水平角度为空，左边角度不能大于或等于右边！！！"},
        {"lineEdit_line_H_aMin", "92", "垂直角度为空，左边角度不能大于或等于右边！！！"},
        {"lineEdit_line_V_aMax", "0", "垂直角度为空，左边角度不能大于或等于右边！！！"},  // equal bounds
    };
    QSignalSpy started(&form, &AccuracyTest_TQ::startTesting);
    for (const Step& step : steps) {
        if (step.field)
            setText(form, step.field, QString::fromUtf8(step.value));
        boxes.clear();
        click(form, "pushButton_OK");
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 ") + QString::fromUtf8(step.refusal)});
    }
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(resultFiles().isEmpty());
}

TEST_F(AngleWindowFormTest, FourFramesOf300MeetAThousandAndAStopEvaluatesNothing)
{
    form.setLidarType(QStringLiteral("GetLidarDataType_TQ_v3_0"));
    setText(form, "lineEdit_radarNumber", "A/7");  // one name: the folder stays where it belongs
    QSignalSpy started(&form, &AccuracyTest_TQ::startTesting);
    QSignalSpy ended(&form, &AccuracyTest_TQ::endTesting);
    int pointsSent = 0;
    size_t lastPoints = 0;
    QObject::connect(&form, &AccuracyTest_TQ::setTestData, [&](Cloud::Ptr cloud) {
        ++pointsSent;
        lastPoints = cloud->size();
    });
    click(form, "pushButton_OK");
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(child<QPushButton>(form, "pushButton_OK")->text(), QStringLiteral("结束测试"));
    const QString folder = resultRoot() + QStringLiteral("/LidarCalibrationData/TQ_v3_0_AccuracyTest/2024-05-21/A_7");
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_path")->text(), folder);
    EXPECT_EQ(form.logLines(), QStringList{QStringLiteral("文件保存路径：%1").arg(folder)});

    std::vector<PointInfo> frame(300, pointAt(0, 94, 2, 10));
    frame.push_back(pointAt(0, 94, 6, 10));  // outside the window
    form.processFrame(cloudOf({}));          // no sample, yet the points go out and the count is checked
    EXPECT_EQ(pointsSent, 1);
    for (int i = 0; i < 3; ++i)
        form.processFrame(cloudOf(frame));
    EXPECT_TRUE(form.testStarted());
    EXPECT_EQ(form.sampleCount(), 900);
    form.processFrame(cloudOf(frame));
    EXPECT_FALSE(form.testStarted());
    EXPECT_EQ(form.sampleCount(), 1200);  // a frame is taken whole
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(lastPoints, 0u);  // the view's test points go
    EXPECT_EQ(form.logLines().mid(form.logLines().size() - 4),
              (QStringList{QStringLiteral("重复精度：合格"), QStringLiteral("绝对精度：合格"), " ",
                           QStringLiteral("结束测试")}));
    form.processFrame(cloudOf(frame));  // after the end: not sampled
    EXPECT_EQ(form.sampleCount(), 1200);

    clock.now = clock.now.addSecs(1);
    click(form, "pushButton_OK");
    click(form, "pushButton_OK");  // stopped at once: no evaluation, the file keeps its first line
    EXPECT_EQ(ended.count(), 2);
    EXPECT_EQ(child<QPushButton>(form, "pushButton_OK")->text(), QStringLiteral("开始测试"));
    const QStringList files = resultFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(resultBytes(files[1]), gb2312(QStringLiteral("目标值cm：,1000,\r\n")));
}

TEST_F(AngleWindowFormTest, ResultFileIsExact)
{
    form.setLidarType(QStringLiteral("GetLidarDataType_TQ_v3_0"));
    setText(form, "lineEdit_radarNumber", "A7");
    setText(form, "lineEdit_number", "12");
    child<QRadioButton>(form, "radioButton_2")->setChecked(true);
    click(form, "pushButton_OK");
    std::vector<PointInfo> frame(6, pointAt(0, 94, 2, 10.5f));
    frame.insert(frame.end(), 6, pointAt(0, 92, 0, 10.0f));
    form.processFrame(cloudOf(frame));

    const QStringList expected{"目标值cm：,1000,",
                               "1000,1000,1000,1000,1000,1000,1050,1050,1050,1050,",
                               "1050,1050,",
                               "",
                               "最小值：,1000,,最大值：,1050",
                               "平均值：,1025,,2个西格玛置信区间：,975至,1075,,绝对精度：,25,,",
                               "重复精度：,不合格",
                               "绝对精度：,不合格",
                               "",
                               "",
                               "重复精度：,不合格,,绝对精度：,不合格,"};
    ASSERT_EQ(resultFiles(), QStringList{QStringLiteral("LidarCalibrationData/TQ_v3_0_AccuracyTest/2024-05-21/A7/"
                                                        "TQ_v3_0_AccuracyTest_A7_70%_2024-05-21-14-03-09.csv")});
    EXPECT_EQ(resultBytes(resultFiles()[0]), gb2312(expected.join("\r\n") + "\r\n"));
    EXPECT_TRUE(form.logLines().contains(QStringLiteral("2个 西格玛置信区间：975 - 1075")));
}

TEST_F(AngleWindowFormTest, AnUnopenableFileIsReportedAndTheLogKeepsAHundredAndOneLines)
{
    QFile blocker(resultRoot() + QStringLiteral("/LidarCalibrationData"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    setText(form, "lineEdit_radarNumber", "A7");
    click(form, "pushButton_OK");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 文件打开失败！！！")});
    EXPECT_TRUE(form.testStarted());  // the test runs; its results go to the log only

    for (int i = 0; i < 100; ++i)
        form.receiveTips(QString::number(i));
    EXPECT_EQ(form.logLines().size(), 101);
    form.receiveTips(QStringLiteral("next"));
    EXPECT_EQ(form.logLines(), QStringList{"next"});
    click(form, "pushButton_clear");
    EXPECT_TRUE(form.logLines().isEmpty());
}

// ---- board accuracy ------------------------------------------------------------------------

class BoardFormTest : public BenchFormTest {
protected:
    // Every test names its file after a machine code.
    void SetUp() override
    {
        BenchFormTest::SetUp();
        setText(form, "lineEdit_MachineCoding", "123");
    }
    void fillBoard10()
    {
        setText(form, "Edit_MinAngle_H_1", "-10");
        setText(form, "Edit_MaxAngle_H_1", "10");
        setText(form, "Edit_MinAngle_V_1", "-5");
        setText(form, "Edit_MaxAngle_V_1", "5");
        setText(form, "AuccrudistanNbr_10", "5000");
    }
    // Feeds the frame until the form's test has ended.
    bool feedUntilEnded(const Cloud::Ptr& frame)
    {
        return processEventsUntil([&] {
            form.AccuracyTestbegin(frame, 0);
            return !form.isTesting();
        });
    }
    AccuracyTest_NV form;
};

TEST_F(BoardFormTest, RefusalsAndAStopThatAlwaysStops)
{
    click(form, "pushButton_AccuracyTest_10");
    setText(form, "PointColdNumber", "0");
    setText(form, "AuccrudistanNbr_70", "8000");
    click(form, "pushButton_AccuracyTest_70");
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("提示 请输入实际距离值！！！"),
                                       QStringLiteral("提示 请输入所需点云数量！！！")}));
    click(form, "pushButton_LineSelectionAccuracyTest");  // the single-channel start too
    EXPECT_EQ(boxTexts().last(), QStringLiteral("提示 请输入所需点云数量！！！"));
    EXPECT_FALSE(form.isTesting());
    EXPECT_TRUE(resultFiles().isEmpty());

    setText(form, "PointColdNumber", "3");
    form.setAngleRange({-1000, 1000, -500, 500});
    click(form, "pushButton_AccuracyTest_70");
    EXPECT_TRUE(form.isTesting());
    EXPECT_EQ(child<QPushButton>(form, "pushButton_AccuracyTest_70")->text(), QStringLiteral("停止70%精度测试"));
    boxes.clear();
    fillBoard10();
    click(form, "pushButton_AccuracyTest_10");
    click(form, "pushButton_LineSelectionAccuracyTest");
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("提示 请先停止正在进行的测试！"),
                                       QStringLiteral("提示 请先停止正在进行的测试！")}));
    EXPECT_EQ(child<QPushButton>(form, "pushButton_AccuracyTest_10")->text(), QStringLiteral("开始10%精度测试"));

    form.AccuracyTestbegin(cloudOf({pointAt(0, 25, 0, 8)}), 0);
    setText(form, "AuccrudistanNbr_70", "");  // a stop needs no inputs
    setText(form, "PointColdNumber", "0");
    click(form, "pushButton_AccuracyTest_70");
    EXPECT_FALSE(form.isTesting());
    EXPECT_EQ(child<QPushButton>(form, "pushButton_AccuracyTest_70")->text(), QStringLiteral("开始70%精度测试"));
    EXPECT_EQ(child<QLineEdit>(form, "Line_onenbr")->text(), "0");
    EXPECT_TRUE(form.logLines().first().startsWith(QStringLiteral("数据保存完毕，保存路径为：")));
    // Stopped before it completed: the file holds its header only.
    const QStringList files = resultFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("NV500W_123_70%_AccuracyCalibration_2024-05-21-14-03-09.csv")));
    EXPECT_EQ(resultText(files[0]).count(QStringLiteral("\r\n")), 6);
}

TEST_F(BoardFormTest, SingleChannelResultFileIsExact)
{
    child<QComboBox>(form, "comboBox_lidartype")->setCurrentIndex(1);  // NV_S1
    setText(form, "lineEdit_MachineCoding", " 123 ");
    fillBoard10();
    setText(form, "PointColdNumber", "7");
    child<QComboBox>(form, "ComboBox_LineSelection")->setCurrentIndex(2);
    click(form, "pushButton_LineSelectionAccuracyTest");
    EXPECT_EQ(child<QPushButton>(form, "pushButton_LineSelectionAccuracyTest")->text(), QStringLiteral("停止单通道测试"));

    // Channel 2 reads 4875, 5125 and 5000 mm; the other channels are not required.
    const Cloud::Ptr frame = cloudOf({pointAt(2, 0, 0, 4.875f), pointAt(2, 1, 1, 5.125f), pointAt(2, 2, 2, 5.0f),
                                      pointAt(2, 3, 3, 5.0f), pointAt(1, 0, 0, 5.0f)});
    const Cloud::Ptr rest = cloudOf({pointAt(2, 0, 0, 4.875f), pointAt(2, 1, 1, 5.125f), pointAt(2, 2, 2, 5.0f)});
    form.AccuracyTestbegin(frame, 0);
    ASSERT_TRUE(processEventsUntil([&] { return child<QLineEdit>(form, "Line_threenbr")->text() == "4"; }));
    EXPECT_EQ(child<QLineEdit>(form, "Line_twonbr")->text(), "1");
    ASSERT_TRUE(feedUntilEnded(rest));
    // The run's end (its file written and closed) comes back to the form after that.
    ASSERT_TRUE(processEventsUntil([&] {
        return child<QPushButton>(form, "pushButton_LineSelectionAccuracyTest")->text() == QStringLiteral("单通道测试");
    }));
    EXPECT_EQ(child<QLineEdit>(form, "Line_threenbr")->text(), "0");
    EXPECT_TRUE(boxes.empty());  // no completion box after a single channel

    const QStringList expected{
        "  雷达型号:NV_S1", "  雷达编号:123", "  NV_S1 定点精度测试", "  定点精度测试距离：,5000mm",
        "  采集范围：水平角度:-10~~~10", "  采集范围：垂直角度:-5~~~5", "", "", "通道：2,所有采集的雷达距离:", "", "",
        "4875,5125,5000,5000,4875,5125,5000,", "", "实际距离：5000", "平均值：5000", "差值：0", "标准差：94.4911",
        "方差：8928.57", "最大值：5125", "最小值：4875", "距离准度合格", "-0~~~~+0", "", "重复精度99%:,-243.409,~,243.409",
        "重复精度95%:,-185.203,~,185.203", "95%重复精度,,, 合格标准±:,30,(mm)", "距离95%重复精度不合格"};
    ASSERT_EQ(resultFiles(), QStringList{QStringLiteral("LidarCalibrationData/NV_S1_AccuracyCalibration/2024-05-21/"
                                                        "NV_S1_123_10%_2024-05-21-14-03-09.csv")});
    EXPECT_EQ(resultBytes(resultFiles()[0]), gb2312(expected.join("\r\n") + "\r\n"));
    EXPECT_TRUE(form.logLines().contains(QStringLiteral("10%反射率距离准度合格！\t0~~0")));
}

TEST_F(BoardFormTest, APickFillsBothBoardsAndAnUnopenableFileIsReported)
{
    form.setAngleRange({-1234, 1250, -300, 450});
    const std::pair<const char*, const char*> fields[] = {
        {"Edit_MinAngle_H_1", "-12.34"}, {"Edit_MinAngle_H_2", "-12.34"}, {"Edit_MaxAngle_H_1", "12.5"},
        {"Edit_MaxAngle_H_2", "12.5"},   {"Edit_MinAngle_V_1", "-3"},     {"Edit_MinAngle_V_2", "-3"},
        {"Edit_MaxAngle_V_1", "4.5"},    {"Edit_MaxAngle_V_2", "4.5"}};
    for (const auto& [name, text] : fields)
        EXPECT_EQ(child<QLineEdit>(form, name)->text(), text) << name;

    QFile blocker(resultRoot() + QStringLiteral("/LidarCalibrationData"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    setText(form, "AuccrudistanNbr_10", "5000");
    click(form, "pushButton_AccuracyTest_10");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 文件打开失败！！！")});
    EXPECT_TRUE(form.logLines().isEmpty());  // no "saved" line for a file that is not there
    click(form, "pushButton_AccuracyTest_10");
}

// ---- detection rate ------------------------------------------------------------------------

class DetectionFormTest : public BenchFormTest {
protected:
    PointDetectioRate form;
};

TEST_F(DetectionFormTest, APickSetsTheWindowTheDistanceAndTheExpectedCount)
{
    form.setBoardDistance(10.004);
    form.setAngleRange({-500, 500, -200, 325});
    EXPECT_EQ(child<QLineEdit>(form, "Edit_MinAngle")->text(), "-5");
    EXPECT_EQ(child<QLineEdit>(form, "Edit_MaxAngle_V")->text(), "3.25");
    EXPECT_EQ(child<QDoubleSpinBox>(form, "doubleSpinBox_TestPlateDistance")->value(), 10.0);
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_ValidPointsPerFrame")->text(), "4985.41");
    child<QComboBox>(form, "comboBox_lidartype")->setCurrentIndex(3);
    EXPECT_EQ(child<QDoubleSpinBox>(form, "doubleSpinBox_VerticalAngleResolution")->value(), 0.05);
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_ValidPointsPerFrame")->text(), "11398.6");
}

TEST_F(DetectionFormTest, RunWritesItsFileAndLogsTheRate)
{
    form.setBoardDistance(10);
    form.setAngleRange({-500, 500, -200, 300});
    setText(form, "lineEdit_MachineCoding", "M/1");
    child<QSpinBox>(form, "spinBox_FramesCapturedNumber")->setValue(3);
    QSignalSpy counting(&form, &PointDetectioRate::sendOkSignal);
    click(form, "pushButton_OK");
    EXPECT_EQ(counting.takeFirst().at(0).toBool(), true);
    EXPECT_EQ(form.frameCount(), 3);
    EXPECT_FALSE(child<QGroupBox>(form, "groupBox")->isEnabled());
    EXPECT_EQ(child<QPushButton>(form, "pushButton_OK")->text(), QStringLiteral("停止"));

    form.getStartSaveDataSlot({10, 20, 30, 40}, false);
    ASSERT_TRUE(processEventsUntil([&] { return !form.running(); }));
    settle();
    EXPECT_TRUE(child<QGroupBox>(form, "groupBox")->isEnabled());
    EXPECT_EQ(child<QPushButton>(form, "pushButton_OK")->text(), QStringLiteral("开始"));

    const QStringList expected{
        "雷达型号：,144-Q", "机器编码：,M/1", "测试采集的帧数：,3", "测试板距离(m)：,10", "测试板长度(m)：,1.5",
        "测试板宽度(m)：,1.5", "水平分辨率：,0.10368", "垂直分辨率：,0.1429", "采集的水平角度：,-5,5",
        "采集的垂直角度：,-2,3", "算得有效点数：,4985.41", "开始检测：", "", "", "保存的每一帧的数据:", "10,20,30,", "",
        "总点数为: ,60", "平均点数为: ,20", "检出率为: ,0.401171%"};
    const QString name = QStringLiteral("PointDetectioRateTest/144-Q_2024-05-21/144-Q_M_1_2024-05-21-14-03-09.csv");
    ASSERT_EQ(resultFiles(), QStringList{name});
    EXPECT_EQ(resultBytes(name), gb2312(expected.join("\r\n") + QStringLiteral("\r\n检测完成")));
    const QStringList log = form.logLines();
    const int rate = log.indexOf(QStringLiteral("检出率为: 0.401171 %"));
    ASSERT_GT(rate, 0);
    EXPECT_EQ(log.mid(rate - 4, 3), (QStringList{"10\t20\t30\t", "", QStringLiteral("总点数为: 60")}));
    EXPECT_TRUE(log.value(rate - 6).startsWith(QStringLiteral(" 雷达型号：\t144-Q\n机器编码：\tM/1\n")));
    EXPECT_EQ(log.mid(rate + 1), (QStringList{QStringLiteral("检测完成"), ""}));

    // A run stopped before its counts came writes nothing.
    click(form, "pushButton_OK");
    click(form, "pushButton_OK");
    EXPECT_EQ(counting.takeLast().at(0).toBool(), false);
    EXPECT_EQ(form.logLines().last(), QStringLiteral("停止检测"));
    EXPECT_EQ(resultFiles().size(), 1);
}

// ---- result files that take no more ------------------------------------------------------

// Each bench's run on a disk that fills up (a file-size limit) or is full (/dev/full): one
// box names the file and why, the run ends, and the file is the run's file cut after its
// last whole line.
class ResultFileFaultsTest : public BenchFormTest {
protected:
    struct Bench {
        const char* name;
        QString file;  // relative to the result root
        // Runs the bench to its end; false when the run did not end.
        std::function<bool()> run;
    };
    QString path(const Bench& bench) const { return resultRoot() + QLatin1Char('/') + bench.file; }
    QString failureBox(const Bench& bench, const char* reason) const
    {
        return QStringLiteral("提示 结果文件写入失败，测试已结束；文件只保留此前完整写入的行：\n") + path(bench) +
               QStringLiteral(": ") + reason;
    }
};

TEST_F(ResultFileFaultsTest, AFileThatTakesNoMoreEndsTheRunWithOneBoxAndWholeLines)
{
    const std::vector<Bench> benches = {
        {"angle window",
         "LidarCalibrationData/TQ_v3_0_AccuracyTest/2024-05-21/A7/TQ_v3_0_AccuracyTest_A7_70%_2024-05-21-14-03-09.csv",
         [] {
             AccuracyTest_TQ form;
             form.setLidarType(QStringLiteral("GetLidarDataType_TQ_v3_0"));
             setText(form, "lineEdit_radarNumber", "A7");
             setText(form, "lineEdit_number", "30");
             click(form, "pushButton_OK");
             std::vector<PointInfo> points;
             for (int i = 0; i < 30; ++i)
                 points.push_back(pointAt(0, 94, 2, 10.0f + 0.01f * float(i)));
             if (form.testStarted())
                 form.processFrame(cloudOf(points));
             return !form.testStarted();
         }},
        {"board", "LidarCalibrationData/NV_S1_AccuracyCalibration/2024-05-21/NV_S1_123_10%_2024-05-21-14-03-09.csv",
         [] {
             AccuracyTest_NV form;
             child<QComboBox>(form, "comboBox_lidartype")->setCurrentIndex(1);
             setText(form, "lineEdit_MachineCoding", "123");
             for (const auto& [field, value] : {std::pair{"Edit_MinAngle_H_1", "-10"}, {"Edit_MaxAngle_H_1", "10"},
                                                {"Edit_MinAngle_V_1", "-5"}, {"Edit_MaxAngle_V_1", "5"},
                                                {"AuccrudistanNbr_10", "5000"}})
                 setText(form, field, value);
             setText(form, "PointColdNumber", "30");
             child<QComboBox>(form, "ComboBox_LineSelection")->setCurrentIndex(2);
             click(form, "pushButton_LineSelectionAccuracyTest");
             std::vector<PointInfo> points;
             for (int i = 0; i < 30; ++i)
                 points.push_back(pointAt(2, 0, 0, 5.0f + 0.001f * float(i)));
             const Cloud::Ptr frame = cloudOf(points);
             return processEventsUntil([&] {
                 form.AccuracyTestbegin(frame, 0);
                 return !form.isTesting();
             }) && processEventsUntil([&] {
                 return child<QPushButton>(form, "pushButton_LineSelectionAccuracyTest")->text() ==
                        QStringLiteral("单通道测试");
             });
         }},
        {"detection rate", "PointDetectioRateTest/144-Q_2024-05-21/144-Q_M1_2024-05-21-14-03-09.csv",
         [] {
             PointDetectioRate form;
             form.setBoardDistance(10);
             form.setAngleRange({-500, 500, -200, 300});
             setText(form, "lineEdit_MachineCoding", "M1");
             child<QSpinBox>(form, "spinBox_FramesCapturedNumber")->setValue(40);
             click(form, "pushButton_OK");
             QVector<int> counts;
             for (int i = 0; i <= 40; ++i)
                 counts << 1000 + i;
             form.getStartSaveDataSlot(counts, false);
             return processEventsUntil([&] { return !form.running(); });
         }},
    };
    for (const Bench& bench : benches) {
        // The whole file, as a run on an empty disk writes it.
        ASSERT_TRUE(bench.run()) << bench.name;
        const QByteArray whole = resultBytes(bench.file);
        ASSERT_GT(whole.size(), 200) << bench.name;
        EXPECT_TRUE(boxes.empty()) << bench.name;
        QFile::remove(path(bench));

        // Room for about half of it.
        const size_t room = size_t(whole.size() / 2);
        {
            FileSizeLimit limit(room);
            ASSERT_TRUE(bench.run()) << bench.name;
        }
        EXPECT_EQ(boxTexts(), QStringList{failureBox(bench, "File too large")}) << bench.name;
        const QByteArray kept = resultBytes(bench.file);
        EXPECT_TRUE(kept.endsWith("\r\n")) << bench.name;
        EXPECT_TRUE(whole.startsWith(kept)) << bench.name;
        // Only the next line did not fit.
        const int nextEnd = whole.indexOf("\r\n", kept.size());
        EXPECT_GT(size_t(nextEnd + 2), room) << bench.name;
        QFile::remove(path(bench));
        boxes.clear();

        // No room at all.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path(bench))) << bench.name;
        ASSERT_TRUE(bench.run()) << bench.name;
        EXPECT_EQ(boxTexts(), QStringList{failureBox(bench, "No space left on device")}) << bench.name;
        QFile::remove(path(bench));
        boxes.clear();
    }
}

// ---- repeatability and reflectivity --------------------------------------------------------

class RepFormTest : public BenchFormTest {
protected:
    RepAccuracy form;
};

TEST_F(RepFormTest, RefusalsOfBothPagesInOrder)
{
    EXPECT_EQ(child<QStackedWidget>(form, "stackedWidget")->currentIndex(), 1);
    QSignalSpy requests(&form, &RepAccuracy::setRefParam);
    QSignalSpy announced(&form, &RepAccuracy::setParam);
    const auto refusedWith = [&](const char* button, const QString& text) {
        boxes.clear();
        click(form, button);
        EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 ") + text});
    };
    const QString window = QStringLiteral("水平角度为空，左边角度不能大于或等于右边！！！");
    for (const char* count : {"0", "", "x", "-2"}) {
        setText(form, "lineEdit_count_2", count);
        refusedWith("pushButton_OK_2", QStringLiteral("验证帧数为空！！！"));
    }
    setText(form, "lineEdit_count_2", "20");
    setText(form, "lineEdit_min_H_angle_2", "95");
    setText(form, "lineEdit_max_H_angle_2", "80");
    refusedWith("pushButton_OK_2", window);
    EXPECT_EQ(requests.count(), 0);

    refusedWith("pushButton_OK", QStringLiteral("目标距离值为空！！！"));
    setText(form, "lineEdit_dis", "500");
    setText(form, "lineEdit_count", "0");
    refusedWith("pushButton_OK", QStringLiteral("保存帧数为空！！！"));
    setText(form, "lineEdit_count", "100");
    refusedWith("pushButton_OK", QStringLiteral("雷达编号为空！！！"));
    setText(form, "lineEdit_ID", "R/1");
    setText(form, "lineEdit_min_H_angle", "90.8");
    refusedWith("pushButton_OK", window);
    setText(form, "lineEdit_min_H_angle", "89.2");
    boxes.clear();
    click(form, "pushButton_OK");
    EXPECT_TRUE(boxes.empty());
    const QString folder = resultRoot() + QStringLiteral("/LidarCalibrationData/VQ6S3_RepeatedAccuracy/R_1");
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_pth")->text(), folder);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced[0].at(5).toString(), folder);
    EXPECT_TRUE(resultFiles().isEmpty());  // announced only: nothing on disk
}

TEST_F(RepFormTest, ChannelsZeroAndOneAreJudgedAgainstTheBand)
{
    QSignalSpy requests(&form, &RepAccuracy::setRefParam);
    child<QRadioButton>(form, "radioButton_1")->setChecked(true);
    click(form, "pushButton_OK_2");
    EXPECT_EQ(form.logLines(), QStringList{QStringLiteral("10%反射率合格范围为：0 - 15")});
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0], (QList<QVariant>{80.0f, 95.0f, 0, 20}));

    setText(form, "lineEdit_min_H_angle_2", "85");  // the next channel's request takes it
    QVector<double> first{14, 16};
    form.disposeRef(first);
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests[1], (QList<QVariant>{85.0f, 95.0f, 1, 20}));
    QVector<double> second;
    form.disposeRef(second);
    EXPECT_EQ(requests.count(), 2);
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_channel")->text(), "2");
    EXPECT_EQ(form.logLines().mid(1),
              (QStringList{QStringLiteral("通道：0\t平均值为：15"), QStringLiteral("通道：0\t反射率不合格！"),
                           QStringLiteral("\t1个 西格玛置信区间：14 - 16\t"), QStringLiteral("通道：1\t没有采集到数据"),
                           QStringLiteral("通道：1\t反射率不合格！"), QStringLiteral("反射率测试结束\n")}));

    for (int i = 0; i < 94; ++i)
        form.receiveTips(QString::number(i));
    EXPECT_EQ(form.logLines().size(), 101);
    form.receiveTips(QStringLiteral("next"));
    EXPECT_EQ(form.logLines(), QStringList{"next"});
}

}  // namespace
