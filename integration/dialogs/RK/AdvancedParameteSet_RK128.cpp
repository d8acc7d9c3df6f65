/*
 * Sets up the RK128 advanced-parameter window on AdvancedWindowBase. The constructor builds the
 * form, passes its shared controls to setupCommon and lists one row per editable field and per
 * record line. The overrides supply the form texts, the RK128 echo offset and the FPGA version
 * read back from difopPacket.
 */
#include "AdvancedParameteSet_RK128.h"

#include "ui_AdvancedParameteSet_RK128.h"

using namespace cw::dialogs;

AdvancedParameteSet_RK128::AdvancedParameteSet_RK128() : ui(new Ui::AdvancedParameteSet_RK128)
{
    ui->setupUi(this);
    setupCommon(commonControls(ui));
    // The MAC write row and the single-or-double selector are always hidden for this window.
    // Unlike the RK64 window, this does not depend on the lidar type.
    for (QWidget* w : {static_cast<QWidget*>(ui->label_write_MAC), static_cast<QWidget*>(ui->lineEdit_write_MAC),
                       static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->comboBox_SingleOrDouble)})
        w->hide();
    // Each row ties an rk128 field to its write edit, its read-back edit and its label. There are
    // three prism rows, and none is marked inactive.
    fieldRows = {
        {rk128::doubleAngle, ui->lineEdit_DoubleAngle, ui->lineEdit_read_DoubleAngle, ui->label_DoubleAngle},
        {rk128::model, ui->lineEdit_Model, ui->lineEdit_read_Model, ui->label_Model},
        {rk128::morton, ui->lineEdit_Morton, ui->lineEdit_read_Morton, ui->label_Morton},
        {rk128::range, ui->lineEdit_21, ui->lineEdit_22, ui->label_7},
        {rk128::prism[0], ui->lineEdit_Prism_1, ui->lineEdit_read_Prism1, ui->label_12},
        {rk128::prism[1], ui->lineEdit_Prism_2, ui->lineEdit_read_Prism2, ui->label_14},
        {rk128::prism[2], ui->lineEdit_Prism_3, ui->lineEdit_read_Prism3, ui->label_16},
        {rk128::prismFace[0], ui->lineEdit_PrismFace_0, ui->lineEdit_read_PrismFace_0, ui->label_PrismFace_0},
        {rk128::prismFace[1], ui->lineEdit_PrismFace_1, ui->lineEdit_read_PrismFace_1, ui->label_PrismFace_1},
        {rk128::prismFace[2], ui->lineEdit_PrismFace_2, ui->lineEdit_read_PrismFace_2, ui->label_PrismFace_2},
        {rk128::prismFace[3], ui->lineEdit_PrismFace_3, ui->lineEdit_read_PrismFace_3, ui->label_PrismFace_3},
    };
    // Record rows begin with the shared angle rows, followed by the range and prism-face rows in
    // their returned order.
    recordRows = angleRecordRows(ui);
    for (const RecordRow& row : rangeAndFaceRecordRows(ui))
        recordRows.push_back(row);
}

AdvancedParameteSet_RK128::~AdvancedParameteSet_RK128()
{
    delete ui;
}

void AdvancedParameteSet_RK128::applyFormTexts()
{
    ui->retranslateUi(this);
}

size_t AdvancedParameteSet_RK128::echoDeviceOffset() const
{
    return rk128::kEchoDeviceOffset;
}

void AdvancedParameteSet_RK128::showOwnReadBack()
{
    // Only the FPGA version is filled here, taken from whatever difopPacket holds at the time of
    // the call.
    ui->lineEdit_read_FPGAProgramVersion->setText(fpgaVersionText(difopPacket.data()));
}
