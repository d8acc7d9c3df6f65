// The frame the window fit asks of the window manager as the program shows a window, on an X
// display of the test's own where a window manager of the test's own runs (one that answers,
// one that lists the request and never answers, one that does not list it), as ctest runs
// these rows (tests/support/OnBareDisplay.sh: the toolkit is given that display with
// -display while $DISPLAY names another). A window manager that does not answer costs a show
// no more than an answering one and is not asked again while it runs, one that quit is not
// asked, one started later is; the fit then opens the window within its estimate, as it does
// where no frame is announced. The window manager is asked with the size hints the fit gave
// the window, of the X server the toolkit uses, and a window that grows before it is framed
// grows within the frame announced.
#include <AnnouncedFrame.h>
#include <FakeWindowManager.h>
#include <FittedWindow.h>
#include <IntegrationSeams.h>
#include <ScreenFit.h>
#include <WindowFit.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QX11Info>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

namespace {

using Conduct = FakeWindowManager::Conduct;

// What a show may cost beyond one under an answering window manager: the tens of
// milliseconds answering ones take, and the time a loaded machine adds.
constexpr qint64 kShowAllowanceMs = 100;

// The display the toolkit was given.
QByteArray toolkitDisplay()
{
    return QByteArray(XDisplayString(QX11Info::display()));
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A form of rows taller than the screen: its fields scroll, and the window takes the screen's
// height less the frame it was fitted within. With rows hidden it fits unscrolled.
struct TallForm {
    QWidget window;
    QList<QPushButton*> rows;

    explicit TallForm(int shown = 20)
    {
        auto* layout = new QVBoxLayout(&window);
        for (int i = 0; i < 20; ++i) {
            rows << new QPushButton(QStringLiteral("Row %1").arg(i), &window);
            rows.last()->setMinimumHeight(40);
            rows.last()->setVisible(i < shown);
            layout->addWidget(rows.last());
        }
    }
};

// Shown by the program and mapped by the X server (on a loaded machine late: a minute at most).
::testing::AssertionResult shownAndMapped(QWidget& window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 60000)
            return ::testing::AssertionFailure() << "never mapped";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    settle();
    return ::testing::AssertionSuccess();
}

// How long the program answers nothing while it shows the window: from the show until the
// event loop runs what was posted just before it.
qint64 unansweredWhileShowing(QWidget& window)
{
    bool answered = false;
    QElapsedTimer elapsed;
    elapsed.start();
    QMetaObject::invokeMethod(qApp, [&answered] { answered = true; }, Qt::QueuedConnection);
    window.show();
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return elapsed.elapsed();
}

class AnnouncedFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "ctest runs these rows on an X display of their own (tests/support/OnBareDisplay.sh)";
        m_Area = QGuiApplication::primaryScreen()->availableGeometry();
    }

    // The frame's height the window was fitted within: what its height leaves of the screen's.
    int frameHeightLeft(const QWidget& window) const { return m_Area.height() - window.height(); }

    QRect m_Area;
};

constexpr int heightOf(const QMargins& frame)
{
    return frame.top() + frame.bottom();
}

std::string text(const QMargins& frame)
{
    return QStringLiteral("left %1, top %2, right %3, bottom %4")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.right())
        .arg(frame.bottom())
        .toStdString();
}

// How long the program answers nothing while it shows a window under a window manager that
// lists the request and never answers, or does not list it, against the time under one that
// answers (the fastest of a few shows, each under a window manager new to the program): no
// more than answering ones take. The window opens within the fit's estimate.
TEST_F(AnnouncedFrameTest, AWindowManagerThatDoesNotAnswerCostsAShowNoMoreThanAnAnsweringOne)
{
    const auto fastestShow = [&](Conduct conduct) {
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 3; ++round) {
            const FakeWindowManager manager(toolkitDisplay(), conduct);
            TallForm form;
            const QMargins estimate = WindowFit::frameEstimate(&form.window);
            fastest = std::min(fastest, unansweredWhileShowing(form.window));
            if (conduct != Conduct::Answers)
                EXPECT_EQ(frameHeightLeft(form.window), heightOf(estimate));
        }
        return fastest;
    };
    const qint64 answering = fastestShow(Conduct::Answers);
    for (const Conduct silent : {Conduct::NeverAnswers, Conduct::ListsNoRequest}) {
        SCOPED_TRACE(silent == Conduct::NeverAnswers ? "never answers" : "lists no request");
        EXPECT_LE(fastestShow(silent), answering + kShowAllowanceMs) << "answering " << answering << " ms";
    }
}

// A window manager that left an ask unanswered is not asked again, for any window, while it
// runs; one that does not list the request is never asked. Another that starts after it is.
TEST_F(AnnouncedFrameTest, AWindowManagerThatLeftAnAskUnansweredIsNotAskedAgainWhileItRuns)
{
    for (const Conduct silent : {Conduct::NeverAnswers, Conduct::ListsNoRequest}) {
        SCOPED_TRACE(silent == Conduct::NeverAnswers ? "never answers" : "lists no request");
        {
            FakeWindowManager manager(toolkitDisplay(), silent);
            TallForm first;
            TallForm second;
            ASSERT_TRUE(shownAndMapped(first.window));
            ASSERT_TRUE(shownAndMapped(second.window));
            first.window.hide();
            ASSERT_TRUE(shownAndMapped(first.window));
            EXPECT_EQ(manager.asks(), silent == Conduct::NeverAnswers ? 1 : 0);
        }
        FakeWindowManager later(toolkitDisplay(), Conduct::Answers);
        TallForm form;
        ASSERT_TRUE(shownAndMapped(form.window));
        EXPECT_EQ(later.asks(), 1);
    }
}

