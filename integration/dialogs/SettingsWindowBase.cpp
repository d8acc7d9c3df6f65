/*
 * Holds what the settings windows of this kind share: validating, showing and reading the common
 * network fields, handling device packets and refresh, sending a configuration write, and the
 * hidden factory reset. A derived window hands its controls over through setupCommon and supplies
 * refreshFields, showStatus, hardwareList and buildCommand. refreshRules and writeRules adjust the
 * shared flow for each window. A write is refused until refreshDone is set; onOK_Clicked then
 * builds the command from the fields and passes it to writeConfiguration. The reset controls
 * appear only after five clicks and the right access code.
 */
#include "SettingsWindowBase.h"

#include "FormSnapshot.h"

#include <IntegrationSeams.h>
#include <IntegrationSettings.h>
#include <LidarCommandPacket.h>
#include <MyPushButton.h>
#include <Sleep.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

#include <chrono>

using namespace cw::dialogs;

namespace {

// Used as the gap between the two sends of a write and as the wait after a reset send.
constexpr int kSettingsPauseMs = 200;
constexpr uint16_t kResetPort = 2368;

}  // namespace

void SettingsWindowBase::setupCommon(const CommonControls& c)
{
    m_common = c;
    // Closing this window never quits the application, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    for (QLineEdit* edit : {c.defaultIP, c.destIP, c.ntp})
        edit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(kDottedAddressPattern)), this));
    for (QLineEdit* edit : {c.defaultPort, c.destPort})
        edit->setValidator(new QIntValidator(1025, 65535, this));
    // The MAC is shown but never typed; readLanSettings takes whatever it holds.
    c.macAddress->setEnabled(false);
    if (c.rotateSpeed)  // forms without a speed choice leave the rpm to the lidar
        for (const char* item : {" 5 HZ", " 10 HZ", " 20 HZ"})
            c.rotateSpeed->addItem(QLatin1String(item));
    connect(c.ok, SIGNAL(clicked()), this, SLOT(onOK_Clicked()));
    connect(c.refresh, SIGNAL(clicked()), this, SLOT(onRefreshCilcked()));
    connect(c.cancel, SIGNAL(clicked()), this, SLOT(onCancel_Clicked()));
    connect(c.resetShow, SIGNAL(clicked()), this, SLOT(onReSetShowCilcked()));
    connect(c.reset, SIGNAL(clicked()), this, SLOT(onReSetCilcked()));
    connect(&codeDialog, SIGNAL(sendCode(QString)), this, SLOT(onSendCode(QString)));
    if (c.phaseAngle)
        c.phaseAngle->setValidator(newNumberValidator());
    // Stays hidden until onSendCode accepts the access code.
    c.resetGroup->hide();
}

QValidator* SettingsWindowBase::newNumberValidator()
{
    // Accepts an optional minus, digits and an optional fraction: -12.5 passes, while .5 and 1. do
    // not.
    return new QRegExpValidator(QRegExp(QStringLiteral("^(-?\\d+)(\\.\\d+)?$")), this);
}

void SettingsWindowBase::setLidarType(int type, QString name)
{
    // The base type setting runs first; the log name follows the display name.
    InteractionMuchSetInit::setLidarType(type, name);
    logRoot = QStringLiteral("D:/NVLidar_Log/");
    logTypeName = name;
}

void SettingsWindowBase::setOffLineMode(bool offLine)
{
    // Offline, only the OK button hides; refresh and reset stay.
    m_common.ok->setVisible(!offLine);
}

void SettingsWindowBase::retranslate()
{
    // The snapshot taken before the texts change is restored afterwards, so the form's state
    // survives the retranslation.
    const FormSnapshot snapshot(this);
    applyFormTexts();
    snapshot.restore();
}

QString SettingsWindowBase::text(const char* source) const
{
    return classText(source);
}

void SettingsWindowBase::refuse(const QString& message) const
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warning"), message);
}

void SettingsWindowBase::selectSpeedItem(int hz)
{
    // Items carry a leading space; an hz with no matching item leaves the current selection as it
    // is.
    const int index = m_common.rotateSpeed->findText(QStringLiteral(" %1 HZ").arg(hz));
    if (index >= 0)
        m_common.rotateSpeed->setCurrentIndex(index);
}

void SettingsWindowBase::showNetworkSettings(const NetworkSettings& n)
{
    m_common.defaultIP->setText(dottedAddress(n.lidarIp.data()));
    m_common.destIP->setText(dottedAddress(n.destIp.data()));
    m_common.defaultPort->setText(QString::number(n.dataPort));
    m_common.destPort->setText(QString::number(n.devicePort));
    m_common.ntp->setText(dottedAddress(n.ntpIp.data()));
}

