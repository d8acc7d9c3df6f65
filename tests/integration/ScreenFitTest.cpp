// The window fit that every window gets when the program shows it: a form taller than the
// screen scrolls inside it and loses nothing while its command row stays in view, a form
// that fits keeps its size and place, a window's minimum follows rows and pages it shows
// later, a caption the form fixes too narrow gets its text's width in each language (the
// form's width back when the text is short again, bounds the program sets later kept), or
// wraps where that width would take the window past the screen, and stays wrapped when the
// window shows again. What a user did to a window stays: a restore from minimised keeps its
// size and place, a content that asks for more than it asked since the user sized it grows
// it by that much only (a page shown before never again), and it moves only as far as that
// growth takes it past the screen's edge. A language change measures every page with the
// window's size held (no other size on the way, the form's minimum kept), and the window
// system's answers to what the fit asked are not taken for the user's, nor does an older
// answer reported late move the window back or resize it on a road of its own. A window
// opens within the frame it gets (announced by the window manager, or the program's
// windows'), so its first frame is its end frame, also where it opened within an estimate
// larger than its frame; a frame that comes late still brings it inside; a window shown again
// opens as large as its content asks now.
#include "LanguageChangeSupport.h"

#include <AskedGeometries.h>
#include <FittedWindow.h>
#include <IntegrationSeams.h>
#include <ScreenFit.h>
#include <WholeInView.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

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
    ScreenFitTest() : m_Previous(cw::seam::setAvailableAreaHook([this](const QWidget*) { return m_Area; })) {}
    ~ScreenFitTest() override { cw::seam::setAvailableAreaHook(m_Previous); }

    static void show(QWidget& window)
    {
        window.show();
        settle();
    }

    QRect m_Area = kArea;  // the screen every window opens on

private:
    cw::seam::AvailableAreaHook m_Previous;
};

// Every visible widget of the window inside its parent (a scroll area's content excepted:
// it scrolls), so each can be seen or scrolled to.
QStringList outsideTheirParents(const QWidget& window)
{
    QStringList outside;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!widget->isVisible() || widget->isWindow() || !parent)
            continue;
        if (auto* scroll = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            scroll && scroll->viewport() == parent)
            continue;
        const QRect place = widget->geometry();
        if (place.left() < 0 || place.top() < 0 || place.right() >= parent->width() || place.bottom() >= parent->height())
            outside << widget->objectName() + QStringLiteral(" in ") + parent->objectName();
    }
    return outside;
}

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

    // Bounds the program sets later are the form's from then on: the next fit keeps them.
    form.caption->setFixedWidth(formWidth + 30);
    form.hide();
    show(form);
    EXPECT_EQ(form.caption->width(), formWidth + 30);
    EXPECT_EQ(form.caption->maximumWidth(), formWidth + 30);
}

TEST_F(ScreenFitTest, ARestoreKeepsTheSizeAndPlaceTheUserGaveAWindowAProgramShowFitsItAgain)
{
    TallForm form;
    show(form.window);
    ASSERT_NE(ScreenFit::contentScrollArea(&form.window), nullptr);
    const QSize fitted = form.window.size();

    form.window.resize(fitted.width(), 200);  // as a user sizes and places it
    form.window.move(60, 40);
    settle();
    const QRect userPlace = form.window.geometry();
    ASSERT_EQ(userPlace.height(), 200);
    form.window.showMinimized();
    settle();
    form.window.showNormal();  // the window system's show, not the program's
    settle();
    EXPECT_EQ(form.window.geometry(), userPlace);

    form.window.hide();
    show(form.window);  // the program shows it again: fitted as it first opened
    EXPECT_EQ(form.window.size(), fitted);
    EXPECT_TRUE(kArea.contains(form.window.frameGeometry()));
}

TEST_F(ScreenFitTest, AWindowGrowsByWhatItsContentAsksMoreAndKeepsTheUsersSizeOtherwise)
{
    TallForm form;
    show(form.window);
    QScrollArea* scroll = ScreenFit::contentScrollArea(&form.window);
    ASSERT_NE(scroll, nullptr);
    QWidget* content = scroll->widget();
    form.window.resize(form.window.width(), 200);  // the user makes it smaller: its rows scroll
    settle();
    const QSize user = form.window.size();
    ASSERT_EQ(user.height(), 200);

    // A longer text asks for more width and no more height.
    const QSize before = content->minimumSizeHint();
    form.window.findChild<QPushButton*>(QStringLiteral("row0"))->setText(QString(20, QLatin1Char('W')));
    settle();
    const int wider = content->minimumSizeHint().width() - before.width();
    ASSERT_GT(wider, 0);
    EXPECT_EQ(form.window.size(), QSize(user.width() + wider, user.height()));

    // A row shown asks for its height.
    const int lower = content->minimumSizeHint().height();
    form.window.findChild<QWidget*>(QStringLiteral("row3"))->show();
    settle();
    const int taller = content->minimumSizeHint().height() - lower;
    ASSERT_GT(taller, 0);
    EXPECT_EQ(form.window.size(), QSize(user.width() + wider, user.height() + taller));

    // A language change that asks for nothing more keeps the size too.
    {
        MarkingTranslator other;
        settle();
        EXPECT_EQ(form.window.size(), QSize(user.width() + wider, user.height() + taller));
    }
    settle();

    // Rows hidden ask for less: the window keeps its size.
    for (int i = 10; i < 20; ++i)
        form.window.findChild<QWidget*>(QStringLiteral("row%1").arg(i))->hide();
    settle();
    EXPECT_EQ(form.window.size(), QSize(user.width() + wider, user.height() + taller));
    EXPECT_TRUE(kArea.contains(form.window.frameGeometry()));
}

