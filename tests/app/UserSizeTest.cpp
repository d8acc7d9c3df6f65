// The settings and advanced windows as a user meets them on a desktop: an X display of the
// row's screen size whose windows a window manager (openbox) frames, places and sizes, as
// ctest runs these rows (tests/support/UnderWindowManager.sh); the user's moves and resizes
// reach the window manager as pointer input. A size and place the user gives a window (and
// only those are logged as the user's) survive a minimise and restore, a maximise and
// restore, a device packet that fills its read-back values, a visit to every page and back
// (a page shown before never grows it again), and device packets while it is parked half
// past the screen's edge; its invisible buttons stay invisible with their clicks counted.
// Language switches between Chinese and English, as the program opened a window and where
// the user placed, sized or parked it, show no size on the way but the one before and the
// one after, none beyond the screen's area, and keep the frame exactly once the content asks
// no more. The fit's log of a page change names the layout, never the user.
#include "DesktopView.h"
#include "RealInput.h"
#include "WindowFitSupport.h"

#include <FittedWindow.h>
#include <InteractionMuchSetInit.h>
#include <MyPushButton.h>
#include <ScreenFit.h>

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using namespace fittest;
using apptest::kScreens;
using apptest::Screen;

// ---- the desktop ------------------------------------------------------------------------

// The window manager's answer reaches the program late on a loaded machine: a minute at most.
constexpr int kHeardMs = 60000;

// The row's screen is the display's, and a window manager runs on it.
::testing::AssertionResult onDesktop(const Screen& screen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return ::testing::AssertionFailure() << "needs an X display with a window manager; ctest runs this "
                                                "row through tests/support/UnderWindowManager.sh";
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (available != screen.area)
        return ::testing::AssertionFailure()
               << "the display's available area is " << available.width() << "x" << available.height() << ", the row's "
               << screen.name << "; ctest runs each screen's rows on a display of that size";
    return ::testing::AssertionSuccess();
}

// As the event loop runs between a user's acts: the posted work done and the window
// manager's answers in, until the frame has stood still for a while.
void settleOnDesktop(const QWidget* window)
{
    settle();
    QRect last = frameOnScreen(window);
    QElapsedTimer still;
    still.start();
    QElapsedTimer limit;
    limit.start();
    while (still.elapsed() < 150 && limit.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        if (frameOnScreen(window) != last) {
            last = frameOnScreen(window);
            still.restart();
        }
    }
    settle();
}

// Shown by the program, framed by the window manager, and done with what follows.
::testing::AssertionResult shownOnDesktop(QWidget* window)
{
    window->show();
    if (!apptest::waitFor([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, kHeardMs))
        return ::testing::AssertionFailure() << "never shown";
    settleOnDesktop(window);
    if (window->windowHandle()->frameMargins().isNull())
        return ::testing::AssertionFailure() << "no window manager framed the window";
    return ::testing::AssertionSuccess();
}

std::string describe(const QRect& rect)
{
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y())
        .toStdString();
}

// ---- the user's moves and resizes ---------------------------------------------------------
// What the user does to a window reaches the window manager as pointer input (RealInput), as
// a user's hand gives it; the program hears only the window manager's answer.

// The user's act on a window through the window manager (a drag, a double click on its title
// bar), given again where the window manager took none of it: on a loaded machine it may miss
// an XTest press, and a user then does it again. True once the X server shows the window
// moved, resized, maximised or restored.
bool takenByWindowManager(const QWidget* window, const std::function<void()>& act)
{
    const DesktopView desktop;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DesktopView::Shown before = desktop.shown(window->winId());
        act();
        if (!desktop.shown(window->winId()).sameFrameAs(before))
            return true;
    }
    return false;
}

// The user's drag: Alt and a button held from one point of the screen to another.
bool dragTaken(RealInput& hand, const QWidget* window, RealInput::Button button, QPoint from, QPoint to)
{
    return takenByWindowManager(window, [&] { hand.altDrag(button, from.x(), from.y(), to.x(), to.y()); });
}

// The user's double click on the window's title bar.
bool doubleClickTaken(RealInput& hand, const QWidget* window, QPoint at)
{
    return takenByWindowManager(window, [&] { hand.doubleClick(at.x(), at.y()); });
}

