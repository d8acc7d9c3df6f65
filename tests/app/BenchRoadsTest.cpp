// The benches on live frames through the main window offscreen: frames go to the frame
// slot as the integration library delivers them, and each bench runs to its result.
#include "AppTestSupport.h"

#include <AccuracyTest_NV.h>
#include <AccuracyTest_TQ.h>
#include <PointDetectioRate.h>
#include <RepAccuracy.h>
#include <manwindow.h>

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCodec>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using apptest::Cloud;
using apptest::cloudOf;
using apptest::point;
using apptest::sendFrame;
using apptest::child;
using apptest::madeSince;
using apptest::topLevels;

// A window with its benches, result files under a temporary root, a fixed clock and
// answered boxes.
class BenchRoads : public ::testing::Test {
protected:
    // The result root points every bench's files into the temporary directory, and the clock hook
    // makes each run read the fixed time in `now`, so the file names and dated folders the tests
    // check are known in advance.
    void SetUp() override
    {
        setenv("CLOUDWRIGHT_RESULT_ROOT", root.path().toUtf8().constData(), 1);
        previousClock = cw::seam::setClockHook([this] { return now; });
    }
    // The previous hook is put back and the variable removed so later tests in the same process
    // see the program's own clock and result root.
    void TearDown() override
    {
        cw::seam::setClockHook(previousClock);
        unsetenv("CLOUDWRIGHT_RESULT_ROOT");
    }
    // Sorting makes the order of the files stable; the detection test relies on the first run's
    // file, stamped one second earlier, sorting ahead of the second.
    QStringList files(const QString& under) const
    {
        QStringList found;
        QDirIterator it(root.path() + "/" + under, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        found.sort();
        return found;
    }
    // The result files are written in GB2312, so they are decoded with that codec before the
    // expected text is compared.
    static QString text(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QTextCodec::codecForName("GB2312")->toUnicode(file.readAll());
    }
    bool sawBox(const QString& text) const
    {
        for (const apptest::Box& box : recorder.boxes())
            if (box.text == text)
                return true;
        return false;
    }

    // Member order matters: the recorder and program folder exist before the window is built, and
    // `before` is taken just ahead of it, so `madeSince` finds only the forms this window created.
    QTemporaryDir root;
    QDateTime now{QDate(2024, 5, 21), QTime(14, 3, 9)};
    cw::seam::ClockHook previousClock;
    apptest::BoxRecorder recorder;
    apptest::ProgramFolder folder;
    QSet<QWidget*> before = topLevels();
    manwindow window;
};

TEST_F(BenchRoads, AngleWindowTestRunsToItsFile)
{
    auto* form = madeSince<AccuracyTest_TQ>(before);
    ASSERT_NE(form, nullptr);
    form->setLidarType(QStringLiteral("GetLidarDataType_TQ_v3_0"));
    child<QLineEdit>(*form, "lineEdit_radarNumber")->setText("A7");
    child<QLineEdit>(*form, "lineEdit_number")->setText("4");
    child<QPushButton>(*form, "pushButton_OK")->click();

    // Sample count rises by two per frame and the form's number of four is reached on the second
    // frame; the readings 1000, 1000, 1050 and 1050 average 1025, which is 25 off the target of
    // 1000.
    const Cloud::Ptr all = cloudOf({point(0, 0, 10, 0, 94, 2), point(1, 0, 10.5f, 0, 95, 3), point(2, 0, 10, 0, 99, 2)});
    sendFrame(window, all);  // the selection is not what this test samples
    EXPECT_EQ(form->sampleCount(), 0);
    sendFrame(window, Cloud::Ptr(new Cloud), all);
    EXPECT_EQ(form->sampleCount(), 2);
    sendFrame(window, Cloud::Ptr(new Cloud), all);
    EXPECT_FALSE(form->testStarted());
    // The sample count stays at 4, which shows the frame after the test's end adds nothing.
    sendFrame(window, Cloud::Ptr(new Cloud), all);  // the test's end took the frames away
    EXPECT_EQ(form->sampleCount(), 4);

    const QStringList written = files("LidarCalibrationData");
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].endsWith("TQ_v3_0_AccuracyTest/2024-05-21/A7/TQ_v3_0_AccuracyTest_A7_70%_2024-05-21-14-03-09.csv"));
    const QString result = text(written[0]);
    EXPECT_TRUE(result.startsWith(QStringLiteral("目标值cm：,1000,\r\n1000,1000,1050,1050,\r\n")));
    EXPECT_TRUE(result.contains(QStringLiteral("平均值：,1025,,1个西格玛置信区间：,1000至,1050,,绝对精度：,25,,\r\n")));
}

