/*
 * Fills the TQ_v4_0 advanced window on top of its base class. The constructor binds each form
 * field to its packet offset and read-back field. The show and refill hooks copy the lidar's
 * latest report into the form, and checkOwn parses the fields the base does not handle so that
 * writeOwn can place them in the outgoing packet. buildCommand swaps in the working-hours reset
 * while clearWorkingHoursMode is set. The avalanche test is a loop: onTest_Clicked writes,
 * afterNewPacket hands the next report to avalancheStep, and avalancheStep either ends the test or
 * raises the set value and writes again.
 */
#include "AdvancedParameteSet_TQ_v4_0.h"

#include "ui_AdvancedParameteSet_TQ_v4_0.h"

#include <ByteOrder.h>
#include <IntegrationSeams.h>
#include <IntegrationSettings.h>


using namespace cw::dialogs;

namespace {

// Value of the report's standby byte that sendPlan compares against.
constexpr uint8_t kStandbyByte = 0xAA;

}  // namespace

AdvancedParameteSet_TQ_v4_0::AdvancedParameteSet_TQ_v4_0()
    : TqAdvancedWindow(tqv4::kEchoOffset), ui(new Ui::AdvancedParameteSet_TQ_v4_0)
{
    ui->setupUi(this);
    // The byte and word rows read and write the same offset, so both offset slots of the field get
    // one value.
    const auto byte = [](size_t offset) { return AdvancedField{FieldKind::Byte, offset, offset}; };
    const auto word = [](size_t offset) { return AdvancedField{FieldKind::Word, offset, offset}; };
    // Each row gives the field kind and packet offset, then the set field, the read-back field and
    // the label; the two trailing-removal rows have no read-back field (nullptr). The four
    // reflectivity rows take consecutive bytes from kReflectivityOffset to kReflectivityOffset +
    // 3.
    fieldRows = {
        {{FieldKind::Range, tqv4::kRangeOffset, tqv4::kRangeOffset}, ui->lineEdit_Measure_Span,
         ui->lineEdit_read_Measure_Span, ui->label_Measure_Span},
        {{FieldKind::Angle, tqv4::kMortonOffset, tqv4::kMortonOffset}, ui->lineEdit_Morton, ui->lineEdit_read_Morton,
         ui->label_Morton},
        {byte(tqv4::kSetHighVoltageOffset), ui->lineEdit_SetHP, ui->lineEdit_read_SetHP, ui->label_SetHP},
        {byte(tqv4::kReflectivityOffset), ui->lineEdit_70ValueSet, ui->lineEdit_read_70ValueSet, ui->label_70ValueSet},
        {byte(tqv4::kReflectivityOffset + 1), ui->lineEdit_70ValueSet_diff, ui->lineEdit_read_70ValueSet_diff,
         ui->label_70ValueSet_diff},
        {byte(tqv4::kReflectivityOffset + 2), ui->lineEdit_200ValueSet_diff, ui->lineEdit_read_200ValueSet_diff,
         ui->label_200ValueSet_diff},
        {byte(tqv4::kReflectivityOffset + 3), ui->lineEdit_10ValueSet, ui->lineEdit_read_10ValueSet, ui->label_10ValueSet},
        {word(tqv4::kTrailingDistanceOffset), ui->lineEdit_remove_dis, nullptr, ui->label_5},
        {word(tqv4::kTrailingThresholdOffset), ui->lineEdit_remove_num, nullptr, ui->label_6},
    };
    // Three records, each naming a read-back field and its set field under the same label text.
    recordRows = {{"上一码盘角度：", ui->lineEdit_read_Morton, "上一码盘角度：", ui->lineEdit_Morton},
                  {"上一高压设置值： ", ui->lineEdit_read_SetHP, "上一高压设置值： ", ui->lineEdit_SetHP},
                  {"上一测量量程 ：", ui->lineEdit_read_Measure_Span, "上一测量量程 ：", ui->lineEdit_Measure_Span}};
    // Runs after fieldRows and recordRows are filled, since it receives them through the base
    // class.
    setupTq(ui);
    connect(ui->pushButton_Test, SIGNAL(clicked()), this, SLOT(onTest_Clicked()));
    connect(ui->pushButton_ClearWorkinghours, SIGNAL(clicked()), this, SLOT(onClearWorkinghours_Clicked()));
    // The common items are the first three of this lidar's eight.
    ui->comboBox_rotateSpeed->addItems(tqv4::speedItems().mid(ui->comboBox_rotateSpeed->count()));
    ui->groupBox_IntensityValueSet->setVisible(g_bAdvancedWidgetShow1);
    ui->pushButton_ClearWorkinghours->setVisible(g_bAdvancedWidgetShow2);
}

