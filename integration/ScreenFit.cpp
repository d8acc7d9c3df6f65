#include "ScreenFit.h"

#include "FittedWindow.h"
#include "IntegrationSeams.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

const char* const kScrollAreaName = "cw_screenFitScrollArea";
const char* const kContentName = "cw_screenFitContent";

QSize roomIn(const QRect& area, const QMargins& frame)
{
    return area.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
}

// The widget that holds a window's form: a main window's central widget, else the window.
QWidget* formOf(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    return window;
}

// The pages of a form that is one tab or stacked widget alone, else none.
QList<QWidget*> lonePages(const QWidget* form)
{
    const QLayout* layout = form->layout();
    if (!layout || layout->count() != 1)
        return {};
    QWidget* only = layout->itemAt(0)->widget();
    QList<QWidget*> pages;
    if (auto* tabs = qobject_cast<QTabWidget*>(only))
        for (int i = 0; i < tabs->count(); ++i)
            pages.append(tabs->widget(i));
    else if (auto* stack = qobject_cast<QStackedWidget*>(only))
        for (int i = 0; i < stack->count(); ++i)
            pages.append(stack->widget(i));
    return pages;
}

// The parts of a window whose fields scroll: each page of a form that is one stack of
// pages alone (a page keeps its own command row in view, and never scrolls because a
// sibling is larger), else the whole form.
QList<QWidget*> scrollingParts(QWidget* window)
{
    QWidget* form = formOf(window);
    if (!form)
        return {};
    const QList<QWidget*> pages = lonePages(form);
    return pages.isEmpty() ? QList<QWidget*>{form} : pages;
}

QScrollArea* ownScrollArea(const QWidget* part)
{
    return part->findChild<QScrollArea*>(QLatin1String(kScrollAreaName), Qt::FindDirectChildrenOnly);
}

// A part whose layout (or none) can move into a scroll area unchanged. Widgets with a
// layout of their own kind (dock widgets, the toolkit's own dialogs) never get here.
bool canTakeContent(const QWidget* part)
{
    const QLayout* layout = part->layout();
    if (!layout)
        return true;
    return qobject_cast<const QBoxLayout*>(layout) || qobject_cast<const QGridLayout*>(layout) ||
           qobject_cast<const QFormLayout*>(layout) || qobject_cast<const QStackedLayout*>(layout);
}

bool isCommandButton(const QWidget* widget)
{
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget) ||
           qobject_cast<const QDialogButtonBox*>(widget);
}

// True when the item holds buttons and spacers alone; counts the buttons.
bool holdsOnlyButtons(QLayoutItem* item, int* buttons)
{
    if (item->spacerItem())
        return true;
    if (QWidget* widget = item->widget()) {
        *buttons += isCommandButton(widget) ? 1 : 0;
        return isCommandButton(widget);
    }
    if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i)
            if (!holdsOnlyButtons(layout->itemAt(i), buttons))
                return false;
        return true;
    }
    return false;
}

// The index of the layout's last item when it lies alone in the bottom row, or -1.
int bottomRowItem(QLayout* layout)
{
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        return box->direction() == QBoxLayout::TopToBottom && box->count() > 1 ? box->count() - 1 : -1;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (!grid)
        return -1;
    int bottom = -1;
    int index = -1;
    int inBottomRow = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        const int last = row + rowSpan - 1;
        if (last > bottom) {
            bottom = last;
            index = rowSpan == 1 ? i : -1;
            inBottomRow = 1;
        } else if (last == bottom) {
            ++inBottomRow;
        }
    }
    return inBottomRow == 1 && grid->count() > 1 ? index : -1;
}

// The form's command row (Refresh, OK, Cancel, Set, Save config...): the bottom row of its
// layout, when that row is a row of buttons and spacers or a button box. Its index in the
// layout, or -1.
int commandRowIndex(QLayout* layout)
{
    const int index = bottomRowItem(layout);
    if (index < 0)
        return -1;
    QLayoutItem* item = layout->itemAt(index);
    const bool row = item->layout() || qobject_cast<QDialogButtonBox*>(item->widget());
    int buttons = 0;
    return row && holdsOnlyButtons(item, &buttons) && buttons > 0 ? index : -1;
}

