#pragma once
// Advanced-parameter window of the RK16, RK32 and RK32_WideAngle types (device layout shifted by 34 bytes above 268).
#include "AdvancedWindowBase.h"

namespace Ui {
class AdvancedParameteSet_RK16;
}

class AdvancedParameteSet_RK16 : public AdvancedWindowBase {
    Q_OBJECT
public:
    AdvancedParameteSet_RK16();
    ~AdvancedParameteSet_RK16() override;

protected:
    void applyFormTexts() override;
    size_t echoDeviceOffset() const override;
    bool shiftedLayout() const override { return true; }
    void showOwnReadBack() override;
    void refillOwn() override;
    void writeOwn(cw::dialogs::Packet& packet) override;
private:
    Ui::AdvancedParameteSet_RK16* ui;
};
