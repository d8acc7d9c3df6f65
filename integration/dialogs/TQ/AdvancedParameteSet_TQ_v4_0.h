#pragma once
// Advanced-parameter window of the TQ_v4_0 lidar (type 39): range, encoder angle, high-voltage
// set value, distance compensation, trailing removal, reflectivity values, serial number and
// board versions with their read-back; working hours; the avalanche-voltage test, which
// raises the high-voltage set value one step per answer of the lidar until its threshold
// adjustment reaches 25, and the working-hours reset.
#include "TqAdvancedWindow.h"

namespace Ui {
class AdvancedParameteSet_TQ_v4_0;
}

class AdvancedParameteSet_TQ_v4_0 : public TqAdvancedWindow {
    Q_OBJECT
public:
    AdvancedParameteSet_TQ_v4_0();
    ~AdvancedParameteSet_TQ_v4_0() override;

    // Playback hides every button that writes.
    void setOffLineMode(bool offLine) override;

    bool avalancheTestRunning = false;
    bool clearWorkingHoursMode = false;  // the write being made is the working-hours reset

public slots:
    void onCancel_Clicked() override;  // stops a running test instead of closing
    void onTest_Clicked();
    void onClearWorkinghours_Clicked();

protected:
    void applyFormTexts() override;
    int commandRpm() const override;
    void refillSpeed(int rpm) override;
    void showOwnReadBack() override;
    void refillOwn() override;
    bool checkOwn() override;
    void writeOwn(cw::dialogs::Packet& packet) override;
    std::optional<cw::dialogs::Packet> buildCommand() override;
    cw::config::SendPlan sendPlan(const cw::dialogs::Packet& command) const override;
    // While the test runs, the lidar gets 30 s to settle on a new high voltage.
    int newPacketDelaySeconds() const override { return avalancheTestRunning ? 30 : 2; }
    void afterNewPacket() override;
    bool reportsOutcome() const override { return !avalancheTestRunning; }

private:
    void avalancheStep();
    void endAvalancheTest(const QString& message);

    Ui::AdvancedParameteSet_TQ_v4_0* ui;
    // What checkOwn parsed for writeOwn.
    int16_t m_distanceSteps = 0;
    IdentityBytes m_identity;
};
