/*
 * Settings window for the GZ lidars that shows the stored device packet and turns the form back
 * into a settings write. refreshFields decodes the packet into GzSettings and fills each control.
 * showStatus decodes the status part of the same packet into the read-only displays. buildCommand
 * decodes the packet again, overwrites only the values the form carries, and encodes the result
 * over the packet's bytes. At the first entry that cannot be read it shows a refusal box and
 * returns nothing. The clock row is written only when its text differs from what the last refresh
 * put there.
 */
#include "InteractionMuchSet_GZ0.h"

#include "ui_InteractionMuchSet_GZ0.h"

#include <QIntValidator>

using namespace cw::dialogs;

namespace {

// A caption without its colon, to name its field in a refusal.
QString fieldName(const QLabel* caption)
{
    // Trims blanks, then strips every trailing ASCII or full-width colon. For example "Min leaf
    // distance：" becomes "Min leaf distance". A caption made only of colons gives an empty name.
    QString name = caption->text().trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name;
}

}  // namespace

InteractionMuchSet_GZ0::InteractionMuchSet_GZ0() : ui(new Ui::InteractionMuchSet_GZ0)
{
    // setupUi must come first: it creates every widget that the following calls hand to
    // setupCommon and hide.
    ui->setupUi(this);
    // No speed setting here; the threshold takes the number pattern of the phase-lock angle.
    setupCommon({ui->lineEdit_DefaultIP, ui->lineEdit_DestIP, ui->lineEdit_defaultPort, ui->lineEdit_destPort,
                 ui->lineEdit_NTP, ui->lineEdit_Gateway, ui->lineEdit_Subnet_Mask, nullptr, ui->lineEdit_mac_addr,
                 ui->lineEdit_ThresholdAdjustment, ui->lineEdit_utcTime, ui->pushButton_Refresh, ui->pushButton_OK,
                 ui->pushButton_Cancel, ui->Btn_ResetShow, ui->gBox_ReSetLidar, ui->Edit_ReSetIP, ui->Btn_Reset});
    refreshRules.pressArmsRequest = true;
    refreshRules.followsDeviceError = false;
    // The analog front-end readings are displays only. With no focus policy, tabbing passes over
    // them and a click does not focus them.
    for (QWidget* w : analogFrontEndDisplays(ui))
        w->setFocusPolicy(Qt::NoFocus);
    // The NTP address stays filled and written while hidden; these lidars report no stop
    // temperatures, and the cover-dirt and control-panel readings are not shown.
    for (QWidget* w : unshownRows(ui) + coverDirtRows(ui))
        w->hide();
    // Starts with empty link, front-end and supply fields, so nothing is shown until a device
    // packet has been decoded.
    onCleanUCWPControl();
    // The validator only limits what can be typed. An empty text still passes it, so clockToWrite
    // checks the range 0 to 7 again before it builds the clock bytes.
    ui->lineEdit_week->setValidator(new QIntValidator(0, 7, this));
}

InteractionMuchSet_GZ0::~InteractionMuchSet_GZ0()
{
    // The window owns the form object created in the constructor, so it deletes it here.
    delete ui;
}

QList<QLineEdit*> InteractionMuchSet_GZ0::supplyFields() const
{
    // The order must match GzStatus::supplies, because showStatus pairs field i with supplies[i].
    return {ui->lineEdit_12v_Voltage,         ui->lineEdit_2_5v_Voltage,        ui->lineEdit_1_8v_Voltage,
            ui->lineEdit_1_2v_Voltage,        ui->lineEdit_launch_Voltage_Left, ui->lineEdit_launch_Voltage_Right};
}

QList<QLineEdit*> InteractionMuchSet_GZ0::distanceFields() const
{
    // The order must match GzSettings::distances and the captions array in buildCommand. All three
    // lists are paired by index.
    return {ui->lineEdit_Min_Leaf_Distance, ui->lineEdit_Max_Leaf_Distance, ui->lineEdit_Min_Ground_Value,
            ui->lineEdit_Max_Ground_Value};
}

void InteractionMuchSet_GZ0::onCleanUCWPControl()
{
    clearLinkAndAnalogFrontEnd(ui);
    for (QLineEdit* edit : supplyFields())
        edit->clear();
}

void InteractionMuchSet_GZ0::applyFormTexts()
{
    ui->retranslateUi(this);
}

void InteractionMuchSet_GZ0::showStatus()
{
    // Decodes from the stored copy of the device packet, so the displays show the last packet
    // stored, not a live value.
    const GzStatus s = decodeGzStatus(difopPacket.data());
    showAnalogFrontEnd(ui, s);
    ui->lineEdit_canData->setText(s.canSending ? text("Send") : text("Stop"));
    ui->lineEdit_Control_Panel_T->setText(s.controlPanelTemperature);
    ui->lineEdit_Control_Panel_FPGA_T->setText(s.fpgaTemperature);
    const QList<QLineEdit*> supplies = supplyFields();
    // Indexes s.supplies by the six fields of supplyFields, so the decoded status must hold at
    // least that many entries.
    for (int i = 0; i < supplies.size(); ++i)
        supplies[i]->setText(s.supplies[static_cast<size_t>(i)]);
}