TEST_F(BenchRoads, BoardTestCompletesOnFramesFasterThanItsWorker)
{
    auto* form = madeSince<AccuracyTest_NV>(before);
    ASSERT_NE(form, nullptr);
    child<QComboBox>(*form, "comboBox_lidartype")->setCurrentIndex(1);  // four channels
    form->setAngleRange({-1000, 1000, -500, 500});
    child<QLineEdit>(*form, "lineEdit_MachineCoding")->setText("7");
    child<QLineEdit>(*form, "AuccrudistanNbr_10")->setText("5000");
    child<QLineEdit>(*form, "PointColdNumber")->setText("3");
    child<QPushButton>(*form, "pushButton_AccuracyTest_10")->click();
    ASSERT_TRUE(form->isTesting());

    // Channels 0 to 3 each get a point near 5 m; the point on channel 9 lies outside the four
    // channels in use, so no block is written for it.
    const Cloud::Ptr selection = cloudOf({point(0, 0, 5, 0, 1), point(1, 0, 5, 0, 2), point(2, 0, 5.002f, 0, 3),
                                          point(3, 0, 4.998f, 0, 4), point(9, 0, 5, 0, 1)});
    // Fifty frames are sent without waiting, so they pile up faster than the worker drains them;
    // the wait below keeps sending until the completion box appears.
    for (int i = 0; i < 50; ++i)  // no pause: frames wait in the slot and replace each other
        sendFrame(window, selection);
    ASSERT_TRUE(apptest::waitFor([&] {
        sendFrame(window, selection);
        return sawBox(QStringLiteral("10%精度测试完成！"));
    }));
    EXPECT_FALSE(form->isTesting());
    EXPECT_EQ(child<QPushButton>(*form, "pushButton_AccuracyTest_10")->text(), QStringLiteral("开始10%精度测试"));

    const QStringList written = files("LidarCalibrationData");
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].endsWith(QStringLiteral("NV_S1_7_10%_AccuracyCalibration_2024-05-21-14-03-09.csv")));
    const QString result = text(written[0]);
    // One distance block per channel in use, and channel 3's 4.998 m shows as 4998 in each of its
    // three samples.
    EXPECT_EQ(result.count(QStringLiteral("所有采集的雷达距离:")), 4);
    EXPECT_TRUE(result.contains(QStringLiteral("通道：3,所有采集的雷达距离:\r\n\r\n\r\n4998,4998,4998,\r\n")));
    EXPECT_FALSE(result.contains(QStringLiteral("通道：9")));
}

TEST_F(BenchRoads, DetectionRunTakesFramesPlusOneAndEachRunItsOwnFlag)
{
    auto* form = madeSince<PointDetectioRate>(before);
    ASSERT_NE(form, nullptr);
    form->setBoardDistance(10);
    form->setAngleRange({-500, 500, -200, 300});  // as an area pick gives them
    child<QLineEdit>(*form, "lineEdit_MachineCoding")->setText("M1");
    child<QSpinBox>(*form, "spinBox_FramesCapturedNumber")->setValue(3);
    // Each run clicks OK, sends frames of 10, 20, 30, 40 and 50 points, and waits until the form
    // reports it has stopped.
    const auto run = [&](const QString& displayText) {
        child<QPushButton>(*form, "pushButton_OK")->click();
        for (int count : {10, 20, 30, 40, 50})  // the fifth is not counted
            sendFrame(window, cloudOf(std::vector<PointInfo>(size_t(count))), Cloud::Ptr(new Cloud), displayText);
        return apptest::waitFor([&] { return !form->running(); });
    };
    ASSERT_TRUE(run(QStringLiteral("NV_400")));
    // Moving the clock on by one second gives the second run its own file name, so two files are
    // written.
    now = now.addSecs(1);
    ASSERT_TRUE(run(QString()));

    const QStringList written = files("PointDetectioRateTest");
    ASSERT_EQ(written.size(), 2);
    // With the NV_400 display text each saved value adds two neighbouring frames, 10+20=30,
    // 20+30=50 and 30+40=70, total 150; the run without it saves 10, 20 and 30, total 60.
    EXPECT_TRUE(text(written[0]).contains(QStringLiteral("保存的每一帧的数据:\r\n30,50,70,\r\n\r\n总点数为: ,150\r\n")));
    EXPECT_TRUE(text(written[1]).contains(QStringLiteral("保存的每一帧的数据:\r\n10,20,30,\r\n\r\n总点数为: ,60\r\n")));
}

TEST_F(BenchRoads, ReflectivityRunCoversChannelsZeroAndOneAndClosingEndsIt)
{
    auto* bench = madeSince<RepAccuracy>(before);
    ASSERT_NE(bench, nullptr);
    // The repeatability launcher switches the crop box on, which this bench needs before its
    // points reach it.
    child<QToolButton>(window, "toolButton_ref")->click();
    ASSERT_TRUE(window.isCropEnabled());
    child<QLineEdit>(*bench, "lineEdit_count_2")->setText("1");
    child<QPushButton>(*bench, "pushButton_OK_2")->click();

    // Channel group 0 reads intensity 10, group 1 intensity 20; one point outside the board.
    const Cloud::Ptr selection = cloudOf({point(1, 0, 3, 0, 90, 0, 10), point(5, 0.1f, 3, 0.2f, 85, 0, 20),
                                          point(0, 0.5f, 3, 0, 90, 0, 99)});
    // Frames keep arriving until the bench logs its end line; the channel field then reads 2 after
    // channels 0 and 1 were covered.
    ASSERT_TRUE(apptest::waitFor([&] {
        sendFrame(window, selection);
        return bench->logLines().contains(QStringLiteral("反射率测试结束\n"));
    }));
    EXPECT_EQ(child<QLineEdit>(*bench, "lineEdit_channel")->text(), "2");
    const QStringList log = bench->logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("通道：0\t反射率合格！")));
    EXPECT_TRUE(log.contains(QStringLiteral("通道：1\t平均值为：20")));
    EXPECT_TRUE(log.contains(QStringLiteral("通道：1\t反射率不合格！")));  // 20 is above the 10 % band

    // Closing the bench switches the window's crop box off and empties its log.
    bench->close();
    EXPECT_FALSE(window.isCropEnabled());
    EXPECT_TRUE(bench->logLines().isEmpty());
}

}  // namespace
