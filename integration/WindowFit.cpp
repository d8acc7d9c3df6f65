#include "WindowFit.h"

#include "IntegrationSeams.h"
#include "ScreenFit.h"
#include "TextRoom.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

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

}  // namespace

// Every QApplication of a process that loads this library gets the filter at its start.
Q_COREAPP_STARTUP_FUNCTION(installWindowFit)

WindowFit::WindowFit(QObject* parent) : QObject(parent) {}

QMargins WindowFit::frameEstimate(const QWidget* window)
{
    const QWindow* own = window->windowHandle();
    if (own && !own->frameMargins().isNull())
        return own->frameMargins();
    for (const QWindow* other : QGuiApplication::topLevelWindows())
        if (other != own && other->isExposed() && (other->type() == Qt::Window || other->type() == Qt::Dialog))
            return other->frameMargins();  // none where no window manager frames windows
    return kTypicalFrame;
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && isFittedWindow(static_cast<QWidget*>(watched)))
            fitShown(static_cast<QWidget*>(watched));
        break;
    case QEvent::LanguageChange:
        // The window retranslates after the filter has seen the event: fit what it shows then.
        if (watched->isWidgetType() && isFittedWindow(static_cast<QWidget*>(watched)) &&
            static_cast<QWidget*>(watched)->isVisible()) {
            QPointer<QWidget> window(static_cast<QWidget*>(watched));
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    if (window && window->isVisible())
                        fitShown(window);
                },
                Qt::QueuedConnection);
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

void WindowFit::fitShown(QWidget* window)
{
    const bool ownForm = !isToolkitDialog(window);
    if (ownForm)
        TextRoom::fit(window);
    ScreenFit::fit(window, frameEstimate(window), ownForm);
    if (QWindow* handle = window->windowHandle(); handle && !m_awaitingFrame.contains(handle))
        m_awaitingFrame.append(handle);
}

void WindowFit::checkFramed(QWindow* handle)
{
    m_awaitingFrame.removeAll(nullptr);
    if (!m_awaitingFrame.removeAll(handle))
        return;
    QWidget* window = widgetOf(handle);
    if (!window || !window->isVisible())
        return;
    const QMargins frame = handle->frameMargins();
    const QRect area = cw::seam::availableArea(window);
    if (!area.isEmpty() && !area.contains(ScreenFit::frameRect(window, frame)))
        ScreenFit::fit(window, frame, !isToolkitDialog(window));
}
