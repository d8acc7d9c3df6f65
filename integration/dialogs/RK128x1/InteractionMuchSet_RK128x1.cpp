/*
 * Builds the settings window for the RK128x1 family. setLidarType shows or hides rows by the
 * type's traits and sets the probe start. showStatus and refreshFields decode the stored
 * difopPacket through the settings codec and fill the form. buildCommand reads the form back into
 * an Rk128x1Settings and encodes it over the stored packet, returning no packet after any refusal.
 */
#include "InteractionMuchSet_RK128x1.h"

#include "Rk128x1SettingsCodec.h"
#include "ui_InteractionMuchSet_RK128x1.h"

#include <ByteOrder.h>
#include <dialogs/FormSnapshot.h>

using namespace cw::dialogs;

namespace {

// The time-source list is capped at its first two items for types without all sources.
constexpr int kTwoTimeSources = 2;  // GPS and PTP over layer 2

}  // namespace

InteractionMuchSet_RK128x1::InteractionMuchSet_RK128x1() : ui(new Ui::InteractionMuchSet_RK128x1)
{
    ui->setupUi(this);
    setupCommon(commonOf(ui));
    writeRules.singleHostReset = true;
    // The probe spin starts at 51 within its limits; setLidarType later replaces it with the
    // type's own start.
    ui->spinBox_setAddress1->setRange(kProbeFirst, kProbeLast);
    ui->spinBox_setAddress1->setValue(51);
    // The byte to write starts as 0, which buildCommand accepts.
    ui->lineEdit_w1->setText(QStringLiteral("0"));
    for (QWidget* w : frontEndDisplays(ui))
        w->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : unshownRows(ui))
        w->hide();
    // Clears the front-end and supply fields, so no value shows before the first packet.
    onCleanUCWPControl();
    ui->pushButton_openChangeIP->hide();
    // The connection is made once here; setLidarType only changes whether the button is visible.
    connect(ui->pushButton_openChangeIP, SIGNAL(clicked()), this, SLOT(onOpenChangeIP_Clicked()));
}

InteractionMuchSet_RK128x1::~InteractionMuchSet_RK128x1()
{
    delete ui;
}

// The order must match the supplies array in showStatus, which fills field i from entry i.
QList<QLineEdit*> InteractionMuchSet_RK128x1::supplyFields() const
{
    return {ui->lineEdit_Input_Voltage, ui->lineEdit_12v_Voltage,         ui->lineEdit_2_5v_Voltage,
            ui->lineEdit_1_8v_Voltage,  ui->lineEdit_1_2v_Voltage,        ui->lineEdit_launch_Voltage_Left,
            ui->lineEdit_launch_Voltage_Right};
}

QList<QWidget*> InteractionMuchSet_RK128x1::coverDirtWidgets() const
{
    return coverDirtRows(ui) + QList<QWidget*>{ui->label_Cover_Dirt_Initial, ui->lineEdit_Cover_Dirt_Initial};
}

void InteractionMuchSet_RK128x1::setLidarType(int type, QString name)
{
    const Rk128x1Traits traits = rk128x1Traits(type);
    common().rotateSpeed->clear();
    common().rotateSpeed->addItems(rk128x1SpeedItems(type));
    // The limit also holds when a language change fills the list again.
    if (!traits.allTimeSources)
        ui->comboBox_SoureSelection->setMaxCount(kTwoTimeSources);

    // The RK256 reports its line count, 5 V rail, input current and power where the others
    // report 1.2 V, 2.5 V and 1.8 V; each type shows the rows it fills.
    for (QWidget* w : QList<QWidget*>{ui->label_LineSwitching, ui->comboBox_LineSwitching, ui->label_Input_Current,
                                      ui->lineEdit_Input_Current, ui->label_5v_Voltage, ui->lineEdit_5v_Voltage,
                                      ui->label_Input_Power, ui->lineEdit_Input_Power})
        w->setVisible(traits.rk256);
    for (QWidget* w : QList<QWidget*>{ui->label_1_2v_Voltage, ui->lineEdit_1_2v_Voltage, ui->label_2_5v_Voltage,
                                      ui->lineEdit_2_5v_Voltage, ui->label_1_8v_Voltage, ui->lineEdit_1_8v_Voltage})
        w->setVisible(!traits.rk256);
    for (QWidget* w : QList<QWidget*>{ui->label_light, ui->comboBox_light, ui->pushButton_openChangeIP})
        w->setVisible(traits.cueLight);
    // The probe position is reset on every type change.
    ui->spinBox_setAddress1->setValue(rk128x1ProbeStart(type));
    for (QWidget* w : coverDirtWidgets())
        w->setVisible(traits.coverDirt);
    // The base call comes last, after the rows and lists match the type.
    SettingsWindowBase::setLidarType(type, name);
}

void InteractionMuchSet_RK128x1::onCleanUCWPControl()
{
    clearFrontEnd(ui);
    for (QLineEdit* edit : supplyFields())
        edit->clear();
}

void InteractionMuchSet_RK128x1::onOpenChangeIP_Clicked()
{
    changeIP.show();
    // Texts are refreshed each time the window opens.
    changeIP.retranslate();
}

