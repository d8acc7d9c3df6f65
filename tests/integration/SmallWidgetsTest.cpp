// The access-code prompt, the five-click button, the two-state combo box and the number
// line edit.
#include <CodeDialog.h>
#include <MyComboBox.h>
#include <MyLineEdit.h>
#include <MyPushButton.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Finds the dialog's child widgets by object name; each returns null if no child of that type and
// name exists.
QLineEdit* codeField(CodeDialog& dialog) { return dialog.findChild<QLineEdit*>("lineEdit"); }
QPushButton* button(CodeDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

// OK emits sendCode with the typed text, clears the field and hides the dialog. Cancel clears the
// field without emitting. close() emits nothing and keeps the text.
TEST(CodeDialogTest, OkSendsTheTypedTextAndForgetsItCancelSendsNothing)
{
    CodeDialog dialog;
    QStringList codes;
    QObject::connect(&dialog, &CodeDialog::sendCode, [&](QString code) { codes << code; });
    ASSERT_NE(codeField(dialog), nullptr);
    EXPECT_EQ(codeField(dialog)->echoMode(), QLineEdit::Password);
    // With WA_QuitOnClose off, closing this dialog never ends the application, even as the last
    // window.
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_QuitOnClose));
    // Equal minimum and maximum fix the size at 300×180.
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 180));
    EXPECT_EQ(dialog.maximumSize(), QSize(300, 180));

    dialog.show();
    codeField(dialog)->setText("1234");
    button(dialog, "pushButton_ok")->click();
    EXPECT_EQ(codes, QStringList{"1234"});
    EXPECT_TRUE(codeField(dialog)->text().isEmpty());
    EXPECT_FALSE(dialog.isVisible());

    // OK on the already-cleared field emits an empty string.
    button(dialog, "pushButton_ok")->click();  // an empty code is sent as well
    EXPECT_EQ(codes, (QStringList{"1234", ""}));

    dialog.show();
    codeField(dialog)->setText("99");
    button(dialog, "pushButton_cancel")->click();
    EXPECT_EQ(codes.size(), 2);
    EXPECT_TRUE(codeField(dialog)->text().isEmpty());

    dialog.show();
    codeField(dialog)->setText("77");
    dialog.close();  // the window's close button: nothing sent, the text stays
    EXPECT_EQ(codes.size(), 2);
    EXPECT_EQ(codeField(dialog)->text(), "77");
}

// Both a Leave and an Enter event reset clickCount to 0, so the counted clicks must all fall
// within one hover.
TEST(MyPushButtonTest, EnteringOrLeavingStartsTheCountAgain)
{
    QWidget form;
    MyPushButton hidden(&form);
    EXPECT_EQ(hidden.parentWidget(), &form);
    hidden.clickCount = 4;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hidden, &leave);
    EXPECT_EQ(hidden.clickCount, 0);
    hidden.clickCount = 4;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&hidden, &enter);
    EXPECT_EQ(hidden.clickCount, 0);
}

// Rows are {items, before, after}. With two or three items, a left press moves index 0 to 1 and
// index 1 or 2 to 0. With no items the index stays -1, and a single item at 0 ends at -1.
TEST(MyComboBoxTest, APressTogglesBetweenTheFirstTwoEntries)
{
    struct Case {
        int items, before, after;
    };
    const Case cases[] = {{2, 0, 1}, {2, 1, 0}, {3, 2, 0}, {0, -1, -1}, {1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items at " + std::to_string(c.before));
        MyComboBox box;
        for (int i = 0; i < c.items; ++i)
            box.addItem(QString::number(i));
        box.setCurrentIndex(c.before);
        // A left-button press at (5, 5); sendEvent delivers it at once, so currentIndex can be
        // read right after.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        EXPECT_EQ(box.currentIndex(), c.after);
    }
}

// Acceptable means an optional minus sign, digits, and an optional fraction with digits on both
// sides of the dot. A leading or trailing dot, an exponent, a plus sign or two dots are never
// Acceptable. A lone "-" is Intermediate, so typing can continue.
TEST(MyLineEditTest, AcceptsSignedDecimalNumbersOnly)
{
    MyLineEdit edit;
    const QValidator* validator = edit.validator();
    ASSERT_NE(validator, nullptr);
    for (QString text : {"12", "-3.5", "0.25"}) {
        int pos = 0;
        EXPECT_EQ(validator->validate(text, pos), QValidator::Acceptable) << text.toStdString();
    }
    for (QString text : {".5", "3.", "1e3", "+1", "1.2.3"}) {
        int pos = 0;
        EXPECT_NE(validator->validate(text, pos), QValidator::Acceptable) << text.toStdString();
    }
    QString minus = "-";
    int pos = 0;
    EXPECT_EQ(validator->validate(minus, pos), QValidator::Intermediate);
}

}  // namespace