void SettingsWindowBase::showLanSettings(const LanSettings& s)
{
    showNetworkSettings(s.network);
    m_common.gateway->setText(dottedAddress(s.gateway.data()));
    m_common.subnetMask->setText(dottedAddress(s.subnetMask.data()));
}

bool SettingsWindowBase::readLanSettings(const NetworkSettings& network, LanSettings& s)
{
    s.network = network;
    // Whatever the disabled MAC field holds is converted; the result may be empty, which keeps the
    // device's MAC.
    s.mac = macBytes(m_common.macAddress->text());
    // The gateway is checked before the mask, and only the first failure shows a message.
    const auto gatewayAndMask = readGatewayAndMask();
    if (!gatewayAndMask)
        return false;
    s.gateway = gatewayAndMask->gateway;
    s.subnetMask = gatewayAndMask->subnetMask;
    return true;
}

void SettingsWindowBase::showLinkSettings(const LinkSettings& s, QComboBox* phaseLockedStatus)
{
    showLanSettings(s);
    // -1 is Qt's index for no current item, so an unknown reported state selects nothing.
    phaseLockedStatus->setCurrentIndex(s.phaseLockedStatus);
    // A raw 1234 shows as 12.34.
    m_common.phaseAngle->setText(shortNumber(s.phaseAngleRaw / 100.0));
}

std::optional<LinkSettings> SettingsWindowBase::readLinkSettings(const NetworkSettings& network,
                                                                 const QComboBox* phaseLockedStatus)
{
    LinkSettings s;
    if (!readLanSettings(network, s))
        return std::nullopt;
    // No current item gives -1, which leaves the device's phase-lock byte in place.
    s.phaseLockedStatus = phaseLockedStatus->currentIndex();
    const auto phase = phaseAngleHundredths(m_common.phaseAngle->text());
    if (!phase) {
        refuse(text("The phase lock angle must be a number from 0 to 655.35!"));
        return std::nullopt;
    }
    s.phaseAngleRaw = *phase;
    return s;
}

// ---- device packets and refresh ---------------------------------------------------------

void SettingsWindowBase::onLidarDifoData(const unsigned char* data)
{
    // A null packet is ignored entirely.
    if (!data)
        return;
    // Stored before the status and hardware list are shown, so both read the new packet.
    storeDevicePacket(data, refreshRules.followsDeviceError);
    showStatus();
    emit sendHardwareInfo(hardwareList());
    // A pending refresh runs the whole refresh (its own translated notice); the base then
    // finds the request settled.
    finishDevicePacket([this] { onRefreshCilcked(); });
}

void SettingsWindowBase::onRefreshCilcked()
{
    // With this rule, pressing the button also counts as a request, so the confirmation box
    // follows.
    if (refreshRules.pressArmsRequest)
        refreshRequest = 1;
    // packetReceived is cleared at the end, so each refresh needs a device packet that arrived
    // since the previous one.
    if (!packetReceived) {
        refuse(text("Please check the device package port!"));
        return;
    }
    // Cleared first, so a field that refreshFields does not fill shows empty rather than a stale
    // value.
    for (QLineEdit* edit : {m_common.defaultIP, m_common.destIP, m_common.defaultPort, m_common.destPort, m_common.ntp,
                            m_common.gateway, m_common.subnetMask})
        edit->clear();
    refreshFields();
    // The request is cleared before the box, so a packet arriving while it is open does not start
    // a second refresh.
    if (refreshRequest == 1 && refreshRules.confirms) {
        refreshRequest = 0;
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), text("Refresh completed"),
                                 this);
    }
    // Cleared on every path through here, with or without the confirmation box.
    refreshRequest = 0;
    packetReceived = false;
}

void SettingsWindowBase::getUTCTime(std::string time)
{
    m_common.utcTime->clear();
    m_common.utcTime->setText(QString::fromLatin1(time.c_str()));
}

// ---- write ------------------------------------------------------------------------------

bool SettingsWindowBase::lidarAddressAllowed(const QStringList& p)
{
    // Called only with the four parts that completeAddressParts produced.
    return CheckLidarIP(p[0], p[1], p[2], p[3]);
}

bool SettingsWindowBase::destAddressAllowed(const QStringList& p)
{
    return CheckDestIP(p[0], p[1], p[2], p[3]);
}

bool SettingsWindowBase::ntpAddressAllowed(const QStringList& p)
{
    // With the rule off, any complete NTP address passes.
    return !writeRules.checkNtpAddress || CheckNtpIP(p[0], p[1], p[2], p[3]);
}

