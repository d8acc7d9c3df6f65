/*
 * Runs the TQ_v4_0 settings window on top of its base class, including a 16-channel angle table.
 * refreshFields decodes the latest report into the form and shows and fills the table only when
 * the report carries angles. buildCommand reads it back into hundredths of a degree and passes it
 * to the encoder. Each channel's row is found through channelRowMap, so every accessor goes
 * through that map instead of using the channel as the row. The two send plans decide how a write
 * interacts with standby by comparing chosen bytes of the outgoing packet with the latest report.
 */
#include "InteractionMuchSet_TQ_v4_0.h"

#include "ui_InteractionMuchSet_TQ_v4_0.h"

#include <IntegrationSeams.h>
#include <IntegrationSettings.h>

#include <QHeaderView>
#include <QStandardItemModel>

#include <cmath>

using namespace cw::dialogs;

namespace {

// Column order matches the cell order of addDataRecord; kColumns is the column count, five.
enum AngleColumn { kChannelColumn, kReportedVertical, kSetVertical, kReportedHorizontal, kSetHorizontal, kColumns };
constexpr int kChannels = 16;
constexpr int kAngleColumnWidth = 150;
constexpr int kAngleHeaderHeight = 40;
// Value of the outgoing packet's standby byte that the send plans compare against.
constexpr uint8_t kStandbyByte = 0xAA;
constexpr size_t kTrailingFilterOffset = 111;  // the byte that makes a write go across standby
constexpr size_t kEchoOffset = 170;            // likewise for the advanced group

}  // namespace

InteractionMuchSet_TQ_v4_0::InteractionMuchSet_TQ_v4_0()
    : ui(new Ui::InteractionMuchSet_TQ_v4_0), angleTableModel(std::make_unique<QStandardItemModel>())
{
    ui->setupUi(this);
    setupCommon(commonOf(ui, ui->lineEdit_SetPPS_Angle));
    setupAdvancedGroup(ui->groupBox_AdvancedSet, ui->Btn_AdvancedSetShow, ui->pushButton_AdvancedSet);
    // Read-outs are never edited: tabbing skips them.
    for (QWidget* w : QList<QWidget*>{
             ui->lineEdit_Motor_State, ui->lineEdit_GPS_Position_longitude, ui->lineEdit_GPS_Position_latitude,
             ui->lineEdit_APD_T, ui->lineEdit_LD_T, ui->lineEdit_APD_HP, ui->lineEdit_LD_HP, ui->lineEdit_APD_HP_1,
             ui->lineEdit_PlateV_2_T, ui->lineEdit_PlateV_3_T, ui->lineEdit_PlateV_3_Humidity, ui->lineEdit_Input_Voltage,
             ui->lineEdit_Input_Electricity, ui->lineEdit_Hight_T_Stop, ui->lineEdit_Cover_Dirt_CountValue,
             ui->lineEdit_Cover_Dirt_Energy, ui->lineEdit_Valve_Regulated, ui->comboBox_Cover_Dirt_info,
             ui->lineEdit_WorkingHours, ui->lineEdit_WorkingHours_1, ui->lineEdit_WorkingHours_2,
             ui->lineEdit_WorkingHours_3, ui->lineEdit_WorkingHours_4, ui->lineEdit_WorkingHours_5})
        w->setFocusPolicy(Qt::NoFocus);
    // No stop temperature is reported and the laser switch is not written.
    for (QWidget* w : QList<QWidget*>{ui->label_Hight_T_Stop, ui->lineEdit_Hight_T_Stop, ui->label_4, ui->CBox_Lasercom})
        w->hide();
    // One validator object is shared by the interval and PPS angle fields.
    QValidator* number = newNumberValidator();
    ui->lineEdit_interval->setValidator(number);
    ui->lineEdit_SetPPS_Angle->setValidator(number);
    // Builds the table before onCleanUCWPControl clears the other read-outs.
    setUpAngleTable();
    onCleanUCWPControl();
}

InteractionMuchSet_TQ_v4_0::~InteractionMuchSet_TQ_v4_0()
{
    delete ui;
}

