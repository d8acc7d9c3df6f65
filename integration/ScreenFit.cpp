#include "ScreenFit.h"

#include "IntegrationSeams.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

const char* const kScrollAreaName = "cw_screenFitScrollArea";
const char* const kContentName = "cw_screenFitContent";

QSize frameSize(const QMargins& frame)
{
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// A plain form whose layout (or none) can move into a scroll area unchanged. Widgets with
// a layout of their own kind (dock widgets, the toolkit's own dialogs) never get here.
bool canTakeContent(const QWidget* window)
{
    if (const auto* main = qobject_cast<const QMainWindow*>(window))
        return main->centralWidget() != nullptr;
    const QLayout* layout = window->layout();
    if (!layout)
        return true;
    return qobject_cast<const QBoxLayout*>(layout) || qobject_cast<const QGridLayout*>(layout) ||
           qobject_cast<const QFormLayout*>(layout) || qobject_cast<const QStackedLayout*>(layout);
}

// What a form without layout covers: its children with the margin it keeps on the left and
// top repeated on the right and bottom.
QSize childrenExtent(const QWidget* window)
{
    const QRect children = window->childrenRect();
    if (children.isNull())
        return QSize(0, 0);
    return QSize(children.right() + 1 + std::max(0, children.left()),
                 children.bottom() + 1 + std::max(0, children.top()));
}

// The smallest size the window's content can take without cutting anything.
QSize contentMinimum(const QWidget* window)
{
    if (const QScrollArea* scroll = ScreenFit::contentScrollArea(window)) {
        const QWidget* content = scroll->widget();
        return content ? content->minimumSizeHint().expandedTo(content->minimumSize()) : QSize(0, 0);
    }
    if (const QLayout* layout = window->layout())
        return layout->totalMinimumSize().expandedTo(window->minimumSize());
    return window->minimumSize().expandedTo(childrenExtent(window));
}

QScrollArea* newScrollArea(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QLatin1String(kScrollAreaName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    return scroll;
}

// Moves the window's content into a scroll area that fills the window. The content keeps
// every widget with its object name, order, text and visibility, and the size the form
// asked for.
void moveContentIntoScrollArea(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QWidget* central = main->takeCentralWidget();
        if (!central)
            return;
        QScrollArea* scroll = newScrollArea(main);
        scroll->setWidget(central);
        main->setCentralWidget(scroll);
        if (main->isVisible())
            scroll->show();
        return;
    }
    // The content's layout keeps its own minimum (and follows the language); what the form
    // asked beyond it, or the extent of a form without layout, goes with the content.
    QSize asked = contentMinimum(window);
    if (const QLayout* layout = window->layout()) {
        const QSize laidOut = layout->totalMinimumSize();
        asked = QSize(asked.width() > laidOut.width() ? asked.width() : 0,
                      asked.height() > laidOut.height() ? asked.height() : 0);
    }
    auto* content = new QWidget;
    content->setObjectName(QLatin1String(kContentName));
    QList<QWidget*> loose;  // children the form placed by hand, outside its layout
    for (QObject* object : window->children())
        if (object->isWidgetType() && !static_cast<QWidget*>(object)->isWindow())
            loose.append(static_cast<QWidget*>(object));
    if (QLayout* layout = window->layout())
        content->setLayout(layout);  // takes the layout and the widgets in it
    for (QWidget* child : loose)
        if (child->parentWidget() == window)
            child->setParent(content);  // keeps its place and whether it was hidden
    content->setMinimumSize(asked);
    QScrollArea* scroll = newScrollArea(window);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    if (window->isVisible())
        scroll->show();
}

// The window size that shows content of the given minimum within the room: a dimension
// that scrolls takes room from the other for its scroll bar.
QSize scrolledMinimum(const QWidget* window, QSize content, QSize room)
{
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize minimum = content;
    if (content.height() > room.height())
        minimum.rwidth() += bar;
    if (content.width() > room.width())
        minimum.rheight() += bar;
    return minimum.boundedTo(room);
}

}  // namespace

QRect ScreenFit::frameRect(const QWidget* window, const QMargins& frame)
{
    const QRect inner = window->geometry();
    return QRect(inner.topLeft() - QPoint(frame.left(), frame.top()), inner.size() + frameSize(frame));
}

QScrollArea* ScreenFit::contentScrollArea(const QWidget* window)
{
    return window->findChild<QScrollArea*>(QLatin1String(kScrollAreaName), Qt::FindDirectChildrenOnly);
}

void ScreenFit::fit(QWidget* window, const QMargins& frame, bool mayScroll)
{
    const QRect area = cw::seam::availableArea(window);
    if (area.isEmpty())
        return;
    const QSize room = (area.size() - frameSize(frame)).expandedTo(QSize(1, 1));
    QSize content = contentMinimum(window);
    const bool tooLarge = content.width() > room.width() || content.height() > room.height();
    if (tooLarge && mayScroll && !contentScrollArea(window) && canTakeContent(window)) {
        moveContentIntoScrollArea(window);
        content = contentMinimum(window);
    }
    QSize size = window->size();
    if (contentScrollArea(window)) {
        // The window shrinks to the room; the content keeps its size and scrolls.
        const QSize minimum = scrolledMinimum(window, content, room);
        window->setMinimumSize(minimum);
        size = size.expandedTo(minimum);
    }
    size = size.boundedTo(room);
    if (size != window->size())
        window->resize(size);

    const QRect framed = frameRect(window, frame);
    if (area.contains(framed))
        return;
    // A window the program placed stays as near its place as fits; one it left to the
    // window manager goes to the middle.
    QPoint corner = framed.topLeft();
    if (!window->testAttribute(Qt::WA_Moved))
        corner = area.center() - QPoint(framed.width() / 2, framed.height() / 2);
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - framed.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - framed.height())));
    // move() places the frame once the window manager has framed the window, the window
    // itself before: the frame Qt knows so far tells which.
    const QPoint knownFrame = window->geometry().topLeft() - window->pos();
    window->move(corner + QPoint(frame.left(), frame.top()) - knownFrame);
}
