#include "UiSeams.h"

#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace cw::ui {

namespace {
BoxHook& currentHook()
{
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
    return std::exchange(currentHook(), std::move(hook));
}

QString askPath(QWidget* parent, const PathQuestion& question)
{
    if (currentPathHook())
        return currentPathHook()(parent, question);
    const QFileDialog::Options options = question.qtDialog ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
    switch (question.kind) {
    case PathKind::ExistingFolder:
        return QFileDialog::getExistingDirectory(parent, question.caption, question.proposed,
                                                 options | QFileDialog::ShowDirsOnly);
    case PathKind::SaveFile:
        return QFileDialog::getSaveFileName(parent, question.caption, question.proposed, question.filter, nullptr,
                                            options);
    case PathKind::OpenFile:
        break;
    }
    return QFileDialog::getOpenFileName(parent, question.caption, question.proposed, question.filter, nullptr,
                                        options);
}

PathHook setPathHook(PathHook hook)
{
    return std::exchange(currentPathHook(), std::move(hook));
}

}  // namespace cw::ui
