#pragma once
// Changed size bounds and hints reach the window at once, not one posted layout request per
// level later, and also from a page that is not shown (Qt passes nothing up from a hidden
// widget, though a stack's minimum counts every page): whatever measures the window next
// sees them.
class QWidget;

// The widget's hints to its parent's layout.
void passHintsUp(QWidget* widget);

// The widget's hints, and then each container's above it, up to its window.
void settleLayoutsUpwards(QWidget* widget);
