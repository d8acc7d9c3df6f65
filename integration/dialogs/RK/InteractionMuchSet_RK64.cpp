/*
 * Builds the RK64-family settings window on RkSettingsWindow, fixed to the RK64 family.
 */
#include "InteractionMuchSet_RK64.h"

#include "ui_InteractionMuchSet_RK64.h"

InteractionMuchSet_RK64::InteractionMuchSet_RK64()
    : RkSettingsWindow(cw::dialogs::RkFamily::RK64), ui(new Ui::InteractionMuchSet_RK64)
{
    ui->setupUi(this);
    // setupRk needs the form's widgets, so it runs after setupUi.
    setupRk(commonOf(ui), rkOf(ui));
}

InteractionMuchSet_RK64::~InteractionMuchSet_RK64()
{
    delete ui;
}

void InteractionMuchSet_RK64::applyFormTexts()
{
    ui->retranslateUi(this);
}
