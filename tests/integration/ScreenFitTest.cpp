// The window fit that every window gets when it shows: a form taller than the screen
// scrolls inside it and loses nothing, a form that fits keeps its size and place, and a
// caption the form fixes too narrow gets its text's width in each language and the form's
// width back when the text is short again.
#include "LanguageChangeSupport.h"

#include <IntegrationSeams.h>
#include <ScreenFit.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

const QRect kArea(0, 0, 640, 400);

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class ScreenFitTest : public ::testing::Test {
protected:
    ScreenFitTest() : m_Previous(cw::seam::setAvailableAreaHook([](const QWidget*) { return kArea; })) {}
    ~ScreenFitTest() override { cw::seam::setAvailableAreaHook(m_Previous); }

    static void show(QWidget& window)
    {
        window.show();
        settle();
    }

private:
    cw::seam::AvailableAreaHook m_Previous;
};

// A form of twenty rows, each a caption and a button, the fourth row hidden by the form and
// one note placed by hand outside the layout.
struct TallForm {
    QWidget window;
    QLabel* note = new QLabel(QStringLiteral("placed by hand"), &window);

    TallForm()
    {
        window.setObjectName(QStringLiteral("tallForm"));
        auto* layout = new QVBoxLayout(&window);
        for (int i = 0; i < 20; ++i) {
            auto* button = new QPushButton(QStringLiteral("Row %1").arg(i), &window);
            button->setObjectName(QStringLiteral("row%1").arg(i));
            button->setMinimumHeight(40);
            layout->addWidget(button);
        }
        window.findChild<QWidget*>(QStringLiteral("row3"))->hide();
        note->setObjectName(QStringLiteral("note"));
        note->move(5, 7);
    }
};

TEST_F(ScreenFitTest, AFormTallerThanTheScreenScrollsInsideItAndLosesNothing)
{
    TallForm form;
    show(form.window);

    EXPECT_TRUE(kArea.contains(form.window.frameGeometry()));
    QScrollArea* scroll = ScreenFit::contentScrollArea(&form.window);
    ASSERT_NE(scroll, nullptr);
    QWidget* content = scroll->widget();
    ASSERT_NE(content, nullptr);
    EXPECT_GT(content->height(), scroll->viewport()->height());  // the rows scroll

    // The form's layout moved whole: same widgets, same order, same texts, same visibility.
    QLayout* layout = content->layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->count(), 20);
    for (int i = 0; i < 20; ++i) {
        auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QStringLiteral("row%1").arg(i));
        EXPECT_EQ(button->text(), QStringLiteral("Row %1").arg(i));
        EXPECT_EQ(button->isVisible(), i != 3) << i;
        EXPECT_EQ(form.window.findChild<QPushButton*>(button->objectName()), button);
    }
    EXPECT_EQ(form.note->parentWidget(), content);
    EXPECT_EQ(form.note->pos(), QPoint(5, 7));
    EXPECT_TRUE(form.note->isVisible());

    // The last row can be reached.
    auto* last = content->findChild<QPushButton*>(QStringLiteral("row19"));
    scroll->ensureWidgetVisible(last);
    settle();
    EXPECT_FALSE(last->visibleRegion().isEmpty());

    // Shown again, it is wrapped once only.
    form.window.hide();
    show(form.window);
    EXPECT_EQ(form.window.findChildren<QScrollArea*>().size(), 1);
}

TEST_F(ScreenFitTest, AFormThatFitsKeepsItsSizeAndPlace)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.resize(300, 200);
    window.move(100, 80);
    show(window);

    EXPECT_EQ(ScreenFit::contentScrollArea(&window), nullptr);
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_TRUE(kArea.contains(window.frameGeometry()));
    EXPECT_EQ(window.pos(), QPoint(100, 80));
}

// A caption that follows the language, in a layout that the form fixes to a width.
class CaptionForm : public QWidget {
public:
    explicit CaptionForm(int captionWidth)
    {
        auto* layout = new QHBoxLayout(this);
        caption->setFixedWidth(captionWidth);
        layout->addWidget(caption);
        layout->addStretch(1);
        retranslate();
    }
    QLabel* caption = new QLabel;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QWidget::changeEvent(event);
    }

private:
    void retranslate() { caption->setText(tr("Master control board hardware version:")); }
};

TEST_F(ScreenFitTest, ACaptionFixedTooNarrowGetsItsTextsWidthInEveryLanguage)
{
    const QString source = QStringLiteral("Master control board hardware version:");
    QLabel probe;
    const int sourceWidth = probe.fontMetrics().horizontalAdvance(source);
    const int formWidth = sourceWidth + 4;  // enough for the source text, not for a longer one

    CaptionForm form(formWidth);
    show(form);
    EXPECT_EQ(form.caption->width(), formWidth);  // wide enough: the form's width stays

    {
        MarkingTranslator longer;  // every text grows by its marks
        settle();
        ASSERT_EQ(form.caption->text(), MarkingTranslator::marked(source));
        EXPECT_GE(form.caption->width(), probe.fontMetrics().horizontalAdvance(form.caption->text()));
    }
    settle();
    ASSERT_EQ(form.caption->text(), source);
    EXPECT_EQ(form.caption->width(), formWidth);  // the form's own width comes back
    EXPECT_EQ(form.caption->maximumWidth(), formWidth);
}

}  // namespace