QStringList InteractionMuchSet_GZ0::hardwareList() const
{
    return deviceHardwareList(difopPacket.data());
}

void InteractionMuchSet_GZ0::refreshFields()
{
    const GzSettings s = decodeGzSettings(difopPacket.data());
    showLanSettings(s);
    // A reported value beyond a box's items leaves it without a current item; the write
    // then keeps the device's byte.
    ui->comboBox_StandbyMode->setCurrentIndex(s.standbyMode);
    ui->lineEdit_ThresholdAdjustment->setText(QString::number(s.thresholdAdjustment));
    // Keeps the exact texts put into the clock and week rows. clockToWrite compares the rows with
    // them to tell whether the user changed the clock.
    m_refreshedClock = gzClockText(s.clock);
    m_refreshedWeek = QString::number(s.clock[kGzDayOfWeek]);
    ui->lineEdit_utcTime->setText(m_refreshedClock);
    ui->lineEdit_week->setText(m_refreshedWeek);
    ui->comboBox_ConfigFlags->setCurrentIndex(s.configFlag);
    ui->lineEdit_RTCFlags->setText(QString::number(s.rtcPowerDownFlag));
    const QList<QLineEdit*> distances = distanceFields();
    for (int i = 0; i < distances.size(); ++i)
        distances[i]->setText(hundredthsText(s.distances[static_cast<size_t>(i)]));
    ui->comboBox_Echo->setCurrentIndex(s.echoMode);
}

std::optional<GzClock> InteractionMuchSet_GZ0::clockToWrite(const GzClock& reported)
{
    const QString clock = ui->lineEdit_utcTime->text();
    const QString week = ui->lineEdit_week->text();
    // Sending back what the refresh showed would set the lidar's clock back by the time
    // since; untouched, the clock goes out as the lidar last reported it.
    if (clock == m_refreshedClock && week == m_refreshedWeek)
        return reported;
    // The week is checked before the clock text, so a bad week is refused even when the date and
    // time are well formed.
    const auto dayOfWeek = wholeNumber(week, 0, 7);
    if (!dayOfWeek) {
        refuse(text("The week must be a whole number from 0 to 7!"));
        return std::nullopt;
    }
    const auto bytes = gzClockBytes(clock, static_cast<int>(*dayOfWeek));
    // When the clock text cannot be read, the empty optional itself goes back to buildCommand
    // after the box, and the write ends.
    if (!bytes)
        refuse(text("Please enter the full UTC time, as year/month/day hour:minute:second (2024/3/5 7:8:9)!"));
    return bytes;
}

std::optional<Packet> InteractionMuchSet_GZ0::buildCommand(const NetworkSettings& network)
{
    // Starting from the device's own decoded settings means any value the form does not carry goes
    // back with the byte the lidar reported.
    GzSettings s = decodeGzSettings(difopPacket.data());
    // A false result ends the write with nothing built.
    if (!readLanSettings(network, s))
        return std::nullopt;
    s.standbyMode = ui->comboBox_StandbyMode->currentIndex();
    // The threshold is checked before the clock and the distances. Only the first bad entry in
    // this order gets a refusal box.
    const auto threshold = gzThreshold(ui->lineEdit_ThresholdAdjustment->text());
    if (!threshold) {
        refuse(text("The threshold adjustment must be a number from 0 to 65535!"));
        return std::nullopt;
    }
    s.thresholdAdjustment = *threshold;
    // The reported clock is the one just decoded from the packet. An untouched clock row therefore
    // writes back exactly those bytes.
    const auto clock = clockToWrite(s.clock);
    if (!clock)
        return std::nullopt;
    s.clock = *clock;
    s.configFlag = ui->comboBox_ConfigFlags->currentIndex();
    const QList<QLineEdit*> distances = distanceFields();
    // The captions are paired with distanceFields by index. They only name the field in a refusal,
    // for example "Max leaf distance must be a number from 0 to 655.35!".
    const QLabel* captions[] = {ui->Label_Gateway_2, ui->Label_Subnet_Mask_2, ui->Label_Gateway_4, ui->Label_Subnet_Mask_4};
    for (int i = 0; i < distances.size(); ++i) {
        const auto hundredths = gzDistanceHundredths(distances[i]->text());
        if (!hundredths) {
            refuse(text("%1 must be a number from 0 to 655.35!").arg(fieldName(captions[i])));
            return std::nullopt;
        }
        s.distances[static_cast<size_t>(i)] = *hundredths;
    }
    s.echoMode = ui->comboBox_Echo->currentIndex();
    // Encodes the settings over a copy of the stored packet, so bytes outside GzSettings keep the
    // device's values.
    return encodeGzSettings(s, difopPacket.data());
}
