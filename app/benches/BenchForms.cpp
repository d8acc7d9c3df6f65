#include "BenchForms.h"

#include "UiSeams.h"

#include <DimmingMessageLog.h>

#include <QLineEdit>

namespace bench {

void showMessage(QWidget* window, DimmingMessageLog& log, const QString& text, int contrl)
{
    if (contrl != 0)
        cw::ui::showBox(cw::ui::BoxKind::Warning, window, QStringLiteral("警告"), text);
    else
        log.append(text);
}

bool windowEmptyOrInverted(const QLineEdit* low, const QLineEdit* high)
{
    return low->text().isEmpty() || high->text().isEmpty() || !(low->text().toDouble() < high->text().toDouble());
}

}  // namespace bench
