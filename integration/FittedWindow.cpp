#include "FittedWindow.h"

#include <Sleep.h>

#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QWidget>

Q_LOGGING_CATEGORY(lcWindowFit, "cloudwright.fit", QtWarningMsg)

QString fitText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString fitText(QPoint place)
{
    return QStringLiteral("(%1, %2)").arg(place.x()).arg(place.y());
}

FittedWindow::FittedWindow(QWidget* window) : QObject(window), m_reported(window->geometry()) {}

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

FittedWindow::Acting::Acting(QWidget* window, bool holdsMinimum)
    : m_record(FittedWindow::of(window)), m_holds(holdsMinimum)
{
    ++m_record->m_acting;
    if (m_holds)
        m_record->holdMinimum();
}

FittedWindow::Acting::~Acting()
{
    if (!m_record)
        return;
    if (m_holds)
        m_record->releaseMinimum();
    --m_record->m_acting;
}

void FittedWindow::holdMinimum()
{
    if (m_holding++ > 0)
        return;
    QWidget* window = this->window();
    QLayout* layout = window->layout();
    if (!layout)
        return;
    if (!m_minimumOwned) {
        // As the form and the layout left it: where the window's minimum is its layout's
        // (laid out now), the layout's minimum is the window's from now on.
        layout->activate();
        const QSize laidOut = layout->totalMinimumSize();
        m_minimumFollowsLayout = {};
        if (window->minimumWidth() == laidOut.width())
            m_minimumFollowsLayout |= Qt::Horizontal;
        if (window->minimumHeight() == laidOut.height())
            m_minimumFollowsLayout |= Qt::Vertical;
        m_minimumOwned = true;
    } else {
        // A minimum the program set since the last look is the form's from then on.
        if (window->minimumWidth() != m_minimumSet.width())
            m_minimumFollowsLayout &= ~Qt::Horizontal;
        if (window->minimumHeight() != m_minimumSet.height())
            m_minimumFollowsLayout &= ~Qt::Vertical;
    }
    // The layout's own rule, for the fields should they move into a scroll area; from the
    // end of the first look on the layout has none (releaseMinimum).
    if (layout != m_heldLayout) {
        m_heldLayout = layout;
        m_heldConstraint = layout->sizeConstraint();
    }
    window->setMinimumSize(m_minimumFollowsLayout & Qt::Horizontal ? 0 : window->minimumWidth(),
                           m_minimumFollowsLayout & Qt::Vertical ? 0 : window->minimumHeight());
}

void FittedWindow::releaseMinimum()
{
    if (--m_holding > 0)
        return;
    QWidget* window = this->window();
    QLayout* layout = window->layout();
    if (!layout)
        return;
    // The window's layout may have moved into a scroll area meanwhile, and a new one holds
    // the window: the moved one lays out the fields as the form had it.
    if (m_heldLayout && m_heldLayout != layout) {
        m_heldLayout->setSizeConstraint(static_cast<QLayout::SizeConstraint>(m_heldConstraint));
        m_heldLayout = layout;
        m_heldConstraint = layout->sizeConstraint();
    }
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->activate();
    const QSize laidOut = layout->totalMinimumSize();
    m_minimumWanted = QSize(m_minimumFollowsLayout & Qt::Horizontal ? laidOut.width() : window->minimumWidth(),
                            m_minimumFollowsLayout & Qt::Vertical ? laidOut.height() : window->minimumHeight());
    setMinimumWithinReported();
}

void FittedWindow::setMinimumWithinReported()
{
    // A window manager may take a new minimum before the geometry asked just before it
    // (openbox takes a window's property changes ahead of its other requests): a minimum
    // larger than the size the window has there would grow the window where it stands, and
    // openbox would then pull it onto the screen on the way. So the minimum stays within
    // the size the window system last reported, until it reports the size asked; and within
    // the window's own size, which may lag behind the report: a minimum beyond it would
    // resize the window on a road of its own.
    const QSize minimum = m_minimumWanted.boundedTo(m_reported.size()).boundedTo(window()->size());
    if (window()->minimumSize() != minimum)
        window()->setMinimumSize(minimum);
    m_minimumSet = minimum;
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
}

void FittedWindow::asked(const QRect& geometry)
{

    m_asked.ask(geometry, cw::monotonicNow());
}

void FittedWindow::reported(const QEvent* event)
{
    if (event->type() == QEvent::Resize)
        m_reported.setSize(static_cast<const QResizeEvent*>(event)->size());
    else
        m_reported.moveTopLeft(static_cast<const QMoveEvent*>(event)->pos());
    m_asked.reported(m_reported);
    raiseMinimum();
}

void FittedWindow::raiseMinimum()
{
    if (m_minimumWanted.isValid() && !m_holding && m_minimumSet != m_minimumWanted)
        setMinimumWithinReported();
}

void FittedWindow::notice(const QEvent* event)
{
    QWidget* window = this->window();
    const QRect now = window->geometry();
    const bool resized = event->type() == QEvent::Resize;
    raiseMinimum();  // the window's own size caught up with the window system's report
    if (m_acting) {
        asked(now);
        return;
    }
    if (!window->isVisible() || window->isMinimized() || sizedByWindowManager(window))
        return;
    if (!event->spontaneous()) {
        // Code gives the window a geometry: asked of the window system before its answer
        // can come back, and never the user's.
        asked(now);
        if (resized ? now.size() != m_given.size() : now.topLeft() != m_given.topLeft())
            qCDebug(lcWindowFit).noquote() << nameOf(window) << (resized ? "sized" : "placed at")
                                           << (resized ? fitText(now.size()) : fitText(now.topLeft()))
                                           << "by the program";
        m_given = now;
        return;
    }
    // The window system reports a geometry: its answer to what was asked, or the user's act.
    if (m_asked.answers(resized, now, cw::monotonicNow())) {
        m_given = now;
        return;
    }
    if (!resized) {
        if (now.topLeft() == m_given.topLeft())
            return;
        m_given.moveTopLeft(now.topLeft());
        m_asked.forget();
        qCDebug(lcWindowFit).noquote() << nameOf(window) << "placed at" << fitText(now.topLeft()) << "by the user";
        return;
    }
    if (now.size() == m_given.size())
        return;
    m_given.setSize(now.size());
    m_largestNeed = m_lastNeed;
    m_asked.forget();
    qCDebug(lcWindowFit).noquote() << nameOf(window) << "sized" << fitText(now.size())
                                   << "by the user; its content asks" << fitText(m_largestNeed);
}

QRect FittedWindow::heading(const QWidget* window)
{
    if (const FittedWindow* record = find(window); record && !sizedByWindowManager(window))
        if (const std::optional<QRect> onItsWay = record->m_asked.onItsWay(cw::monotonicNow()))
            return *onItsWay;
    return window->geometry();
}

bool FittedWindow::startFollowing(QStackedWidget* stack)
{
    m_followedStacks.removeAll(nullptr);
    if (m_followedStacks.contains(stack))
        return false;
    m_followedStacks.append(stack);
    return true;
}
