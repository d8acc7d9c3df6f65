/*
 * Builds the RK16-family settings window on RkSettingsWindow, fixed to the RK16 family.
 */
#include "InteractionMuchSet_RK16.h"

#include "ui_InteractionMuchSet_RK16.h"

InteractionMuchSet_RK16::InteractionMuchSet_RK16()
    : RkSettingsWindow(cw::dialogs::RkFamily::RK16), ui(new Ui::InteractionMuchSet_RK16)
{
    ui->setupUi(this);
    // setupRk needs the form's widgets, so it runs after setupUi.
    setupRk(commonOf(ui), rkOf(ui));
}

InteractionMuchSet_RK16::~InteractionMuchSet_RK16()
{
    delete ui;
}

void InteractionMuchSet_RK16::applyFormTexts()
{
    ui->retranslateUi(this);
}