void InteractionMuchSet_TQ_v4_0::setOffLineMode(bool offLine)
{
    SettingsWindowBase::setOffLineMode(offLine);
    // The table accepts edits only online and outside restricted mode; CurrentChanged starts an
    // edit as soon as a cell becomes current.
    const bool editable = !offLine && !restrictedMode;
    ui->tableView->setEditTriggers(editable ? QAbstractItemView::CurrentChanged : QAbstractItemView::NoEditTriggers);
}

void InteractionMuchSet_TQ_v4_0::retranslate()
{
    SettingsWindowBase::retranslate();
    // The table headers are set by code rather than by the form, so they are translated again
    // here.
    labelAngleTable();
}

void InteractionMuchSet_TQ_v4_0::onCleanUCWPControl()
{
    const CommonControls& c = common();
    for (QLineEdit* edit : {c.gateway, c.subnetMask, c.defaultIP, c.destIP, c.defaultPort, c.destPort,
                            ui->lineEdit_Motor_State, c.macAddress, ui->lineEdit_GPS_Position_latitude,
                            ui->lineEdit_GPS_Position_longitude, ui->lineEdit_APD_T, ui->lineEdit_LD_T,
                            ui->lineEdit_APD_HP, ui->lineEdit_APD_HP_1, ui->lineEdit_LD_HP, ui->lineEdit_PlateV_3_T,
                            ui->lineEdit_PlateV_2_T, ui->lineEdit_PlateV_3_Humidity, ui->lineEdit_Hight_T_Stop})
        edit->clear();
    // Index 0 is the same item that showStatus picks when the cover is not dirty.
    ui->comboBox_Cover_Dirt_info->setCurrentIndex(0);
    for (QLineEdit* edit : {ui->lineEdit_Cover_Dirt_CountValue, ui->lineEdit_Cover_Dirt_Energy,
                            ui->lineEdit_Valve_Regulated, ui->lineEdit_Input_Voltage, ui->lineEdit_Input_Electricity,
                            ui->lineEdit_WorkingHours, ui->lineEdit_WorkingHours_1, ui->lineEdit_WorkingHours_2,
                            ui->lineEdit_WorkingHours_3, ui->lineEdit_WorkingHours_4, ui->lineEdit_WorkingHours_5})
        edit->clear();
}

void InteractionMuchSet_TQ_v4_0::applyFormTexts()
{
    ui->retranslateUi(this);
}

// ---- device packets -------------------------------------------------------------------

void InteractionMuchSet_TQ_v4_0::showStatus()
{
    const TqV4Status s = decodeTqV4Status(difopPacket.data(), g_fConfigLdHpValue);
    ui->lineEdit_Motor_State->setText(s.motorRpm);
    common().macAddress->setText(s.mac);
    ui->lineEdit_PPPS_Angle_Deviation->setText(s.ppsDeviation);
    ui->lineEdit_GPS_Position_latitude->setText(s.gps.latitude);
    ui->lineEdit_GPS_Position_longitude->setText(s.gps.longitude);

    ui->lineEdit_APD_T->setText(s.apdTemperature);
    ui->lineEdit_LD_T->setText(s.ldTemperature);
    (s.apdHighVoltageSecond ? ui->lineEdit_APD_HP_1 : ui->lineEdit_APD_HP)->setText(s.apdHighVoltage);
    // Z301 boards show the board-2 temperature; the LD high voltage and board-3 fields appear only
    // on others.
    ui->label_PlateV_2_T->setVisible(s.z301);
    ui->lineEdit_PlateV_2_T->setVisible(s.z301);
    for (QWidget* w : QList<QWidget*>{ui->label_LD_HP, ui->lineEdit_LD_HP, ui->label_PlateV_3_T, ui->lineEdit_PlateV_3_T,
                                      ui->label_PlateV_3_Humidity, ui->lineEdit_PlateV_3_Humidity})
        w->setVisible(!s.z301);
    // Every text is set whether or not its field is visible.
    ui->lineEdit_PlateV_2_T->setText(s.plate2Temperature);
    ui->lineEdit_LD_HP->setText(s.ldHighVoltage);
    ui->lineEdit_PlateV_3_T->setText(s.plate3Temperature);
    ui->lineEdit_PlateV_3_Humidity->setText(s.plate3Humidity);

    // One decoded status drives both the GPS and the PPS combo.
    ui->comboBox_GPS_Status->setCurrentIndex(s.gpsPpsStatus);
    ui->comboBox_PPS_Status->setCurrentIndex(s.gpsPpsStatus);
    ui->comboBox_PTP_Status->setCurrentIndex(s.ptpStatus);
    ui->lineEdit_Cover_Dirt_CountValue->setText(s.coverDirtCount);
    ui->lineEdit_Cover_Dirt_Energy->setText(s.coverDirtEnergy);
    ui->comboBox_Cover_Dirt_info->setCurrentIndex(s.coverDirty ? 1 : 0);

    ui->lineEdit_Valve_Regulated->setText(s.regulated);
    ui->lineEdit_Input_Voltage->setText(s.inputVoltage);
    ui->lineEdit_Input_Electricity->setText(s.inputCurrent);
    const QList<QLineEdit*> hours{ui->lineEdit_WorkingHours,   ui->lineEdit_WorkingHours_1, ui->lineEdit_WorkingHours_2,
                                  ui->lineEdit_WorkingHours_3, ui->lineEdit_WorkingHours_4, ui->lineEdit_WorkingHours_5};
    for (int i = 0; i < hours.size(); ++i)
        hours[i]->setText(s.workingHours[static_cast<size_t>(i)]);
}

