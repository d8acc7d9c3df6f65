#pragma once
// Settings window of the NV family, types 22-31. Besides the settings every family shares it
// shows the lidar's state lamps, high voltages and running times, the parameter-status
// text, four self-inspection lamps (judged on the third device packet after each arming;
// the QD500_View_V1 also has a watchdog that turns them red when packets stop), and hands
// two display choices to the driver.
#include "SettingsWindowBase.h"

class QLabel;
class QTimer;

namespace Ui {
class InteractionMuchSet_NV;
}

class InteractionMuchSet_NV : public SettingsWindowBase {
    Q_OBJECT
public:
    static constexpr int kWatchdogMs = 3000;
    static constexpr int kPacketsPerJudgement = 3;

    InteractionMuchSet_NV();
    ~InteractionMuchSet_NV() override;

    void setLidarType(int lidarType, QString displayName) override;
    void setOffLineMode(bool offLine) override;

    int statusCount = 0;            // device packets since the self-inspection lamps were armed
    QTimer* statusTimer = nullptr;  // the QD500_View_V1's lamp watchdog
    bool packetSeen = false;        // a device packet since the watchdog's last tick

public slots:
    void onCleanUCWPControl() override;
    void onLidarDifoData(const unsigned char* data) override;
    void getLidarParamStatus(std::string status) override;
    void onsSelfInspectionCilcked();
    void setParityJudgmentShow(int);
    void setNV51_ShowChange(int value);
    void TimerTimeout();

protected:
    void applyFormTexts() override;
    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;

private:
    // The maximum-distance field, editable for the types that have one in the packet.
    void showMaxDistanceField();
    QList<QLabel*> inspectionLamps() const;
    void setInspectionLampsRed();
    void inspectOnPacket();

    Ui::InteractionMuchSet_NV* ui;
};