void InteractionMuchSet_RK128x1::applyFormTexts()
{
    ui->retranslateUi(this);
    // An open IP changer follows the language too, keeping what the user typed into it (a
    // closed one gets its texts when it opens).
    if (changeIP.isVisible()) {
        // Captures what the user typed, since retranslate can reset it; restore puts it back.
        const FormSnapshot typed(&changeIP);
        changeIP.retranslate();
        typed.restore();
    }
}

void InteractionMuchSet_RK128x1::showStatus()
{
    const uint8_t* d = difopPacket.data();
    const Rk128x1Status s = decodeRk128x1Status(d, lidarType);
    showFrontEnd(ui, s);
    // Shows the packet byte at the position chosen in the probe spin.
    ui->lineEdit_r1->setText(probedByteText(d, ui->spinBox_setAddress1->value()));
    ui->lineEdit_Control_Panel_T->setText(s.controlPanelTemperature);
    ui->lineEdit_Control_Panel_FPGA_T->setText(s.fpgaTemperature);
    const QString supplies[] = {s.inputVoltage, s.voltage12,         s.voltage2_5,         s.voltage1_8,
                                s.voltage1_2,   s.launchVoltageLeft, s.launchVoltageRight};
    const QList<QLineEdit*> fields = supplyFields();
    // Both hold seven entries, so index i pairs field and value.
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(supplies[i]);
    ui->lineEdit_PhaseAngleLocke_diff->setText(s.phaseDeviation);
    ui->lineEdit_PTP_Status->setText(s.ptpStatus);
    ui->lineEdit_5v_Voltage->setText(s.voltage5);
    ui->lineEdit_Input_Current->setText(s.inputCurrent);
    ui->lineEdit_Input_Power->setText(s.inputPower);
    ui->Edit_RunningTime->setText(s.runningTime);
    QLineEdit* bands[] = {ui->Edit_TimeBelow_fu40du, ui->Edit_fu40du_fu10du, ui->Edit_fu10du_30du, ui->Edit_30du_70du,
                          ui->Edit_70du_100du};
    // s.bandTimes must hold at most five entries, one for each field in bands.
    for (size_t i = 0; i < s.bandTimes.size(); ++i)
        bands[i]->setText(s.bandTimes[i]);
}

QStringList InteractionMuchSet_RK128x1::hardwareList() const
{
    return deviceHardwareList(difopPacket.data());
}

void InteractionMuchSet_RK128x1::refreshFields()
{
    const uint8_t* d = difopPacket.data();
    const Rk128x1Settings s = decodeRk128x1Settings(d, lidarType);
    ui->lineEdit_Motor_State->setText(QString::number(cw::be16(d + kRpmOffset)));
    selectSpeedItem(s.itemHz);
    // A reported value beyond its box's items leaves the box without a current item; the
    // write then keeps the device's byte.
    showLinkSettings(s, ui->comboBox_PhaseLockedStatus);
    // A negative motor state leaves the box as it was.
    if (s.motorState >= 0)
        ui->comboBox->setCurrentIndex(s.motorState);
    ui->comboBox_SoureSelection->setCurrentIndex(s.timeSource);
    ui->comboBox_StandbyMode->setCurrentIndex(s.standbyMode);
    ui->lineEdit_r1->setText(probedByteText(d, ui->spinBox_setAddress1->value()));
    // The line-switching box is filled only where it is visible.
    if (rk128x1Traits(lidarType).rk256)
        ui->comboBox_LineSwitching->setCurrentIndex(s.lineSwitching);
    if (s.cueLight >= 0)
        ui->comboBox_light->setCurrentIndex(s.cueLight);
    ui->lineEdit_Cover_Dirt_Initial->setText(QString::number(s.coverDirtInitial));
}

std::optional<Packet> InteractionMuchSet_RK128x1::buildCommand(const NetworkSettings& network)
{
    const auto link = readLinkSettings(network, ui->comboBox_PhaseLockedStatus);
    if (!link)
        return std::nullopt;
    Rk128x1Settings s;
    // Copies only the link part into the settings' base subobject.
    static_cast<LinkSettings&>(s) = *link;
    // The speed is the first number in the item text, so " 10 HZ" gives 10.
    s.itemHz = firstNumber(common().rotateSpeed->currentText());
    s.motorState = ui->comboBox->currentIndex();
    s.timeSource = ui->comboBox_SoureSelection->currentIndex();
    s.standbyMode = ui->comboBox_StandbyMode->currentIndex();
    s.lineSwitching = ui->comboBox_LineSwitching->currentIndex();
    s.cueLight = ui->comboBox_light->currentIndex();
    // Accepts only whole numbers from 0 to 255, so the cast below cannot overflow.
    const auto coverDirt = wholeNumber(ui->lineEdit_Cover_Dirt_Initial->text(), 0, 255);
    if (!coverDirt) {
        refuse(text("The initial cover-dirt value must be a whole number from 0 to 255!"));
        return std::nullopt;
    }
    s.coverDirtInitial = static_cast<uint8_t>(*coverDirt);
    const auto probe = wholeNumber(ui->lineEdit_w1->text(), 0, 255);
    if (!probe) {
        refuse(text("The byte to write must be a whole number from 0 to 255!"));
        return std::nullopt;
    }
    s.probePosition = ui->spinBox_setAddress1->value();
    s.probeValue = static_cast<uint8_t>(*probe);
    // Encodes over the stored packet, so bytes that the settings do not set keep the device's
    // values.
    return encodeRk128x1Settings(s, difopPacket.data(), lidarType);
}
