#pragma once
// What both TQ settings windows add to the settings windows' common behaviour: a second
// hidden group (echo mode, zero position) behind its own access code, written with an
// advanced-parameter packet to the lidar's reported address; numeric port comparison and
// a checked reset address.
#include "TqSettingsCodec.h"
#include "dialogs/SettingsWindowBase.h"

class QGroupBox;

class TqSettingsWindow : public SettingsWindowBase {
    Q_OBJECT
public:
    // Which hidden group the access-code prompt was opened for (kResetGroup, kAdvancedGroup).
    int codeRequestMode = kResetGroup;

public slots:
    void onSendCode(QString code) override;
    void onBtn_AdvancedSetShowCilcked();
    void onAdvancedSetCilcked();

protected:
    TqSettingsWindow();
    // Connections and start-up state of the advanced group.
    void setupAdvancedGroup(QGroupBox* group, MyPushButton* showButton, QPushButton* setButton);

    void openCodePrompt(int group) override;

    // The settings both generations keep at the same places: shown by a refresh (with the
    // reported rpm, the motor choice and the packet interval), read by a write, which
    // refuses what it cannot write with a box.
    void showCommonSettings(const cw::dialogs::TqCommonSettings& settings, QLineEdit* motorRpm, QComboBox* motor,
                            QLineEdit* interval);
    std::optional<cw::dialogs::TqCommonSettings> readCommonSettings(const cw::dialogs::NetworkSettings& network,
                                                                    const QComboBox* motor);

    // The advanced group's packet from difopPacket and the form; nothing after a refusal box.
    virtual std::optional<cw::dialogs::Packet> buildAdvancedPacket() = 0;
    // The sends of the advanced write.
    virtual cw::config::SendPlan advancedSendPlan(const cw::dialogs::Packet& packet) const;

private:
    QGroupBox* m_advancedGroup = nullptr;
};
