/*
 * Binds the NV family's settings form to the shared settings window, with the LAN fields, buttons
 * and write and refresh rules handed over in the constructor. setLidarType shows only the rows
 * that fit the type, and for the QD500_View type starts a watchdog timer that drives the
 * self-inspection lamps. Each device packet goes to the base class and then to inspectOnPacket,
 * which judges the four lamps once enough packets have come. refreshFields decodes difopPacket
 * into the widgets, and buildCommand reads the same widgets back and encodes them with the current
 * device packet and the lidar type.
 */
#include "InteractionMuchSet_NV.h"

#include "NvParamLayout.h"
#include "NvSettingsCodec.h"
#include "ui_InteractionMuchSet_NV.h"

#include <IntegrationSettings.h>

#include <QRegExpValidator>
#include <QTimer>

#include <vector>

using namespace cw::dialogs;

namespace {

const QString kRedLamp = QStringLiteral("image: url(:/image/Resources/images/Red.png);");
const QString kGreenLamp = QStringLiteral("image: url(:/image/Resources/images/Green.png);");

constexpr int kNv51ShowParameter = 1;  // the driver parameter of the NV51 frame mode
constexpr int kUserPd06FrameModes = 2; // single-frame and laminated display

// Switches a status label between the green and red lamp images through its style sheet.
void setLamp(QLabel* lamp, bool green)
{
    lamp->setStyleSheet(green ? kGreenLamp : kRedLamp);
}

}  // namespace

InteractionMuchSet_NV::InteractionMuchSet_NV() : ui(new Ui::InteractionMuchSet_NV)
{
    ui->setupUi(this);
    setupCommon({ui->lineEdit_SourceIP, ui->lineEdit_DestIP, ui->lineEdit_DataPort, ui->lineEdit_DevPort,
                 ui->lineEdit_NTP, ui->lineEdit_Gateway, ui->lineEdit_Subnet, nullptr, ui->lineEdit_mac_addr, nullptr,
                 ui->Edit_utc_time, ui->pushButton_Refresh, ui->pushButton_OK, ui->pushButton_Cancel,
                 ui->Btn_ResetShow, ui->gBox_ReSetLidar, ui->Edit_ReSetIP, ui->Btn_Reset});
    // The reset address, subnet and gateway accept only text matching the dotted-address pattern;
    // each validator is parented to the form, so Qt deletes it with the form.
    for (QLineEdit* edit : {ui->Edit_ReSetIP, ui->lineEdit_Subnet, ui->lineEdit_Gateway})
        edit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(kDottedAddressPattern)), this));

    writeRules.singleHostReset = true;
    // QT_TR_NOOP only marks these texts for translation, so they are stored untranslated and must
    // be translated where they are shown.
    writeRules.samePortsText = QT_TR_NOOP("The port numbers cannot be the same!!");
    writeRules.samePortsNeedRefresh = false;
    writeRules.partialLidarAddressText = QT_TR_NOOP("Please enter the full Lidar Source IP address!!");
    writeRules.checkNtpAddress = true;
    refreshRules.afterWrite = true;
    // The refresh after a write or a showing fills the form without a box.
    refreshRules.confirms = false;

    // String-based SIGNAL/SLOT connections are checked only at run time: a misspelled slot name
    // leaves the control dead, with a warning and no build error.
    connect(ui->pushButton_selfInspection, SIGNAL(clicked()), this, SLOT(onsSelfInspectionCilcked()));
    connect(ui->comboBox_isParityJudgmentShow, SIGNAL(activated(int)), this, SLOT(setParityJudgmentShow(int)));
    connect(ui->comboBox_NV51_Show, SIGNAL(activated(int)), this, SLOT(setNV51_ShowChange(int)));

    // These widgets start hidden; setLidarType shows the ones that fit the chosen type.
    for (QWidget* w : QList<QWidget*>{ui->groupBox_SetAngle, ui->pushButton_selfInspection,
                                      ui->groupBox_Self_Inspection, ui->label_NV51_Show, ui->comboBox_NV51_Show})
        w->hide();
}

InteractionMuchSet_NV::~InteractionMuchSet_NV()
{
    // ui was allocated with new in the constructor and is owned only by this form.
    delete ui;
}

