// Every top-level window of the program, as a user opens it, on a 1920 x 1080, a 1280 x 720
// and a 1024 x 600 screen, in English, Chinese and Korean: built in a language, shown, every
// page of its tab and stacked widgets walked, rows hidden and shown again, then the language
// switched under it and all done again. Its command buttons are in view when it opens; its
// frame lies inside the screen's available area on every page and with rows hidden; every
// control lies inside its container (or scrolls with it); nothing scrolls sideways on the
// 1920 x 1080 screen, also when the window shows again; and no label, button, check box,
// radio button, group title, tab or combo box item is narrower than its text needs (font
// metrics of the text against the room the style leaves for it). What a user does to a
// window is tried on a desktop, in UserSizeTest.cpp.
#include "WindowFitSupport.h"

#include <About.h>
#include <AccuracyTest.h>
#include <AccuracyTest_NV.h>
#include <AccuracyTest_TQ.h>
#include <CalibrationDig_NV.h>
#include <CodeDialog.h>
#include <DimmingTool_NV.h>
#include <DimmingTool_NV_Net.h>
#include <DrawAndChoose.h>
#include <LidarIntegration.h>
#include <MyPushButton.h>
#include <NetWorkAdapterView.h>
#include <PointAnalysisDlg.h>
#include <PointDetectioRate.h>
#include <QLaserSelectionMuch.h>
#include <RepAccuracy.h>
#include <SaveAndPlay.h>
#include <SaveData.h>
#include <ScreenFit.h>
#include <SelectLidar.h>
#include <SelectPointRange.h>
#include <SetMeasurementGrid.h>
#include <WholeInView.h>
#include <dialogs/ChangeIP/ChangeIP.h>
#include <manwindow.h>
#include <NV/InquireData.h>
#include <selectSaveDataPacket.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QMoveEvent>
#include <QPointer>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

using namespace fittest;
using apptest::kScreens;
using apptest::Screen;
const QRect kWideScreen(0, 0, 1920, 1080);  // where nothing scrolls sideways

// The buttons of the windows' command rows: always in view when a window opens.
const char* const kCommandButtons[] = {"pushButton_Refresh", "pushButton_OK",    "pushButton_Cancel",
                                       "pushButton_Set",     "Btn_LidarRefresh", "Btn_Set",
                                       "Btn_Cancel",         "Btn_SaveUDPConfig"};

template <typename T>
Opened one()
{
    Opened opened;
    opened.windows.emplace_back(new T);
    return opened;
}

struct Row {
    const char* name;
    std::function<Opened(Context&)> open;
    bool needsDisplay = false;  // the main window's 3D view
};

const Row kRows[] = {
    {"MainWindow", [](Context&) { return one<manwindow>(); }, true},
    {"RK16", [](Context& c) { return modelWindows(c, "GetLidarDataType_RK16"); }},
    {"RK64", [](Context& c) { return modelWindows(c, "GetLidarDataType_RK64"); }},
    {"RK128", [](Context& c) { return modelWindows(c, "GetLidarDataType_RK128"); }},
    {"RK128x1", [](Context& c) { return modelWindows(c, "GetLidarDataType_RK256"); }},
    {"WD64S1", [](Context& c) { return modelWindows(c, "GetLidarDataType_WD64S1"); }},
    {"TQ_v3_0", [](Context& c) { return modelWindows(c, "GetLidarDataType_TQ_v3_0"); }},
    {"TQ_v4_0", [](Context& c) { return modelWindows(c, "GetLidarDataType_TQ_v4_0"); }},
    {"HVW", [](Context& c) { return modelWindows(c, "GetLidarDataType_HVW"); }},
    {"GZ", [](Context& c) { return modelWindows(c, "GetLidarDataType_GZ05"); }},
    {"NV", [](Context& c) { return modelWindows(c, "GetLidarDataType_NV500W"); }},
    // The advanced form with every page: the hosted table writer, dimming tools and bench.
    {"NV_AllPages",
     [](Context& c) {
         c.config.emplace("Config/ControlDisplay", 1);
         return modelWindows(c, "GetLidarDataType_NV500W");
     }},
    {"ChangeIP", [](Context&) { return one<ChangeIP>(); }},
    {"CodeDialog", [](Context&) { return one<CodeDialog>(); }},
    {"InquireData", [](Context&) { return one<InquireData>(); }},
    {"CalibrationBench", [](Context&) { return one<CalibrationDig_NV>(); }},
    {"CalibrationPlot", [](Context&) { return one<DrawAndChoose>(); }},
    {"DimmingTool", [](Context&) { return one<DimmingTool_NV>(); }},
    {"NetworkDimmingTool", [](Context&) { return one<DimmingTool_NV_Net>(); }},
    {"Player", [](Context&) { return one<SaveAndPlay>(); }},
    {"AccuracyTest", [](Context&) { return one<AccuracyTest>(); }},
    {"AccuracyTest_NV", [](Context&) { return one<AccuracyTest_NV>(); }},
    {"AccuracyTest_TQ", [](Context&) { return one<AccuracyTest_TQ>(); }},
    {"RepAccuracy", [](Context&) { return one<RepAccuracy>(); }},
    {"PointDetectioRate", [](Context&) { return one<PointDetectioRate>(); }},
    {"SelectLidar", [](Context&) { return one<SelectLidar>(); }},
    {"SaveData", [](Context&) { return one<SaveData>(); }},
    {"SavePacketChoice", [](Context&) { return one<selectSaveDataPacket>(); }},
    {"NetworkAdapters", [](Context&) { return one<NetWorkAdapterView>(); }},
    {"ChannelSelection", [](Context&) { return one<QLaserSelectionMuch>(); }},
    {"MeasurementGrid", [](Context&) { return one<SetMeasurementGrid>(); }},
    {"PointRange", [](Context&) { return one<SelectPointRange>(); }},
    {"PointAnalysis", [](Context&) { return one<PointAnalysisDlg>(); }},
};

