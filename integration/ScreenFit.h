#pragma once
// Keeps a window, its frame and title bar included, inside the available area of the
// screen it opens on. A window whose form needs more than that area puts its fields into a
// scroll area: its command row (the bottom row of buttons such as Refresh, OK, Cancel,
// Set) stays below, always in view, and every widget keeps its object name, order and
// text. A form that is one tab or stacked widget alone scrolls page by page instead, each
// page with its own command row. The window then opens as large as its content asks within
// the area. Later, when its content asks for more (a page picked, rows shown, longer texts)
// than it asked since the user sized it, it grows within the area by that much, so a size
// the user gave it stays otherwise; it moves only as far as that growth takes it past the
// area's edge, so a place the user gave it stays too.
#include <QMargins>
#include <QRect>

class QScrollArea;
class QWidget;

class ScreenFit {
public:
    // Fits the window as it opens: as large as its content asks within the area, inside it.
    // frame is the window manager's frame around it, known or estimated. Without mayScroll
    // its fields do not move into a scroll area here (the toolkit's own dialogs, or a window
    // whose fields scrollIfTooLarge() has settled already).
    static void fit(QWidget* window, const QMargins& frame, bool mayScroll = true);

    // When the window's content asks for more than the most it asked since the user sized
    // the window (its FittedWindow record keeps that): it grows by what the content asks
    // beyond that, in the dimension that asks, within the area (or its fields scroll), and
    // moves back by what the growth took it past the area's edge. Else nothing, so a window
    // the user sized or placed stays so.
    static void refit(QWidget* window, const QMargins& frame, bool mayScroll = true);

    // Puts the window's fields into scroll areas when its content needs more than the
    // area; fields already in one stay there.
    static void scrollIfTooLarge(QWidget* window, const QMargins& frame);

    // The size the window needs to show all its fields without scrolling: on the pages it
    // shows now, or with everyPage on every page of a form that scrolls page by page.
    static QSize unscrolledNeed(const QWidget* window, bool everyPage = false);

    // The window's rectangle with the frame around it, in global coordinates.
    static QRect frameRect(const QWidget* window, const QMargins& frame);

    // True for the content of a scroll area this fit made: what it asks for matters to its
    // window, though no layout passes it on beyond the scroll area.
    static bool isScrolledContent(const QWidget* widget);

    // The scroll area that shows the window's fields now (for a form that scrolls page by
    // page, the current page's), or none while they need none.
    static QScrollArea* contentScrollArea(const QWidget* window);
};
