#include "WindowFit.h"

#include "CurrentPages.h"
#include "FittedWindow.h"
#include "IntegrationSeams.h"
#include "ScreenFit.h"
#include "TextRoom.h"

#include <QApplication>
#include <QTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A window a user places and reads: not a menu, tool tip or other popup, not a dock
// floating beside the main window.
bool isFittedWindow(const QWidget* widget)
{
    if (!widget->isWindow() || widget->inherits("QDockWidget"))
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::Sheet:
    case Qt::Drawer:
        return true;
    default:
        return false;
    }
}

// The toolkit's own dialogs size their texts themselves and have layouts of their own kind.
bool isToolkitDialog(const QWidget* window)
{
    for (const char* name : {"QMessageBox", "QFileDialog", "QProgressDialog", "QInputDialog", "QColorDialog",
                             "QFontDialog", "QErrorMessage", "QWizard"})
        if (window->inherits(name))
            return true;
    return false;
}

// When a window exposed without a frame known or announced is looked at again: a window
// manager has set the frame by then, also on a busy machine.
constexpr int kLateFrameLookMs = 1000;

// What a window manager's title bar and border usually take, until one is known.
const QMargins kTypicalFrame(8, 32, 8, 8);

QWidget* widgetOf(const QWindow* handle)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == handle)
            return widget;
    return nullptr;
}

void installWindowFit()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->inherits("QApplication") && !app->findChild<WindowFit*>(QString(), Qt::FindDirectChildrenOnly))
        app->installEventFilter(new WindowFit(app));
}

// The room a window's content has on its screen, inside its frame; invalid while no
// screen is known.
QSize roomOf(const QWidget* window, const QMargins& frame)
{
    const QRect area = cw::seam::availableArea(window);
    if (area.isEmpty())
        return QSize();
    return area.marginsRemoved(frame).size();
}

}  // namespace

// Every QApplication of a process that links this library gets the filter at its start.
// The library's users link with "--undefined=cw_windowFitLinked" (its CMake target says so),
// so this file is linked, with its start-up function, even from the static library where
// nothing else of it is referenced.
extern "C" Q_DECL_EXPORT void cw_windowFitLinked() {}
Q_COREAPP_STARTUP_FUNCTION(installWindowFit)

WindowFit::WindowFit(QObject* parent) : QObject(parent) {}

QMargins WindowFit::frameEstimate(const QWidget* window)
{
    const QWindow* own = window->windowHandle();
    if (own && !cw::seam::frameMargins(own).isNull())
        return cw::seam::frameMargins(own);
    if (const FittedWindow* record = FittedWindow::find(window); record && !record->announcedFrame().isNull())
        return record->announcedFrame();
    // Until the window manager has framed it, the frame of the program's framed windows: a
    // window manager frames a program's windows alike, but a maximised window (left out) or
    // one of a fixed size with less, so the largest on each side. With none, a title bar's
    // and a border's worth.
    std::optional<QMargins> framed;
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other == own || !other->isExposed() || (other->type() != Qt::Window && other->type() != Qt::Dialog))
            continue;
        const QMargins margins = cw::seam::frameMargins(other);
        if (margins.isNull())
            return margins;  // no window manager frames the program's windows
        if (other->windowState() != Qt::WindowNoState)
            continue;
        framed = framed ? QMargins(std::max(framed->left(), margins.left()), std::max(framed->top(), margins.top()),
                                   std::max(framed->right(), margins.right()),
                                   std::max(framed->bottom(), margins.bottom()))
                        : margins;
    }
    return framed.value_or(kTypicalFrame);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The program shows the window. The window system's show of a window restored from
        // minimised comes spontaneous: the window stays as the user left it.
        if (!event->spontaneous() && watched->isWidgetType() && isFittedWindow(static_cast<QWidget*>(watched)))
            fitShown(static_cast<QWidget*>(watched));
        break;
    case QEvent::LanguageChange:
        // The window retranslates after the filter has seen the event: fit what it shows then.
        if (watched->isWidgetType() && isFittedWindow(static_cast<QWidget*>(watched)) &&
            static_cast<QWidget*>(watched)->isVisible())
            fitLater(m_awaitingLanguageFit, static_cast<QWidget*>(watched));
        break;
    case QEvent::LayoutRequest:
        // A page picked, rows shown or hidden: look again once the layout has settled. What
        // the fields in a scroll area ask for reaches no layout of the window: their own
        // request counts.
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (ScreenFit::isScrolledContent(widget))
                widget = widget->window();
            if (isFittedWindow(widget) && widget->isVisible())
                fitLater(m_awaitingRecheck, widget);
        }
        break;
    case QEvent::Resize:
    case QEvent::Move:
        // What code gives a window is asked of the window system; what the window system
        // reports answers it, or is the user's size and place, kept from then on. The
        // window's handle hears every report first, also one its widget already has.
        if (watched->isWidgetType()) {
            if (static_cast<QWidget*>(watched)->isWindow())
                if (FittedWindow* record = FittedWindow::find(static_cast<QWidget*>(watched)))
                    record->notice(event);
        } else if (auto* handle = qobject_cast<QWindow*>(watched); handle && event->spontaneous()) {
            if (QWidget* window = widgetOf(handle))
                if (FittedWindow* record = FittedWindow::find(window))
                    record->reported(event);
        }
        break;
    case QEvent::Expose:
        if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed())
            checkFramed(handle);
        break;
    default:
        break;
    }
    return false;
}

