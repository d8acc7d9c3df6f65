/*
 * Declares the RK128 advanced-parameter window: an AdvancedWindowBase subclass that owns its
 * generated form and overrides only the form-text, echo-offset and read-back hooks.
 */
#pragma once
// Advanced-parameter window of the RK128 type.
#include "AdvancedWindowBase.h"

namespace Ui {
class AdvancedParameteSet_RK128;
}

class AdvancedParameteSet_RK128 : public AdvancedWindowBase {
    Q_OBJECT
public:
    AdvancedParameteSet_RK128();
    ~AdvancedParameteSet_RK128() override;

protected:
    void applyFormTexts() override;
    size_t echoDeviceOffset() const override;
    void showOwnReadBack() override;
private:
    Ui::AdvancedParameteSet_RK128* ui;
};
