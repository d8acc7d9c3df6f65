/*
 * Drives the settings window of the WD64S1 group over SettingsWindowBase and does all packet work
 * through WdSettingsCodec. The constructor wires the common controls, hides rows the form never
 * shows and clears the readouts. setLidarType refills the speed items and sets the phase-lock rows
 * for the type before passing the call on. showStatus and refreshFields decode the stored
 * difopPacket into the widgets. buildCommand reads the form back into WdSettings and encodes a
 * configuration packet from that same device packet.
 */
#include "InteractionMuchSet_WD64S1.h"

#include "WdSettingsCodec.h"
#include "ui_InteractionMuchSet_WD64S1.h"

#include <ByteOrder.h>

using namespace cw::dialogs;

InteractionMuchSet_WD64S1::InteractionMuchSet_WD64S1() : ui(new Ui::InteractionMuchSet_WD64S1)
{
    ui->setupUi(this);
    setupCommon(commonOf(ui));
    for (QWidget* w : frontEndDisplays(ui))
        w->setFocusPolicy(Qt::NoFocus);
    // These lidars' cover-dirt readings are not shown.
    for (QWidget* w : unshownRows(ui) + coverDirtRows(ui))
        w->hide();
    // Starts with empty front-end and voltage readouts.
    onCleanUCWPControl();
}

InteractionMuchSet_WD64S1::~InteractionMuchSet_WD64S1()
{
    delete ui;
}

QList<QWidget*> InteractionMuchSet_WD64S1::phaseLockWidgets() const
{
    return {ui->label_PhaseAngleLocke,      ui->lineEdit_PhaseAngleLocke,      ui->label_PhaseLockedStatus,
            ui->comboBox_PhaseLockedStatus, ui->label_PhaseAngleLocke_diff, ui->lineEdit_PhaseAngleLocke_diff};
}

QList<QLineEdit*> InteractionMuchSet_WD64S1::voltageFields() const
{
    return {ui->lineEdit_Input_Voltage, ui->lineEdit_12v_Voltage,         ui->lineEdit_5v_Voltage,
            ui->lineEdit_3_3v_Voltage,  ui->lineEdit_1_8v_Voltage,        ui->lineEdit_launch_Voltage_Left,
            ui->lineEdit_launch_Voltage_Right};
}

QList<QLabel*> InteractionMuchSet_WD64S1::boardVoltageLabels() const
{
    return {ui->label_5v_Voltage, ui->label_3_3v_Voltage, ui->label_1_8v_Voltage, ui->label_launch_Voltage_Left,
            ui->label_launch_Voltage_Right};
}

void InteractionMuchSet_WD64S1::setLidarType(int type, QString name)
{
    // Cleared first so no items of a previous type remain; types 15-17 and 19 get the three items
    // 5/10/20 HZ, and the other types get the eight scan-rate items.
    common().rotateSpeed->clear();
    common().rotateSpeed->addItems(wdSpeedItems(type));
    for (QWidget* w : phaseLockWidgets())
        w->setVisible(wdHasPhaseLock(type));
    SettingsWindowBase::setLidarType(type, name);
}

void InteractionMuchSet_WD64S1::onCleanUCWPControl()
{
    clearFrontEnd(ui);
    for (QLineEdit* edit : voltageFields())
        edit->clear();
}

void InteractionMuchSet_WD64S1::applyFormTexts()
{
    ui->retranslateUi(this);
}

void InteractionMuchSet_WD64S1::showStatus()
{
    const WdStatus s = decodeWdStatus(difopPacket.data());
    showFrontEnd(ui, s);
    ui->lineEdit_Control_Panel_T->setText(s.controlPanelTemperature);
    ui->lineEdit_Control_Panel_FPGA_T->setText(s.fpgaTemperature);
    const QList<QLineEdit*> voltages = voltageFields();
    // decodeWdStatus fills seven voltages from offsets 106-118; value(i) gives an empty string if
    // the list is shorter than the fields.
    for (int i = 0; i < voltages.size(); ++i)
        voltages[i]->setText(s.voltages.value(i));
    const QList<QLabel*> labels = boardVoltageLabels();
    // Five labels take the board-dependent captions; value(i) gives an empty caption past the end
    // of the list.
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(s.voltageLabels.value(i));
    ui->lineEdit_PhaseAngleLocke_diff->setText(s.phaseDeviation);
}

QStringList InteractionMuchSet_WD64S1::hardwareList() const
{
    return deviceHardwareList(difopPacket.data());
}

void InteractionMuchSet_WD64S1::refreshFields()
{
    const WdSettings s = decodeWdSettings(difopPacket.data(), lidarType);
    // The motor field shows the raw rpm from bytes 8-9, while the speed item is chosen from the
    // banded rate.
    ui->lineEdit_Motor_State->setText(QString::number(cw::be16(difopPacket.data() + kRpmOffset)));
    selectSpeedItem(s.itemHz);
    showLinkSettings(s, ui->comboBox_PhaseLockedStatus);
    // -1 means the device reported neither run nor stop, so the combo keeps its current choice.
    if (s.motorState >= 0)
        ui->comboBox->setCurrentIndex(s.motorState);
    ui->comboBox_SoureSelection->setCurrentIndex(s.sourceSelection);
    ui->comboBox_SendInvalidData->setCurrentIndex(s.dropInvalidData ? 1 : 0);
    ui->doubleSpinBox_SetMin_distanceValue->setValue(s.minDistance);
    ui->doubleSpinBox_SetMax_distanceValue->setValue(s.maxDistance);
}

std::optional<Packet> InteractionMuchSet_WD64S1::buildCommand(const NetworkSettings& network)
{
    // When readLinkSettings returns no value, no packet is built.
    const auto link = readLinkSettings(network, ui->comboBox_PhaseLockedStatus);
    if (!link)
        return std::nullopt;
    WdSettings s;
    static_cast<LinkSettings&>(s) = *link;
    // firstNumber takes the number from the item text, e.g. " 40 HZ" gives 40; encodeWdSettings
    // turns it back into a motor rate for the type.
    s.itemHz = firstNumber(common().rotateSpeed->currentText());
    // Any index other than 1 is written as run (0).
    s.motorState = ui->comboBox->currentIndex() == 1 ? 1 : 0;
    s.sourceSelection = ui->comboBox_SoureSelection->currentIndex();
    s.dropInvalidData = ui->comboBox_SendInvalidData->currentIndex() == 1;
    s.minDistance = ui->doubleSpinBox_SetMin_distanceValue->value();
    s.maxDistance = ui->doubleSpinBox_SetMax_distanceValue->value();
    return encodeWdSettings(s, difopPacket.data(), lidarType);
}