void InteractionMuchSet_NV::setLidarType(int type, QString name)
{
    // The base class gets the type first; the rest of the method reads lidarType and type to pick
    // the rows, and only QD500_View gets a fixed write address, every other type an empty one.
    SettingsWindowBase::setLidarType(type, name);
    logTypeName = QStringLiteral("NV_display_") + name;
    writeRules.fixedDestination = type == kNvQd500View ? QString::fromLatin1(cw::nv::kQD500ViewWriteAddress) : QString();

    // S1S2, S3 and NV500W show the angle group; inside it the NV500W widget appears only for the
    // NV500W and the NVS3 resolution row only for the other two.
    const bool filters = type == kNvS1S2 || type == kNvS3 || type == kNv500W;
    const QList<QWidget*> frameRateRow{ui->label_FrameRate, ui->CBox_FrameRate};
    for (QWidget* w : frameRateRow)
        w->setVisible(type != kNv500W);
    ui->groupBox_RunningTime->setVisible(type != kNv500W);
    ui->groupBox_SetAngle->setVisible(filters);
    if (filters) {
        ui->widget_NV500W->setVisible(type == kNv500W);
        for (QWidget* w : QList<QWidget*>{ui->label_Resolution_H_angle_NVS3, ui->comboBox_Resolution_H_angle_NVS3})
            w->setVisible(type != kNv500W);
    }
    if (type == kNvS1S2) {
        const QList<QWidget*> frameDisplayRow{ui->label_isParityJudgmentShow, ui->comboBox_isParityJudgmentShow};
        // With g_nUserPD06 set, the frame display choice keeps just its first two items; without
        // it the row is hidden.
        if (g_nUserPD06 != 0) {
            // The limit also holds when a language change fills the list again.
            ui->comboBox_isParityJudgmentShow->setMaxCount(kUserPd06FrameModes);
        } else {
            for (QWidget* w : frameDisplayRow)
                w->hide();
        }
    }
    const bool inspection = type == kNvQd500View;
    ui->groupBox_Self_Inspection->setVisible(inspection);
    ui->pushButton_selfInspection->setVisible(inspection);
    // The null check means a second call with a QD500_View type creates no second timer.
    if (inspection && !statusTimer) {
        statusTimer = new QTimer(this);
        statusTimer->setInterval(kWatchdogMs);
        connect(statusTimer, SIGNAL(timeout()), this, SLOT(TimerTimeout()));
        statusTimer->start();
    }
    for (QWidget* w : QList<QWidget*>{ui->label_NV51_Show, ui->comboBox_NV51_Show})
        w->setVisible(type == kNv51);
    ui->groupBox_LidarStatus->setVisible(g_bNewShowLidarParamStatus);
    // Runs last because it depends on the lidarType just set.
    showMaxDistanceField();
}