void collectWidgets(QLayoutItem* item, QList<QWidget*>& widgets)
{
    if (QWidget* widget = item->widget())
        widgets.append(widget);
    if (QLayout* layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            collectWidgets(layout->itemAt(i), widgets);
}

// What a part without layout covers: its children with the margin it keeps on the left and
// top repeated on the right and bottom.
QSize childrenExtent(const QWidget* part)
{
    const QRect children = part->childrenRect();
    if (children.isNull())
        return QSize(0, 0);
    return QSize(children.right() + 1 + std::max(0, children.left()),
                 children.bottom() + 1 + std::max(0, children.top()));
}

// The smallest size a widget can take without cutting anything: its layout's minimum and
// what the form asked beyond it, or the extent of children placed by hand.
QSize minimumOf(const QWidget* widget)
{
    if (const QLayout* layout = widget->layout())
        return layout->totalMinimumSize().expandedTo(widget->minimumSize());
    return widget->minimumSize().expandedTo(childrenExtent(widget));
}

// What the fields in a scroll area ask for: their layout's minimum and the form's beyond it.
QSize contentNeed(const QWidget* content)
{
    return content->minimumSizeHint().expandedTo(content->minimumSize());
}

QScrollArea* newScrollArea(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QLatin1String(kScrollAreaName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    return scroll;
}

// Moves the part's fields into a scroll area that fills it, its command row below the
// area with the margins it had. Every widget keeps its object name, order, text and
// visibility; the content keeps what the form asked beyond its layout, and the part itself
// may then be as small as the window's room.
void scrollFields(QWidget* part)
{
    QLayout* layout = part->layout();
    QSize asked = minimumOf(part);
    QMargins margins;
    QLayoutItem* commandRow = nullptr;
    QList<QWidget*> inCommandRow;
    if (layout) {
        const QSize laidOut = layout->totalMinimumSize();
        asked = QSize(asked.width() > laidOut.width() ? asked.width() : 0,
                      asked.height() > laidOut.height() ? asked.height() : 0);
        margins = layout->contentsMargins();
        if (const int index = commandRowIndex(layout); index >= 0) {
            commandRow = layout->takeAt(index);
            collectWidgets(commandRow, inCommandRow);
        }
    }
    auto* content = new QWidget;
    content->setObjectName(QLatin1String(kContentName));
    QList<QWidget*> loose;  // children the form placed by hand, outside its layout
    for (QObject* object : part->children())
        if (object->isWidgetType() && !static_cast<QWidget*>(object)->isWindow() &&
            !inCommandRow.contains(static_cast<QWidget*>(object)))
            loose.append(static_cast<QWidget*>(object));
    if (layout)
        content->setLayout(layout);  // takes the layout and the widgets in it
    for (QWidget* child : loose)
        if (child->parentWidget() == part)
            child->setParent(content);  // keeps its place and whether it was hidden
    content->setMinimumSize(asked);
    QScrollArea* scroll = newScrollArea(part);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(part);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    if (commandRow) {
        auto* foot = new QVBoxLayout;
        foot->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        outer->addLayout(foot);
        if (QLayout* row = commandRow->layout()) {
            row->setParent(nullptr);
            foot->addLayout(row);  // its widgets stay the part's children
        } else {
            foot->addWidget(commandRow->widget());
            delete commandRow;
        }
    }
    part->setMinimumSize(0, 0);
    if (part->isVisible())
        scroll->show();
}

// What a part keeps beside its fields' scroll area: the command row below it.
QSize besideFields(const QWidget* part)
{
    const QLayout* outer = part->layout();
    const QLayoutItem* commandRow = outer && outer->count() > 1 ? outer->itemAt(1) : nullptr;
    return QSize(0, commandRow ? commandRow->sizeHint().height() : 0);
}

// The window size that shows a need whole within the room: a dimension that still scrolls
// takes room from the other for its scroll bar.
QSize withScrollBars(const QScrollArea* scroll, QSize need, QSize room)
{
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize wanted = need;
    if (need.height() > room.height())
        wanted.rwidth() += bar;
    if (need.width() > room.width())
        wanted.rheight() += bar;
    return wanted;
}

// Gives the window its size and the frame's top left corner in one geometry: a window
// manager that got the size alone first might place the window its own way on the way.
// A maximum below the size is raised to it: a form of fixed size gets the room of the scroll
// bars it did not plan for, and a window whose maximum the program set below its minimum
// (so that it takes its minimum height) takes the height its content asks.
void giveGeometry(QWidget* window, QSize size, QPoint corner, const QMargins& frame)
{
    window->setMaximumSize(window->maximumSize().expandedTo(size));
    const QRect geometry(corner + QPoint(frame.left(), frame.top()), size);
    if (geometry != window->geometry())
        window->setGeometry(geometry);
}

// The frame's rectangle of a window of that size where the window is now.
QRect frameAt(const QWidget* window, QSize size, const QMargins& frame)
{
    return QRect(FittedWindow::heading(window).topLeft(), size).marginsAdded(frame);
}

// Gives the window the size, within the room, and moves it inside the area.
void place(QWidget* window, QSize size, const QRect& area, const QMargins& frame)
{
    size = size.boundedTo(roomIn(area, frame));
    const QRect framed = frameAt(window, size, frame);
    if (area.contains(framed))
        return giveGeometry(window, size, framed.topLeft(), frame);  // where it is headed
    // A window the program placed stays as near its place as fits; one it left to the
    // window manager goes to the middle.
    QPoint corner = framed.topLeft();
    if (!window->testAttribute(Qt::WA_Moved))
        corner = area.center() - QPoint(framed.width() / 2, framed.height() / 2);
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - framed.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - framed.height())));
    giveGeometry(window, size, corner, frame);
}

