/*
 * Sets up the advanced-parameter window shared by RK16, RK32 and RK32_WideAngle on
 * AdvancedWindowBase. Its own rows add a range threshold, a high-voltage value and five set values
 * to the common prism, range and angle fields. The overrides read back high voltage, temperature,
 * threshold and FPGA version, and move the blind-zone byte between the packet and a two-item box.
 */
#include "AdvancedParameteSet_RK16.h"

#include "ui_AdvancedParameteSet_RK16.h"

using namespace cw::dialogs;

AdvancedParameteSet_RK16::AdvancedParameteSet_RK16() : ui(new Ui::AdvancedParameteSet_RK16)
{
    ui->setupUi(this);
    setupCommon(commonControls(ui));
    ui->label_write_MAC->hide();
    ui->lineEdit_write_MAC->hide();
    // A space is used here, in place of the base default, to separate last values.
    lastValueSeparator = " ";
    fieldRows = {
        {rk16::rangeThreshold, ui->lineEdit_RangeThreshold, nullptr, ui->label_RangeThreshold},
        {rk16::doubleAngle, ui->lineEdit_DoubleAngle, ui->lineEdit_read_DoubleAngle, ui->label_DoubleAngle},
        {rk16::range, ui->lineEdit_21, ui->lineEdit_22, ui->label_7},
        {rk16::morton, ui->lineEdit_Morton, ui->lineEdit_read_Morton, ui->label_Morton},
        {rk16::prism[0], ui->lineEdit_Prism_1, ui->lineEdit_read_Prism1, ui->label_12},
        {rk16::prism[1], ui->lineEdit_Prism_2, ui->lineEdit_read_Prism2, ui->label_14},
        {rk16::prism[2], ui->lineEdit_Prism_3, ui->lineEdit_read_Prism3, ui->label_16},
        {rk16::prismFace[0], ui->lineEdit_PrismFace_0, ui->lineEdit_read_PrismFace_0, ui->label_PrismFace_0},
        {rk16::prismFace[1], ui->lineEdit_PrismFace_1, ui->lineEdit_read_PrismFace_1, ui->label_PrismFace_1},
        {rk16::prismFace[2], ui->lineEdit_PrismFace_2, ui->lineEdit_read_PrismFace_2, ui->label_PrismFace_2},
        {rk16::prismFace[3], ui->lineEdit_PrismFace_3, ui->lineEdit_read_PrismFace_3, ui->label_PrismFace_3},
        {rk16::hpValue, ui->lineEdit_HP_value, ui->lineEdit_read_HP_value, ui->label_HP_value},
        {rk16::setValue[0], ui->lineEdit_SetValue_1, ui->lineEdit_read_SetValue_1, ui->label_SetValue_1},
        {rk16::setValue[1], ui->lineEdit_SetValue_2, ui->lineEdit_read_SetValue_2, ui->label_SetValue_2},
        {rk16::setValue[2], ui->lineEdit_SetValue_3, ui->lineEdit_read_SetValue_3, ui->label_SetValue_3},
        {rk16::setValue[3], ui->lineEdit_SetValue_4, ui->lineEdit_read_SetValue_4, ui->label_SetValue_4},
        {rk16::setValue[4], ui->lineEdit_SetValue_5, ui->lineEdit_read_SetValue_5, ui->label_SetValue_5},
    };
    recordRows = angleRecordRows(ui);
    for (const RecordRow& row : rangeAndFaceRecordRows(ui))
        recordRows.push_back(row);
    // This appends a record line for the high-voltage value, pairing its read-back edit with its
    // write edit after the shared angle, range and face rows.
    recordRows.push_back({"上一设置高压值 ：", ui->lineEdit_read_HP_value, "新的设置高压值 ：", ui->lineEdit_HP_value});
}

AdvancedParameteSet_RK16::~AdvancedParameteSet_RK16()
{
    delete ui;
}

void AdvancedParameteSet_RK16::applyFormTexts()
{
    ui->retranslateUi(this);
}

size_t AdvancedParameteSet_RK16::echoDeviceOffset() const
{
    return rk16::kEchoDeviceOffset;
}

void AdvancedParameteSet_RK16::showOwnReadBack()
{
    const uint8_t* d = difopPacket.data();
    ui->lineEdit_read_HP->setText(rk16::highVoltageText(d));
    ui->lineEdit_read_T->setText(rk16::temperatureText(d));
    ui->lineEdit_read_Threshold->setText(QString::number(d[rk16::kThreshold]));
    ui->lineEdit_read_FPGAProgramVersion->setText(fpgaVersionText(d));
}

void AdvancedParameteSet_RK16::refillOwn()
{
    // Only byte value 1 selects item 0; any other byte, such as 0 or 2, selects item 1.
    ui->comboBox_RadarShadow->setCurrentIndex(difopPacket[rk16::kBlindZone] == 1 ? 0 : 1);
}

void AdvancedParameteSet_RK16::writeOwn(Packet& packet)
{
    // This inverts refillOwn: item 0 writes 1, and any other index, including −1, writes 0. A
    // device byte of 2 therefore reads as item 1 and is written back as 0.
    packet[rk16::kBlindZone] = ui->comboBox_RadarShadow->currentIndex() == 0 ? 1 : 0;
}