bool SettingsWindowBase::readAddress(QLineEdit* edit, const char* incomplete, const char* partial,
                                     bool (SettingsWindowBase::*check)(const QStringList&), std::array<uint8_t, 4>& bytes)
{
    const QString typed = edit->text();
    // Order matters: completeness first, then the window's check, then conversion to bytes. A
    // failed check returns false without a message from here.
    const auto parts = completeAddressParts(typed);
    if (!parts) {
        refuse(text(typed.isEmpty() ? incomplete : partial));
        return false;
    }
    if (!(this->*check)(*parts))
        return false;
    const auto parsed = addressBytes(typed);
    if (!parsed) {  // a part that is no byte value is refused, never wrapped
        refuse(text(partial));
        return false;
    }
    bytes = *parsed;
    return true;
}

std::optional<SettingsWindowBase::GatewayAndMask> SettingsWindowBase::readGatewayAndMask()
{
    const auto gateway = optionalAddress(m_common.gateway->text());
    if (!gateway) {
        refuse(text("Please enter the full Gateway IP address!!"));
        return std::nullopt;
    }
    const auto mask = optionalAddress(m_common.subnetMask->text());
    if (!mask) {
        refuse(text("Please enter the full Subnet mask IP address!!"));
        return std::nullopt;
    }
    return GatewayAndMask{*gateway, *mask};
}

std::optional<NetworkSettings> SettingsWindowBase::readNetworkSettings()
{
    NetworkSettings n;
    // Lidar IP, computer IP, the two ports and NTP are read in form order; the first failure stops
    // with a single message.
    if (!readAddress(m_common.defaultIP, QT_TR_NOOP("Please enter the full Lidar IP address!!"),
                     writeRules.partialLidarAddressText, &SettingsWindowBase::lidarAddressAllowed, n.lidarIp))
        return std::nullopt;
    // One text serves for both the empty and the partial case.
    const char* const destIncomplete = QT_TR_NOOP("Please enter the full Dest IP address!!");
    if (!readAddress(m_common.destIP, destIncomplete, destIncomplete, &SettingsWindowBase::destAddressAllowed, n.destIp))
        return std::nullopt;
    const auto dataPort = portNumber(m_common.defaultPort->text());
    if (!dataPort) {
        refuse(text("Please check the DataPort! Port cannot be lower than 1025 and be upperr than 65535!!"));
        return std::nullopt;
    }
    const auto devicePort = portNumber(m_common.destPort->text());
    if (!devicePort) {
        refuse(text("Please check the EquipmentPort! Port cannot be lower than 1025 and be upperr than 65535!!"));
        return std::nullopt;
    }
    n.dataPort = *dataPort;
    n.devicePort = *devicePort;
    // An empty NTP field gets the message ending in two exclamation marks; a partial one gets the
    // single-mark text.
    if (m_common.ntp->text().isEmpty()) {
        refuse(text("Please enter the full NTP IP address!!"));
        return std::nullopt;
    }
    const char* const ntpPartial = QT_TR_NOOP("Please enter the full NTP IP address!");
    if (!readAddress(m_common.ntp, ntpPartial, ntpPartial, &SettingsWindowBase::ntpAddressAllowed, n.ntpIp))
        return std::nullopt;
    return n;
}

SettingsWindowBase::SameEntry SettingsWindowBase::sameEntry()
{
    // Compares the typed texts, so only identical text counts as the same address.
    if (m_common.destIP->text() == m_common.defaultIP->text()) {
        refuse(text("The Computer IP cannot be set to the same as the Lidar IP.Please reset it!"));
        return SameEntry::Addresses;
    }
    const QString dataPort = m_common.defaultPort->text();
    const QString devicePort = m_common.destPort->text();
    const auto dataNumber = portNumber(dataPort);
    // Equal text always counts. With portsAsNumbers, two texts that portNumber reads as the same
    // valid number also count.
    const bool samePort = devicePort == dataPort
        || (writeRules.portsAsNumbers && dataNumber && dataNumber == portNumber(devicePort));
    if (samePort) {
        refuse(text(writeRules.samePortsText));
        return SameEntry::Ports;
    }
    return SameEntry::None;
}

bool SettingsWindowBase::addressesDiffer()
{
    // sameEntry shows its own message when the entries clash.
    return sameEntry() == SameEntry::None;
}

bool SettingsWindowBase::passesPreChecks()
{
    if (!refreshDone) {
        refuse(text("Please click on the the 'Refresh State!!!"));
        return false;
    }
    const SameEntry same = sameEntry();
    if (same == SameEntry::None)
        return true;
    // A clashing address always forces a new refresh; clashing ports force one only when
    // samePortsNeedRefresh is set.
    if (same == SameEntry::Addresses || writeRules.samePortsNeedRefresh)
        refreshDone = false;
    return false;
}

cw::config::SendPlan SettingsWindowBase::sendPlan(const Packet&) const
{
    // Every write goes out in two sends with kSettingsPauseMs between them, whatever the packet.
    return cw::config::repeatedSends(2, kSettingsPauseMs);
}

