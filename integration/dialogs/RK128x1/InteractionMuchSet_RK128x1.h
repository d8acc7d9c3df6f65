#pragma once
// Settings window of the RK128x1 group, types 0-14: RK16x1, RK128x1, RK128S1, RK256, the
// VQ128S2, VQ12xS3, VQ1S3, VQ3S3, VQ6S3 and VQPD3 lidars. The form follows the type: speed
// items, time sources, the RK256's line count and supplies, the VQ6S3 cue light, the
// RK128x1's cover-dirt detection.
#include "ChangeIP/ChangeIP.h"
#include "SettingsWindowBase.h"

namespace Ui {
class InteractionMuchSet_RK128x1;
}

class InteractionMuchSet_RK128x1 : public SettingsWindowBase {
    Q_OBJECT
public:
    InteractionMuchSet_RK128x1();
    ~InteractionMuchSet_RK128x1() override;

    void setLidarType(int lidarType, QString displayName) override;

    // The address changer of the VQ6S3 types, a window of its own.
    ChangeIP changeIP;

public slots:
    void onCleanUCWPControl() override;
    void onOpenChangeIP_Clicked();

protected:
    void applyFormTexts() override;
    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;

private:
    QList<QLineEdit*> supplyFields() const;  // input, 12 V, 2.5 V, 1.8 V, 1.2 V, launch left and right
    QList<QWidget*> coverDirtWidgets() const;

    Ui::InteractionMuchSet_RK128x1* ui;
};
