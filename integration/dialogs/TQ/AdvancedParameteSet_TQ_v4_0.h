#pragma once
// Advanced-parameter window of the TQ_v4_0 lidar (type 39): range, encoder angle, high-voltage
// set value, distance compensation, trailing removal, reflectivity values, serial number and
// board versions with their read-back; working hours; the avalanche-voltage test, which
// raises the high-voltage set value one step per answer of the lidar until its threshold
// adjustment reaches 25, and the working-hours reset.
#include "TqAdvancedCodec.h"
#include "dialogs/AdvancedWindowBase.h"

#include <QRegExp>

namespace Ui {
class AdvancedParameteSet_TQ_v4_0;
}

class AdvancedParameteSet_TQ_v4_0 : public AdvancedWindowBase {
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
    size_t echoDeviceOffset() const override { return cw::dialogs::tqv4::kEchoOffset; }
    size_t echoConfigOffset() const override { return cw::dialogs::tqv4::kEchoOffset; }
    size_t markerOffset() const override { return cw::dialogs::kTqMarkerOffset; }
    int echoItem(int code) const override { return cw::dialogs::tqEchoItem(code); }
    int echoCode(int item) const override { return cw::dialogs::tqEchoCode(item); }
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
    QList<QLineEdit*> versionEdits() const;
    QList<QLineEdit*> versionReadBacks() const;
    void avalancheStep();
    void endAvalancheTest(const QString& message);

    Ui::AdvancedParameteSet_TQ_v4_0* ui;
    QRegExp versionPattern;
    // What checkOwn parsed for writeOwn.
    int16_t m_distanceSteps = 0;
    std::array<uint8_t, 20> m_serial{};
    std::array<std::array<uint8_t, 2>, 5> m_versions{};
};