SettingsWindowBase::WriteResult SettingsWindowBase::writeAndReport(ConfigurationWrite& write)
{
    // The window settles the write itself through settleWrite below, in every outcome.
    write.settledByWindow = true;
    const WriteResult result = writeConfiguration(write);
    if (result == WriteResult::Sent) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), text("Setup completed"), this);
    } else if (result == WriteResult::SendFailed) {
        // Without a fixed destination, the message names the address derived from the stored
        // device packet.
        const QString destination = write.fixedDestination.isEmpty()
            ? QString::fromStdString(cw::config::commandDestination(difopPacket.data()))
            : write.fixedDestination;
        refuse(text("The settings could not be sent to the lidar at %1!").arg(destination));
    }
    settleWrite(result);
    return result;
}

void SettingsWindowBase::onOK_Clicked()
{
    if (!passesPreChecks())
        return;
    ConfigurationWrite write;
    // Read after the "Before" log: a write refused for a typed entry has logged the device
    // packet it was refused against. The sends follow from the packet the fields give.
    std::optional<Packet> command;
    // Reads the network fields, builds the command and derives the send plan from it, returning
    // false if either step refuses. It and writeFields capture command and write by reference, so
    // both must run within writeAndReport, before this function returns.
    write.fieldsOk = [this, &command, &write] {
        if (const auto network = readNetworkSettings())
            command = buildCommand(*network);
        if (command)
            write.sendPlan = sendPlan(*command);
        return command.has_value();
    };
    // Copies the whole built command over the packet; it relies on fieldsOk having set command.
    write.writeFields = [&command](unsigned char* packet) { std::copy(command->begin(), command->end(), packet); };
    write.fixedDestination = writeRules.fixedDestination;
    const WriteResult result = writeAndReport(write);
    // A successful write arms a refresh, so the next device packet refreshes the form.
    if (result == WriteResult::Sent && refreshRules.afterWrite)
        refreshRequest = 1;
}

void SettingsWindowBase::onCancel_Clicked()
{
    close();
}

// ---- access code and factory reset ------------------------------------------------------

bool SettingsWindowBase::fifthUnlockClick()
{
    // clickCount carries over between presses and starts again after the fifth, so every fifth
    // press opens the prompt.
    if (++m_common.resetShow->clickCount < 5)
        return false;
    m_common.resetShow->clickCount = 0;
    return true;
}

void SettingsWindowBase::openCodePrompt(int)
{
    // The group argument is not used; the same code prompt opens every time.
    codeDialog.show();
}


void SettingsWindowBase::onReSetShowCilcked()
{
    if (fifthUnlockClick())
        openCodePrompt(kResetGroup);
}

void SettingsWindowBase::refuseCode()
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warring"), text("Password error!!"));
    // The prompt closes itself once this handler returns; it opens again after that.
    QMetaObject::invokeMethod(&codeDialog, "show", Qt::QueuedConnection);
}

void SettingsWindowBase::onSendCode(QString code)
{
    // A match shows the reset controls; any other code shows the error and reopens the prompt.
    if (code == g_FactoryResetCode)
        m_common.resetGroup->show();
    else
        refuseCode();
}

void SettingsWindowBase::onReSetCilcked()
{
    const QString typed = m_common.resetIP->text();
    // With this rule, a reset goes only to an address that singleHostDestination accepts.
    if (writeRules.singleHostReset) {
        const auto bytes = addressBytes(typed);
        if (!bytes || !singleHostDestination(bytes->data())) {
            refuse(text("The address %1 names no single lidar; nothing was sent.").arg(typed));
            return;
        }
    }
    // Built over the device packet only while it shows every write of the process: over an
    // older one it would put back what a later write changed, so it starts from zeros, as
    // when no device packet came since this window's last write.
    const bool current = packetReceived && packetAge.current();
    // With no current device packet the reset starts from zeros, and the layout comes from the
    // derived window.
    const Packet packet = factoryResetPacket(current ? difopPacket.data() : nullptr, resetLayout());
    const QByteArray address = typed.toLatin1();
    // Sent once to the fixed reset port, whatever ports the form shows.
    const bool sent = SendPacketToLidar(packet.data(), address.constData(), static_cast<int>(kPacketSize), kResetPort);
    // Only a send that went out is counted as a write.
    if (sent)
        cw::countWrite();
    // The pause runs whether or not the send succeeded, before any message is shown.
    cw::sleepFor(std::chrono::milliseconds(kSettingsPauseMs));
    if (sent)
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), text("Reset completed !"),
                                 this);
    else
        refuse(text("The reset packet could not be sent to %1!").arg(m_common.resetIP->text()));
    // Hidden again after every attempt, so a further reset needs the five clicks and the code once
    // more.
    m_common.resetGroup->hide();
}