// The user drags the window by its frame (openbox's Alt and left button) until the frame's
// top left corner is at corner; the grip is a point of the window inside the screen, near
// its top left corner, so that the pointer stays on the screen while the window goes past
// an edge. The window ends where the window manager put it.
::testing::AssertionResult userMoves(RealInput& hand, QWidget* window, QPoint corner)
{
    const QRect frame = frameOnScreen(window);
    const QPoint grip = (window->geometry() & QGuiApplication::primaryScreen()->geometry()).topLeft() + QPoint(20, 20);
    const bool moved = dragTaken(hand, window, RealInput::Button::Left, grip, grip + corner - frame.topLeft()) &&
                       apptest::waitFor([&] { return frameOnScreen(window).topLeft() != frame.topLeft(); }, kHeardMs);
    settleOnDesktop(window);
    if (!moved)
        return ::testing::AssertionFailure() << "the window manager did not move " << describe(frame);
    return ::testing::AssertionSuccess();
}

// The user drags the window's bottom right corner (openbox's Alt and right button) until the
// window is of size, or as near as the window manager lets it come (its minimum).
::testing::AssertionResult userSizes(RealInput& hand, QWidget* window, QSize size)
{
    const QRect before = window->geometry();
    const QPoint grip = before.bottomRight() - QPoint(8, 8);
    const QPoint to = grip + QPoint(size.width() - before.width(), size.height() - before.height());
    const bool sized = dragTaken(hand, window, RealInput::Button::Right, grip, to) &&
                       apptest::waitFor([&] { return window->size() != before.size(); }, kHeardMs);
    settleOnDesktop(window);
    if (!sized)
        return ::testing::AssertionFailure() << "the window manager did not resize " << describe(before) << " (framed "
                                             << describe(frameOnScreen(window)) << ", at least "
                                             << window->minimumWidth() << "x" << window->minimumHeight() << ")";
    return ::testing::AssertionSuccess();
}

// Every frame the window shows while alive: each size and place the program sets and the
// window system reports back.
class FrameTrail : public QObject {
public:
    explicit FrameTrail(QWidget* window) : m_Window(window) { window->installEventFilter(this); }
    ~FrameTrail() override { m_Window->removeEventFilter(this); }
    std::vector<QRect> take() { return std::exchange(m_Frames, {}); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            m_Frames.push_back(frameOnScreen(m_Window));
        return false;
    }

private:
    QWidget* m_Window;
    std::vector<QRect> m_Frames;
};

// The window fit's log lines ("cloudwright.fit") while alive.
class FitLog {
public:
    FitLog()
    {
        s_Lines = &m_Lines;
        m_Previous = qInstallMessageHandler(&FitLog::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("cloudwright.fit.debug=true"));
    }
    ~FitLog()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_Previous);
        s_Lines = nullptr;
    }
    QStringList take() { return std::exchange(m_Lines, {}); }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (s_Lines && context.category && std::strcmp(context.category, "cloudwright.fit") == 0)
            s_Lines->append(message);
    }
    static inline QStringList* s_Lines = nullptr;
    QStringList m_Lines;
    QtMessageHandler m_Previous;
};

// The lines that take an act of the fit or its layout for the user's.
QStringList saysUser(const QStringList& lines)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.contains(QLatin1String("by the user")))
            found << line;
    return found;
}

// ---- what a user does to a window stays --------------------------------------------------

// What the user does to the window once it has made it smaller, so that its fields scroll,
// and placed it.
enum class Act {
    MinimiseAndFill,     // minimises and restores it; a device packet fills its read-back values
    MaximiseAndRestore,  // maximises it, a device packet and a page come, and restores it
    PagesAndBack,        // shows every page and goes back, twice over
    Park,                // drags it half past the screen's right edge; device packets arrive
};

// A settings or advanced window as a user meets it, in a language, on a screen.
struct UserRow {
    const char* name;
    const char* model;
    bool advanced;  // the advanced window, else the settings window
    const Language& language;
    const Screen& screen;
    Act act;
    bool allPages = false;  // the NV advanced form with its hosted tools' pages
    bool asOpened = false;  // as the program opened it: the user neither sized nor placed it
};

void PrintTo(const UserRow& row, std::ostream* out)
{
    *out << row.name;
}

const Screen& k1920 = kScreens[0];
const Screen& k1280 = kScreens[1];
const Screen& k1024 = kScreens[2];

const char* const kTQ_v4_0 = "GetLidarDataType_TQ_v4_0";
const char* const kRK128x1 = "GetLidarDataType_RK256";
const char* const kNV = "GetLidarDataType_NV500W";
const char* const kGZ03 = "GetLidarDataType_GZ03";

