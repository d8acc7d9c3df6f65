/*
 * Declares an advanced-parameter window built on AdvancedWindowBase. It overrides the base's hooks
 * for form texts, the echo offset, read-back display, refilling and writing into a Packet, and it
 * owns its generated form through ui.
 */
#pragma once
// Advanced-parameter window of the RK64 and RK120 types.
#include "AdvancedWindowBase.h"

namespace Ui {
class AdvancedParameteSet_RK64;
}

class AdvancedParameteSet_RK64 : public AdvancedWindowBase {
    Q_OBJECT
public:
    AdvancedParameteSet_RK64();
    ~AdvancedParameteSet_RK64() override;

    void setLidarType(int lidarType, QString displayName) override;
protected:
    void applyFormTexts() override;
    size_t echoDeviceOffset() const override;
    void showOwnReadBack() override;
    void refillOwn() override;
    void writeOwn(cw::dialogs::Packet& packet) override;
private:
    Ui::AdvancedParameteSet_RK64* ui;
};