// A window the user placed: near the right edge of the screen or half past it. Content that
// asks more width grows it by that much, and it moves back by no more than the growth took
// it further past the edge; content that asks less leaves it where the user put it.
struct PlacedCase {
    const char* name;
    int pastTheEdge;  // how far the frame lies past the screen's right edge (less than 0: inside)
    bool asksMore;    // a longer text, else rows hidden
};

void PrintTo(const PlacedCase& placed, std::ostream* out)
{
    *out << placed.name;
}

class PlacedWindowTest : public ScreenFitTest, public ::testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedWindowTest, GrowsOnlyByWhatItsContentAsksAndMovesOnlyAsFarAsThatTakesItPastTheEdge)
{
    const PlacedCase& placed = GetParam();
    TallForm form;
    show(form.window);
    QWidget* content = ScreenFit::contentScrollArea(&form.window)->widget();
    form.window.resize(form.window.width(), 200);  // the user makes it smaller: its rows scroll
    settle();
    form.window.move(kArea.right() + 1 + placed.pastTheEdge - form.window.frameGeometry().width(), 60);
    settle();
    const QRect user = form.window.geometry();
    ASSERT_EQ(form.window.frameGeometry().right() - kArea.right(), placed.pastTheEdge);

    const QSize before = content->minimumSizeHint();
    if (placed.asksMore) {
        form.window.findChild<QPushButton*>(QStringLiteral("row0"))->setText(QString(20, QLatin1Char('W')));
    } else {
        for (int i = 10; i < 20; ++i)
            form.window.findChild<QWidget*>(QStringLiteral("row%1").arg(i))->hide();
    }
    settle();
    const int wider = std::max(0, content->minimumSizeHint().width() - before.width());
    ASSERT_EQ(wider > 0, placed.asksMore);
    EXPECT_EQ(form.window.size(), QSize(user.width() + wider, user.height()));
    EXPECT_EQ(form.window.geometry().y(), user.y());
    // As far past the edge as the user put it, or up to the edge from inside.
    EXPECT_EQ(form.window.frameGeometry().right() - kArea.right(),
              placed.asksMore ? std::max(0, placed.pastTheEdge) : placed.pastTheEdge);
}

INSTANTIATE_TEST_SUITE_P(Places, PlacedWindowTest,
                         ::testing::Values(PlacedCase{"InsideNearTheEdge", -10, true},
                                           PlacedCase{"HalfPastTheEdge", 60, true},
                                           PlacedCase{"HalfPastTheEdgeAsksLess", 60, false}),
                         [](const ::testing::TestParamInfo<PlacedCase>& info) { return std::string(info.param.name); });

// A form of twenty rows of fields that cannot fit the screen, and below them the form's
// bottom row of one kind: a row of command buttons between spacers, a button box, such a
// row in the last row of a grid, or a row of a field and a button.
enum class Foot { ButtonRow, ButtonBox, GridRow, FieldRow };

struct FootCase {
    const char* name;
    Foot foot;
    bool staysInView;  // a command row stays out of the scroll area
};

void PrintTo(const FootCase& footCase, std::ostream* out)
{
    *out << footCase.name;
}

class CommandRowTest : public ScreenFitTest, public ::testing::WithParamInterface<FootCase> {};

struct FormWithFoot {
    QWidget window;
    QList<QWidget*> foot;  // the bottom row's widgets, left to right

    explicit FormWithFoot(Foot kind)
    {
        QGridLayout* grid = kind == Foot::GridRow ? new QGridLayout(&window) : nullptr;
        QVBoxLayout* rows = grid ? nullptr : new QVBoxLayout(&window);
        for (int i = 0; i < 20; ++i) {
            auto* field = new QLineEdit(&window);
            field->setObjectName(QStringLiteral("field%1").arg(i));
            field->setMinimumHeight(40);
            if (grid)
                grid->addWidget(field, i, 0, 1, 2);
            else
                rows->addWidget(field);
        }
        if (kind == Foot::ButtonBox) {
            auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
            box->setObjectName(QStringLiteral("buttonBox"));
            foot << box;
            rows->addWidget(box);
            return;
        }
        auto* row = new QHBoxLayout;
        if (kind == Foot::FieldRow) {
            auto* command = new QLineEdit(&window);
            command->setObjectName(QStringLiteral("lineEdit_loadData"));
            row->addWidget(command);
            foot << command;
        } else {
            row->addStretch(1);
        }
        for (const char* name : {"pushButton_Refresh", "pushButton_OK", "pushButton_Cancel"}) {
            auto* button = new QPushButton(QString::fromLatin1(name).mid(11), &window);
            button->setObjectName(QString::fromLatin1(name));
            row->addWidget(button);
            foot << button;
        }
        if (grid)
            grid->addLayout(row, 20, 0, 1, 2);
        else
            rows->addLayout(row);
    }
};