// Their fields scroll on these screens (the 1920 x 1080 rows: as the program opened them,
// their pages of different heights).
const UserRow kUserRows[] = {
    {"TQ_v4_0_Settings_English_1024x600", kTQ_v4_0, false, kEnglish, k1024, Act::MinimiseAndFill},
    {"TQ_v4_0_Settings_Korean_1280x720", kTQ_v4_0, false, kKorean, k1280, Act::MinimiseAndFill},
    {"TQ_v4_0_Advanced_English_1024x600", kTQ_v4_0, true, kEnglish, k1024, Act::MinimiseAndFill},
    {"TQ_v4_0_Advanced_English_1280x720", kTQ_v4_0, true, kEnglish, k1280, Act::MinimiseAndFill},
    {"RK16_Advanced_Korean_1024x600", "GetLidarDataType_RK16", true, kKorean, k1024, Act::MinimiseAndFill},
    {"RK128x1_Settings_Chinese_1024x600", kRK128x1, false, kChinese, k1024, Act::MinimiseAndFill},
    {"RK128x1_Advanced_English_1024x600", kRK128x1, true, kEnglish, k1024, Act::MinimiseAndFill},
    {"PagesAndBack_TQ_v4_0_Settings_English_1280x720", kTQ_v4_0, false, kEnglish, k1280, Act::PagesAndBack},
    {"PagesAndBack_TQ_v4_0_Settings_Chinese_1024x600", kTQ_v4_0, false, kChinese, k1024, Act::PagesAndBack},
    {"PagesAndBack_TQ_v4_0_Advanced_English_1280x720", kTQ_v4_0, true, kEnglish, k1280, Act::PagesAndBack},
    {"PagesAndBack_TQ_v4_0_Advanced_Korean_1024x600", kTQ_v4_0, true, kKorean, k1024, Act::PagesAndBack},
    {"PagesAndBack_RK128x1_Settings_Chinese_1280x720", kRK128x1, false, kChinese, k1280, Act::PagesAndBack},
    {"PagesAndBack_RK128x1_Settings_English_1024x600", kRK128x1, false, kEnglish, k1024, Act::PagesAndBack},
    {"PagesAndBack_RK128x1_Advanced_Korean_1280x720", kRK128x1, true, kKorean, k1280, Act::PagesAndBack},
    {"PagesAndBack_RK128x1_Advanced_Chinese_1024x600", kRK128x1, true, kChinese, k1024, Act::PagesAndBack},
    {"PagesAndBack_NV_Advanced_Chinese_1280x720", kNV, true, kChinese, k1280, Act::PagesAndBack, true},
    {"PagesAndBack_NV_Advanced_English_1024x600", kNV, true, kEnglish, k1024, Act::PagesAndBack, true},
    {"Park_TQ_v4_0_Advanced_English_1280x720", kTQ_v4_0, true, kEnglish, k1280, Act::Park},
    {"Park_TQ_v4_0_Advanced_Chinese_1024x600", kTQ_v4_0, true, kChinese, k1024, Act::Park},
    {"Maximise_TQ_v4_0_Advanced_Chinese_1280x720", kTQ_v4_0, true, kChinese, k1280, Act::MaximiseAndRestore},
    {"Maximise_RK128x1_Settings_English_1024x600", kRK128x1, false, kEnglish, k1024, Act::MaximiseAndRestore},
    {"Maximise_NV_Advanced_English_1280x720", kNV, true, kEnglish, k1280, Act::MaximiseAndRestore, true},
    {"PagesAndBack_TQ_v4_0_Settings_English_1920x1080", kTQ_v4_0, false, kEnglish, k1920, Act::PagesAndBack, false,
     true},
    {"PagesAndBack_TQ_v4_0_Advanced_Chinese_1920x1080", kTQ_v4_0, true, kChinese, k1920, Act::PagesAndBack, false,
     true},
    {"PagesAndBack_RK128x1_Settings_English_1920x1080", kRK128x1, false, kEnglish, k1920, Act::PagesAndBack, false,
     true},
    {"PagesAndBack_RK128x1_Advanced_Chinese_1920x1080", kRK128x1, true, kChinese, k1920, Act::PagesAndBack, false,
     true},
    {"PagesAndBack_GZ03_Advanced_English_1920x1080", kGZ03, true, kEnglish, k1920, Act::PagesAndBack, false, true},
    {"TQ_v4_0_Advanced_Chinese_1920x1080", kTQ_v4_0, true, kChinese, k1920, Act::MinimiseAndFill, false, true},
    {"RK128x1_Settings_English_1920x1080", kRK128x1, false, kEnglish, k1920, Act::MinimiseAndFill, false, true},
};

// A device packet of the length the windows take, every byte following its position: the
// read-back values it fills are long and short, as a lidar's are.
std::vector<unsigned char> patternPacket()
{
    std::vector<unsigned char> packet(1206);
    for (size_t i = 0; i < packet.size(); ++i)
        packet[i] = static_cast<unsigned char>(i * 7 + 3);
    return packet;
}

