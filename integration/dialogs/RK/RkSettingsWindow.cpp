/*
 * Implements the settings window shared by the RK16 and RK64 forms, with behaviour keyed by
 * m_family. setupRk stores the family widgets, wires the common ones and hides what the family
 * never shows. showStatus and refreshFields decode difopPacket through RkSettingsCodec into the
 * widgets. buildCommand validates the form before encoding a packet from the same device packet.
 */
#include "RkSettingsWindow.h"

#include <QComboBox>
#include <QLineEdit>

using namespace cw::dialogs;

void RkSettingsWindow::setupRk(const CommonControls& common, const RkControls& rk)
{
    // Stored first, because onCleanUCWPControl at the end reads m_rk's fields.
    m_rk = rk;
    setupCommon(common);
    for (QWidget* w : rk.noFocus)
        w->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : rk.alwaysHidden)
        w->hide();
    // RK64 forms never show phase lock; the RK16 family hides it only for type 37, in
    // setLidarType.
    if (m_family == RkFamily::RK64)
        for (QWidget* w : rk.phaseLockWidgets)
            w->hide();
    onCleanUCWPControl();
}

void RkSettingsWindow::setLidarType(int type, QString name)
{
    if (m_family == RkFamily::RK16 && type == 37) {  // the RK128 reports none of these
        for (QWidget* w : m_rk.phaseLockWidgets + m_rk.analogWidgets)
            w->hide();
    }
    SettingsWindowBase::setLidarType(type, name);
}

void RkSettingsWindow::onCleanUCWPControl()
{
    const CommonControls& c = common();
    // Only the network, GPS, rpm, MAC and interval fields are cleared; the analog readouts keep
    // their text.
    for (QLineEdit* edit : {c.gateway, c.subnetMask, c.defaultIP, c.destIP, c.defaultPort, c.destPort, m_rk.latitude,
                            m_rk.longitude, m_rk.motorRpm, c.macAddress, m_rk.interval})
        edit->clear();
}

void RkSettingsWindow::showStatus()
{
    const RkStatus s = decodeRkStatus(difopPacket.data(), m_family);
    m_rk.motorRpm->setText(s.motorRpm);
    common().macAddress->setText(s.mac);
    m_rk.latitude->setText(s.latitude);
    m_rk.longitude->setText(s.longitude);
    m_rk.highVoltage->setText(s.highVoltage);
    m_rk.temperature->setText(s.temperature);
    m_rk.threshold->setText(s.threshold);
    m_rk.phaseDeviation->setText(s.phaseDeviation);
}

QStringList RkSettingsWindow::hardwareList() const
{
    return {fpgaVersionText(difopPacket.data())};
}

void RkSettingsWindow::refreshFields()
{
    const RkSettings s = decodeRkSettings(difopPacket.data());
    const CommonControls& c = common();
    // Raw big-endian rpm from the device bytes, shown beside the banded rate that picks the speed
    // item.
    m_rk.motorRpm->setText(QString::number((difopPacket[kRpmOffset] << 8) | difopPacket[kRpmOffset + 1]));
    selectSpeedItem(s.rotationHz);
    showNetworkSettings(s.network);
    // Raw value over 50 gives degrees, e.g. 625 shows as 12.5.
    c.phaseAngle->setText(shortNumber(s.phaseRaw / 50.0));
    m_rk.phaseLockedStatus->setCurrentIndex(s.phaseLocked ? 1 : 0);
    if (s.motorState >= 0)
        m_rk.motorState->setCurrentIndex(s.motorState);
    m_rk.interval->setText(QString::number(s.interval));
}

std::optional<Packet> RkSettingsWindow::buildCommand(const NetworkSettings& network)
{
    RkSettings s;
    s.network = network;
    s.rotationHz = firstNumber(common().rotateSpeed->currentText());
    // An empty angle counts as 0; otherwise phaseAngleRaw rejects non-numbers and raw values
    // outside 0..32767.
    const auto phase = phaseAngleRaw(common().phaseAngle->text().isEmpty() ? QStringLiteral("0") : common().phaseAngle->text());
    if (!phase) {
        refuse(text("The phase lock angle must be a number from 0 to 655.34!"));
        return std::nullopt;
    }
    s.phaseRaw = *phase;
    s.phaseLocked = m_rk.phaseLockedStatus->currentIndex() == 1;
    s.motorState = m_rk.motorState->currentIndex() == 1 ? 1 : 0;
    // An empty interval is sent as 1, the RkSettings default.
    if (m_rk.interval->text().isEmpty()) {
        s.interval = 1;
    } else {
        const auto interval = wholeNumber(m_rk.interval->text(), 0, 65535);
        if (!interval) {
            refuse(text("The packet interval must be a whole number from 0 to 65535!"));
            return std::nullopt;
        }
        s.interval = static_cast<uint16_t>(*interval);
    }
    // The shifted copy applies only to RK16-family windows whose type is 32-34.
    return encodeRkSettings(s, difopPacket.data(), m_family == RkFamily::RK16 && rkSettingsShifted(lidarType));
}