TEST_P(CommandRowTest, TheCommandRowStaysInViewWhileTheFieldsScroll)
{
    const FootCase& footCase = GetParam();
    FormWithFoot form(footCase.foot);
    show(form.window);

    QScrollArea* scroll = ScreenFit::contentScrollArea(&form.window);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(kArea.contains(form.window.frameGeometry()));
    EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());  // the fields scroll
    for (QWidget* widget : form.foot) {
        EXPECT_EQ(scroll->widget()->isAncestorOf(widget), !footCase.staysInView) << widget->objectName().toStdString();
        if (footCase.staysInView)
            EXPECT_TRUE(wholeInView(widget)) << widget->objectName().toStdString();
    }
    // Left to right as the form had them, each findable by its name.
    for (int i = 1; i < form.foot.size(); ++i)
        EXPECT_LT(form.foot[i - 1]->mapTo(&form.window, QPoint()).x(), form.foot[i]->mapTo(&form.window, QPoint()).x());
    for (QWidget* widget : form.foot)
        EXPECT_EQ(form.window.findChild<QWidget*>(widget->objectName()), widget);
    // Every field is still reachable.
    auto* last = form.window.findChild<QLineEdit*>(QStringLiteral("field19"));
    scroll->ensureWidgetVisible(last);
    settle();
    EXPECT_FALSE(last->visibleRegion().isEmpty());
    EXPECT_TRUE(outsideTheirParents(form.window).isEmpty()) << outsideTheirParents(form.window).join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Feet, CommandRowTest,
                         ::testing::Values(FootCase{"ButtonRow", Foot::ButtonRow, true},
                                           FootCase{"ButtonBox", Foot::ButtonBox, true},
                                           FootCase{"GridRow", Foot::GridRow, true},
                                           FootCase{"FieldRow", Foot::FieldRow, false}),
                         [](const ::testing::TestParamInfo<FootCase>& info) { return std::string(info.param.name); });

// A main window whose form is one tab widget alone: its pages scroll each on their own, the
// first with its command row in the last row of its grid, which stays in view on that page.
TEST_F(ScreenFitTest, APageOfTabsAloneScrollsOnItsOwnWithItsCommandRowInView)
{
    QMainWindow window;
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* tabs = new QTabWidget(central);
    (new QVBoxLayout(central))->addWidget(tabs);
    window.setCentralWidget(central);
    auto* console = new QWidget;
    auto* grid = new QGridLayout(console);
    for (int i = 0; i < 12; ++i) {
        auto* field = new QLineEdit(console);
        field->setMinimumHeight(40);
        grid->addWidget(field, i, 0);
    }
    auto* row = new QHBoxLayout;
    auto* set = new QPushButton(QStringLiteral("Set"), console);
    set->setObjectName(QStringLiteral("pushButton_Set"));
    row->addStretch(1);
    row->addWidget(set);
    row->addStretch(1);
    grid->addLayout(row, 12, 0);
    tabs->addTab(console, QStringLiteral("Console"));
    auto* tall = new QWidget;
    auto* rows = new QVBoxLayout(tall);
    QLineEdit* lastRow = nullptr;
    for (int i = 0; i < 20; ++i) {
        lastRow = new QLineEdit(tall);
        lastRow->setMinimumHeight(40);
        rows->addWidget(lastRow);
    }
    tabs->addTab(tall, QStringLiteral("Tall"));
    show(window);

    EXPECT_TRUE(kArea.contains(window.frameGeometry()));
    QScrollArea* consoleScroll = ScreenFit::contentScrollArea(&window);
    ASSERT_NE(consoleScroll, nullptr);
    EXPECT_TRUE(console->isAncestorOf(consoleScroll));
    EXPECT_FALSE(consoleScroll->widget()->isAncestorOf(set));
    EXPECT_TRUE(wholeInView(set));

    tabs->setCurrentIndex(1);
    settle();
    QScrollArea* tallScroll = ScreenFit::contentScrollArea(&window);
    ASSERT_NE(tallScroll, nullptr);
    EXPECT_TRUE(tall->isAncestorOf(tallScroll));
    EXPECT_TRUE(kArea.contains(window.frameGeometry()));
    tallScroll->ensureWidgetVisible(lastRow);
    settle();
    EXPECT_FALSE(lastRow->visibleRegion().isEmpty());
}

// Twelve rows of buttons 40 px high below a caption the form fixes too narrow for its text.
struct RowsForm {
    QWidget window;
    QList<QPushButton*> rows;

    RowsForm()
    {
        auto* layout = new QVBoxLayout(&window);
        auto* caption = new QLabel(QStringLiteral("Master control board hardware version:"), &window);
        caption->setFixedWidth(40);
        layout->addWidget(caption);
        for (int i = 0; i < 12; ++i) {
            rows << new QPushButton(QStringLiteral("Row %1").arg(i), &window);
            rows.last()->setObjectName(QStringLiteral("row%1").arg(i));
            rows.last()->setMinimumHeight(40);
            layout->addWidget(rows.last());
        }
    }
};