QStringList InteractionMuchSet_TQ_v4_0::hardwareList() const
{
    return tqV4HardwareList(difopPacket.data());
}

void InteractionMuchSet_TQ_v4_0::refreshFields()
{
    const uint8_t* d = difopPacket.data();
    const TqV4Settings s = decodeTqV4Settings(d);
    showCommonSettings(s.common, ui->lineEdit_Motor_State, ui->comboBox, ui->lineEdit_interval);
    ui->comboBox_SoureSelection->setCurrentIndex(s.sourceIndex);
    ui->comboBox_StandbyMode->setCurrentIndex(s.standbyIndex);
    ui->lineEdit_T_Overflow->setText(QString::number(s.defogging));
    ui->lineEdit_T_Recovery->setText(QString::number(s.trailingFilter));
    ui->comboBox_SingleOrDouble->setCurrentIndex(s.echoIndex);
    ui->comboBox_Zero_degree_position->setCurrentIndex(s.zeroPosition);

    // The table and its two labels appear only when the report carries angles; otherwise they stay
    // hidden as setUpAngleTable left them.
    const bool table = tqHasAngleTable(d);
    for (QWidget* w : QList<QWidget*>{ui->tableView, ui->label, ui->label_2})
        w->setVisible(table);
    if (table)
        fillAngleTable();
}

// ---- writes ---------------------------------------------------------------------------

std::optional<Packet> InteractionMuchSet_TQ_v4_0::buildCommand(const NetworkSettings& network)
{
    const auto common = readCommonSettings(network, ui->comboBox);
    if (!common)
        return std::nullopt;
    TqV4Settings s;
    s.common = *common;
    s.sourceIndex = ui->comboBox_SoureSelection->currentIndex();
    s.standbyIndex = ui->comboBox_StandbyMode->currentIndex();
    // Parsed before the angles, so a bad trailing value is refused first.
    const auto trailing = tqByteValue(ui->lineEdit_T_Recovery->text());
    if (!trailing) {
        refuse(text("The trailing filter must be a whole number from 0 to 255!"));
        return std::nullopt;
    }
    s.trailingFilter = *trailing;
    // Stays empty when the report has no angle table, and the encoder is then given no angles.
    std::optional<TqAngles> angles;
    if (tqHasAngleTable(difopPacket.data())) {
        angles = readAngleTable();
        if (!angles)
            return std::nullopt;
    }
    return encodeTqV4Settings(s, difopPacket.data(), angles);
}

cw::config::SendPlan InteractionMuchSet_TQ_v4_0::sendPlan(const Packet& command) const
{
    // The trailing-filter byte is compared with the last report, while standby is read from the
    // command's own byte.
    return tqV4SendPlan(command[kTrailingFilterOffset] != difopPacket[kTrailingFilterOffset],
                        command[cw::config::kStandbyOffset] == kStandbyByte);
}

