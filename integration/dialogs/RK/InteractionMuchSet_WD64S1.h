#pragma once
// Settings window of the WD64S1 group: WD64S1, WD64S1_A, RK64W, RK1W, RK1W_B, RK1W_C and
// RK4W. Its advanced and About windows belong to the RK128x1 group.
#include "SettingsWindowBase.h"

class QLabel;

namespace Ui {
class InteractionMuchSet_WD64S1;
}

class InteractionMuchSet_WD64S1 : public SettingsWindowBase {
    Q_OBJECT
public:
    InteractionMuchSet_WD64S1();
    ~InteractionMuchSet_WD64S1() override;

    // Speed items and the phase-lock widgets follow the type.
    void setLidarType(int lidarType, QString displayName) override;

public slots:
    void onCleanUCWPControl() override;

protected:
    void applyFormTexts() override;
    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;

private:
    QList<QWidget*> phaseLockWidgets() const;
    QList<QLineEdit*> voltageFields() const;      // input, 12 V, then the five board rails
    QList<QLabel*> boardVoltageLabels() const;    // labels of the five board rails

    Ui::InteractionMuchSet_WD64S1* ui;
};
