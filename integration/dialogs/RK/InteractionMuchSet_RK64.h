#pragma once
// Settings window of the RK64 and RK120 types.
#include "RkSettingsWindow.h"

namespace Ui {
class InteractionMuchSet_RK64;
}

class InteractionMuchSet_RK64 : public RkSettingsWindow {
    Q_OBJECT
public:
    InteractionMuchSet_RK64();
    ~InteractionMuchSet_RK64() override;

protected:
    void applyFormTexts() override;

private:
    Ui::InteractionMuchSet_RK64* ui;
};