// How far the rectangle lies past the area's right and bottom edges.
QPoint overhang(const QRect& rect, const QRect& area)
{
    return QPoint(std::max(0, rect.right() - area.right()), std::max(0, rect.bottom() - area.bottom()));
}

// Grows the window from the size it was given to the size, as far as the room allows (a
// size beyond the room that the user gave stays), and moves it back by what the growth took
// it further past the area's right or bottom edge: a window the user placed partly outside
// shows as much of itself as before, one inside stays inside, and one that did not grow
// stays where it is. The new size and place reach the window system together.
void growInPlace(QWidget* window, QSize size, QSize given, const QRect& area, const QMargins& frame)
{
    const QSize room = roomIn(area, frame);
    const auto grown = [](int wanted, int was, int room) {
        return wanted > was ? std::max(was, std::min(wanted, room)) : wanted;
    };
    size = QSize(grown(size.width(), given.width(), room.width()), grown(size.height(), given.height(), room.height()));
    if (size != given)
        qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "sized from" << fitText(given) << "to"
                                       << fitText(size);
    const QRect now = frameAt(window, size, frame);
    const QPoint back = overhang(now, area) - overhang(QRect(now.topLeft(), given.grownBy(frame)), area);
    if (back.x() <= 0 && back.y() <= 0)
        return giveGeometry(window, size, now.topLeft(), frame);
    // Never further left or up than the area's edge, unless the user put it there.
    const QPoint corner(std::max(now.left() - std::max(0, back.x()), std::min(now.left(), area.left())),
                        std::max(now.top() - std::max(0, back.y()), std::min(now.top(), area.top())));
    qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "moves by" << fitText(corner - now.topLeft())
                                   << "as its growth took it past the screen's edge";
    giveGeometry(window, size, corner, frame);
}

void settleWindowLayout(QWidget* window)
{
    if (QLayout* layout = window->layout())
        layout->activate();
}

}  // namespace

QRect ScreenFit::frameRect(const QWidget* window, const QMargins& frame)
{
    return FittedWindow::heading(window).marginsAdded(frame);
}

bool ScreenFit::isScrolledContent(const QWidget* widget)
{
    const QWidget* viewport = widget->parentWidget();
    return widget->objectName() == QLatin1String(kContentName) && viewport &&
           qobject_cast<const QScrollArea*>(viewport->parentWidget());
}

QScrollArea* ScreenFit::contentScrollArea(const QWidget* window)
{
    for (QWidget* part : scrollingParts(const_cast<QWidget*>(window)))
        if (QScrollArea* scroll = ownScrollArea(part); scroll && part->isVisibleTo(const_cast<QWidget*>(window)))
            return scroll;
    return nullptr;
}

void ScreenFit::scrollIfTooLarge(QWidget* window, const QMargins& frame)
{
    const QList<QWidget*> parts = scrollingParts(window);
    const bool scrolled = !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), ownScrollArea);
    const QRect area = cw::seam::availableArea(window);
    if (scrolled || area.isEmpty())
        return;
    const QSize room = roomIn(area, frame);
    const QSize need = minimumOf(window);
    if (need.width() <= room.width() && need.height() <= room.height())
        return;
    for (QWidget* part : parts)
        if (!ownScrollArea(part) && canTakeContent(part))
            scrollFields(part);
    if (QLayout* layout = window->layout())
        layout->activate();
}

