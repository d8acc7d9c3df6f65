/*
 * The address-change window: validators limit what can be typed, and OK checks addresses and ports
 * in a fixed order. If everything passes, it builds the packet from a ChangeIpFields and sends it
 * kSends times to the address shown in lineEdit_GetLidarIP, on the lidar command port. Every
 * failed check shows a box and returns before anything is sent. The speed combo stays hidden; its
 * index only sets the packet's rpm.
 */
#include "ChangeIP.h"

#include "ChangeIpPacket.h"
#include "ui_ChangeIP.h"

#include <DebugLog.h>
#include <DevicePacketAge.h>
#include <IntegrationSeams.h>
#include <LidarCommandPacket.h>
#include <Sleep.h>

#include <QIntValidator>
#include <QRegExpValidator>

#include <chrono>

using namespace cw::dialogs;

namespace {

constexpr int kSends = 2;
// The pause follows every send, the last one included.
constexpr std::chrono::milliseconds kPauseAfterSend{2};

bool lidarFirstPartRefused(int first)
{
    // The lidar refuses a wider top range than the destination: first parts 224 to 239 are allowed
    // only for the destination.
    return first == 0 || first == 127 || (first >= 224 && first <= 255);
}

bool destFirstPartRefused(int first)
{
    return first == 0 || first == 127 || (first >= 240 && first <= 255);
}

// The lidar's current address is not the user's to choose: whatever the form or its
// retranslation wrote, the field shows where the packet goes.
void showUnconfiguredAddress(QLineEdit* field)
{
    field->setText(QLatin1String(kChangeIpLidarAddress));
}

// A port as the form reads it: 0 for a text that is no whole number.
int portValue(const QString& text)
{
    // toInt gives 0 for a text such as "12ab", so two unreadable ports count as equal below.
    return text.toInt();
}

}  // namespace

ChangeIP::ChangeIP(QWidget* parent) : QMainWindow(parent), ui(new Ui::ChangeIP)
{
    ui->setupUi(this);
    for (QLineEdit* edit : {ui->lineEdit_GetLidarIP, ui->lineEdit_LidarIP, ui->lineEdit_DestIP})
        edit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(kDottedAddressPattern)), this));
    for (QLineEdit* edit : {ui->lineEdit_DataPort, ui->lineEdit_DevPort})
        edit->setValidator(new QIntValidator(1025, 65535, this));
    ui->label_rotateSpeed->hide();
    ui->comboBox_rotateSpeed->hide();
    // This field is filled with the fixed address here and again after every retranslation.
    showUnconfiguredAddress(ui->lineEdit_GetLidarIP);
}

ChangeIP::~ChangeIP()
{
    delete ui;
}

void ChangeIP::retranslate()
{
    // The speed choice is never shown, so nobody chose another: refilling the list must
    // not move it (it would set every lidar's motor to 300 rpm).
    const int speed = ui->comboBox_rotateSpeed->currentIndex();
    ui->retranslateUi(this);
    ui->comboBox_rotateSpeed->setCurrentIndex(speed);
    showUnconfiguredAddress(ui->lineEdit_GetLidarIP);
}

void ChangeIP::refuse(const QString& text)
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warring"), text);
}

bool ChangeIP::firstPartAllowed(const QStringList& parts, bool (*refused)(int), const char* refusal, QLineEdit* field)
{
    // A missing first part reads as 0 and is refused.
    const int first = parts.value(0).toInt();
    if (!refused(first))
        return true;
    refuse(tr(refusal).arg(first));
    field->clear();  // a network that cannot be is typed anew
    return false;
}

bool ChangeIP::CheckLidarIP(QStringList parts)
{
    if (!firstPartAllowed(parts, lidarFirstPartRefused, QT_TR_NOOP("The Lidar IP cannot be set to %1.x.x.x!!!"),
                          ui->lineEdit_LidarIP))
        return false;
    // A missing fourth part reads as 0 and passes here; completeness is checked before this runs.
    if (parts.value(3).toInt() == 255) {
        refuse(tr("The Lidar IP cannot be set to broadcast(x.x.x.255)!!!"));
        return false;
    }
    return true;
}

