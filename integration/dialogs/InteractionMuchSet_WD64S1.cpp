/*
 * Settings window of the WD lidars, built on the shared controls from commonOf. refreshFields
 * decodes the stored device packet into WdSettings for the current lidar type and fills the form.
 * showStatus fills the read-only status displays from the same packet. buildCommand builds a fresh
 * WdSettings from the form and the network values it is handed, then encodes it over the stored
 * packet. The speed items and the phase-lock rows depend on the type, so they exist only after
 * setLidarType has run.
 */
#include "InteractionMuchSet_WD64S1.h"

#include "WdSettingsCodec.h"
#include "ui_InteractionMuchSet_WD64S1.h"

#include <ByteOrder.h>

using namespace cw::dialogs;

InteractionMuchSet_WD64S1::InteractionMuchSet_WD64S1() : ui(new Ui::InteractionMuchSet_WD64S1)
{
    ui->setupUi(this);
    // setupUi must come first, because setupCommon receives the widgets it creates.
    setupCommon(commonOf(ui));
    // Status displays are read, never edited: tabbing skips them.
    for (QWidget* w : QList<QWidget*>{ui->lineEdit_GPS_Position_longitude, ui->lineEdit_GPS_Position_latitude,
                                      ui->lineEdit_Motor_State, ui->lineEdit_APD_T_Left, ui->lineEdit_APD_T_Right,
                                      ui->lineEdit_LD_T_Left, ui->lineEdit_LD_T_Right, ui->lineEdit_APD_HP_Left,
                                      ui->lineEdit_APD_HP_Right, ui->lineEdit_Left_Valve_Regulated,
                                      ui->lineEdit_Right_Valve_Regulated, ui->lineEdit_Hight_T_Stop,
                                      ui->lineEdit_Machine_Stop_T, ui->comboBox_Cover_Dirt_info,
                                      ui->lineEdit_Cover_Dirt_CountValue, ui->lineEdit_Control_Panel_T})
        w->setFocusPolicy(Qt::NoFocus);
    // The NTP address is kept for the write only; these lidars report no stop
    // temperatures and their cover-dirt and control-panel readings are not shown.
    for (QWidget* w : QList<QWidget*>{ui->Label_NTP, ui->lineEdit_NTP, ui->label_Hight_T_Stop, ui->lineEdit_Hight_T_Stop,
                                      ui->label_Machine_Stop_T, ui->lineEdit_Machine_Stop_T, ui->label_Control_Panel_T,
                                      ui->lineEdit_Control_Panel_T, ui->label_Cover_Dirt_info,
                                      ui->comboBox_Cover_Dirt_info, ui->label_Cover_Dirt_CountValue,
                                      ui->lineEdit_Cover_Dirt_CountValue, ui->label_Cover_Dirt_Energy,
                                      ui->lineEdit_Cover_Dirt_Energy})
        w->hide();
    // Starts with every status and network field empty until the first device packet is decoded.
    onCleanUCWPControl();
}

InteractionMuchSet_WD64S1::~InteractionMuchSet_WD64S1()
{
    // The window owns the form object created in the constructor.
    delete ui;
}

QList<QWidget*> InteractionMuchSet_WD64S1::phaseLockWidgets() const
{
    // These rows appear only for types that wdHasPhaseLock accepts; setLidarType shows or hides
    // all six together.
    return {ui->label_PhaseAngleLocke,      ui->lineEdit_PhaseAngleLocke,      ui->label_PhaseLockedStatus,
            ui->comboBox_PhaseLockedStatus, ui->label_PhaseAngleLocke_diff, ui->lineEdit_PhaseAngleLocke_diff};
}

QList<QLineEdit*> InteractionMuchSet_WD64S1::voltageFields() const
{
    // The order must match WdStatus::voltages, because showStatus fills field i from entry i.
    return {ui->lineEdit_Input_Voltage, ui->lineEdit_12v_Voltage,         ui->lineEdit_5v_Voltage,
            ui->lineEdit_3_3v_Voltage,  ui->lineEdit_1_8v_Voltage,        ui->lineEdit_launch_Voltage_Left,
            ui->lineEdit_launch_Voltage_Right};
}