// A window manager that quit left the root's properties behind, naming its check window: no
// window manager is asked then, and one started later (its check window may have the same
// id) is.
TEST_F(AnnouncedFrameTest, AWindowManagerThatQuitIsNotAskedAndOneStartedLaterIs)
{
    {
        FakeWindowManager gone(toolkitDisplay(), Conduct::Answers);
        gone.quitLeavingItsProperties();
        TallForm form;
        ASSERT_TRUE(shownAndMapped(form.window));
    }
    FakeWindowManager later(toolkitDisplay(), Conduct::Answers);
    TallForm form;
    ASSERT_TRUE(shownAndMapped(form.window));
    EXPECT_EQ(later.asks(), 1);
}

// Where no window manager runs, or the display named cannot be opened (a second connection
// refused), no frame is announced and none is waited for: the window opens within the fit's
// estimate.
TEST_F(AnnouncedFrameTest, NoFrameIsWaitedForWhereNoWindowManagerRunsOrTheDisplayCannotBeOpened)
{
    TallForm form;
    const QMargins estimate = WindowFit::frameEstimate(&form.window);
    ASSERT_TRUE(shownAndMapped(form.window));
    EXPECT_EQ(frameHeightLeft(form.window), heightOf(estimate));
    constexpr std::chrono::minutes kBound(1);
    for (const std::string& display : {toolkitDisplay().toStdString(), std::string("unix:5999")}) {
        SCOPED_TRACE(display);
        QElapsedTimer asked;
        asked.start();
        EXPECT_FALSE(cw::announcedFrame(display, form.window.winId(), kBound));
        EXPECT_LT(asked.elapsed(), std::chrono::milliseconds(kBound).count() / 2) << "waited for a frame";
    }
}

// A program given its X display with -display asks the window manager of that display, not
// of the one $DISPLAY names.
TEST_F(AnnouncedFrameTest, TheWindowManagerIsAskedOnTheXServerTheToolkitUses)
{
    ASSERT_NE(qgetenv("DISPLAY"), toolkitDisplay()) << "ctest names another X display in $DISPLAY";
    FakeWindowManager manager(toolkitDisplay(), Conduct::Answers);
    TallForm form;
    ASSERT_TRUE(shownAndMapped(form.window));
    EXPECT_EQ(manager.asks(), 1);
}

// A window shown again after the program set its maximum height to 0 (as the settings
// windows' is at each show), at the size and place it had: the fit gives it the height its
// content asks as its maximum and no new geometry. The window manager is asked with the size
// hints the fit gave it (a window of fixed height gets a frame without a resize grip), not
// with those it had before.
TEST_F(AnnouncedFrameTest, TheWindowManagerIsAskedWithTheSizeHintsTheFitGaveTheWindow)
{
    TallForm form(3);
    ASSERT_TRUE(shownAndMapped(form.window));
    const QRect shown = form.window.geometry();
    form.window.hide();
    FakeWindowManager manager(toolkitDisplay(), Conduct::Answers);
    form.window.setMaximumHeight(0);
    ASSERT_TRUE(shownAndMapped(form.window));
    ASSERT_EQ(form.window.geometry(), shown);
    EXPECT_EQ(text(manager.lastAnswer()), text(FakeWindowManager::kFixedHeightFrame));
}

// Content that asks more right after the show, before the window manager framed the window
// (rows shown, values filled in): the window grows within the frame announced for it, not the
// frame of the program's framed windows (here one of fixed height, whose frame has no resize
// grip), so it stays inside the screen.
TEST_F(AnnouncedFrameTest, AWindowGrowingBeforeItIsFramedGrowsWithinTheFrameAnnouncedForIt)
{
    QWidget main;
    main.setFixedSize(200, 100);
    const cw::seam::FrameMarginsHook previous = cw::seam::setFrameMarginsHook([&](const QWindow* window) {
        return window == main.windowHandle() ? FakeWindowManager::kFixedHeightFrame : QMargins();
    });
    ASSERT_TRUE(shownAndMapped(main));
    // On a loaded machine the answer may come after the time answering window managers take
    // (the fit then rightly estimates): shown under a window manager new to the program until
    // one answered in time.
    bool answeredInTime = false;
    for (int attempt = 0; attempt < 5 && !answeredInTime; ++attempt) {
        FakeWindowManager manager(toolkitDisplay(), Conduct::Answers);
        TallForm form(10);
        ASSERT_TRUE(shownAndMapped(form.window));
        ASSERT_EQ(ScreenFit::contentScrollArea(&form.window), nullptr) << "ten rows fit unscrolled";
        answeredInTime = FittedWindow::find(&form.window)->announcedFrame() == FakeWindowManager::kResizableFrame;
        if (!answeredInTime)
            continue;
        for (QPushButton* row : form.rows)
            row->show();
        settle();
        EXPECT_EQ(frameHeightLeft(form.window), heightOf(FakeWindowManager::kResizableFrame));
    }
    EXPECT_TRUE(answeredInTime) << "no window manager answered in time in five shows";
    cw::seam::setFrameMarginsHook(previous);
}

}  // namespace