// Names in failure reports instead of bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// ---- what a text needs against the room it has ------------------------------------------

int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text).width();
}

int labelTextWidth(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return textWidth(label, label->text());
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    return static_cast<int>(std::ceil(document.idealWidth()));
}

int labelRoom(const QLabel* label)
{
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const bool indented = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label->contentsRect().width() - 2 * label->margin() - (indented ? indent : 0);
}

QStyleOptionButton buttonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return option;
}

int iconPart(const QAbstractButton* button)
{
    return button->icon().isNull() ? 0 : button->iconSize().width() + 4;
}

// What is cut in one widget, or nothing.
QString cut(const QWidget* widget)
{
    const QStyle* style = widget->style();
    const auto report = [widget](const QString& text, int need, int room) {
        return need <= room ? QString()
                            : QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                  .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                      : widget->objectName(),
                                       text)
                                  .arg(need)
                                  .arg(room);
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return QString();
        return report(label->text(), labelTextWidth(label), labelRoom(label));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return QString();
        const QStyleOptionButton option = buttonOption(button);
        const int need = textWidth(button, button->text());
        if (qobject_cast<const QPushButton*>(button))
            return report(button->text(), need + iconPart(button),
                          style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
        if (qobject_cast<const QCheckBox*>(button))
            return report(button->text(), need + iconPart(button),
                          style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width());
        if (qobject_cast<const QRadioButton*>(button))
            return report(button->text(), need + iconPart(button),
                          style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width());
        if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return QString();
            const int beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? iconPart(button) : 0;
            return report(button->text(), need + beside,
                          tool->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool));
        }
        return QString();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        if (box->title().isEmpty())
            return QString();
        int need = textWidth(box, box->title());
        if (box->isCheckable())
            need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        return report(box->title(), need, box->width() - (box->isFlat() ? 0 : 16));
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const int room = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i) {
            const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
            const QString item = report(combo->itemText(i), textWidth(combo, combo->itemText(i)) + icon, room);
            if (!item.isEmpty())
                return item;
        }
        return QString();
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString tab = report(tabs->tabText(i), textWidth(tabs, tabs->tabText(i)), tabs->tabRect(i).width());
            if (!tab.isEmpty())
                return tab;
        }
    }
    return QString();
}

// Every cut text the window shows on its current pages.
QStringList cutTexts(const QWidget* window)
{
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        const QString what = cut(widget);
        if (!what.isEmpty())
            found << what;
    }
    return found;
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Every visible control of the window that sticks out of one of its containers (up to the
// content of a scroll area: that scrolls), so that part of it can be neither seen nor
// scrolled to. Plain widgets that show nothing themselves are only looked at through the
// controls in them.
QStringList outsideTheirContainers(const QWidget* window)
{
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible() || widget->metaObject() == &QWidget::staticMetaObject)
            continue;
        QRect place = widget->geometry();
        for (const QWidget* container = widget->parentWidget(); container && container != window;
             container = container->parentWidget()) {
            if (auto* scroll = qobject_cast<const QAbstractScrollArea*>(container->parentWidget());
                scroll && scroll->viewport() == container)
                break;
            if (!container->rect().contains(place)) {
                found << QStringLiteral("%1 (%2,%3 %4x%5) outside %6 (%7x%8)")
                             .arg(nameOf(widget))
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height())
                             .arg(nameOf(container))
                             .arg(container->width())
                             .arg(container->height());
                break;
            }
            place.translate(container->pos());
        }
    }
    return found;
}