// Every page of every tab and stacked widget of the window, pages inside pages with the
// pages that hold them shown, and each time back to the page the stack showed: the check
// sees the window on the page and back from it.
void pagesAndBack(QWidget* window, const std::function<void(const QString& where)>& check)
{
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        if (stack->window() != window)
            continue;
        const auto holders = bringForward(stack, window);
        settle();
        check(QStringLiteral("to ") + stack->objectName());
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown)
                continue;
            const QString page = QStringLiteral("%1 page %2").arg(stack->objectName()).arg(i);
            showPage(stack, i);
            settle();
            check(page);
            showPage(stack, shown);
            settle();
            check(QStringLiteral("back from ") + page);
        }
        for (auto holder = holders.rbegin(); holder != holders.rend(); ++holder)
            showPage(holder->first, holder->second);
        settle();
        check(QStringLiteral("back from ") + stack->objectName());
    }
}

class UserSizeTest : public ::testing::TestWithParam<UserRow> {
protected:
    const apptest::ScreenArea m_Screen{GetParam().screen.area};
};

TEST_P(UserSizeTest, KeepsTheSizeAndPlaceAUserGivesIt)
{
    const UserRow& row = GetParam();
    ASSERT_TRUE(onDesktop(row.screen));
    Context context;
    if (row.allPages)
        context.config.emplace("Config/ControlDisplay", 1);
    Catalogues catalogues(row.language);
    const Opened opened = modelWindows(context, row.model);
    InteractionMuchSetInit* window =
        row.advanced ? context.integration->m_AdvancedWindow : context.integration->m_SettingsWindow;
    ASSERT_NE(window, nullptr);
    FitLog log;
    ASSERT_TRUE(shownOnDesktop(window));
    const auto exposed = [window] { return window->windowHandle() && window->windowHandle()->isExposed(); };
    const QRect area = row.screen.area;

    // A user makes it smaller, so that its fields scroll, and places it: the size and place
    // are the user's from then on.
    RealInput hand;
    ASSERT_TRUE(hand.connected()) << "no XTest on the display";
    const auto placeAt = [&](QPoint corner) {
        const ::testing::AssertionResult moved = userMoves(hand, window, corner);
        EXPECT_EQ(describe(FittedWindow::find(window)->given()), describe(window->geometry())) << "placed by the user";
        return moved;
    };
    if (!row.asOpened) {
        ASSERT_TRUE(userSizes(hand, window, QSize(341, 355)));
        const QString sized = QStringLiteral("sized %1 by the user").arg(fitText(window->size()));
        const QStringList lines = log.take();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(sized); }))
            << "no \"" << sized.toStdString() << "\" in\n" << lines.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(placeAt(QPoint(60, 40)));
        const QScrollArea* scroll = ScreenFit::contentScrollArea(window);
        ASSERT_NE(scroll, nullptr);
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);  // its fields scroll
        log.take();  // what the user did
    }
    const QRect user = window->geometry();
    const std::vector<unsigned char> packet = patternPacket();

    switch (row.act) {
    case Act::MinimiseAndFill: {
        // Clicks on the invisible buttons count (one count for all of them, on Btn_ResetShow).
        if (auto* counter = window->findChild<MyPushButton*>(QStringLiteral("Btn_ResetShow"))) {
            int clicks = 0;
            for (MyPushButton* button : window->findChildren<MyPushButton*>()) {
                const QPointF middle = QRectF(button->rect()).center();
                QMouseEvent press(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(button, &press);
                QCoreApplication::sendEvent(button, &release);
                EXPECT_EQ(counter->clickCount, ++clicks) << button->objectName().toStdString();
            }
        }
        // Minimised and restored as a taskbar does it for the user: a request to the window
        // manager, which iconifies the window and maps it again.
        window->showMinimized();
        EXPECT_TRUE(apptest::waitFor([&] { return !exposed(); }, kHeardMs));
        settle();
        window->showNormal();
        EXPECT_TRUE(apptest::waitFor(exposed, kHeardMs));
        settleOnDesktop(window);
        EXPECT_EQ(describe(window->geometry()), describe(user)) << "restored";

        // Read-back values ask for more width at most: the user's height stays.
        window->onLidarDifoData(packet.data());
        settleOnDesktop(window);
        EXPECT_EQ(window->height(), user.height()) << "after a device packet";
        EXPECT_TRUE(area.contains(frameOnScreen(window)));
        break;
    }
    case Act::MaximiseAndRestore: {
        // The user maximises it (a double click on its title bar); the window manager gives
        // a maximised window its geometry; what comes while it is maximised (read-back
        // values, another page) leaves the user's for the restore, again a double click.
        const auto titleBar = [window] {
            const QRect frame = frameOnScreen(window);
            return QPoint(frame.center().x(), frame.top() + (window->geometry().top() - frame.top()) / 2);
        };
        const QPoint title = titleBar();
        EXPECT_TRUE(doubleClickTaken(hand, window, title));
        EXPECT_TRUE(apptest::waitFor([&] { return window->isMaximized() && window->width() > user.width(); }, kHeardMs))
            << describe(frameOnScreen(window));
        settleOnDesktop(window);
        const QRect maximised = window->geometry();
        window->onLidarDifoData(packet.data());
        settleOnDesktop(window);
        if (auto* stack = window->findChild<QStackedWidget*>()) {
            const int shown = stack->currentIndex();
            showPage(stack, (shown + 1) % stack->count());
            settleOnDesktop(window);
            showPage(stack, shown);
            settleOnDesktop(window);
        }
        EXPECT_EQ(describe(window->geometry()), describe(maximised)) << "maximised";
        const QPoint maximisedTitle = titleBar();
        EXPECT_TRUE(doubleClickTaken(hand, window, maximisedTitle));
        EXPECT_TRUE(apptest::waitFor([&] { return window->geometry() == user; }, kHeardMs));
        settleOnDesktop(window);
        EXPECT_EQ(describe(window->geometry()), describe(user)) << "restored";
        break;
    }
    case Act::PagesAndBack: {
        // A page grows the window only where it asks more than every page before it since
        // the user sized it (or the program showed it): the way back never does, and the
        // second time round nothing does. Whatever the window manager and the layout do on
        // the way (and, as the program opened it, since it showed) is told as theirs, and the
        // window stays on the screen.
        QRect onPage = user;
        pagesAndBack(window, [&](const QString& where) {
            settleOnDesktop(window);
            if (where.startsWith(QStringLiteral("back from ")))
                EXPECT_EQ(describe(window->geometry()), describe(onPage)) << where.toStdString();
            else
                onPage = window->geometry();  // grown, where the page asked more
            EXPECT_TRUE(area.contains(frameOnScreen(window)))
                << where.toStdString() << ": " << describe(frameOnScreen(window));
        });
        const QRect walked = window->geometry();
        pagesAndBack(window, [&](const QString& where) {
            settleOnDesktop(window);
            EXPECT_EQ(describe(window->geometry()), describe(walked)) << "again, " << where.toStdString();
        });
        break;
    }
    case Act::Park: {
        // Half past the right edge: packets that fill its values and fill them again leave it
        // there; where they ask more width it grows by that, its right edge where it was.
        ASSERT_TRUE(placeAt(QPoint(area.right() + 1 - frameOnScreen(window).width() / 2, 40)));
        log.take();  // the user parked it
        const QRect parked = window->geometry();
        for (int i = 0; i < 2; ++i) {
            window->onLidarDifoData(packet.data());
            settleOnDesktop(window);
        }
        EXPECT_EQ(window->geometry().y(), parked.y());
        EXPECT_EQ(window->height(), parked.height());
        EXPECT_EQ(window->geometry().right(), parked.right()) << describe(parked) << " -> " << describe(window->geometry());
        break;
    }
    }
    // No user acted: whatever the program, its layout and the window manager did is told as
    // theirs (as the program opened it, since it showed).
    const QStringList taken = saysUser(log.take());
    EXPECT_TRUE(taken.isEmpty()) << taken.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ScrollingWindows, UserSizeTest, ::testing::ValuesIn(kUserRows),
                         [](const ::testing::TestParamInfo<UserRow>& info) { return std::string(info.param.name); });


