#include "FittedWindow.h"

#include "ScreenFit.h"

#include <QResizeEvent>
#include <QStackedWidget>
#include <QWidget>

Q_LOGGING_CATEGORY(lcWindowFit, "cloudwright.fit", QtWarningMsg)

namespace {

// Enough for the geometries of one fit and the layout's growth before the window system
// has reported them back.
constexpr int kOwnKept = 8;

QString text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString text(QPoint place)
{
    return QStringLiteral("(%1, %2)").arg(place.x()).arg(place.y());
}

// The window manager's states, in which it and not the user gives the window its geometry.
bool managedState(const QWidget* window)
{
    return window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

}  // namespace

FittedWindow::FittedWindow(QWidget* window) : QObject(window) {}

FittedWindow* FittedWindow::of(QWidget* window)
{
    if (FittedWindow* record = find(window))
        return record;
    return new FittedWindow(window);
}

FittedWindow* FittedWindow::find(const QWidget* window)
{
    return window->findChild<FittedWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

QString FittedWindow::nameOf(const QWidget* window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

QWidget* FittedWindow::window() const
{
    return static_cast<QWidget*>(parent());
}

FittedWindow::Acting::Acting(QWidget* window) : m_record(FittedWindow::of(window))
{
    ++m_record->m_acting;
}

FittedWindow::Acting::~Acting()
{
    if (m_record)
        --m_record->m_acting;
}

void FittedWindow::opened(QSize need)
{
    m_given = window()->geometry();
    m_largestNeed = need;
}

void FittedWindow::grew(QSize need)
{
    m_given = window()->geometry();
    m_largestNeed = m_largestNeed.expandedTo(need);
}

void FittedWindow::rememberOwn(const QRect& geometry)
{
    if (!m_own.isEmpty() && m_own.last() == geometry)
        return;
    m_own.append(geometry);
    while (m_own.size() > kOwnKept)
        m_own.removeFirst();
}

// The window system reports a size and a place on their own: each is matched on its own.
bool FittedWindow::isOwn(const QEvent* event, const QRect& geometry) const
{
    for (const QRect& own : m_own)
        if (event->type() == QEvent::Resize ? own.size() == geometry.size() : own.topLeft() == geometry.topLeft())
            return true;
    return false;
}

void FittedWindow::notice(const QEvent* event)
{
    QWidget* window = this->window();
    const QRect now = window->geometry();
    if (m_acting) {
        rememberOwn(now);
        return;
    }
    if (!window->isVisible() || managedState(window) || isOwn(event, now))
        return;
    if (event->type() == QEvent::Move) {
        if (now.topLeft() == m_given.topLeft())
            return;
        m_given.moveTopLeft(now.topLeft());
        m_own.clear();
        qCDebug(lcWindowFit).noquote() << nameOf(window) << "placed at" << text(now.topLeft())
                                       << "by the user or the window manager";
        return;
    }
    if (now.size() == m_given.size())
        return;
    // The size the window's bounds force on it: its layout gives the content its new minimum
    // (or its fixed size). The fit places that growth when it looks at the content next.
    const auto* resize = static_cast<const QResizeEvent*>(event);
    if (!event->spontaneous() &&
        resize->size() == resize->oldSize().expandedTo(window->minimumSize()).boundedTo(window->maximumSize())) {
        rememberOwn(now);
        qCDebug(lcWindowFit).noquote() << nameOf(window) << "grown to" << text(now.size())
                                       << "by its layout for its content's minimum";
        return;
    }
    m_given.setSize(now.size());
    m_largestNeed = ScreenFit::unscrolledNeed(window);
    m_own.clear();
    qCDebug(lcWindowFit).noquote() << nameOf(window) << "sized" << text(now.size())
                                   << "by the user or the window manager; its content asks" << text(m_largestNeed);
}

bool FittedWindow::startFollowing(QStackedWidget* stack)
{
    m_followedStacks.removeAll(nullptr);
    if (m_followedStacks.contains(stack))
        return false;
    m_followedStacks.append(stack);
    return true;
}
