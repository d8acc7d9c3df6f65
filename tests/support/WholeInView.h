#pragma once
// Whether a widget lies whole inside each of its containers up to its window: nothing
// cuts any part of it off.
#include <QRect>
#include <QWidget>

inline bool wholeInView(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (!QRect(above->mapTo(window, QPoint(0, 0)), above->size()).contains(rect))
            return false;
        if (above == window)
            break;
    }
    return true;
}