AdvancedParameteSet_TQ_v4_0::~AdvancedParameteSet_TQ_v4_0()
{
    delete ui;
}

void AdvancedParameteSet_TQ_v4_0::applyFormTexts()
{
    ui->retranslateUi(this);
}

void AdvancedParameteSet_TQ_v4_0::setOffLineMode(bool offLine)
{
    TqAdvancedWindow::setOffLineMode(offLine);
    ui->pushButton_Test->setVisible(!offLine);
    // The reset button stays hidden while online too, unless g_bAdvancedWidgetShow2 is set.
    ui->pushButton_ClearWorkinghours->setVisible(!offLine && g_bAdvancedWidgetShow2);
}

int AdvancedParameteSet_TQ_v4_0::commandRpm() const
{
    // Maps the chosen combo item to the rpm sent to the lidar.
    return tqv4::speedItemRpm(ui->comboBox_rotateSpeed->currentIndex());
}

void AdvancedParameteSet_TQ_v4_0::refillSpeed(int rpm)
{
    // A negative item means the rpm has no entry in the list; the combo then keeps its current
    // choice.
    const int item = tqv4::speedItem(rpm);
    if (item >= 0)
        ui->comboBox_rotateSpeed->setCurrentIndex(item);
}

// ---- device packets -------------------------------------------------------------------

void AdvancedParameteSet_TQ_v4_0::showOwnReadBack()
{
    const uint8_t* d = difopPacket.data();
    const TqV4Status s = decodeTqV4Status(d, g_fConfigLdHpValue);
    ui->lineEdit_APD_T->setText(s.apdTemperature);
    ui->lineEdit_LD_T->setText(s.ldTemperature);
    (s.apdHighVoltageSecond ? ui->lineEdit_APD_HP_1 : ui->lineEdit_APD_HP)->setText(s.apdHighVoltage);
    if (!s.z301) {  // Z301 boards report a temperature there: the field keeps its last voltage
        ui->label_LD_HP->show();
        ui->lineEdit_LD_HP->show();
        ui->lineEdit_LD_HP->setText(s.ldHighVoltage);
    }
    ui->lineEdit_Valve_Regulated->setText(s.regulated);
    ui->lineEdit_read_SetHP_2->setText(QString::number(d[tqv4::kBoard2HighVoltageOffset]));
    ui->lineEdit_read_RangeAdd->setText(tqv4::distanceCompensationText(d));

    // The first two board program texts go to the two FPGA version fields.
    const QStringList programs = tqv4::fpgaProgramTexts(d);
    ui->lineEdit_read_FPGAProgramVersion_2->setText(programs[0]);
    ui->lineEdit_read_FPGAProgramVersion_3->setText(programs[1]);
    // Without a lidar number, the trailing-removal fields keep their current visibility.
    if (const auto lines = tqv4::lidarNumberText(d)) {
        ui->lineEdit_LidarNumber->setText(*lines);
        // Only Z301 lidars remove trailing points.
        const bool z301 = *lines == QLatin1String("Z301");
        for (QWidget* w : QList<QWidget*>{ui->label_5, ui->label_6, ui->lineEdit_remove_dis, ui->lineEdit_remove_num})
            w->setVisible(z301);
    }
    // Serial number and board versions share one display path with the other TQ windows.
    showIdentity(d + tqv4::kSerialOffset, tqv4::boardVersionTexts(d));
}

void AdvancedParameteSet_TQ_v4_0::refillOwn()
{
    const uint8_t* d = difopPacket.data();
    ui->lineEdit_RangeAdd->setText(tqv4::distanceCompensationText(d));
    refillIdentity();
    const TqV4Status s = decodeTqV4Status(d, g_fConfigLdHpValue);
    // The six fields take workingHours entries 0 to 5 in order.
    const QList<QLineEdit*> hours{ui->lineEdit_WorkingHours,   ui->lineEdit_WorkingHours_1, ui->lineEdit_WorkingHours_2,
                                  ui->lineEdit_WorkingHours_3, ui->lineEdit_WorkingHours_4, ui->lineEdit_WorkingHours_5};
    for (int i = 0; i < hours.size(); ++i)
        hours[i]->setText(s.workingHours[static_cast<size_t>(i)]);
}

void AdvancedParameteSet_TQ_v4_0::afterNewPacket()
{
    // Each new report during the test drives one step; outside the test, reports do nothing here.
    if (avalancheTestRunning)
        avalancheStep();
}

