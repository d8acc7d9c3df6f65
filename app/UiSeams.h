#pragma once
// The windows' message boxes and file dialogs go through this seam so a test can answer
// them and read what the user would have been told or asked.
#include <QString>

#include <functional>

class QWidget;

namespace cw::ui {

enum class BoxKind { Information, Warning };

// parent may be null (a box without parent).
using BoxHook = std::function<void(BoxKind kind, QWidget* parent, const QString& title, const QString& text)>;

// A box with one OK button; modal, or handed to the hook when one is installed.
void showBox(BoxKind kind, QWidget* parent, const QString& title, const QString& text);

// Installs a hook (an empty one restores real boxes); returns the previous one.
BoxHook setBoxHook(BoxHook hook);

// What a file dialog asks for; filter is empty when the dialog offers every file.
enum class PathKind { OpenFile, SaveFile, ExistingFolder };
struct PathQuestion {
    PathKind kind = PathKind::OpenFile;
    QString caption;
    QString proposed; // start folder, or the proposed file name of a save dialog
    QString filter;
    bool qtDialog = false; // the toolkit's own dialog instead of the platform's
};
using PathHook = std::function<QString(QWidget* parent, const PathQuestion& question)>;

// Asks with a modal file dialog, or the hook when one is installed. Empty: cancelled.
QString askPath(QWidget* parent, const PathQuestion& question);

// Installs a hook (an empty one restores real dialogs); returns the previous one.
PathHook setPathHook(PathHook hook);

}  // namespace cw::ui
