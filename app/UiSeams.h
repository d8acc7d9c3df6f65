#pragma once
// The main window's message boxes go through this seam so a test can answer them and read
// what the user would have been told.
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

}  // namespace cw::ui