// ---- language switches ------------------------------------------------------------------

// An advanced window that the language selector switches between Chinese and English.
struct SwitchRow {
    const char* name;
    const char* model;
    const Screen& screen;
    bool allPages = false;  // the NV advanced form with its hosted tools' pages
};

void PrintTo(const SwitchRow& row, std::ostream* out)
{
    *out << row.name;
}

const SwitchRow kSwitchRows[] = {
    {"NV_Advanced_AllPages_1920x1080", kNV, k1920, true},
    {"NV_Advanced_AllPages_1280x720", kNV, k1280, true},
    {"GZ03_Advanced_1920x1080", kGZ03, k1920},
    {"GZ03_Advanced_1280x720", kGZ03, k1280},
};

class LanguageSwitchTest : public ::testing::TestWithParam<SwitchRow> {
protected:
    const apptest::ScreenArea m_Screen{GetParam().screen.area};
};

TEST_P(LanguageSwitchTest, ShowsNoSizeOnTheWayAndKeepsTheUsersFrame)
{
    const SwitchRow& row = GetParam();
    ASSERT_TRUE(onDesktop(row.screen));
    const QRect area = row.screen.area;
    Context context;
    if (row.allPages)
        context.config.emplace("Config/ControlDisplay", 1);
    std::optional<Catalogues> catalogues;
    catalogues.emplace(kChinese);
    const Opened opened = modelWindows(context, row.model);
    QWidget* window = context.integration->m_AdvancedWindow;
    ASSERT_NE(window, nullptr);
    FitLog switchLog;
    ASSERT_TRUE(shownOnDesktop(window));
    EXPECT_TRUE(area.contains(frameOnScreen(window))) << "opens " << describe(frameOnScreen(window));

    // Eight switches, English first. The first may grow the window where English asks more
    // (it moves then only as far as that takes it past the edge); from the second on the
    // content asks no more than it has, and the frame stays exactly as it is.
    const auto switchEightTimes = [&](const std::string& how) {
        FrameTrail trail(window);
        QRect grown;
        for (int i = 0; i < 8; ++i) {
            const Language& to = i % 2 == 0 ? kEnglish : kChinese;
            const std::string what = how + ", switch " + std::to_string(i + 1) + " to " + to.name;
            const QRect before = frameOnScreen(window);
            catalogues.reset();
            catalogues.emplace(to);
            opened.retranslate();
            settleOnDesktop(window);
            const QRect after = frameOnScreen(window);
            for (const QRect& seen : trail.take()) {
                EXPECT_TRUE(seen.width() <= area.width() && seen.height() <= area.height())
                    << what << ": " << describe(seen) << " beyond the screen's area";
                EXPECT_TRUE(seen.size() == before.size() || seen.size() == after.size())
                    << what << ": " << describe(seen) << " on the way from " << describe(before) << " to "
                    << describe(after);
            }
            if (i == 0) {
                grown = after;
                const bool pastTheEdge = !area.contains(QRect(before.topLeft(), after.size()));
                if (after.size() == before.size() || !pastTheEdge)
                    EXPECT_EQ(after.topLeft(), before.topLeft()) << what << ": " << describe(before) << " -> "
                                                                 << describe(after);
                EXPECT_GE(after.width(), before.width()) << what;
                EXPECT_GE(after.height(), before.height()) << what;
            } else {
                EXPECT_EQ(describe(after), describe(grown)) << what;
            }
        }
    };
    switchEightTimes("as opened");

    // The user makes it a little smaller and places it inside the screen.
    RealInput hand;
    ASSERT_TRUE(hand.connected()) << "no XTest on the display";
    const QSize framing = frameOnScreen(window).size() - window->size();
    ASSERT_TRUE(userSizes(hand, window, (window->size() - QSize(40, 40)).boundedTo(area.size() - QSize(140, 90) - framing)));
    ASSERT_TRUE(userMoves(hand, window, area.topLeft() + QPoint(100, 50)));
    ASSERT_TRUE(area.contains(frameOnScreen(window))) << describe(frameOnScreen(window));
    switchLog.take();  // what the user did
    switchEightTimes("placed and sized by the user");

    // The user parks it with half its height below the screen's bottom edge.
    ASSERT_TRUE(userMoves(hand, window, QPoint(60, area.bottom() + 1 - frameOnScreen(window).height() / 2)));
    ASSERT_GT(frameOnScreen(window).bottom(), area.bottom()) << describe(frameOnScreen(window));
    switchLog.take();
    switchEightTimes("parked by the user");

    // Its pages and back: what its layout does on the way is told as the layout's.
    if (row.screen.area == k1920.area) {
        ASSERT_TRUE(userMoves(hand, window, area.topLeft() + QPoint(100, 50)));
        switchLog.take();
        FrameTrail trail(window);
        pagesAndBack(window, [&](const QString&) { settleOnDesktop(window); });
        for (const QRect& seen : trail.take())
            EXPECT_TRUE(seen.width() <= area.width() && seen.height() <= area.height()) << describe(seen);
    }
    // The program sized and placed it, its layout and the window manager answered: no user.
    const QStringList taken = saysUser(switchLog.take());
    EXPECT_TRUE(taken.isEmpty()) << taken.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AdvancedWindows, LanguageSwitchTest, ::testing::ValuesIn(kSwitchRows),
                         [](const ::testing::TestParamInfo<SwitchRow>& info) { return std::string(info.param.name); });