std::optional<Packet> InteractionMuchSet_TQ_v4_0::buildAdvancedPacket()
{
    // The defogging value is the only advanced input that can be refused.
    const auto defogging = tqByteValue(ui->lineEdit_T_Overflow->text());
    if (!defogging) {
        refuse(text("The defogging value must be a whole number from 0 to 255!"));
        return std::nullopt;
    }
    return tqV4AdvancedPacket(difopPacket.data(), ui->comboBox_Zero_degree_position->currentIndex(),
                              ui->comboBox_SingleOrDouble->currentIndex(), *defogging);
}

cw::config::SendPlan InteractionMuchSet_TQ_v4_0::advancedSendPlan(const Packet& packet) const
{
    // Same rule as sendPlan, keyed on the echo byte.
    return tqV4SendPlan(packet[kEchoOffset] != difopPacket[kEchoOffset],
                        packet[cw::config::kStandbyOffset] == kStandbyByte);
}

// ---- angle table ----------------------------------------------------------------------

void InteractionMuchSet_TQ_v4_0::labelAngleTable()
{
    const QStringList headers{text("Actual Channel"), text("ReView Angle"), text("Set Angle"), text("ReView H_Angle"),
                              text("Set H_Angle")};
    // Setting the column count and the model again keeps the rows already added, so retranslate
    // can call this at any time.
    angleTableModel->setColumnCount(kColumns);
    angleTableModel->setHorizontalHeaderLabels(headers);
    ui->tableView->setModel(angleTableModel.get());
}

void InteractionMuchSet_TQ_v4_0::setUpAngleTable()
{
    labelAngleTable();
    QHeaderView* header = ui->tableView->horizontalHeader();
    header->setStretchLastSection(true);
    for (int column = 0; column < kColumns; ++column)
        header->resizeSection(column, kAngleColumnWidth);
    header->setFixedHeight(kAngleHeaderHeight);
    ui->tableView->verticalHeader()->hide();
    // Each row starts with its reference vertical angle in the set column and 0 in the horizontal
    // set column; the reported columns are empty.
    for (int n = 0; n < kChannels; ++n)
        addDataRecord(n, QString(), QString::number(static_cast<double>(tqReferenceAngle(n)), 'g', 6), QString(),
                      QStringLiteral("0"));
    // Rewrites the vertical set cells in the form tqAngleText gives, replacing the six-digit text
    // written above.
    for (int n = 0; n < kChannels; ++n)
        preSetAngleData(n, tqReferenceAngle(n));
    for (QWidget* w : QList<QWidget*>{ui->tableView, ui->label, ui->label_2})
        w->hide();
}

void InteractionMuchSet_TQ_v4_0::fillAngleTable()
{
    // Angles arrive in hundredths of a degree, e.g. 1525 is shown as 15.25.
    const TqAngles angles = decodeTqAngles(difopPacket.data());
    const auto zero = [](int value) { return value == 0; };
    for (int n = 0; n < kChannels; ++n)
        reViewData(n, static_cast<float>(angles.vertical[static_cast<size_t>(n)] / 100.0),
                   static_cast<float>(angles.horizontal[static_cast<size_t>(n)] / 100.0));
    // A lidar that reports no angles at all keeps what the set columns hold.
    if (!std::all_of(angles.vertical.begin(), angles.vertical.end(), zero))
        for (int n = 0; n < kChannels; ++n)
            preSetAngleData(n, cellText(n, kReportedVertical).toFloat());
    // The horizontal columns follow the same rule on their own.
    if (!std::all_of(angles.horizontal.begin(), angles.horizontal.end(), zero))
        for (int n = 0; n < kChannels; ++n)
            preSetAngleData1(n, cellText(n, kReportedHorizontal).toFloat());
    // Clears any refusal message that refuseAngle left on label_2.
    ui->label->clear();
    ui->label_2->clear();
}

