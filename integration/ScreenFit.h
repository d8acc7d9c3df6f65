#pragma once
// Keeps a window, its frame and title bar included, inside the available area of the
// screen it opens on. A window larger than that area opens at the largest size that fits;
// when its form cannot shrink that far, its content goes into a scroll area (every widget
// keeps its object name, order and text; the content keeps the size its form asked for).
// A window that fits keeps its size, and moves only when part of it lies outside.
#include <QMargins>
#include <QRect>

class QScrollArea;
class QWidget;

class ScreenFit {
public:
    // Fits the window; frame is the window manager's frame around it, known or estimated.
    // Without mayScroll the window only shrinks and moves (the toolkit's own dialogs).
    static void fit(QWidget* window, const QMargins& frame, bool mayScroll = true);

    // The window's rectangle with the frame around it, in global coordinates.
    static QRect frameRect(const QWidget* window, const QMargins& frame);

    // The scroll area that holds the window's content, or none while it needs none.
    static QScrollArea* contentScrollArea(const QWidget* window);
};
