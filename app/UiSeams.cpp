/*
 * Routes message boxes and path questions to an installed hook, or with none to QMessageBox and
 * the integration library's dialog.
 */
#include "UiSeams.h"

#include <QMessageBox>

#include <utility>

namespace cw::ui {

namespace {
BoxHook& currentHook()
{
    // Function-local statics: each hook starts empty and is created on first use.
    static BoxHook hook;
    return hook;
}

PathHook& currentPathHook()
{
    static PathHook hook;
    return hook;
}
}  // namespace

void showBox(BoxKind kind, QWidget* parent, const QString& title, const QString& text)
{
    if (currentHook()) {
        currentHook()(kind, parent, title, text);
        return;
    }
    if (kind == BoxKind::Warning)
        QMessageBox::warning(parent, title, text);
    else
        QMessageBox::information(parent, title, text);
}

BoxHook setBoxHook(BoxHook hook)
{
    // Returns the replaced hook so a caller can put it back afterwards.
    return std::exchange(currentHook(), std::move(hook));
}

QString askPath(QWidget* parent, const PathQuestion& question)
{
    if (currentPathHook())
        return currentPathHook()(parent, question);
    return cw::seam::askPath(parent, question);
}

PathHook setPathHook(PathHook hook)
{
    return std::exchange(currentPathHook(), std::move(hook));
}

}  // namespace cw::ui