// ---- write ----------------------------------------------------------------------------

std::optional<Packet> AdvancedParameteSet_TQ_v4_0::buildCommand()
{
    // The reset reads no field of the form.
    if (clearWorkingHoursMode)
        return tqv4::clearWorkingHoursPacket(difopPacket.data());
    // Any other write goes through the base, which calls checkOwn and writeOwn.
    return TqAdvancedWindow::buildCommand();
}

bool AdvancedParameteSet_TQ_v4_0::checkOwn()
{
    // Both inputs are parsed before either is stored, so a refusal leaves m_distanceSteps and
    // m_identity unchanged.
    const auto steps = tqv4::distanceCompensationSteps(ui->lineEdit_RangeAdd->text());
    if (!steps) {
        refuseValue(ui->label_RangeAdd, ui->lineEdit_RangeAdd, QStringLiteral("-13107.2 to 13106.8"));
        return false;
    }
    const auto identity = readIdentity();
    if (!identity)
        return false;
    m_distanceSteps = *steps;
    m_identity = *identity;
    return true;
}

void AdvancedParameteSet_TQ_v4_0::writeOwn(Packet& p)
{
    // Written big-endian; a negative step count is cast to its two's-complement pattern, so -1
    // becomes 0xFFFF.
    cw::putBe16(p.data() + tqv4::kDistanceCompensationOffset, static_cast<uint16_t>(m_distanceSteps));
    putIdentity(m_identity, p, tqv4::kSerialOffset, tqv4::kVersionsOffset);
}

cw::config::SendPlan AdvancedParameteSet_TQ_v4_0::sendPlan(const Packet& command) const
{
    const uint8_t* d = difopPacket.data();
    // Compared with the last report: a changed echo byte or high-voltage set byte marks the write
    // as changed.
    const bool changed = command[tqv4::kEchoOffset] != d[tqv4::kEchoOffset]
        || command[tqv4::kSetHighVoltageOffset] != d[tqv4::kSetHighVoltageOffset];
    // Standby is taken from the last report's standby byte, not from the command.
    return tqv4::sendPlan(changed, d[cw::config::kStandbyOffset] == kStandbyByte);
}

// ---- avalanche test and working-hours reset ---------------------------------------------

void AdvancedParameteSet_TQ_v4_0::onTest_Clicked()
{
    // The tip appears only on the first click; later calls from avalancheStep find the test
    // already running.
    if (!avalancheTestRunning)
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), text("Start testing!"), this);
    avalancheTestRunning = true;
    // The set field stays locked so that only the test changes it until endAvalancheTest.
    ui->lineEdit_SetHP->setEnabled(false);
    // Writes the current set value; the reply then reaches avalancheStep through afterNewPacket.
    onOK_Clicked();
}

void AdvancedParameteSet_TQ_v4_0::avalancheStep()
{
    // The form holds the value written last; the message reports one below it.
    const int setValue = ui->lineEdit_SetHP->text().toInt();
    // Reads the adjustment byte from the report that just arrived.
    if (difopPacket[tqv4::kRegulatedOffset] >= tqv4::kAvalancheThreshold) {
        endAvalancheTest(text("The avalance voltage test is completed, and the avalance occurs when the voltage value is %1 !")
                             .arg(setValue - 1));
        return;
    }
    // An empty result means no further value exists, so the test stops without an avalanche.
    const auto next = tqv4::nextAvalancheValue(setValue);
    if (!next) {
        endAvalancheTest(text("The high-voltage set value reached 255 without an avalanche; the test stopped."));
        return;
    }
    ui->lineEdit_SetHP->setText(QString::number(*next));
    // Writes the raised value, which keeps the loop going with the next report.
    onTest_Clicked();
}

void AdvancedParameteSet_TQ_v4_0::endAvalancheTest(const QString& message)
{
    avalancheTestRunning = false;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), message, this);
    ui->lineEdit_SetHP->setEnabled(true);
}

void AdvancedParameteSet_TQ_v4_0::onCancel_Clicked()
{
    // While the test runs, Cancel stops it and keeps the window open.
    if (avalancheTestRunning)
        endAvalancheTest(text("Stop test!"));
    else
        TqAdvancedWindow::onCancel_Clicked();
}

void AdvancedParameteSet_TQ_v4_0::onClearWorkinghours_Clicked()
{
    // The flag is true only during this call, so buildCommand sees it only when onOK_Clicked
    // builds the command before returning.
    clearWorkingHoursMode = true;
    onOK_Clicked();
    clearWorkingHoursMode = false;
}
