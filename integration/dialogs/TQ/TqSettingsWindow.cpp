#include "TqSettingsWindow.h"

#include <IntegrationSettings.h>
#include <MyPushButton.h>

#include <QGroupBox>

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
    if (codeRequestMode == kResetGroup) {
        SettingsWindowBase::onSendCode(code);
    } else if (codeRequestMode == kAdvancedGroup) {
        if (code == g_AdvancedSetCode)
            m_advancedGroup->show();
        else
            refuseCode();
    }
}

cw::config::SendPlan TqSettingsWindow::advancedSendPlan(const Packet&) const
{
    return cw::config::repeatedSends(2, 200);
}

void TqSettingsWindow::onAdvancedSetCilcked()
{
    m_advancedGroup->hide();
    if (!passesPreChecks())
        return;
    // Sent where the lidar says it is; an address that names no single lidar is refused
    // rather than replaced, as a factory parameter must reach exactly one lidar.
    const uint8_t* reported = difopPacket.data() + kLidarIpOffset;
    const auto destination = singleHostDestination(reported);
    if (!destination) {
        refuse(text("The device packet names no single lidar (%1); nothing was sent.").arg(dottedAddress(reported)));
        return;
    }
    const auto packet = buildAdvancedPacket();
    if (!packet)
        return;

    ConfigurationWrite write;
    write.writeFields = [&packet](unsigned char* command) { std::copy(packet->begin(), packet->end(), command); };
    write.sendPlan = advancedSendPlan(*packet);
    write.fixedDestination = *destination;
    reportWrite(writeConfiguration(write), *destination);
}
