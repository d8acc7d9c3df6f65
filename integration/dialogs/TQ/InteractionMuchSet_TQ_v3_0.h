#pragma once
// Settings window of the TQ_v3_0 lidar (type 38): network, time and operating settings,
// the live state, and the hidden factory-reset and advanced (echo, zero position) groups.
#include "TqSettingsWindow.h"

namespace Ui {
class InteractionMuchSet_TQ_v3_0;
}

class InteractionMuchSet_TQ_v3_0 : public TqSettingsWindow {
    Q_OBJECT
public:
    explicit InteractionMuchSet_TQ_v3_0(QWidget* parent = nullptr);  // always without parent
    ~InteractionMuchSet_TQ_v3_0() override;

public slots:
    void onCleanUCWPControl() override;

protected:
    void applyFormTexts() override;
    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;
    std::optional<cw::dialogs::Packet> buildAdvancedPacket() override;

private:
    void initControls();

    Ui::InteractionMuchSet_TQ_v3_0* ui;
};
