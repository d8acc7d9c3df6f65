#pragma once
// What the bench windows share besides their result files: the road of their messages
// (a log line, or a warning box) and the check of a typed angle window.
#include <QString>

class DimmingMessageLog;
class QLineEdit;
class QWidget;

namespace bench {

// contrl 0: a line in the log; otherwise a warning box "警告" over the window.
void showMessage(QWidget* window, DimmingMessageLog& log, const QString& text, int contrl);

// An empty bound, or a first bound not below the second (compared as numbers).
bool windowEmptyOrInverted(const QLineEdit* low, const QLineEdit* high);

}  // namespace bench
