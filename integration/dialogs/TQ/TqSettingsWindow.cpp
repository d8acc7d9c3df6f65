/*
 * Behaviour shared by the TQ settings windows: code-guarded reset and advanced groups, the common
 * fields shown and read, and the advanced write. setupAdvancedGroup must run before any advanced
 * click, because it stores the group that the slots show and hide. openCodePrompt records which
 * group asked for a code, and onSendCode routes the typed code by that record. The advanced write
 * takes the host, builds the packet and its send plan inside fieldsOk, then copies the packet into
 * the command.
 */
#include "TqSettingsWindow.h"


#include <ByteOrder.h>
#include <IntegrationSettings.h>
#include <MyPushButton.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace cw::dialogs;

TqSettingsWindow::TqSettingsWindow()
{
    writeRules.portsAsNumbers = true;
    writeRules.singleHostReset = true;
}

void TqSettingsWindow::setupAdvancedGroup(QGroupBox* group, MyPushButton* showButton, QPushButton* setButton)
{
    m_advancedGroup = group;
    connect(showButton, SIGNAL(clicked()), this, SLOT(onBtn_AdvancedSetShowCilcked()));
    connect(setButton, SIGNAL(clicked()), this, SLOT(onAdvancedSetCilcked()));
    group->hide();
}

void TqSettingsWindow::openCodePrompt(int group)
{
    // Stored before the base prompt opens, since onSendCode dispatches on it.
    codeRequestMode = group;
    SettingsWindowBase::openCodePrompt(group);
}

void TqSettingsWindow::onBtn_AdvancedSetShowCilcked()
{
    // Counted on Btn_ResetShow as well: crossing that button starts the count again.
    if (fifthUnlockClick())
        openCodePrompt(kAdvancedGroup);
}

void TqSettingsWindow::onSendCode(QString code)
{
    // A code that arrives in any other mode is ignored.
    if (codeRequestMode == kResetGroup) {
        SettingsWindowBase::onSendCode(code);
    } else if (codeRequestMode == kAdvancedGroup) {
        // A wrong code calls refuseCode and the group stays hidden.
        if (code == g_AdvancedSetCode)
            m_advancedGroup->show();
        else
            refuseCode();
    }
}

void TqSettingsWindow::showCommonSettings(const TqCommonSettings& s, QLineEdit* motorRpm, QComboBox* motor,
                                          QLineEdit* interval)
{
    const CommonControls& c = common();
    // Shown from difopPacket's rpm word rather than from s, so it is the exact device rpm while
    // the combo shows the speed item.
    motorRpm->setText(QString::number(cw::be16(difopPacket.data() + kRpmOffset)));
    selectSpeedItem(s.itemHz);
    showLanSettings(s);
    // An empty motorIndex keeps the combo's current selection.
    if (s.motorIndex)
        motor->setCurrentIndex(*s.motorIndex);
    interval->setText(QString::number(s.interval));
    c.phaseAngle->setText(shortNumber(s.ppsAngleRaw / 100.0));
}

std::optional<TqCommonSettings> TqSettingsWindow::readCommonSettings(const NetworkSettings& network,
                                                                     const QComboBox* motor)
{
    const CommonControls& c = common();
    TqCommonSettings s;
    if (!readLanSettings(network, s))
        return std::nullopt;
    s.itemHz = firstNumber(c.rotateSpeed->currentText());
    s.motorIndex = motor->currentIndex();
    const auto pps = phaseAngleHundredths(c.phaseAngle->text());
    if (!pps) {
        refuse(text("The PPS angle must be a number from 0 to 655.35!"));
        return std::nullopt;
    }
    s.ppsAngleRaw = *pps;
    return s;
}

cw::config::SendPlan TqSettingsWindow::advancedSendPlan(const Packet&) const
{
    return cw::config::repeatedSends(2, 200);
}

void TqSettingsWindow::onAdvancedSetCilcked()
{
    // Hidden before the checks, so the group takes the code again before it can be reopened.
    m_advancedGroup->hide();
    if (!passesPreChecks())
        return;
    ConfigurationWrite write;
    std::optional<Packet> packet;
    // Read after the "Before" log, like the fields of the configuration write.
    write.fieldsOk = [this, &write, &packet] {
        // Sent where the lidar says it is; an address that names no single lidar is refused
        // rather than replaced, as a factory parameter must reach exactly one lidar.
        if (!takeReportedSingleHost(write, [this](const QString& refusal) { refuse(refusal); }))
            return false;
        packet = buildAdvancedPacket();
        if (packet)
            write.sendPlan = advancedSendPlan(*packet);
        return packet.has_value();
    };
    // Both lambdas capture locals by reference, so they may run only during writeAndReport.
    write.writeFields = [&packet](unsigned char* command) { std::copy(packet->begin(), packet->end(), command); };
    writeAndReport(write);
}
