/*
 * Advanced-parameter window for the GZ lidars, built on AdvancedWindowBase, which calls the
 * overridden hooks below. The constructor hands the shared buttons and fields to setupCommon,
 * builds the board identity rows, and fills fieldRows and recordRows, which tie each factory
 * parameter to its write field, read-back field and label. The hooks work on difopPacket, the last
 * device packet: they show its FPGA version and identity read-back, refill the editable fields
 * from it, check typed identity values against it, and write identity bytes into the outgoing
 * packet. The identity rows must be built in the constructor, because every hook dereferences
 * m_identity.
 */
#include "AdvancedParameteSet_GZ0.h"

#include "GzAdvancedCodec.h"
#include "ui_AdvancedParameteSet_GZ0.h"

#include <IntegrationSeams.h>

using namespace cw::dialogs;
namespace fp = cw::dialogs::factoryParams;

AdvancedParameteSet_GZ0::AdvancedParameteSet_GZ0(QWidget*) : ui(new Ui::AdvancedParameteSet_GZ0)
{
    // Must come before every use of ui, since setupUi creates all the widgets referenced below.
    ui->setupUi(this);
    // These lidars take no speed setting: no speed row.
    setupCommon({ui->pushButton_OK, ui->pushButton_Refresh, ui->pushButton_Cancel, nullptr, ui->comboBox, nullptr,
                 ui->lineEdit_write_MAC, ui->lineEdit_read_MAC, ui->lineEdit});
    // The read-back fields only show what the lidar reports, so they take no input.
    ui->lineEdit_read_MAC->setEnabled(false);
    ui->lineEdit_read_Measure_Span->setEnabled(false);
    // One serial row and four board rows, each an editable field paired with its read-back field;
    // serial text is encoded with the GZ ASCII check.
    m_identity.emplace(BoardIdentityRows::Row{ui->lineEdit_LidarSerial, ui->lineEdit_read_LidarSerial},
                       std::array<BoardIdentityRows::Row, 4>{{{ui->lineEdit_MasterControl, ui->lineEdit_read_MasterControl},
                                                              {ui->lineEdit_EmissionBoard, ui->lineEdit_read_EmissionBoard},
                                                              {ui->lineEdit_ReceiveBoard, ui->lineEdit_read_ReceiveBoard},
                                                              {ui->lineEdit_StructureBoard, ui->lineEdit_read_StructureBoard}}},
                       &gz::serialBytes);
    m_identity->installValidators(this);
    // The MAC address is shown, never written.
    ui->label_write_MAC->hide();
    ui->lineEdit_write_MAC->hide();
    ui->tabWidget->setCurrentIndex(0);

    // Each row ties a factory parameter to its write field, read-back field and label.
    fieldRows = {
        {fp::measureSpan, ui->lineEdit_Measure_Span, ui->lineEdit_read_Measure_Span, ui->label_Measure_Span},
        {fp::highVoltageLeft, ui->lineEdit_HP_Left, ui->lineEdit_read_HP_Left, ui->label_HP_Left},
        {fp::highVoltageRight, ui->lineEdit_HP_Right, ui->lineEdit_read_HP_Right, ui->label_HP_Right},
        {fp::temperatureLimits[0], ui->lineEdit_APD_T_Upper, ui->lineEdit_read_APD_T_Upper, ui->label_9},
        {fp::temperatureLimits[1], ui->lineEdit_APD_T_Lower, ui->lineEdit_read_APD_T_Lower, ui->label_11},
        {fp::temperatureLimits[2], ui->lineEdit_LD_T_Upper, ui->lineEdit_read_LD_T_Upper, ui->label_13},
        {fp::temperatureLimits[3], ui->lineEdit_LD_T_Lower, ui->lineEdit_read_LD_T_Lower, ui->label_15},
        {fp::fpgaMaxTemperature, ui->lineEdit_FPGA_MaxT, ui->lineEdit_read_FPGA_MaxT, ui->label_17},
        {fp::highVoltageError, ui->lineEdit_APD_WH, ui->lineEdit_read_APD_WH, ui->label_19},
        {fp::highVoltageMax, ui->lineEdit_APD_WH_max, ui->lineEdit_read_APD_WH_max, ui->label_21},
        {fp::highVoltageMin, ui->lineEdit_APD_WH_min, ui->lineEdit_read_APD_WH_min, ui->label_23},
        {fp::voltageLimits[0], ui->lineEdit_Vee_Upper, ui->lineEdit_read_Vee_Upper, ui->label_25},
        {fp::voltageLimits[1], ui->lineEdit_Vee_Lower, ui->lineEdit_read_Vee_Lower, ui->label_41},
        {fp::voltageLimits[2], ui->lineEdit_InputV_Upper, ui->lineEdit_read_InputV_Upper, ui->label_27},
        {fp::voltageLimits[3], ui->lineEdit_InputV_Lower, ui->lineEdit_read_InputV_Lower, ui->label_43},
        {fp::voltageLimits[4], ui->lineEdit_12v, ui->lineEdit_read_12v, ui->label_29},
        {fp::voltageLimits[5], ui->lineEdit_2_5v, ui->lineEdit_read_2_5v, ui->label_31},
        {fp::voltageLimits[6], ui->lineEdit_1_8v, ui->lineEdit_read_1_8v, ui->label_33},
        {fp::voltageLimits[7], ui->lineEdit_1_2v, ui->lineEdit_read_1_2v, ui->label_35},
        {fp::adcNoiseFloor, ui->lineEdit_ADC_GN_Upper, ui->lineEdit_read_ADC_GN_Upper, ui->label_37},
    };
    // Each entry pairs a caption and read-back field (the old value) with a caption and write
    // field (the new value).
    recordRows = {
        {"上一左边高压（左）:", ui->lineEdit_read_HP_Left, "新的左边高压（左） :", ui->lineEdit_HP_Left},
        {"上一右边高压（右）:", ui->lineEdit_read_HP_Right, "新的右边高压（右） :", ui->lineEdit_HP_Right},
        {"上一测量量程 :", ui->lineEdit_read_Measure_Span, "新的测量量程:", ui->lineEdit_Measure_Span},
    };
    // QT_TR_NOOP only marks the literal for translation; the pointer is kept untranslated.
    emptyRangeText = QT_TR_NOOP("请输入量程.");
}