// The window's command buttons that a user would have to scroll to.
QStringList commandButtonsOutOfView(const QWidget* window)
{
    QStringList found;
    for (const char* name : kCommandButtons)
        for (const QWidget* button : window->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (button->window() == window && button->isVisible() && !wholeInView(button))
                found << QString::fromLatin1(name);
    return found;
}

// The window's scrolled content that is wider than the room it shows in.
QStringList scrollingSideways(const QWidget* window)
{
    QStringList found;
    for (const QScrollArea* scroll : window->findChildren<QScrollArea*>(QStringLiteral("cw_screenFitScrollArea")))
        if (scroll->isVisible() && scroll->horizontalScrollBar()->maximum() > 0)
            found << QStringLiteral("%1 wide in %2").arg(scroll->widget()->width()).arg(scroll->viewport()->width());
    return found;
}

// Every page of every tab and stacked widget of the window in turn, pages inside pages
// with the pages that hold them shown; the check sees each.
void walkPages(QWidget* window, const std::function<void(const QString& page)>& check)
{
    check(QStringLiteral("first page"));
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        if (stack->window() != window)
            continue;
        const auto holders = bringForward(stack, window);
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown && holders.empty())
                continue;
            showPage(stack, i);
            settle();
            check(QStringLiteral("%1 page %2").arg(stack->objectName()).arg(i));
        }
        showPage(stack, shown);
        for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder)
            showPage(holder->first, holder->second);
        settle();
    }
}

// Every second group box that the window shows in a layout, as a form hides a row.
QList<QWidget*> rowsToHide(QWidget* window)
{
    QList<QWidget*> rows;
    bool hide = false;
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        if (box->window() == window && box->isVisible() && box->parentWidget()->layout() &&
            box->parentWidget()->layout()->indexOf(box) >= 0) {
            if (hide)
                rows << box;
            hide = !hide;
        }
    return rows;
}

// How many pixels of the button, as its window shows it, are not the window's background.
int pixelsDrawn(QWidget* window, const QWidget* button)
{
    const QImage shown = window->grab(QRect(button->mapTo(window, QPoint()), button->size())).toImage();
    const QColor background = window->palette().color(QPalette::Window);
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            drawn += shown.pixelColor(x, y) != background ? 1 : 0;
    return drawn;
}

// The invisible buttons (five clicks open the access-code prompt) of the window that are
// drawn over its background, pressed or not.
QStringList invisibleButtonsSeen(QWidget* window)
{
    QStringList seen;
    for (MyPushButton* button : window->findChildren<MyPushButton*>()) {
        if (!button->isVisible())
            continue;
        for (const bool down : {false, true}) {
            button->setDown(down);
            if (const int drawn = pixelsDrawn(window, button))
                seen << QStringLiteral("%1%2: %3 px").arg(button->objectName(), down ? " pressed" : "").arg(drawn);
        }
        button->setDown(false);
    }
    return seen;
}

// The window system's answers to the geometries the program gives its windows. A window
// manager answers after the program has asked, and may answer an earlier ask after a later
// one (a window shown again, then fitted for a new language): until the answer to the last
// ask is in, the window shows a size and place it will not keep, and what a user sees is
// the one after.
class WindowSystemAnswers : public QObject {
public:
    WindowSystemAnswers() { qApp->installEventFilter(this); }
    ~WindowSystemAnswers() override { qApp->removeEventFilter(this); }

    // Until the window system has answered the last geometry given to the window (two
    // seconds at most: a window manager may grant another), or gives the window its own
    // (maximised).
    void await(const QWidget* window) const
    {
        apptest::waitFor(
            [&] {
                const auto found = m_Windows.find(window);
                return found == m_Windows.end() || !found->second.asked || found->second.reported == *found->second.asked ||
                       (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
            },
            2000);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Resize && event->type() != QEvent::Move)
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
            // The first the window is seen with (as shown the first time) is the window
            // system's already; what code gives it later is asked.
            const auto [found, first] = m_Windows.try_emplace(widget, Answer{widget->geometry(), widget->geometry()});
            if (first)
                connect(widget, &QObject::destroyed, this, [this, widget] { m_Windows.erase(widget); });
            Answer& answer = found->second;
            answer.handle = widget->windowHandle();
            if (!first && !event->spontaneous() && widget->geometry() != answer.known)
                answer.asked = widget->geometry();
            answer.known = widget->geometry();
        } else if (auto* handle = qobject_cast<QWindow*>(watched); handle && event->spontaneous()) {
            for (auto& [window, answer] : m_Windows)
                if (answer.handle == handle) {
                    if (event->type() == QEvent::Resize)
                        answer.reported.setSize(static_cast<QResizeEvent*>(event)->size());
                    else
                        answer.reported.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
                }
        }
        return false;
    }

