#pragma once
// Room for every text of a window in the language it shows now: labels, buttons, check
// boxes, radio buttons, group titles, every item of a combo box and a field's placeholder
// get at least the width their text needs. Only widgets that show text get a minimum of their own: a container
// (a widget with a layout, the window included) whose form fixes it smaller than its
// layout needs gives way, and from then on its layout carries its minimum and follows
// pages and rows that show or hide. The form's own sizes are kept where they are large
// enough, and come back when a shorter language needs less; sizes the program sets later
// count as the form's from then on.
#include <QSize>

class QLineEdit;
class QString;
class QWidget;

class TextRoom {
public:
    // Widens what the window's texts need. Child windows are left to their own turn.
    // Where captions on one line would take the window wider than room, as many as it
    // takes wrap within their rows onto two lines instead (none when that cannot make the
    // window fit: it scrolls sideways then in any case).
    static void fit(QWidget* window, const QSize& room = QSize());

    // The width the widget's own text needs (for a combo box its longest item, for a field
    // its placeholder), or 0 for a widget that shows no text of its own or wraps it.
    static int neededWidth(const QWidget* widget);

    // The width at which the field shows the text whole (a field's placeholder names the
    // values it takes: it gets this width for its placeholder).
    static int fieldWidth(const QLineEdit* field, const QString& text);
};