// ---- a user's hand --------------------------------------------------------------------------

// A window of a model on a screen, in a language.
struct HandRow {
    const char* name;
    const char* model;
    bool advanced;
    const Language& language;
    const Screen& screen;
    bool grows = true;  // parked: English asks more width than Chinese
};

void PrintTo(const HandRow& row, std::ostream* out)
{
    *out << row.name;
}

class HandTest : public ::testing::TestWithParam<HandRow> {
protected:
    const apptest::ScreenArea m_Screen{GetParam().screen.area};
};

// A window's frame when it is first exposed: what the user sees first.
class FirstExposedFrame : public QObject {
public:
    explicit FirstExposedFrame(QWidget* window) : m_Window(window) { qApp->installEventFilter(this); }
    ~FirstExposedFrame() override { qApp->removeEventFilter(this); }
    const QRect& frame() const { return m_Frame; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_Frame.isNull() && watched == m_Window->windowHandle() &&
            m_Window->windowHandle()->isExposed())
            m_Frame = frameOnScreen(m_Window);
        return false;
    }

private:
    QWidget* m_Window;
    QRect m_Frame;
};

InteractionMuchSetInit* openWindow(Context& context, const HandRow& row, Opened& opened)
{
    opened = modelWindows(context, row.model);
    return row.advanced ? context.integration->m_AdvancedWindow : context.integration->m_SettingsWindow;
}

