#pragma once
// The windows' message boxes and file dialogs go through this seam so a test can answer
// them and read what the user would have been told or asked.
#include "IntegrationSeams.h"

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

// The program's file dialogs are the integration library's (one dialog code for both).
using cw::seam::PathKind;
using cw::seam::PathQuestion;
using PathHook = std::function<QString(QWidget* parent, const PathQuestion& question)>;

// Asks with a modal file dialog, or the hook when one is installed. Empty: cancelled.
QString askPath(QWidget* parent, const PathQuestion& question);

// Installs a hook (an empty one restores real dialogs); returns the previous one.
PathHook setPathHook(PathHook hook);

}  // namespace cw::ui
