/*
 * Sends a bench message either to the window's log or, when contrl is nonzero, to a translated
 * warning box.
 */
#include "BenchForms.h"

#include "UiSeams.h"

#include <DimmingMessageLog.h>

#include <QCoreApplication>

namespace bench {

void showMessage(QWidget* window, DimmingMessageLog& log, const QString& text, int contrl)
{
    if (contrl != 0)
        cw::ui::showBox(cw::ui::BoxKind::Warning, window, QCoreApplication::translate("bench", "警告"), text);
    else
        log.append(text);
}

}  // namespace bench