TEST_F(ScreenFitTest, AWindowsMinimumFollowsRowsItHidesAndShowsLater)
{
    m_Area = QRect(0, 0, 1280, 1024);
    RowsForm form;
    show(form.window);
    const int twelveRows = form.window.minimumHeight();
    ASSERT_GE(twelveRows, 12 * 40);

    for (int i = 2; i < 12; ++i)
        form.rows[i]->hide();
    settle();
    EXPECT_EQ(form.window.minimumHeight(), form.window.layout()->totalMinimumSize().height());
    EXPECT_LT(form.window.minimumHeight(), 4 * 40);
    form.window.resize(form.window.width(), form.window.minimumHeight());
    settle();
    EXPECT_EQ(form.window.height(), form.window.minimumHeight());  // a user can make it that small

    for (QPushButton* row : form.rows)
        row->show();
    settle();
    EXPECT_EQ(form.window.minimumHeight(), twelveRows);
    EXPECT_TRUE(outsideTheirParents(form.window).isEmpty()) << outsideTheirParents(form.window).join(", ").toStdString();
}

// A window manager may take a window's new minimum ahead of the geometry asked just before
// it (openbox takes property changes first): a minimum larger than the size the window has
// there would grow it where it stands, and openbox then pulls it onto the screen on the way.
// The window's minimum rises only once the window system has reported the size asked.
TEST_F(ScreenFitTest, AWindowsMinimumRisesOnlyOnceTheWindowSystemHasTheSizeAsked)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(field);
    show(window);
    const QSize before = window.size();
    field->setMinimumWidth(before.width() + 100);
    // The fit looks (posted events alone): the window system has not answered yet.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents();
    ASSERT_GE(window.width(), before.width() + 100) << "the fit asked no larger size";
    EXPECT_LE(window.minimumWidth(), before.width());
    settle();
    EXPECT_EQ(window.minimumWidth(), window.layout()->totalMinimumSize().width());
    EXPECT_GE(window.windowHandle()->geometry().width(), before.width() + 100);
}

// A form of two pages above its command row: a tall narrow page and a wide one whose row of
// fixed fields needs 900 px, on a screen where the form scrolls up and down.
struct TwoPageForm {
    QWidget window;
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* narrow = new QWidget;
    QWidget* wide = new QWidget;
    QLineEdit* rightmost = nullptr;

    TwoPageForm()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tabs);
        auto* commands = new QHBoxLayout;
        commands->addWidget(new QPushButton(QStringLiteral("OK"), &window));
        commands->addWidget(new QPushButton(QStringLiteral("Cancel"), &window));
        layout->addLayout(commands);
        auto* narrowRows = new QVBoxLayout(narrow);
        for (int i = 0; i < 14; ++i) {
            auto* field = new QLineEdit(narrow);
            field->setMinimumHeight(40);
            narrowRows->addWidget(field);
        }
        auto* wideRow = new QHBoxLayout(wide);
        for (int i = 0; i < 3; ++i) {
            rightmost = new QLineEdit(wide);
            rightmost->setFixedWidth(300);
            wideRow->addWidget(rightmost);
        }
        tabs->addTab(narrow, QStringLiteral("Narrow"));
        tabs->addTab(wide, QStringLiteral("Wide"));
        window.resize(400, 300);
    }
};

TEST_F(ScreenFitTest, APageScrollsSidewaysOnlyForItsOwnWidthAndTheWindowGrowsForAWiderPage)
{
    struct Case {
        QRect area;
        bool wideFits;  // the wide page fits the screen's width
    };
    for (const Case& screen : {Case{QRect(0, 0, 1280, 400), true}, Case{QRect(0, 0, 640, 400), false}}) {
        SCOPED_TRACE(screen.area.width());
        m_Area = screen.area;
        TwoPageForm form;
        show(form.window);
        QScrollArea* scroll = ScreenFit::contentScrollArea(&form.window);
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);  // the narrow page does not scroll sideways

        form.tabs->setCurrentIndex(1);
        settle();
        const QSize onWidePage = form.window.size();
        EXPECT_TRUE(screen.area.contains(form.window.frameGeometry()));
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum() == 0, screen.wideFits);
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        settle();
        EXPECT_EQ(form.rightmost->visibleRegion().boundingRect(), form.rightmost->rect());
        EXPECT_TRUE(outsideTheirParents(form.window).isEmpty())
            << outsideTheirParents(form.window).join(", ").toStdString();

        form.tabs->setCurrentIndex(0);
        settle();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);

        form.tabs->setCurrentIndex(1);  // the window is as large as that page asks already
        settle();
        EXPECT_EQ(form.window.size(), onWidePage);
    }
}