void InteractionMuchSet_NV::showMaxDistanceField()
{
    // PD06 and PD06_C keep their standby switch where the others keep the distance's high
    // byte: a number there would be the switch and half a distance, and a write would set
    // the standby switch from the distance. The field shows none and sets none.
    QDoubleSpinBox* field = ui->doubleSpinBox_SetMax_distanceValue;
    const bool settable = nvHasMaxDistance(lidarType);
    // When the type has no maximum distance, the value is put at the minimum because a
    // QAbstractSpinBox shows its special value text, here "--", only while its value equals the
    // minimum.
    field->setReadOnly(!settable);
    field->setButtonSymbols(settable ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    field->setSpecialValueText(settable ? QString() : QStringLiteral("--"));
    if (!settable)
        field->setValue(field->minimum());
    field->setToolTip(settable ? QString()
                               : tr("PD06 and PD06_C keep the standby switch in this byte: no maximum distance is "
                                    "shown or set here."));
}

void InteractionMuchSet_NV::setOffLineMode(bool offLine)
{
    SettingsWindowBase::setOffLineMode(offLine);
    // Reset needs a connected lidar, so offline mode hides it.
    ui->Btn_Reset->setVisible(!offLine);
}

void InteractionMuchSet_NV::onCleanUCWPControl()
{
    // Only these nine edits are cleared; selectors and spin boxes keep what they last showed.
    for (QLineEdit* edit : {ui->lineEdit_Gateway, ui->lineEdit_Subnet, ui->lineEdit_SourceIP, ui->lineEdit_DestIP,
                            ui->lineEdit_DataPort, ui->lineEdit_DevPort, ui->lineEdit_GPS_Position_latitude,
                            ui->lineEdit_GPS_Position_longitude, ui->lineEdit_mac_addr})
        edit->clear();
}

void InteractionMuchSet_NV::applyFormTexts()
{
    ui->retranslateUi(this);
    // Runs again after retranslateUi so that the maximum-distance field's texts still follow the
    // type in the new language.
    showMaxDistanceField();
}

// ---- device packets ---------------------------------------------------------------------

void InteractionMuchSet_NV::onLidarDifoData(const unsigned char* data)
{
    // A null packet is dropped before the base class or the lamp judgement sees it.
    if (!data)
        return;
    SettingsWindowBase::onLidarDifoData(data);
    // Runs after the base class, and judges the lamps from difopPacket.
    inspectOnPacket();
}

void InteractionMuchSet_NV::showStatus()
{
    const NvStatus s = decodeNvStatus(difopPacket.data());
    ui->lineEdit_mac_addr->setText(s.mac);
    ui->lineEdit_GPS_Position_latitude->setText(s.gps.latitude);
    ui->lineEdit_GPS_Position_longitude->setText(s.gps.longitude);
    ui->Edit_HV1_Show->setText(s.highVoltage1);
    ui->Edit_HV2_Show->setText(s.highVoltage2);
    setLamp(ui->Label_GPState, s.gpsOk);
    setLamp(ui->Label_PPSState, s.ppsOk);
    setLamp(ui->Label_ptpState, s.ptpOk);
    setLamp(ui->Label_PhaseLockedStatus, s.phaseLocked);
    QLineEdit* times[] = {ui->Edit_RunningTime, ui->Edit_TimeBelow_fu40du, ui->Edit_fu40du_fu10du,
                          ui->Edit_fu10du_30du,  ui->Edit_30du_70du,       ui->Edit_70du_100du};
    // Each decoded running time goes to the edit at the same position, from total running time
    // through the temperature bands.
    for (size_t i = 0; i < s.runningTimes.size(); ++i)
        times[i]->setText(s.runningTimes[i]);
}

QStringList InteractionMuchSet_NV::hardwareList() const
{
    return nvHardwareList(difopPacket.data());
}

QList<QLabel*> InteractionMuchSet_NV::inspectionLamps() const
{
    return {ui->Label_MotorState, ui->Label_HV_State, ui->Label_TemperatureState, ui->Label_LaserState};
}

void InteractionMuchSet_NV::setInspectionLampsRed()
{
    for (QLabel* lamp : inspectionLamps())
        setLamp(lamp, false);
}

// packetSeen is cleared only by TimerTimeout, so with the QD500_View timer every interval makes
// its next packet start a judgement; for other types only the first packet and a self-inspection
// click start one. With statusCount at 0, the judgement happens on the kPacketsPerJudgement-th
// counted packet, after which count and request reset.
void InteractionMuchSet_NV::inspectOnPacket()
{
    // A packet after a silent spell (or the first one) asks for a judgement of its own.
    if (!statusRefresh && !packetSeen)
        statusRefresh = true;
    packetSeen = true;
    if (!statusRefresh || ++statusCount < kPacketsPerJudgement)
        return;
    statusCount = 0;
    statusRefresh = false;
    const NvLamps lamps = judgeNvLamps(difopPacket.data());
    setLamp(ui->Label_MotorState, lamps.motor);
    setLamp(ui->Label_HV_State, lamps.highVoltage);
    setLamp(ui->Label_TemperatureState, lamps.temperature);
    setLamp(ui->Label_LaserState, lamps.laser);
}

void InteractionMuchSet_NV::onsSelfInspectionCilcked()
{
    // The lamps show red until kPacketsPerJudgement further packets have been counted and judged.
    setInspectionLampsRed();
    statusCount = 0;
    statusRefresh = true;
}

void InteractionMuchSet_NV::TimerTimeout()
{
    // No packet within one watchdog interval turns all four lamps red; clearing packetSeen makes
    // the next packet start a fresh judgement.
    if (!packetSeen)
        setInspectionLampsRed();
    packetSeen = false;
}

void InteractionMuchSet_NV::getLidarParamStatus(std::string status)
{
    QLineEdit* edits[] = {ui->Edit_LidarRunningStatus, ui->Edit_B_CodeSendingStatus, ui->Edit_ReceivingT_Status,
                          ui->Edit_InternalTimingFlagBit};
    // Parts 2 to 5 of the comma-separated text fill the four edits: for "a,b,run,code,recv,flag"
    // the edits show run, code, recv and flag.
    const QStringList parts = QString::fromStdString(status).split(QLatin1Char(','));
    constexpr int kFirstShownPart = 2;
    for (int i = 0; i < 4; ++i) {
        edits[i]->clear();
        edits[i]->setText(parts.value(kFirstShownPart + i));  // a part the text lacks stays empty
    }
}

// ---- driver choices ---------------------------------------------------------------------

void InteractionMuchSet_NV::setParityJudgmentShow(int)
{
    // Sends the combo's current index, which activated(int) has just set to the chosen item.
    emit sendSetNV500LineSetParam(ui->comboBox_isParityJudgmentShow->currentIndex());
}

void InteractionMuchSet_NV::setNV51_ShowChange(int value)
{
    std::vector<float> values{static_cast<float>(value)};
    // The NV51 frame mode goes to the driver as a one-element float vector under parameter
    // kNv51ShowParameter.
    emit onSendLidarParamToDll(kNv51ShowParameter, &values);
}

// ---- refresh and write ------------------------------------------------------------------

void InteractionMuchSet_NV::refreshFields()
{
    // The H and V angle widgets are filled only for the NV500W; every other type shows just the
    // NVS3 resolution, though buildCommand reads both sets.
    const NvSettings s = decodeNvSettings(difopPacket.data(), lidarType);
    showLanSettings(s);
    // A byte beyond a selector's items leaves it without current item; the write then
    // keeps the device's byte.
    ui->comboBox_SoureSelection->setCurrentIndex(s.clockSource);
    ui->CBox_FrameRate->setCurrentIndex(s.frameRate);
    ui->comboBox_StandbyMode->setCurrentIndex(s.standby);
    ui->comboBox_PhaseLockedSwitch->setCurrentIndex(s.phaseLockSwitch);
    ui->comboBox_LidarCorrection->setCurrentIndex(s.correction);
    ui->comboBox_SendInvalidData->setCurrentIndex(s.sendInvalidData);
    ui->doubleSpinBox_SetMin_distanceValue->setValue(s.minDistance);
    ui->doubleSpinBox_SetMax_distanceValue->setValue(s.maxDistance);
    if (lidarType == kNv500W) {
        ui->comboBox_Resolution_H_angle->setCurrentIndex(s.resolutionH);
        ui->comboBox_Resolution_V_angle->setCurrentIndex(s.resolutionV);
        ui->doubleSpinBox_SetMin_H_angle->setValue(s.minHAngle);
        ui->doubleSpinBox_SetMax_H_angle->setValue(s.maxHAngle);
        ui->doubleSpinBox_SetMin_V_angle->setValue(s.minVAngle);
        ui->doubleSpinBox_SetMax_V_angle->setValue(s.maxVAngle);
    } else {
        ui->comboBox_Resolution_H_angle_NVS3->setCurrentIndex(s.resolutionNvS3);
    }
}

std::optional<Packet> InteractionMuchSet_NV::buildCommand(const NetworkSettings& network)
{
    NvSettings s;
    // A LAN field that does not read back stops the write with no packet.
    if (!readLanSettings(network, s))
        return std::nullopt;
    s.mac.reset();  // the lidar keeps its own MAC
    // Selectors left without a current item give -1 here.
    s.clockSource = ui->comboBox_SoureSelection->currentIndex();
    s.frameRate = ui->CBox_FrameRate->currentIndex();
    s.standby = ui->comboBox_StandbyMode->currentIndex();
    s.phaseLockSwitch = ui->comboBox_PhaseLockedSwitch->currentIndex();
    s.correction = ui->comboBox_LidarCorrection->currentIndex();
    s.sendInvalidData = ui->comboBox_SendInvalidData->currentIndex();
    s.resolutionNvS3 = ui->comboBox_Resolution_H_angle_NVS3->currentIndex();
    s.resolutionH = ui->comboBox_Resolution_H_angle->currentIndex();
    s.resolutionV = ui->comboBox_Resolution_V_angle->currentIndex();
    s.minHAngle = ui->doubleSpinBox_SetMin_H_angle->value();
    s.maxHAngle = ui->doubleSpinBox_SetMax_H_angle->value();
    s.minVAngle = ui->doubleSpinBox_SetMin_V_angle->value();
    s.maxVAngle = ui->doubleSpinBox_SetMax_V_angle->value();
    s.minDistance = ui->doubleSpinBox_SetMin_distanceValue->value();
    s.maxDistance = ui->doubleSpinBox_SetMax_distanceValue->value();
    // The type goes to the encoder with the current device packet, so which of these values reach
    // the packet depends on lidarType.
    return encodeNvSettings(s, difopPacket.data(), lidarType);
}