void WindowFit::settleTexts(QWidget* window, const QMargins& frame)
{
    if (isToolkitDialog(window))
        return;
    // Texts and whether the fields scroll are settled for every page, so a page picked later
    // finds them so; the window then sizes for the pages it shows.
    CurrentPages::release(window);
    TextRoom::fit(window, roomOf(window, frame));
    ScreenFit::scrollIfTooLarge(window, frame);
    CurrentPages::follow(window);
}

void WindowFit::fitShown(QWidget* window)
{
    qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "shown by the program";
    FittedWindow* record = FittedWindow::of(window);
    record->showing();
    const QMargins frame = frameEstimate(window);
    fitWithin(window, frame);
    // Fitted within the frame the window manager will give it, so that its first frame is
    // its end frame: the window manager announces the frame for the window's size hints,
    // which the fit has just set (a window of fixed size gets no resize handle), and the
    // window is fitted again where the frame differs, all before it maps.
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    if (cw::seam::frameMargins(handle).isNull()) {
        const QMargins announced = cw::seam::announcedFrame(handle);
        record->announced(announced);
        if (!announced.isNull() && announced != frame) {
            qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "fitted within the frame announced";
            fitWithin(window, announced);
        }
    }
    if (!m_awaitingFrame.contains(handle))
        m_awaitingFrame.append(handle);
}

void WindowFit::fitWithin(QWidget* window, const QMargins& frame)
{
    const FittedWindow::Acting acting(window, !isToolkitDialog(window));
    settleTexts(window, frame);
    ScreenFit::fit(window, frame, false);  // whether the fields scroll is settled above
}

void WindowFit::fitRetranslated(QWidget* window)
{
    // Every page counts while the texts settle: the window's size held, it shows no size on
    // the way, and then grows (once) only by what its content asks beyond the most it asked
    // since the user sized it.
    const FittedWindow::Acting acting(window, !isToolkitDialog(window));
    qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "language changed";
    const QMargins frame = frameEstimate(window);
    settleTexts(window, frame);
    ScreenFit::refit(window, frame, false);
}

void WindowFit::fitLater(QList<QPointer<QWidget>>& awaiting, QWidget* window)
{
    if (!awaiting.contains(window))
        awaiting.append(window);
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(this, &WindowFit::fitAwaiting, Qt::QueuedConnection);
}

void WindowFit::fitAwaiting()
{
    m_fitQueued = false;
    const QList<QPointer<QWidget>> retranslated = std::exchange(m_awaitingLanguageFit, {});
    const QList<QPointer<QWidget>> changed = std::exchange(m_awaitingRecheck, {});
    for (QWidget* window : retranslated)
        if (window && window->isVisible())
            fitRetranslated(window);
    for (QWidget* window : changed) {
        if (!window || !window->isVisible() || retranslated.contains(window))
            continue;
        const bool ownForm = !isToolkitDialog(window);
        const FittedWindow::Acting acting(window, ownForm);
        if (ownForm)
            CurrentPages::follow(window);  // stacks added since it showed
        ScreenFit::refit(window, frameEstimate(window), ownForm);
    }
}

void WindowFit::checkFramed(QWindow* handle)
{
    m_awaitingFrame.removeAll(nullptr);
    if (!m_awaitingFrame.contains(handle) || !handle->isExposed())
        return;
    QWidget* window = widgetOf(handle);
    if (!window || !window->isVisible()) {
        m_awaitingFrame.removeAll(handle);
        return;
    }
    FittedWindow::of(window)->framed();
    const QMargins frame = cw::seam::frameMargins(handle);
    if (frame.isNull()) {
        // Exposed before the window system had its frame (a busy window manager sets it
        // late), or no window manager frames it: one more look a moment later, so a frame
        // that comes late still finds the window inside.
        awaitLateFrame(handle);
        return;
    }
    m_awaitingFrame.removeAll(handle);
    // It opened within that frame, or one estimated: it keeps its first frame unless the
    // frame it got takes it past the area.
    const QRect area = cw::seam::availableArea(window);
    if (area.isEmpty() || area.contains(ScreenFit::frameRect(window, frame)))
        return;
    const FittedWindow::Acting acting(window, !isToolkitDialog(window));
    qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "framed past the screen: fitted with its own frame";
    ScreenFit::fit(window, frame, !isToolkitDialog(window));
}

void WindowFit::awaitLateFrame(QWindow* handle)
{
    if (m_lateFrameLooks.contains(handle))
        return;
    m_lateFrameLooks.append(handle);
    const QPointer<QWindow> awaited(handle);
    QTimer::singleShot(kLateFrameLookMs, this, [this, awaited] {
        if (!awaited)
            return;
        checkFramed(awaited);
        // Still none: no window manager frames it.
        m_awaitingFrame.removeAll(awaited.data());
        m_lateFrameLooks.removeAll(awaited.data());
    });
}