// The user sizes the window so that its fields scroll. A page that asks less and the way
// back leave it as the user sized it; a page that asks more grows it once; pages shown
// before never grow it again.
TEST_F(ScreenFitTest, APageShownBeforeNeverGrowsTheWindowAgain)
{
    TwoPageForm form;
    auto* shortPage = new QWidget;
    (new QVBoxLayout(shortPage))->addWidget(new QLineEdit(shortPage));
    form.tabs->addTab(shortPage, QStringLiteral("Short"));
    show(form.window);
    form.window.resize(300, 250);
    form.window.move(20, 30);
    settle();
    const QRect user = form.window.geometry();
    ASSERT_GT(ScreenFit::contentScrollArea(&form.window)->verticalScrollBar()->maximum(), 0);

    const auto showPage = [&](int index) {
        form.tabs->setCurrentIndex(index);
        settle();
        return form.window.geometry();
    };
    showPage(2);
    EXPECT_EQ(showPage(0), user) << "back from the short page";
    const QRect wide = showPage(1);
    EXPECT_GT(wide.width(), user.width());
    EXPECT_EQ(wide.height(), user.height());
    for (int index : {0, 2, 1, 0})
        EXPECT_EQ(showPage(index), wide) << "page " << index << " again";
}

// Every page counts while a language change settles the texts, but the window is not
// resized to the widest on the way: a window whose content asks no more shows no other size.
TEST_F(ScreenFitTest, ALanguageChangeMeasuresEveryPageWithoutResizingTheWindow)
{
    m_Area = QRect(0, 0, 1600, 900);  // every page fits: nothing scrolls
    TwoPageForm form;
    show(form.window);
    form.window.resize(450, form.window.height());  // the user's size: the wide page would not fit
    form.window.move(20, 30);
    settle();
    const QRect before = form.window.geometry();
    ASSERT_LT(before.width(), form.wide->minimumSizeHint().width());

    struct Sizes : QObject {
        std::vector<QSize> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                seen.push_back(static_cast<QResizeEvent*>(event)->size());
            return false;
        }
    } sizes;
    form.window.installEventFilter(&sizes);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form.window, &change);
    settle();
    form.window.removeEventFilter(&sizes);
    for (const QSize& size : sizes.seen)
        EXPECT_TRUE(size == before.size()) << size.width() << "x" << size.height() << " on the way";
    EXPECT_EQ(form.window.geometry(), before);
    EXPECT_EQ(form.tabs->currentIndex(), 0);
    // The wide page still grows the window when it shows.
    form.tabs->setCurrentIndex(1);
    settle();
    EXPECT_GE(form.window.width(), form.wide->minimumSizeHint().width());
}

// While the size is held, a minimum the form gave the window stays its own, and one its
// layout gives follows the texts of the new language.
TEST_F(ScreenFitTest, ALanguageChangeKeepsTheMinimumTheFormGaveTheWindow)
{
    m_Area = QRect(0, 0, 1600, 900);
    for (const bool formMinimum : {true, false}) {
        TwoPageForm form;
        if (formMinimum)
            form.window.setMinimumSize(1000, 800);  // more than every page asks
        show(form.window);
        const QSize before = form.window.minimumSize();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&form.window, &change);
        settle();
        EXPECT_EQ(form.window.minimumSize(), before) << (formMinimum ? "the form's" : "the layout's");
        EXPECT_EQ(form.window.minimumSize(), formMinimum ? QSize(1000, 800)
                                                         : form.window.layout()->totalMinimumSize());
    }
}

// The window system's reports: a report that answers what the fit asked leaves the most the
// content asked since the user sized the window; a size nobody asked, also right after the
// fit's answers came in, is the user's (a drag), and what the content asks then is the most.
TEST_F(ScreenFitTest, TheWindowSystemsAnswersToTheFitAreNotTakenForTheUsers)
{
    m_Area = QRect(0, 0, 1600, 900);
    TwoPageForm form;
    show(form.window);
    const auto report = [&](QRect geometry) {  // as the window system reports a geometry
        form.window.windowHandle()->setGeometry(geometry);
        settle();
        return form.window.geometry() == geometry;
    };
    ASSERT_TRUE(report(form.window.geometry().adjusted(0, 0, 450 - form.window.width(), 0)));  // the user's size
    const FittedWindow* record = FittedWindow::find(&form.window);
    ASSERT_NE(record, nullptr);
    const QSize narrow = record->largestNeed();
    form.tabs->setCurrentIndex(1);  // asks more: the fit grows the window
    settle();
    const QRect grown = form.window.geometry();
    form.tabs->setCurrentIndex(0);
    settle();
    const QSize wide = record->largestNeed();
    ASSERT_GT(wide.width(), narrow.width());
    form.window.resize(grown.width() - 5, grown.height());  // the program's size: asked, not the user's
    settle();
    ASSERT_TRUE(report(grown));  // a late answer that repeats the fit's growth
    EXPECT_EQ(record->largestNeed(), wide) << "the answers to the fit's growth and the program's size";
    EXPECT_EQ(record->given(), grown);
    const QRect dragged = form.window.geometry().adjusted(0, 0, -30, 0);
    ASSERT_TRUE(report(dragged));
    EXPECT_EQ(record->given(), dragged) << "the user's drag";
    EXPECT_EQ(record->largestNeed(), narrow);
}