// The user drags the window's bottom right corner (openbox's Alt and right button) a tenth
// of a second after it opened: the window keeps the size and the log names the user.
const HandRow kSoonDragRows[] = {
    {"TQ_v4_0_Settings_English_1920x1080", kTQ_v4_0, false, kEnglish, k1920},
    {"TQ_v4_0_Advanced_English_1280x720", kTQ_v4_0, true, kEnglish, k1280},
    {"RK128x1_Settings_Chinese_1024x600", kRK128x1, false, kChinese, k1024},
};

TEST_P(HandTest, ADragSoonAfterTheWindowOpensIsTheUsers)
{
    const HandRow& row = GetParam();
    ASSERT_TRUE(onDesktop(row.screen));
    RealInput hand;
    ASSERT_TRUE(hand.connected()) << "no XTest on the display";
    Context context;
    Catalogues catalogues(row.language);
    Opened opened;
    QWidget* window = openWindow(context, row, opened);
    ASSERT_NE(window, nullptr);
    FitLog log;
    QElapsedTimer open;
    window->show();
    open.start();
    ASSERT_TRUE(apptest::waitFor([window] { return window->windowHandle() && window->windowHandle()->isExposed(); },
                                 kHeardMs));
    apptest::waitFor([&] { return open.elapsed() >= 100; });
    // Smaller where its fields scroll (the window then fills the screen), else larger.
    const QRect before = window->geometry();
    const int step = ScreenFit::contentScrollArea(window) ? -60 : 60;
    const QPoint grip = before.bottomRight() - QPoint(8, 8);
    ASSERT_TRUE(dragTaken(hand, window, RealInput::Button::Right, grip, grip + QPoint(step, step)) &&
                apptest::waitFor([&] { return window->size() != before.size(); }, kHeardMs))
        << describe(before);
    settleOnDesktop(window);
    const QSize dragged = window->size();
    EXPECT_EQ(FittedWindow::find(window)->given().size(), dragged);
    const QStringList lines = log.take();
    const QString userLine = QStringLiteral("sized %1 by the user").arg(fitText(dragged));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(userLine); }))
        << "no \"" << userLine.toStdString() << "\" in\n" << lines.join(QLatin1Char('\n')).toStdString();
    // A device packet whose values ask no more keeps the user's size.
    const std::vector<unsigned char> packet = patternPacket();
    static_cast<InteractionMuchSetInit*>(window)->onLidarDifoData(packet.data());
    settleOnDesktop(window);
    EXPECT_EQ(window->height(), dragged.height()) << "after a device packet";
}

INSTANTIATE_TEST_SUITE_P(SoonAfterOpening, HandTest, ::testing::ValuesIn(kSoonDragRows),
                         [](const ::testing::TestParamInfo<HandRow>& info) { return std::string(info.param.name); });

// The user parks the window half past the screen's right edge (openbox's Alt and left
// button); a switch to English asks more width: the window grows once, back by the growth
// so that as much of it shows as before, and shows no other place on the way. (The RK16
// settings window fits its English texts in the width it opened with: it keeps its place.)
class ParkedSwitchTest : public HandTest {};