QList<QLabel*> InteractionMuchSet_WD64S1::boardVoltageLabels() const
{
    // The captions are rewritten from the status for each packet, so the same five rows can name
    // different supplies.
    return {ui->label_5v_Voltage, ui->label_3_3v_Voltage, ui->label_1_8v_Voltage, ui->label_launch_Voltage_Left,
            ui->label_launch_Voltage_Right};
}

void InteractionMuchSet_WD64S1::setLidarType(int type, QString name)
{
    // The list is cleared before new items are added, so switching types never leaves items from
    // the previous type behind.
    common().rotateSpeed->clear();
    common().rotateSpeed->addItems(wdSpeedItems(type));
    for (QWidget* w : phaseLockWidgets())
        w->setVisible(wdHasPhaseLock(type));
    // The base setup runs after the speed items and phase-lock rows are in place for the new type.
    SettingsWindowBase::setLidarType(type, name);
}

void InteractionMuchSet_WD64S1::onCleanUCWPControl()
{
    const CommonControls& c = common();
    // The network fields are cleared along with the readings, so an empty form shows no stale
    // address from an earlier lidar.
    QList<QLineEdit*> fields{c.gateway,
                             c.subnetMask,
                             c.defaultIP,
                             c.destIP,
                             c.defaultPort,
                             c.destPort,
                             ui->lineEdit_GPS_Position_longitude,
                             ui->lineEdit_GPS_Position_latitude,
                             ui->lineEdit_Motor_State,
                             c.macAddress,
                             ui->lineEdit_APD_T_Left,
                             ui->lineEdit_APD_T_Right,
                             ui->lineEdit_LD_T_Left,
                             ui->lineEdit_LD_T_Right,
                             ui->lineEdit_APD_HP_Left,
                             ui->lineEdit_APD_HP_Right,
                             ui->lineEdit_Hight_T_Stop,
                             ui->lineEdit_Machine_Stop_T,
                             ui->lineEdit_Cover_Dirt_CountValue,
                             ui->lineEdit_Left_Valve_Regulated,
                             ui->lineEdit_Right_Valve_Regulated,
                             ui->lineEdit_Control_Panel_T,
                             ui->lineEdit_Control_Panel_FPGA_T};
    for (QLineEdit* edit : fields + voltageFields())
        edit->clear();
    // The cover-dirt box has no empty state, so it goes back to its first item.
    ui->comboBox_Cover_Dirt_info->setCurrentIndex(0);
}

void InteractionMuchSet_WD64S1::applyFormTexts()
{
    ui->retranslateUi(this);
}

void InteractionMuchSet_WD64S1::showStatus()
{
    // Decodes from the stored packet, so every display shows the same packet.
    const WdStatus s = decodeWdStatus(difopPacket.data());
    ui->lineEdit_Motor_State->setText(s.motorRpm);
    common().macAddress->setText(s.mac);
    ui->lineEdit_GPS_Position_latitude->setText(s.gps.latitude);
    ui->lineEdit_GPS_Position_longitude->setText(s.gps.longitude);
    ui->lineEdit_APD_T_Left->setText(s.apdTemperatureLeft);
    ui->lineEdit_LD_T_Left->setText(s.ldTemperatureLeft);
    ui->lineEdit_APD_HP_Left->setText(s.apdHighVoltageLeft);
    ui->lineEdit_APD_T_Right->setText(s.apdTemperatureRight);
    ui->lineEdit_LD_T_Right->setText(s.ldTemperatureRight);
    ui->lineEdit_APD_HP_Right->setText(s.apdHighVoltageRight);
    ui->comboBox_GPS_Status->setCurrentIndex(s.gpsPpsStatus);
    ui->comboBox_PPS_Status->setCurrentIndex(s.gpsPpsStatus);
    ui->lineEdit_Cover_Dirt_CountValue->setText(s.coverDirtCount);
    // Index 1 is the dirty state and index 0 the clean one.
    ui->comboBox_Cover_Dirt_info->setCurrentIndex(s.coverDirty ? 1 : 0);
    ui->lineEdit_Cover_Dirt_Energy->setText(s.coverDirtEnergy);
    ui->lineEdit_Left_Valve_Regulated->setText(s.leftValve);
    ui->lineEdit_Right_Valve_Regulated->setText(s.rightValve);
    ui->lineEdit_Control_Panel_T->setText(s.controlPanelTemperature);
    ui->lineEdit_Control_Panel_FPGA_T->setText(s.fpgaTemperature);
    const QList<QLineEdit*> voltages = voltageFields();
    for (int i = 0; i < voltages.size(); ++i)
        voltages[i]->setText(s.voltages.value(i));
    const QList<QLabel*> labels = boardVoltageLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(s.voltageLabels.value(i));
    ui->lineEdit_PhaseAngleLocke_diff->setText(s.phaseDeviation);
}

