#pragma once
// Room for every text of a window in the language it shows now: labels, buttons, check
// boxes, radio buttons, group titles and every item of a combo box get at least the width
// their text needs, and a container whose form fixes it smaller than its layout needs gives
// way to its content. The form's own sizes are kept where they are large enough, and come
// back when a shorter language needs less.
class QWidget;

class TextRoom {
public:
    // Widens what the window's texts need. Child windows are left to their own turn.
    static void fit(QWidget* window);

    // The width the widget's own text needs (for a combo box its longest item), or 0 for a
    // widget that shows no text of its own or wraps it.
    static int neededWidth(const QWidget* widget);
};