const HandRow kParkedRows[] = {
    {"RK16_Settings_1280x720", "GetLidarDataType_RK16", false, kChinese, k1280, false},
    {"RK16_Advanced_1280x720", "GetLidarDataType_RK16", true, kChinese, k1280},
    {"RK16_Settings_1920x1080", "GetLidarDataType_RK16", false, kChinese, k1920, false},
    {"RK16_Advanced_1024x600", "GetLidarDataType_RK16", true, kChinese, k1024},
};

TEST_P(ParkedSwitchTest, AParkedWindowThatGrowsShowsAsMuchOfItselfAndNoPlaceOnTheWay)
{
    const HandRow& row = GetParam();
    ASSERT_TRUE(onDesktop(row.screen));
    RealInput hand;
    ASSERT_TRUE(hand.connected()) << "no XTest on the display";
    const QRect area = row.screen.area;
    Context context;
    std::optional<Catalogues> catalogues;
    catalogues.emplace(row.language);
    Opened opened;
    QWidget* window = openWindow(context, row, opened);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(shownOnDesktop(window));
    const QRect shown = frameOnScreen(window);
    const QPoint grip = window->geometry().center();
    const int right = area.right() + 1 + shown.width() / 2;  // where the frame's right edge goes
    ASSERT_TRUE(dragTaken(hand, window, RealInput::Button::Left, grip, grip + QPoint(right - 1 - shown.right(), 0)) &&
                apptest::waitFor([&] { return frameOnScreen(window).right() > area.right(); }, kHeardMs));
    settleOnDesktop(window);
    const QRect parked = frameOnScreen(window);
    ASSERT_GT(parked.right(), area.right()) << describe(parked);

    FitLog log;
    FrameTrail trail(window);
    catalogues.reset();
    catalogues.emplace(kEnglish);
    opened.retranslate();
    settleOnDesktop(window);
    const QRect after = frameOnScreen(window);
    const QStringList lines = log.take();
    if (row.grows)
        ASSERT_GT(after.width(), parked.width()) << "English asks more width here: " << describe(parked) << "\n"
                                                 << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.right(), parked.right()) << describe(parked) << " -> " << describe(after);
    EXPECT_EQ(after.top(), parked.top());
    for (const QRect& seen : trail.take())
        EXPECT_TRUE(seen.topLeft() == parked.topLeft() || seen.topLeft() == after.topLeft())
            << describe(seen) << " on the way from " << describe(parked) << " to " << describe(after) << "\n"
            << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList taken = saysUser(lines);
    EXPECT_TRUE(taken.isEmpty()) << taken.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(SwitchToEnglish, ParkedSwitchTest, ::testing::ValuesIn(kParkedRows),
                         [](const ::testing::TestParamInfo<HandRow>& info) { return std::string(info.param.name); });

// With the program's main window maximised (a window manager frames it with less than
// others), a window the program opens shows its first frame inside the screen's area.
class FirstFrameTest : public HandTest {};

const HandRow kFirstFrameRows[] = {
    {"GZ03_Advanced_1024x600", kGZ03, true, kEnglish, k1024},
    {"RK128x1_Advanced_1024x600", kRK128x1, true, kEnglish, k1024},
    {"NV_Advanced_1280x720", kNV, true, kEnglish, k1280},
    {"RK128x1_Advanced_1280x720", kRK128x1, true, kChinese, k1280},
    {"NV_Advanced_1920x1080", kNV, true, kEnglish, k1920},
    {"TQ_v4_0_Settings_1920x1080", kTQ_v4_0, false, kChinese, k1920},
};

TEST_P(FirstFrameTest, TheFirstFrameIsInsideTheArea)
{
    const HandRow& row = GetParam();
    ASSERT_TRUE(onDesktop(row.screen));
    QMainWindow main;
    main.setWindowState(Qt::WindowMaximized);
    main.show();
    ASSERT_TRUE(apptest::waitFor([&] { return main.windowHandle()->isExposed() && main.isMaximized(); }, kHeardMs));
    settleOnDesktop(&main);
    Context context;
    Catalogues catalogues(row.language);
    Opened opened;
    QWidget* window = openWindow(context, row, opened);
    ASSERT_NE(window, nullptr);
    FirstExposedFrame first(window);
    ASSERT_TRUE(shownOnDesktop(window));
    EXPECT_TRUE(row.screen.area.contains(first.frame())) << "first frame " << describe(first.frame());
    EXPECT_TRUE(row.screen.area.contains(frameOnScreen(window))) << describe(frameOnScreen(window));
}

INSTANTIATE_TEST_SUITE_P(BesideAMaximisedMainWindow, FirstFrameTest, ::testing::ValuesIn(kFirstFrameRows),
                         [](const ::testing::TestParamInfo<HandRow>& info) { return std::string(info.param.name); });

}  // namespace
