#include "FittedWindow.h"

#include <QLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QWidget>

Q_LOGGING_CATEGORY(lcWindowFit, "cloudwright.fit", QtWarningMsg)

namespace {

// Enough for the geometries of one fit and the layout's growth before the window system
// has reported them back.
constexpr int kAskedKept = 8;

// How long after the last ask the window system's reports are its answers: a window
// manager answers within milliseconds; a user's drag that starts sooner is taken as the
// user's once this has passed.
constexpr int kAnswerMs = 1000;

}  // namespace

QString fitText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString fitText(QPoint place)
{
    return QStringLiteral("(%1, %2)").arg(place.x()).arg(place.y());
}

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

bool FittedWindow::sizedByWindowManager(const QWidget* window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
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

FittedWindow::Holding::Holding(QWidget* window) : m_record(FittedWindow::of(window)), m_layout(window->layout())
{
    if (!m_layout)
        return;
    ++m_record->m_holding;
    m_constraint = m_layout->sizeConstraint();
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    const Qt::Orientations follows = m_record->m_minimumFollowsLayout;
    window->setMinimumSize(follows & Qt::Horizontal ? 0 : window->minimumWidth(),
                           follows & Qt::Vertical ? 0 : window->minimumHeight());
}

FittedWindow::Holding::~Holding()
{
    if (!m_record || !m_layout)
        return;
    --m_record->m_holding;
    // The window's layout may have moved into a scroll area meanwhile, and a new one holds
    // the window: the window's minimum is the one the window holds now.
    const auto constraint = static_cast<QLayout::SizeConstraint>(m_constraint);
    m_layout->setSizeConstraint(constraint);
    if (QLayout* now = m_record->window()->layout()) {
        now->setSizeConstraint(constraint);
        now->activate();
    }
    m_record->noteMinimum();
}

void FittedWindow::noteMinimum()
{
    const QWidget* window = this->window();
    const QLayout* layout = window->layout();
    if (!layout || m_holding)
        return;
    const QSize laidOut = layout->totalMinimumSize();
    m_minimumFollowsLayout = {};
    if (window->minimumWidth() == laidOut.width())
        m_minimumFollowsLayout |= Qt::Horizontal;
    if (window->minimumHeight() == laidOut.height())
        m_minimumFollowsLayout |= Qt::Vertical;
}

void FittedWindow::opened(QSize need)
{
    m_given = window()->geometry();
    m_largestNeed = need;
    measured(need);
}

void FittedWindow::grew(QSize need)
{
    m_given = window()->geometry();
    m_largestNeed = m_largestNeed.expandedTo(need);
    measured(need);
}

void FittedWindow::measured(QSize need)
{
    m_lastNeed = need;
    noteMinimum();
}

void FittedWindow::asked(const QRect& geometry)
{
    m_answering.setRemainingTime(kAnswerMs);
    if (!m_asked.isEmpty() && m_asked.last() == geometry)
        return;
    m_asked.append(geometry);
    while (m_asked.size() > kAskedKept)
        m_asked.removeFirst();
}

// A report of the window system that answers what the fit or the layout asked: any while
// the answers are due (the window manager may place or size what was asked its own way),
// after that one that reports a size or a place asked.
bool FittedWindow::answersAsked(const QEvent* event, const QRect& geometry) const
{
    if (m_asked.isEmpty())
        return false;
    if (!m_answering.hasExpired())
        return true;
    for (const QRect& asked : m_asked)
        if (event->type() == QEvent::Resize ? asked.size() == geometry.size() : asked.topLeft() == geometry.topLeft())
            return true;
    return false;
}

// The size the window's bounds force on it: its layout gives the content its new minimum
// (or its fixed size).
bool FittedWindow::forcedByBounds(const QEvent* event) const
{
    if (event->type() != QEvent::Resize)
        return false;
    const QWidget* window = this->window();
    const auto* resize = static_cast<const QResizeEvent*>(event);
    return resize->size() == resize->oldSize().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
}

void FittedWindow::userActed()
{
    m_asked.clear();
    m_answering = QDeadlineTimer();
}

void FittedWindow::notice(const QEvent* event)
{
    QWidget* window = this->window();
    const QRect now = window->geometry();
    if (m_acting) {
        asked(now);
        return;
    }
    if (!window->isVisible() || window->isMinimized() || sizedByWindowManager(window))
        return;
    // Code sets the geometry (the layout, or code acting for the user); the window system
    // reports it (its answers, or the user's drag).
    if (event->spontaneous() ? answersAsked(event, now) : forcedByBounds(event)) {
        if (!event->spontaneous()) {
            asked(now);
            qCDebug(lcWindowFit).noquote() << nameOf(window) << "grown to" << fitText(now.size())
                                           << "by its layout for its content's minimum";
        }
        return;
    }
    if (event->type() == QEvent::Move) {
        if (now.topLeft() == m_given.topLeft())
            return;
        m_given.moveTopLeft(now.topLeft());
        userActed();
        qCDebug(lcWindowFit).noquote() << nameOf(window) << "placed at" << fitText(now.topLeft())
                                       << "by the user or the window manager";
        return;
    }
    if (now.size() == m_given.size())
        return;
    m_given.setSize(now.size());
    m_largestNeed = m_lastNeed;
    userActed();
    qCDebug(lcWindowFit).noquote() << nameOf(window) << "sized" << fitText(now.size())
                                   << "by the user or the window manager; its content asks" << fitText(m_largestNeed);
}

bool FittedWindow::startFollowing(QStackedWidget* stack)
{
    m_followedStacks.removeAll(nullptr);
    if (m_followedStacks.contains(stack))
        return false;
    m_followedStacks.append(stack);
    return true;
}
