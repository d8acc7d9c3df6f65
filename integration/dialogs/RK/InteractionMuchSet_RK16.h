#pragma once
// Settings window of the RK16, RK32, RK32_WideAngle and RK128 types.
#include "RkSettingsWindow.h"

namespace Ui {
class InteractionMuchSet_RK16;
}

class InteractionMuchSet_RK16 : public RkSettingsWindow {
    Q_OBJECT
public:
    InteractionMuchSet_RK16();
    ~InteractionMuchSet_RK16() override;

protected:
    void applyFormTexts() override;

private:
    Ui::InteractionMuchSet_RK16* ui;
};