std::optional<TqAngles> InteractionMuchSet_TQ_v4_0::readAngleTable()
{
    TqAngles angles;
    for (int n = 0; n < kChannels; ++n) {
        // Messages name the row number the user sees, not the loop index.
        const int shownChannel = channelRowMap[static_cast<size_t>(n)];
        bool isNumber = false;
        const float vertical = cellText(n, kSetVertical).trimmed().toFloat(&isNumber);
        // Text that is not a number skips the tolerance check and is refused by the hundredths
        // parse below.
        if (isNumber && !tqAngleWithinTolerance(n, vertical)) {
            refuseAngle(text("Settings: channels") + QString::number(shownChannel)
                        + text(" The deviation is greater than plus or minus 1.5, please re-enter"));
            return std::nullopt;
        }
        const auto verticalRaw = tqAngleHundredths(cellText(n, kSetVertical));
        const auto horizontalRaw = tqAngleHundredths(cellText(n, kSetHorizontal));
        // Any bad cell ends the read; no partial set of angles is returned.
        if (!verticalRaw || !horizontalRaw) {
            refuseAngle(text("The set angles of channel %1 must be numbers from -327.67 to 327.67!").arg(shownChannel));
            return std::nullopt;
        }
        angles.vertical[static_cast<size_t>(n)] = *verticalRaw;
        angles.horizontal[static_cast<size_t>(n)] = *horizontalRaw;
    }
    return angles;
}

void InteractionMuchSet_TQ_v4_0::refuseAngle(const QString& message)
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("Tips"), message, this);
    // The message also stays under the table until fillAngleTable clears it.
    ui->label_2->setText(message);
}

QString InteractionMuchSet_TQ_v4_0::cellText(int channel, int column) const
{
    const QStandardItem* item = angleTableModel->item(channelRowMap[static_cast<size_t>(channel)], column);
    // A missing item reads as empty text, which the angle parsers then refuse or treat as 0.
    return item ? item->text() : QString();
}

void InteractionMuchSet_TQ_v4_0::addDataRecord(int channel, QString reView, QString setData, QString reView_1,
                                               QString setData_1)
{
    QList<QStandardItem*> row;
    for (const QString& cell : {QString::number(channel), reView, setData, reView_1, setData_1}) {
        auto* item = new QStandardItem(cell);
        item->setTextAlignment(Qt::AlignCenter);
        row << item;
    }
    // Channel and reported cells are read-only; only the two set columns accept edits.
    for (int readOnly : {kChannelColumn, kReportedVertical, kReportedHorizontal})
        row[readOnly]->setEditable(false);
    angleTableModel->appendRow(row);
}

void InteractionMuchSet_TQ_v4_0::reViewData(int channel, float data, float data_1)
{
    // Unlike cellText, these setters assume the row's items exist, which setUpAngleTable ensures.
    const int row = channelRowMap[static_cast<size_t>(channel)];
    angleTableModel->item(row, kReportedVertical)->setText(tqAngleText(data));
    angleTableModel->item(row, kReportedHorizontal)->setText(tqAngleText(data_1));
}

void InteractionMuchSet_TQ_v4_0::preSetAngleData(int channel, float data)
{
    angleTableModel->item(channelRowMap[static_cast<size_t>(channel)], kSetVertical)->setText(tqAngleText(data));
}

void InteractionMuchSet_TQ_v4_0::preSetAngleData1(int channel, float data_1)
{
    angleTableModel->item(channelRowMap[static_cast<size_t>(channel)], kSetHorizontal)->setText(tqAngleText(data_1));
}

int InteractionMuchSet_TQ_v4_0::getAngleDatas(int channel)
{
    // Text that does not parse gives 0.
    return tqAngleHundredths(cellText(channel, kSetVertical)).value_or(0);
}

int InteractionMuchSet_TQ_v4_0::getAngleDatas1(int channel)
{
    return tqAngleHundredths(cellText(channel, kSetHorizontal)).value_or(0);
}

void InteractionMuchSet_TQ_v4_0::TwoBytesDecToHex(int num, uint8_t& upperbytesnumber, uint8_t& lowerbytesnumber)
{
    // The names are the other way round: "upper" gets the low-order byte.
    const bool fits = num >= 1 && num <= 65535;
    upperbytesnumber = fits ? static_cast<uint8_t>(num & 0xFF) : 0;
    lowerbytesnumber = fits ? static_cast<uint8_t>((num >> 8) & 0xFF) : 0;
}