bool ChangeIP::CheckDestIP(QStringList parts)
{
    return firstPartAllowed(parts, destFirstPartRefused, QT_TR_NOOP("The Dest IP cannot be set to %1.x.x.x!!!"),
                            ui->lineEdit_DestIP);
}

void ChangeIP::on_pushButton_OK_clicked()
{
    ChangeIpFields fields;
    fields.speedIndex = ui->comboBox_rotateSpeed->currentIndex();
    const QString lidar = ui->lineEdit_LidarIP->text();
    const QString dest = ui->lineEdit_DestIP->text();
    const QString current = ui->lineEdit_GetLidarIP->text();
    // These comparisons use the typed texts, before any of them is parsed.
    if (current == lidar) {
        refuse(tr("Ladar IP cannot be the same!!!"));
        return;
    }
    if (current == dest || lidar == dest) {
        refuse(tr("Ladar IP and destination IP cannot be the same!!!"));
        return;
    }
    // Two ports that are not whole numbers both read as 0, so they get this box rather than the
    // range box.
    if (portValue(ui->lineEdit_DataPort->text()) == portValue(ui->lineEdit_DevPort->text())) {
        refuse(tr("Data Port and Equipment Port cannot be the same!!!"));
        return;
    }

    // An address with a part missing, or a part that is no byte value (which would wrap to
    // another address), is refused.
    const auto readAddress = [this](const QString& typed, const QString& incomplete,
                                    bool (ChangeIP::*check)(QStringList), std::array<uint8_t, 4>& bytes) {
        const auto parts = completeAddressParts(typed);
        if (!parts) {
            refuse(incomplete);
            return false;
        }
        // The check can show its own box and clear the field; readAddress then stops without a
        // second box.
        if (!(this->*check)(*parts))
            return false;
        // The address is parsed again for its byte values; a part that fails here gets the same
        // "enter the full address" box.
        const auto parsed = addressBytes(typed);
        if (!parsed) {
            refuse(incomplete);
            return false;
        }
        bytes = *parsed;
        return true;
    };
    if (!readAddress(lidar, tr("Please enter the full Lidar IP address!!"), &ChangeIP::CheckLidarIP, fields.lidarIp))
        return;
    if (!readAddress(dest, tr("Please enter the full Dest IP address!!"), &ChangeIP::CheckDestIP, fields.destIp))
        return;
    const auto dataPort = portNumber(ui->lineEdit_DataPort->text());
    if (!dataPort) {
        refuse(tr("Please check the DataPort！Port cannot be lower than 1025 and be upperr than 65535!!"));
        return;
    }
    const auto devicePort = portNumber(ui->lineEdit_DevPort->text());
    if (!devicePort) {
        refuse(tr("Please check the EquipmentPort！Port cannot be lower than 1025 and be upperr than 65535!!"));
        return;
    }
    fields.dataPort = *dataPort;
    fields.devicePort = *devicePort;

    const Packet packet = changeIpPacket(fields);
    // The packet goes to the shown fixed address, never to the newly typed one.
    const std::string destination = current.toStdString();
    bool allSent = true;
    bool anySent = false;
    // Both sends are tried even if the first fails; allSent and anySent keep the two results
    // apart.
    for (int i = 0; i < kSends; ++i) {
        const bool sent =
            cw::seam::sendDatagram(destination, cw::config::kLidarCommandPort, packet.data(), packet.size());
        allSent = sent && allSent;
        anySent = sent || anySent;
        cw::sleepFor(kPauseAfterSend);
    }
    // Built from zeros, but it changes what every device packet held by a window reports.
    if (anySent)
        cw::countWrite();
    // Any failed send gets a box naming the address it went to.
    if (!allSent) {
        refuse(tr("The new address could not be sent to the lidar at %1!").arg(current));
        return;
    }
    CW_DEBUG() << "Setup completed";
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), tr("Setup completed"), this);
}

void ChangeIP::on_pushButton_Cancel_clicked()
{
    close();
}