QSize ScreenFit::unscrolledNeed(const QWidget* window, bool everyPage)
{
    QSize need = minimumOf(window);
    const QScrollArea* shown = contentScrollArea(window);
    if (!shown)
        return need;
    // The window around the part in view (a main window's bars, the rows around a stack of
    // pages): every page of one stack has the same room.
    const QSize aroundParts = window->size() - shown->parentWidget()->size();
    for (QWidget* part : scrollingParts(const_cast<QWidget*>(window))) {
        const QScrollArea* scroll = ownScrollArea(part);
        if (scroll && scroll->widget() && (everyPage || scroll == shown))
            need = need.expandedTo(contentNeed(scroll->widget()) + besideFields(part) + aroundParts);
    }
    return need;
}

void ScreenFit::fit(QWidget* window, const QMargins& frame, bool mayScroll)
{
    const QRect area = cw::seam::availableArea(window);
    if (area.isEmpty())
        return;
    if (mayScroll)
        scrollIfTooLarge(window, frame);
    settleWindowLayout(window);
    const QSize need = unscrolledNeed(window);
    // A window the program shows again may have been given less than its content asks
    // since: its minimum is the fit's to raise.
    QSize size = FittedWindow::heading(window).size();
    if (const QScrollArea* scroll = contentScrollArea(window))
        size = size.expandedTo(withScrollBars(scroll, need, roomIn(area, frame)));
    else
        size = size.expandedTo(need);
    place(window, size, area, frame);
    FittedWindow::of(window)->opened(need);
    qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "opens" << fitText(window->size()) << "at"
                                   << fitText(window->pos())
                                   << "inside the screen; its content asks" << fitText(need);
}

void ScreenFit::refit(QWidget* window, const QMargins& frame, bool mayScroll)
{
    // A scroll area hears nothing of its content while the content's page is not shown:
    // the content takes the size it asks for now that it shows.
    if (QScrollArea* scroll = contentScrollArea(window)) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(scroll, &request);
    }
    settleWindowLayout(window);
    FittedWindow* record = FittedWindow::find(window);
    if (!record || !record->given().isValid())  // not fitted yet
        return fit(window, frame, mayScroll);
    const QRect area = cw::seam::availableArea(window);
    if (area.isEmpty())
        return;
    // The window manager gives a maximised window its size: only its fields may scroll.
    if (FittedWindow::sizedByWindowManager(window)) {
        if (mayScroll)
            scrollIfTooLarge(window, frame);
        return;
    }
    QSize need = unscrolledNeed(window);
    const QSize largest = record->largestNeed();
    const bool asksMore = need.width() > largest.width() || need.height() > largest.height();
    // Fields that do not scroll are shown whole: a window the program made smaller than they
    // ask since grows back here, in one geometry, rather than by its minimum.
    // Measured by where the window is headed: a busy window system may report an older
    // geometry before its answer to the last one the fit gave.
    const QSize headed = FittedWindow::heading(window).size();
    const bool holdsFields = contentScrollArea(window) || headed.expandedTo(need) == headed;
    if (!asksMore && holdsFields && headed == record->given().size()) {
        record->measured(need);
        return;  // a page shown before, rows hidden, shorter values: the window stays as it is
    }
    if (asksMore && mayScroll) {
        scrollIfTooLarge(window, frame);
        settleWindowLayout(window);
        need = unscrolledNeed(window);
    }
    // What the window lacks to show its fields whole grows by what the content asks beyond
    // the most it asked since the user sized the window, and no more: the rest of what the
    // user took away stays so.
    QSize size = headed;
    if (const QScrollArea* scroll = contentScrollArea(window); scroll && asksMore) {
        const QSize room = roomIn(area, frame);
        const auto lacking = [&](QSize asked) {
            return (withScrollBars(scroll, asked, room) - size).expandedTo(QSize(0, 0));
        };
        size += (lacking(need) - lacking(largest)).expandedTo(QSize(0, 0));
    } else if (!scroll) {
        size = size.expandedTo(need);  // the fields whole: their layout no longer grows the window itself
    }
    if (asksMore)
        qCDebug(lcWindowFit).noquote() << FittedWindow::nameOf(window) << "content asks" << fitText(need) << "beyond"
                                       << fitText(largest) << "(the most since the user sized it)";
    growInPlace(window, size, record->given().size(), area, frame);
    record->grew(need);
}
