// The small forms of the 3D view, offscreen: the range form's number validators and OK,
// the point-analysis dialog's read-outs, the grid form's values.
#include "AppTestSupport.h"

#include <PointAnalysisDlg.h>
#include <SelectPointRange.h>
#include <SetMeasurementGrid.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QComboBox>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

using apptest::child;

// Finds the named QLabel child through apptest::child and returns its text.
QString labelText(QObject& parent, const char* name)
{
    return child<QLabel>(parent, name)->text();
}

// Only the Xmin field's validator is probed, and each case counts only when it is fully
// Acceptable.
TEST(SelectPointRange, ValidatorAdmitsOnlyPlainDecimals)
{
    SelectPointRange form;
    QLineEdit* edit = child<QLineEdit>(form, "lineEdit_Xmin");
    const QValidator* validator = edit->validator();
    ASSERT_NE(validator, nullptr);
    struct Case {
        const char* text;
        bool acceptable;
    };
    for (const Case& c : {Case{"-12.5", true}, Case{"3", true}, Case{"+1", false}, Case{".5", false},
                          Case{"1e3", false}, Case{"abc", false}}) {
        QString text = QString::fromLatin1(c.text);
        // validate takes the text and the cursor position by non-const reference, so both must be
        // locals.
        int position = 0;
        // Intermediate counts as not acceptable here. So "+1" and ".5" fail whether they are
        // Intermediate or Invalid.
        EXPECT_EQ(validator->validate(text, position) == QValidator::Acceptable, c.acceptable) << c.text;
    }
    EXPECT_EQ(edit->maxLength(), 6);
}

TEST(SelectPointRange, ShowsBoundsCutToSixCharactersAndOkSendsWhatIsTyped)
{
    SelectPointRange form;
    // The field is cut, not rounded: 0.1234567 shows as "0.1234", its first six characters, where
    // rounding would give 0.1235.
    form.xMin = 0.1234567;
    form.xMax = -3;
    form.showWithValues();
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_Xmin")->text(), "0.1234");
    EXPECT_EQ(child<QLineEdit>(form, "lineEdit_Xmax")->text(), "-3");

    // Both an empty field and a lone "-" read back as 0 when OK is pressed.
    child<QLineEdit>(form, "lineEdit_Xmin")->setText(QString());
    child<QLineEdit>(form, "lineEdit_Ymin")->setText(QStringLiteral("-"));
    child<QLineEdit>(form, "lineEdit_Zmin")->setText(QStringLiteral("5"));
    child<QLineEdit>(form, "lineEdit_Zmax")->setText(QStringLiteral("-2.5"));
    int sent = 0;
    // The lambda counts emissions, so the test can check that exactly one was sent.
    QObject::connect(&form, &SelectPointRange::sendOkCliced, [&sent] { ++sent; });
    child<QPushButton>(form, "okButton")->click();
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(form.xMin, 0);
    EXPECT_EQ(form.yMin, 0);
    EXPECT_EQ(form.zMin, 5) << "no check that a minimum is below its maximum";
    EXPECT_EQ(form.zMax, -2.5);
    EXPECT_TRUE(form.isVisible()) << "OK leaves the form open";
}

TEST(PointAnalysisDlg, PairReadoutsAndANewPointAClearsB)
{
    PointAnalysisDlg dialog;
    // Index 0 sets point A and index 1 sets point B. B also fills in the distance and angle, which
    // are printed without fixed decimals, unlike the two-decimal angles and positions.
    dialog.onPointAnalysis(PointAsix{1, -1, 0}, 0);
    EXPECT_EQ(labelText(dialog, "label_PositionA"), "(1.00,-1.00,0.00)");
    EXPECT_EQ(labelText(dialog, "label_H_AngleA"), "45.00");
    EXPECT_EQ(labelText(dialog, "label_V_AngleA"), "0.00");
    dialog.onPointAnalysis(PointAsix{1, -1, 2}, 1);
    // The two points differ only in z, by 2, so the distance reads "2".
    EXPECT_EQ(labelText(dialog, "label_Distance"), "2");
    EXPECT_EQ(labelText(dialog, "label_Angle"), "90");
    EXPECT_EQ(labelText(dialog, "label_PositionA"), "(1.00,-1.00,0.00)");

    dialog.onPointAnalysis(PointAsix{0, 0, 0}, 0);
    // A point A at the origin reads "nan" for its horizontal angle.
    EXPECT_EQ(labelText(dialog, "label_H_AngleA"), "nan");
    for (const char* name : {"label_PositionB", "label_H_AngleB", "label_V_AngleB", "label_Distance", "label_Angle"})
        EXPECT_TRUE(labelText(dialog, name).isEmpty()) << name;
    dialog.onPointAnalysis(PointAsix{5, 5, 5}, 2);  // there is no third point
    // Point A still reads the origin that the previous call set.
    EXPECT_EQ(labelText(dialog, "label_PositionA"), "(0.00,0.00,0.00)");

    int quit = 0;
    // Closing the shown dialog emits Sig_QuitPointAnalysis exactly once.
    QObject::connect(&dialog, &PointAnalysisDlg::Sig_QuitPointAnalysis, [&quit] { ++quit; });
    dialog.show();
    dialog.close();
    EXPECT_EQ(quit, 1);
}

TEST(SetMeasurementGrid, OkSendsTheFormValuesAndCancelClosesTheGrid)
{
    SetMeasurementGrid form;
    form.show();
    struct Sent {
        // labelMode starts at -1, so an unchanged mode would not pass as 2.
        int count = 0, lines = 0, unit = 0, labelMode = -1;
        QString unitText;
    } sent;
    int closed = 0;
    // The three float arguments are ignored, and only the counted fields are compared.
    QObject::connect(&form, &SetMeasurementGrid::sendGridSetValue,
                     [&sent](float, float, float, int lines, int unit, QString unitText, int labelMode) {
                         sent = Sent{sent.count + 1, lines, unit, labelMode, unitText};
                     });
    QObject::connect(&form, &SetMeasurementGrid::sendcloseGrid, [&closed] { ++closed; });
    // Unit index 1 is expected to send unit 10 with the text "cm". The 20 lines are the form's own
    // value.
    child<QComboBox>(form, "comboBox_unit")->setCurrentIndex(1);
    form.showGridText3D(2);
    // OK sends the values once and hides the form.
    child<QPushButton>(form, "pushButton_OK")->click();
    ASSERT_EQ(sent.count, 1);
    EXPECT_EQ(sent.lines, 20);
    EXPECT_EQ(sent.unit, 10);
    EXPECT_EQ(sent.unitText, "cm");
    EXPECT_EQ(sent.labelMode, 2);
    EXPECT_FALSE(form.isVisible());
    // A mode of 7 checks the Y radio button.
    form.showGridText3D(7);
    EXPECT_TRUE(child<QRadioButton>(form, "radioButton_Y")->isChecked());
    form.show();
    // Cancel emits sendcloseGrid once.
    child<QPushButton>(form, "pushButton_Cancel")->click();
    EXPECT_EQ(closed, 1);
}

}  // namespace
