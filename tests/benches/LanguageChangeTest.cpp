// The bench windows under a language change, a marking catalogue standing in for the
// language: every text of a form follows, what the user typed and chose stays, and a button
// that shows a state shows it in the new language and still acts on the state.
#include "AccuracyBenchFixture.h"
#include "LanguageChangeSupport.h"

#include <AccuracyTest_NV.h>
#include <AccuracyTest_TQ.h>
#include <PointDetectioRate.h>
#include <RepAccuracy.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

std::string caption(const QWidget& form, const char* button)
{
    return BenchFormTest::child<QAbstractButton>(form, button)->text().toStdString();
}

// The captions of the form's labels, buttons and groups that show text, by object name.
std::map<std::string, std::string> captions(const QWidget& form)
{
    std::map<std::string, QString> found;
    for (const QLabel* label : form.findChildren<QLabel*>())
        found[label->objectName().toStdString()] = label->text();
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        found[button->objectName().toStdString()] = button->text();
    for (const QGroupBox* group : form.findChildren<QGroupBox*>())
        found[group->objectName().toStdString()] = group->title();
    std::map<std::string, std::string> shown;
    for (const auto& [name, caption] : found)
        if (!caption.isEmpty())
            shown[name] = caption.toStdString();
    return shown;
}

TEST_F(AccuracyBenchTest, EveryBenchFollowsALanguageChangeAndKeepsWhatWasTypedAndChosen)
{
    build();
    AccuracyTest_TQ angleWindow;
    AccuracyTest_NV board;
    PointDetectioRate detection;
    RepAccuracy repeatability;
    const std::initializer_list<QWidget*> benches{bench.get(), &angleWindow, &board, &detection, &repeatability};
    for (QWidget* form : benches) {
        SCOPED_TRACE(form->metaObject()->className());
        const FormEntries typed = typeIntoEveryField(*form);
        const std::string title = form->windowTitle().toStdString();
        const auto sources = captions(*form);
        {
            MarkingTranslator marking;
            EXPECT_EQ(form->windowTitle().toStdString(), MarkingTranslator::marked(title.c_str()));
            for (const auto& [name, caption] : captions(*form))
                EXPECT_EQ(caption, MarkingTranslator::marked(sources.at(name).c_str())) << name;
            EXPECT_EQ(formEntries(*form), typed);
        }
        EXPECT_EQ(form->windowTitle().toStdString(), title);
        EXPECT_EQ(captions(*form), sources);
        EXPECT_EQ(formEntries(*form), typed);
    }
}

TEST_F(AccuracyBenchTest, AButtonThatShowsAStateShowsItInTheNewLanguageAndStillActsOnIt)
{
    build();
    AccuracyTest_TQ angleWindow;
    angleWindow.setLidarType(QStringLiteral("GetLidarDataType_TQ_v3_0"));
    BenchFormTest::child<QLineEdit>(angleWindow, "lineEdit_radarNumber")->setText(QStringLiteral("A7"));
    BenchFormTest::child<QPushButton>(angleWindow, "pushButton_OK")->click();
    AccuracyTest_NV board;
    board.setAngleRange({-1000, 1000, -500, 500});
    BenchFormTest::child<QLineEdit>(board, "lineEdit_MachineCoding")->setText(QStringLiteral("123"));
    BenchFormTest::child<QLineEdit>(board, "AuccrudistanNbr_10")->setText(QStringLiteral("5000"));
    BenchFormTest::child<QPushButton>(board, "pushButton_AccuracyTest_10")->click();
    PointDetectioRate detection;
    detection.setBoardDistance(10);
    detection.setAngleRange({-500, 500, -200, 300});
    BenchFormTest::child<QLineEdit>(detection, "lineEdit_MachineCoding")->setText(QStringLiteral("M1"));
    BenchFormTest::child<QPushButton>(detection, "pushButton_OK")->click();
    ASSERT_TRUE(angleWindow.testStarted() && board.isTesting() && detection.running());

    MarkingTranslator marking;
    EXPECT_EQ(caption(angleWindow, "pushButton_OK"), MarkingTranslator::marked("结束测试"));
    EXPECT_EQ(caption(board, "pushButton_AccuracyTest_10"), MarkingTranslator::marked("停止10%精度测试"));
    EXPECT_EQ(caption(board, "pushButton_AccuracyTest_70"), MarkingTranslator::marked("开始70%精度测试"));
    EXPECT_EQ(caption(detection, "pushButton_OK"), MarkingTranslator::marked("停止"));
    EXPECT_EQ(caption(*bench, "pushButton_start"), MarkingTranslator::marked("开始测试"));

    // The turntable port opens and closes on its state, whatever its caption reads, and the
    // log speaks the new language.
    click("Btn_MotorOpen");
    EXPECT_TRUE(bench->leftRightOpen());
    EXPECT_EQ(caption(*bench, "Btn_MotorOpen"), MarkingTranslator::marked("关闭左右转台串口"));
    EXPECT_EQ(bench->logLines().first().toStdString(), MarkingTranslator::marked("打开左右转台串口成功！"));
    click("Btn_MotorOpen");
    EXPECT_FALSE(bench->leftRightOpen());
    EXPECT_EQ(caption(*bench, "Btn_MotorOpen"), MarkingTranslator::marked("打开左右转台串口"));
}

}  // namespace