private:
    struct Answer {
        QRect known;                  // the window's geometry as last seen
        QRect reported;               // as the window system last reported it
        std::optional<QRect> asked;  // as code last gave it
        QPointer<QWindow> handle;
    };
    std::map<const QWidget*, Answer> m_Windows;
};

class WindowFitTest : public ::testing::TestWithParam<std::tuple<Row, Screen>> {
protected:
    const apptest::ScreenArea m_Screen{std::get<1>(GetParam()).area};
    WindowSystemAnswers m_Answers;

    // Shows the window and checks it on every page and with rows hidden.
    void expectFits(QWidget* window, const char* language, const char* when)
    {
        const QRect area = std::get<1>(GetParam()).area;
        const std::string what = std::string(window->metaObject()->className()) + " " + language + " " + when;
        window->show();
        apptest::waitFor([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 60000);
        m_Answers.await(window);
        settle();
        const QStringList hidden = commandButtonsOutOfView(window);
        EXPECT_TRUE(hidden.isEmpty()) << what << ": command buttons out of view: "
                                      << hidden.join(QStringLiteral(", ")).toStdString();
        const QStringList seen = invisibleButtonsSeen(window);
        EXPECT_TRUE(seen.isEmpty()) << what << ": invisible buttons drawn: "
                                    << seen.join(QStringLiteral(", ")).toStdString();
        const auto expectInside = [&](const QString& state) {
            m_Answers.await(window);
            settle();
            const QRect frame = frameOnScreen(window);
            EXPECT_TRUE(area.contains(frame)) << what << ", " << state.toStdString() << ": frame (" << frame.x() << ","
                                              << frame.y() << " " << frame.width() << "x" << frame.height()
                                              << ") outside " << area.width() << "x" << area.height();
            const QStringList outside = outsideTheirContainers(window);
            EXPECT_TRUE(outside.isEmpty()) << what << ", " << state.toStdString() << ":\n  "
                                           << outside.mid(0, 25).join(QStringLiteral("\n  ")).toStdString();
            if (area == kWideScreen) {
                const QStringList sideways = scrollingSideways(window);
                EXPECT_TRUE(sideways.isEmpty()) << what << ", " << state.toStdString() << ": scrolls sideways, "
                                                << sideways.join(QStringLiteral(", ")).toStdString();
            }
        };
        walkPages(window, [&](const QString& page) {
            expectInside(page);
            const QStringList cuts = cutTexts(window);
            EXPECT_TRUE(cuts.isEmpty()) << what << ", " << page.toStdString() << ":\n  "
                                        << cuts.mid(0, 25).join(QStringLiteral("\n  ")).toStdString();
        });
        const QList<QWidget*> rows = rowsToHide(window);
        for (QWidget* row : rows)
            row->hide();
        settle();
        expectInside(QStringLiteral("rows hidden"));
        for (QWidget* row : rows)
            row->show();
        settle();
        expectInside(QStringLiteral("rows shown again"));
        if (area == kWideScreen) {  // captions that wrapped when it opened wrap again
            window->hide();
            window->show();
            settle();
            expectInside(QStringLiteral("shown again"));
        }
    }
};

TEST_P(WindowFitTest, OpensInsideTheScreenWithEveryTextWhole)
{
    const Row& row = std::get<0>(GetParam());
    if (row.needsDisplay && !apptest::displayAvailable())
        GTEST_SKIP() << "the main window's 3D view needs an X display";
    for (size_t l = 0; l < std::size(kLanguages); ++l) {
        const Language& language = kLanguages[l];
        const Language& next = kLanguages[(l + 1) % std::size(kLanguages)];
        SCOPED_TRACE(language.name);
        Context context;
        Opened opened;
        std::optional<Catalogues> catalogues;
        catalogues.emplace(language);
        opened = row.open(context);
        for (const auto& window : opened.windows)
            expectFits(window.get(), language.name, "built in");
        // The next language while the windows are open, as the language selector does it.
        catalogues.reset();
        catalogues.emplace(next);
        if (opened.retranslate)
            opened.retranslate();
        settle();
        for (const auto& window : opened.windows)
            expectFits(window.get(), next.name, "switched to");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFitTest, ::testing::Combine(::testing::ValuesIn(kRows), ::testing::ValuesIn(kScreens)),
                         [](const ::testing::TestParamInfo<std::tuple<Row, Screen>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::string(std::get<1>(info.param).name);
                         });

}  // namespace
