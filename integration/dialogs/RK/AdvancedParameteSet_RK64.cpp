/*
 * Sets up one advanced-parameter window for both RK64 (type 35) and RK120 (type 36) on
 * AdvancedWindowBase. setLidarType hides the other type's widget group and switches the type-only
 * rows on or off before handing over to the base. Only on type 35 are the three blind-zone boxes
 * filled from, and written to, one bit byte.
 */
#include "AdvancedParameteSet_RK64.h"

#include "ui_AdvancedParameteSet_RK64.h"

using namespace cw::dialogs;

namespace {

// Byte 74 of the RK64 (type 35): one bit per blind zone, set when the box shows "是".
constexpr uint8_t kMiddleBit = 0x01;
constexpr uint8_t kTopBit = 0x02;
constexpr uint8_t kMiddle3mBit = 0x04;

}  // namespace

AdvancedParameteSet_RK64::AdvancedParameteSet_RK64() : ui(new Ui::AdvancedParameteSet_RK64)
{
    ui->setupUi(this);
    setupCommon(commonControls(ui));
    for (QWidget* w : {static_cast<QWidget*>(ui->label_write_MAC), static_cast<QWidget*>(ui->lineEdit_write_MAC),
                       static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->comboBox_SingleOrDouble)})
        w->hide();
    lastValueSeparator = " ";
    // The prism 4, prism 5 and range threshold rows start inactive. setLidarType enables them per
    // type.
    fieldRows = {
        {rk64::model, ui->lineEdit_Model, ui->lineEdit_ReadModel, ui->label_Model},
        {rk64::doubleAngle, ui->lineEdit_DoubleAngle, ui->lineEdit_read_DoubleAngle, ui->label_DoubleAngle},
        {rk64::range, ui->lineEdit_21, ui->lineEdit_22, ui->label_7},
        {rk64::morton, ui->lineEdit_Morton, ui->lineEdit_read_Morton, ui->label_Morton},
        {rk64::prism[0], ui->lineEdit_Prism_1, ui->lineEdit_read_Prism1, ui->label_12},
        {rk64::prism[1], ui->lineEdit_Prism_2, ui->lineEdit_read_Prism2, ui->label_14},
        {rk64::prism[2], ui->lineEdit_Prism_3, ui->lineEdit_read_Prism3, ui->label_16},
        {rk64::prism[3], ui->lineEdit_Prism_4, ui->lineEdit_read_Prism4, ui->label_Prism_4, false},
        {rk64::prism[4], ui->lineEdit_Prism_5, ui->lineEdit_read_Prism5, ui->label_Prism_5, false},
        {rk64::rangeThreshold, ui->lineEdit_RangeThreshold, nullptr, ui->label_RangeThreshold, false},
        {rk64::hpValue, ui->lineEdit_HP_value, ui->lineEdit_read_HP_value, ui->label_HP_value},
    };
    // Record rows are fixed whatever the type: the shared angle rows, then prism 4 and 5, range,
    // and the high-voltage value.
    recordRows = angleRecordRows(ui);
    recordRows.push_back({"上一棱镜角度4：：", ui->lineEdit_read_Prism4, "新的棱镜角度4：：", ui->lineEdit_Prism_4});
    recordRows.push_back({"上一棱镜角度5：：", ui->lineEdit_read_Prism5, "新的棱镜角度5：：", ui->lineEdit_Prism_5});
    recordRows.push_back({"上一测量量程：", ui->lineEdit_22, "新的测量量程：", ui->lineEdit_21});
    recordRows.push_back({"上一设置高压值 ：", ui->lineEdit_read_HP_value, "新的设置高压值 ：", ui->lineEdit_HP_value});
}

AdvancedParameteSet_RK64::~AdvancedParameteSet_RK64()
{
    delete ui;
}

// Any type other than 35 or 36 hides neither widget group and leaves all three type-only rows
// inactive. The rows are adjusted before the base call, so that call runs with their final active
// flags.
void AdvancedParameteSet_RK64::setLidarType(int type, QString name)
{
    const bool rk64 = type == 35;
    const bool rk120 = type == 36;
    if (rk120)
        ui->widget_RK64->hide();
    if (rk64)
        ui->widget_RK120->hide();
    for (FieldRow& row : fieldRows) {
        if (row.edit == ui->lineEdit_Prism_4 || row.edit == ui->lineEdit_Prism_5)
            row.active = rk120;
        if (row.edit == ui->lineEdit_RangeThreshold)
            row.active = rk64;
    }
    AdvancedWindowBase::setLidarType(type, name);
}

void AdvancedParameteSet_RK64::applyFormTexts()
{
    ui->retranslateUi(this);
}

size_t AdvancedParameteSet_RK64::echoDeviceOffset() const
{
    return rk64::kEchoDeviceOffset;
}

void AdvancedParameteSet_RK64::showOwnReadBack()
{
    const uint8_t* d = difopPacket.data();
    ui->lineEdit_read_HP->setText(rk64::highVoltageText(d));
    ui->lineEdit_read_T->setText(rk64::temperatureText(d));
    ui->lineEdit_read_Threshold->setText(QString::number(d[rk64::kThreshold]));
    ui->lineEdit_read_FPGAProgramVersion->setText(fpgaVersionText(d));
}

void AdvancedParameteSet_RK64::refillOwn()
{
    // Other types have no blind-zone byte here, so their boxes keep whatever they showed.
    if (lidarType != 35)
        return;
    const uint8_t bits = difopPacket[rk64::kBlindZoneBits];
    // A set bit selects item 0 and a clear bit selects item 1. For example, 0x05 sets the middle
    // and middle-3 m boxes to item 0 and the top box to item 1.
    ui->comboBox_RadarShadow->setCurrentIndex(bits & kMiddleBit ? 0 : 1);
    ui->comboBox_RadarShadow_2->setCurrentIndex(bits & kTopBit ? 0 : 1);
    ui->comboBox__middle_3m->setCurrentIndex(bits & kMiddle3mBit ? 0 : 1);
}

void AdvancedParameteSet_RK64::writeOwn(Packet& packet)
{
    if (lidarType != 35)
        return;
    // The byte is built from zero, so bits 3-7 always go out clear, whatever the device reported.
    // Middle and middle-3 m at item 0 with top at item 1 gives 0x05.
    uint8_t bits = 0;
    bits |= ui->comboBox_RadarShadow->currentIndex() == 0 ? kMiddleBit : 0;
    bits |= ui->comboBox_RadarShadow_2->currentIndex() == 0 ? kTopBit : 0;
    bits |= ui->comboBox__middle_3m->currentIndex() == 0 ? kMiddle3mBit : 0;
    packet[rk64::kBlindZoneBits] = bits;
}
