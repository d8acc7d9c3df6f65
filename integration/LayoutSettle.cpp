#include "LayoutSettle.h"

#include <QLayout>
#include <QWidget>

void passHintsUp(QWidget* widget)
{
    if (widget->isWindow())
        return;
    widget->updateGeometry();
    if (widget->isHidden())
        if (QWidget* parent = widget->parentWidget(); parent && parent->layout())
            parent->layout()->invalidate();
}

void settleLayoutsUpwards(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (QLayout* layout = widget->layout())
            layout->activate();
        if (widget->isWindow())
            break;
        passHintsUp(widget);  // also where the parent has no layout of its own (a tab widget)
    }
}
