/*
 * Runs the TQ_v3_0 settings window on top of its base class. The constructor binds the common
 * controls and the advanced group, then initControls sets focus, validators and hidden fields.
 * showStatus and refreshFields decode the lidar's latest report into the state read-outs and the
 * editable settings. buildCommand and buildAdvancedPacket turn the form back into packets built on
 * that same report.
 */
#include "InteractionMuchSet_TQ_v3_0.h"

#include "TqSettingsCodec.h"
#include "ui_InteractionMuchSet_TQ_v3_0.h"

using namespace cw::dialogs;

// The parent argument is ignored; the window is built without a parent.
InteractionMuchSet_TQ_v3_0::InteractionMuchSet_TQ_v3_0(QWidget*) : ui(new Ui::InteractionMuchSet_TQ_v3_0)
{
    ui->setupUi(this);
    // The PPS angle field joins the common controls handled by the base.
    setupCommon(commonOf(ui, ui->lineEdit_SetPPS_Angle));
    setupAdvancedGroup(ui->groupBox_AdvancedSet, ui->Btn_AdvancedSetShow, ui->pushButton_AdvancedSet);
    initControls();
}

InteractionMuchSet_TQ_v3_0::~InteractionMuchSet_TQ_v3_0()
{
    delete ui;
}

void InteractionMuchSet_TQ_v3_0::initControls()
{
    // Read-outs filled from reports skip keyboard focus.
    for (QWidget* w : QList<QWidget*>{ui->lineEdit_GPS_Position_longitude, ui->lineEdit_GPS_Position_latitude,
                                      ui->lineEdit_Motor_State})
        w->setFocusPolicy(Qt::NoFocus);
    // One validator object is shared by the interval and PPS angle fields.
    QValidator* number = newNumberValidator();
    ui->lineEdit_interval->setValidator(number);
    ui->lineEdit_SetPPS_Angle->setValidator(number);
    // The lidar reports these two thresholds, but nobody at the bench reads them.
    for (QWidget* w : QList<QWidget*>{ui->label_High_T_Pause, ui->lineEdit_High_T_Pause, ui->label_Machine_Stop_T,
                                      ui->lineEdit_Machine_Stop_T})
        w->hide();
    // Starts the window with empty network and state fields.
    onCleanUCWPControl();
}

void InteractionMuchSet_TQ_v3_0::onCleanUCWPControl()
{
    const CommonControls& c = common();
    for (QLineEdit* edit : {c.gateway, c.subnetMask, c.defaultIP, c.destIP, c.defaultPort, c.destPort,
                            ui->lineEdit_Motor_State, c.macAddress, ui->lineEdit_GPS_Position_latitude,
                            ui->lineEdit_GPS_Position_longitude, ui->lineEdit_interval})
        edit->clear();
}

void InteractionMuchSet_TQ_v3_0::applyFormTexts()
{
    ui->retranslateUi(this);
}

void InteractionMuchSet_TQ_v3_0::showStatus()
{
    const TqV3Status s = decodeTqV3Status(difopPacket.data());
    ui->lineEdit_Motor_State->setText(s.motorRpm);
    common().macAddress->setText(s.mac);
    ui->lineEdit_PPPS_Angle_Deviation->setText(s.ppsDeviation);
    ui->lineEdit_GPS_Position_latitude->setText(s.gps.latitude);
    ui->lineEdit_GPS_Position_longitude->setText(s.gps.longitude);
    ui->lineEdit_Plate_2_T->setText(s.plate2Temperature);
    ui->lineEdit_High_T_Pause->setText(s.highTemperaturePause);
    ui->lineEdit_Machine_Stop_T->setText(s.machineStopTemperature);
    ui->lineEdit_Plate_3_V->setText(s.plate3Voltages);
    // A negative cleanliness index leaves the combo on its current item.
    if (s.cleanliness >= 0)
        ui->comboBox_LidarClean->setCurrentIndex(s.cleanliness);
    ui->comboBox_LVDS->setCurrentIndex(s.lvds);
    ui->comboBox_GPS_Status->setCurrentIndex(s.gpsStatus);
    ui->comboBox_PPS_Status->setCurrentIndex(s.ppsStatus);
}

QStringList InteractionMuchSet_TQ_v3_0::hardwareList() const
{
    return tqV3HardwareList(difopPacket.data());
}

void InteractionMuchSet_TQ_v3_0::refreshFields()
{
    const TqV3Settings s = decodeTqV3Settings(difopPacket.data());
    // Fills the shared settings; the motor field, speed combo and interval field are passed in
    // because the base does not hold them.
    showCommonSettings(s.common, ui->lineEdit_Motor_State, ui->comboBox, ui->lineEdit_interval);
    ui->comboBox_StandbyMode->setCurrentIndex(s.standbyIndex);
    ui->comboBox_Zero_degree_position->setCurrentIndex(s.zeroPosition);
    ui->comboBox_SingleOrDouble->setCurrentIndex(s.echo);
}

std::optional<Packet> InteractionMuchSet_TQ_v3_0::buildCommand(const NetworkSettings& network)
{
    // The network, time and speed fields are checked first; on a refusal nothing else is read.
    const auto common = readCommonSettings(network, ui->comboBox);
    if (!common)
        return std::nullopt;
    TqV3Settings s;
    s.common = *common;
    const QString interval = ui->lineEdit_interval->text();
    // An empty interval field counts as 0; any other text must be a whole number from 0 to 65535.
    const auto intervalValue = interval.isEmpty() ? std::optional<long>(0) : wholeNumber(interval, 0, 65535);
    if (!intervalValue) {
        refuse(text("The packet interval must be a whole number from 0 to 65535!"));
        return std::nullopt;
    }
    s.common.interval = static_cast<uint16_t>(*intervalValue);
    s.standbyIndex = ui->comboBox_StandbyMode->currentIndex();
    // Fields the form does not set keep their values from the last report.
    return encodeTqV3Settings(s, difopPacket.data());
}

std::optional<Packet> InteractionMuchSet_TQ_v3_0::buildAdvancedPacket()
{
    // Zero position and echo come straight from the combos, so this packet has no input to refuse.
    return tqV3AdvancedPacket(difopPacket.data(), ui->comboBox_Zero_degree_position->currentIndex(),
                              ui->comboBox_SingleOrDouble->currentIndex());
}