AdvancedParameteSet_GZ0::~AdvancedParameteSet_GZ0()
{
    delete ui;
}

void AdvancedParameteSet_GZ0::applyFormTexts()
{
    ui->retranslateUi(this);
}

// The GZ device and configuration packets carry the echo byte at the same offset, so both hooks
// return fp::kEchoOffset.
size_t AdvancedParameteSet_GZ0::echoDeviceOffset() const
{
    return fp::kEchoOffset;
}

size_t AdvancedParameteSet_GZ0::echoConfigOffset() const
{
    return fp::kEchoOffset;
}

size_t AdvancedParameteSet_GZ0::markerOffset() const
{
    return fp::kMarkerOffset;
}

void AdvancedParameteSet_GZ0::showOwnReadBack()
{
    // Read-back comes from the last device packet received.
    m_identity->showReadBack(difopPacket.data());
    ui->lineEdit_read_FPGAProgramVersion->setText(fpgaVersionText(difopPacket.data()));
}

void AdvancedParameteSet_GZ0::refillOwn()
{
    // An echo type beyond the list leaves the box without a current item, and the write
    // then keeps the lidar's byte.
    ui->comboBox->setCurrentIndex(difopPacket[fp::kEchoOffset]);
    m_identity->refill(difopPacket.data());
}

bool AdvancedParameteSet_GZ0::checkOwn()
{
    // What still reads as the lidar reported it is kept, not checked again.
    if (const char* refusal = m_identity->refusal(difopPacket.data())) {
        // refusal is an untranslated key passed through text(); a null pointer means every
        // identity row is acceptable.
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("警告"), text(refusal), this);
        return false;
    }
    return true;
}

void AdvancedParameteSet_GZ0::writeOwn(Packet& p)
{
    // The device packet goes along with p, so the identity rows see what the lidar last reported.
    m_identity->write(difopPacket.data(), p);
}