QStringList InteractionMuchSet_WD64S1::hardwareList() const
{
    return wdHardwareList(difopPacket.data());
}

void InteractionMuchSet_WD64S1::refreshFields()
{
    // The lidar type is passed because the decoding depends on it.
    const WdSettings s = decodeWdSettings(difopPacket.data(), lidarType);
    const CommonControls& c = common();
    // The motor reading here is the big-endian 16-bit word at kRpmOffset, shown as a plain number.
    ui->lineEdit_Motor_State->setText(QString::number(cw::be16(difopPacket.data() + kRpmOffset)));
    selectSpeedItem(s.itemHz);
    showNetworkSettings(s.network);
    c.gateway->setText(dottedAddress(s.gateway.data()));
    c.subnetMask->setText(dottedAddress(s.subnetMask.data()));
    // A negative motor state leaves the box as it was.
    if (s.motorState >= 0)
        ui->comboBox->setCurrentIndex(s.motorState);
    ui->comboBox_SoureSelection->setCurrentIndex(s.sourceSelection);
    ui->comboBox_PhaseLockedStatus->setCurrentIndex(s.phaseLockedStatus);
    // The angle is kept in hundredths of a degree. A raw 12345 is shown as 123.45.
    c.phaseAngle->setText(shortNumber(s.phaseAngleRaw / 100.0));
    ui->comboBox_SendInvalidData->setCurrentIndex(s.dropInvalidData ? 1 : 0);
    ui->doubleSpinBox_SetMin_distanceValue->setValue(s.minDistance);
    ui->doubleSpinBox_SetMax_distanceValue->setValue(s.maxDistance);
}

std::optional<Packet> InteractionMuchSet_WD64S1::buildCommand(const NetworkSettings& network)
{
    const CommonControls& c = common();
    // Unlike a refresh, the settings are built wholly from the form. Bytes that WdSettings does
    // not hold come from the packet that encodeWdSettings is given.
    WdSettings s;
    s.network = network;
    s.itemHz = firstNumber(c.rotateSpeed->currentText());
    s.mac = wdMacBytes(c.macAddress->text());
    const auto gatewayAndMask = readGatewayAndMask();
    // Without a readable gateway and mask, the write ends with nothing built.
    if (!gatewayAndMask)
        return std::nullopt;
    s.gateway = gatewayAndMask->gateway;
    s.subnetMask = gatewayAndMask->subnetMask;
    // Any selection other than index 1, including no selection, sends 0.
    s.motorState = ui->comboBox->currentIndex() == 1 ? 1 : 0;
    s.sourceSelection = ui->comboBox_SoureSelection->currentIndex();
    s.phaseLockedStatus = ui->comboBox_PhaseLockedStatus->currentIndex();
    // The angle must fit 0 to 655.35, the range of a 16-bit count of hundredths.
    const auto phase = wdPhaseAngleRaw(c.phaseAngle->text());
    if (!phase) {
        refuse(text("The phase lock angle must be a number from 0 to 655.35!"));
        return std::nullopt;
    }
    s.phaseAngleRaw = *phase;
    s.dropInvalidData = ui->comboBox_SendInvalidData->currentIndex() == 1;
    s.minDistance = ui->doubleSpinBox_SetMin_distanceValue->value();
    s.maxDistance = ui->doubleSpinBox_SetMax_distanceValue->value();
    // Encodes over the stored device packet for the current lidar type.
    return encodeWdSettings(s, difopPacket.data(), lidarType);
}