// A busy window manager may frame a window only after it was exposed, and its place then stays
// as asked for a window without a frame: the fit looks once more a moment later and brings the
// frame inside, also where the frame comes well after the expose. (Beside another of the
// program's windows not framed yet, the fit opened it within none.)
TEST_F(ScreenFitTest, AFrameThatComesAfterTheWindowWasExposedEndsInsideTheScreen)
{
    m_Area = QRect(0, 0, 1024, 600);
    const QMargins lateFrame(1, 20, 1, 4);
    for (const int lateMs : {0, 600}) {
        SCOPED_TRACE(lateMs);
        bool framed = false;
        const cw::seam::FrameMarginsHook previous =
            cw::seam::setFrameMarginsHook([&](const QWindow*) { return framed ? lateFrame : QMargins(); });
        QWidget other;
        other.resize(300, 200);
        other.move(600, 300);
        show(other);
        TwoPageForm form;
        form.window.move(0, 0);
        show(form.window);
        ASSERT_TRUE(form.window.windowHandle() && form.window.windowHandle()->isExposed());
        ASSERT_FALSE(m_Area.contains(form.window.geometry().marginsAdded(lateFrame)))
            << "opened with its title bar where the frame will put it above the screen";
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 3000 && !m_Area.contains(form.window.geometry().marginsAdded(lateFrame))) {
            framed = waited.elapsed() >= lateMs;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        cw::seam::setFrameMarginsHook(previous);
        const QRect frame = form.window.geometry().marginsAdded(lateFrame);
        EXPECT_TRUE(m_Area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height();
    }
}

// A window opens within the frame it will get, so its first frame is its end frame and it
// takes the room the screen has: the frame the window manager announces for the size hints
// the fit gives the window (a window of fixed size gets a smaller one), or, where it announces
// none, the frame of the program's framed windows (a window manager frames a program's windows
// alike). All before the window maps. Where it announces none and the program has no framed
// window (a window manager that does not answer, fluxbox), the window opens within the fit's
// estimate, and keeps its first frame where the frame it gets is smaller: inside the screen,
// it is not fitted again.
TEST_F(ScreenFitTest, AWindowOpensWithinTheFrameItGetsAndKeepsItsFirstFrame)
{
    m_Area = QRect(0, 0, 1024, 600);
    const QMargins frame(1, 20, 1, 5);
    const QMargins fixedFrame(1, 20, 1, 1);  // no resize handle
    enum class Known { Announced, FromFramedWindow, Estimated };
    for (const Known known : {Known::Announced, Known::FromFramedWindow, Known::Estimated}) {
        SCOPED_TRACE(static_cast<int>(known));
        const cw::seam::AnnouncedFrameHook previousAnnounced =
            cw::seam::setAnnouncedFrameHook([&](const QWindow* window) {
                if (known != Known::Announced)
                    return QMargins();
                return window->minimumSize() == window->maximumSize() ? fixedFrame : frame;
            });
        const cw::seam::FrameMarginsHook previousFrame = cw::seam::setFrameMarginsHook(
            [&](const QWindow* window) { return window->isExposed() ? frame : QMargins(); });
        QWidget main;
        main.resize(300, 200);
        if (known == Known::FromFramedWindow)
            show(main);
        TallForm form;
        form.window.setFixedSize(300, 900);  // as the form fixes it: its fields scroll here
        form.window.show();  // its first geometry, before the window system maps it
        const QRect first = form.window.geometry();
        QElapsedTimer waited;  // past any later look of the fit
        waited.start();
        while (waited.elapsed() < 1300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        EXPECT_EQ(form.window.geometry(), first);
        if (known == Known::Estimated)
            EXPECT_LT(first.marginsAdded(frame).height(), m_Area.height()) << "the estimate is larger than the frame";
        else
            EXPECT_EQ(first.marginsAdded(frame).height(), m_Area.height()) << "the room of the screen's height";
        EXPECT_TRUE(m_Area.contains(first.marginsAdded(frame)));
        cw::seam::setFrameMarginsHook(previousFrame);
        cw::seam::setAnnouncedFrameHook(previousAnnounced);
    }
}

// A window whose content asks more while it is hidden (a language change, values filled in)
// opens again as large as its fields ask, in its first geometry.
TEST_F(ScreenFitTest, AWindowShownAgainOpensAsLargeAsItsContentAsksNow)
{
    m_Area = QRect(0, 0, 1280, 1024);  // the fields fit unscrolled
    RowsForm form;
    for (int i = 6; i < 12; ++i)
        form.rows[i]->hide();
    show(form.window);
    const int sixRows = form.window.height();
    form.window.hide();
    for (QPushButton* row : form.rows)
        row->show();
    form.window.show();  // its first geometry, before the window system maps it
    EXPECT_EQ(ScreenFit::contentScrollArea(&form.window), nullptr);
    EXPECT_GE(form.window.height(), form.window.layout()->totalMinimumSize().height());
    EXPECT_GT(form.window.height(), sixRows);
    settle();
}

// As a busy window system reports a geometry it was asked for earlier: at once, while the
// answers to what was asked since are still on their way.
void reportsLate(QWidget& window, const QRect& older)
{
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window.windowHandle(),
                                                                                             older);
}

// An older answer reported after the program placed the window anew: the fit measures the
// window by where it is headed, so what its content then asks grows it at the program's place,
// not back at the older one.
TEST_F(ScreenFitTest, AnOlderAnswerNeverTakesTheWindowBackToAnOlderPlace)
{
    m_Area = QRect(0, 0, 1280, 1024);
    RowsForm form;
    for (int i = 6; i < 12; ++i)
        form.rows[i]->hide();
    form.window.move(100, 20);
    show(form.window);
    const QRect older = form.window.geometry();
    form.window.move(300, 200);  // the program's place; the window system's answer is on its way
    const QRect placed = form.window.geometry();
    reportsLate(form.window, older);
    for (QPushButton* row : form.rows)
        row->show();  // the content asks more: the fit looks
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents();
    const QRect grown = form.window.geometry();
    reportsLate(form.window, placed);  // the answers to the program and to the fit, in turn
    reportsLate(form.window, grown);
    settle();
    EXPECT_EQ(form.window.pos(), QPoint(300, 200));
    EXPECT_GE(form.window.height(), form.window.layout()->totalMinimumSize().height());
}

// An older answer reported while the fit grows the window: the newer answer reaches the
// window's handle before the window itself, and the fit's minimum, rising then, never resizes
// the window on a road of its own (to a mixture of the two the window system never had).
TEST_F(ScreenFitTest, TheFitsMinimumNeverResizesTheWindowBetweenTwoAnswers)
{
    m_Area = QRect(0, 0, 1280, 1024);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(field);
    show(window);
    window.resize(window.width(), 300);  // the program's sizes, each answered
    settle();
    const QRect older = window.geometry();
    window.resize(window.width(), 500);
    settle();
    const int programsHeight = window.height();
    field->setMinimumWidth(window.width() + 100);  // asks more width, less height
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents();  // the fit grows it; the answer is on its way
    const QSize grown = window.size();
    ASSERT_GT(grown.width(), older.width());
    const QRect newer = window.geometry();
    reportsLate(window, older);
    reportsLate(window, newer);
    settle();
    EXPECT_EQ(window.size(), QSize(grown.width(), programsHeight));
}

// Whether a report of the window system answers what was asked, by the time it comes.
struct AnswerCase {
    const char* name;
    bool answeredInFull;  // the window system reported the asked geometry before
    bool resized;         // the report changed the size, else the place
    QRect reported;
    int afterMs;          // after the ask
    bool answers;
};

void PrintTo(const AnswerCase& answer, std::ostream* out)
{
    *out << answer.name;
}

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

const QRect kAsked(100, 80, 400, 300);
const QRect kEarlier(60, 40, 380, 280);

TEST_P(AnswerTest, AReportAnswersWhatWasAskedOrIsTheUsers)
{
    const AnswerCase& answer = GetParam();
    const AskedGeometries::Clock::time_point start{std::chrono::seconds(50)};
    AskedGeometries asked;
    asked.ask(kEarlier, start);
    asked.ask(kAsked, start);
    if (answer.answeredInFull)
        asked.reported(kAsked);
    EXPECT_EQ(asked.answers(answer.resized, answer.reported, start + std::chrono::milliseconds(answer.afterMs)),
              answer.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, AnswerTest,
    ::testing::Values(
        // A busy window system's late answer repeats a size or place that was asked.
        AnswerCase{"LateRepeatOfAnAskedSize", true, true, QRect(0, 0, 380, 280), 5000, true},
        AnswerCase{"LateRepeatOfAnAskedPlace", true, false, QRect(60, 40, 10, 10), 5000, true},
        // The window manager keeps the window on the screen its own way, within the second.
        AnswerCase{"PlaceOfItsOwnWhileDue", false, false, QRect(20, 80, 400, 300), 999, true},
        AnswerCase{"PlaceOfItsOwnAfterTheSecond", false, false, QRect(20, 80, 400, 300), 1000, false},
        // A size nobody asked is the user's, even while an answer is due.
        AnswerCase{"SizeNobodyAskedWhileDue", false, true, QRect(100, 80, 360, 250), 100, false},
        // Once the asked geometry was reported, a place nobody asked is the user's at once.
        AnswerCase{"PlaceNobodyAskedOnceAnswered", true, false, QRect(20, 80, 400, 300), 100, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(AnswerPlacementTest, EveryReportBeforeTheWindowIsExposedIsTheWindowManagersPlacement)
{
    AskedGeometries asked;
    const AskedGeometries::Clock::time_point start{std::chrono::seconds(50)};
    asked.ask(kAsked, start);
    asked.awaitPlacement();
    EXPECT_TRUE(asked.answers(true, QRect(0, 0, 350, 250), start + std::chrono::seconds(3)));
    asked.placed();
    EXPECT_FALSE(asked.answers(true, QRect(0, 0, 350, 250), start + std::chrono::seconds(3)));
}

// Where the window is headed while the window system has not answered the last geometry
// asked: a busy one reports an older geometry first, and the fit measures by the last asked,
// not by the older one; once the last is reported, or its answer is no longer due, by the
// window's own.
TEST(AnswerPlacementTest, AnOlderAnswerLeavesTheWindowHeadedForTheLastAsk)
{
    const AskedGeometries::Clock::time_point start{std::chrono::seconds(50)};
    struct Case {
        const char* name;
        bool lastReported;
        bool userActed;
        int afterMs;
        std::optional<QRect> heading;
    };
    for (const Case& row : {Case{"older answer first", false, false, 20, kAsked},
                            Case{"last one reported", true, false, 20, std::nullopt},
                            Case{"answer no longer due", false, false, 1000, std::nullopt},
                            Case{"the user acted", false, true, 20, std::nullopt}}) {
        AskedGeometries asked;
        asked.ask(kEarlier, start);
        asked.ask(kAsked, start);
        asked.reported(kEarlier);  // the older geometry reported
        if (row.lastReported)
            asked.reported(kAsked);
        if (row.userActed)
            asked.forget();
        EXPECT_EQ(asked.onItsWay(start + std::chrono::milliseconds(row.afterMs)), row.heading) << row.name;
    }
}

// A row of six captions the form fixes at 120 px, each beside a field, and below it rows of
// fields 40 px high.
struct FixedCaptions {
    QWidget window;
    QList<QLabel*> captions;

    explicit FixedCaptions(const QString& text, int rowsBelow = 0)
    {
        auto* layout = new QVBoxLayout(&window);
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        for (int i = 0; i < 6; ++i) {
            captions << new QLabel(text, &window);
            captions.last()->setFixedWidth(120);
            row->addWidget(captions.last());
            auto* field = new QLineEdit(&window);
            field->setMinimumWidth(40);
            row->addWidget(field);
        }
        for (int i = 0; i < rowsBelow; ++i) {
            auto* field = new QLineEdit(&window);
            field->setMinimumHeight(40);
            layout->addWidget(field);
        }
    }
};

TEST_F(ScreenFitTest, ACaptionWrapsOntoTwoLinesWhereItsWidthWouldTakeTheWindowPastTheScreen)
{
    const QString text = QStringLiteral("Master control board hardware version:");
    const int oneLine = QLabel(text).fontMetrics().horizontalAdvance(text);
    ASSERT_GT(oneLine, 160);

    m_Area = QRect(0, 0, 6 * (oneLine + 80), 600);  // room for every caption on one line
    {
        FixedCaptions form(text);
        show(form.window);
        for (QLabel* caption : form.captions) {
            EXPECT_FALSE(caption->wordWrap());
            EXPECT_GE(caption->width(), oneLine);
        }
    }

    m_Area = QRect(0, 0, 6 * oneLine * 3 / 4, 600);  // six such captions would not fit
    FixedCaptions form(text);
    show(form.window);
    EXPECT_TRUE(m_Area.contains(form.window.frameGeometry()));
    EXPECT_EQ(ScreenFit::contentScrollArea(&form.window), nullptr);  // nothing scrolls sideways
    for (QLabel* caption : form.captions) {
        EXPECT_TRUE(caption->wordWrap());
        EXPECT_GE(caption->width(), 120);
        EXPECT_LT(caption->width(), oneLine);
        const QRect lines = caption->fontMetrics().boundingRect(caption->contentsRect(), Qt::TextWordWrap, text);
        EXPECT_GT(lines.height(), caption->fontMetrics().height());       // two lines...
        EXPECT_LE(lines.height(), caption->fontMetrics().height() + caption->fontMetrics().lineSpacing());  // ...not more
        EXPECT_LE(lines.height(), caption->contentsRect().height());      // both shown
    }
}

// Captions that must wrap above rows that scroll: shown again by the program, and after a
// language and back, they wrap as they did when the window opened, and nothing scrolls
// sideways.
TEST_F(ScreenFitTest, CaptionsWrappedAtOpenStayWrappedWhenTheFieldsScroll)
{
    const QString text = QStringLiteral("Master control board hardware version:");
    const int oneLine = QLabel(text).fontMetrics().horizontalAdvance(text);
    m_Area = QRect(0, 0, 6 * oneLine * 3 / 4, 400);
    FixedCaptions form(text, 12);

    const auto wrapping = [&form] {
        QList<bool> wrapped;
        for (QLabel* caption : form.captions)
            wrapped << caption->wordWrap();
        return wrapped;
    };
    const auto expectAsOpened = [&](const QList<bool>& opened, const char* when) {
        SCOPED_TRACE(when);
        QScrollArea* scroll = ScreenFit::contentScrollArea(&form.window);
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(wrapping(), opened);
    };
    show(form.window);
    const QList<bool> opened = wrapping();
    ASSERT_TRUE(opened.contains(true));
    expectAsOpened(opened, "opened");

    form.window.hide();
    show(form.window);
    expectAsOpened(opened, "shown again");

    { MarkingTranslator other; settle(); }
    settle();
    expectAsOpened(opened, "a language and back");
}

}  // namespace
