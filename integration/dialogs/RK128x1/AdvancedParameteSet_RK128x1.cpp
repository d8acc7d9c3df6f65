/*
 * Builds the advanced-parameter window for a family of lidar types. The constructor ties form
 * widgets to codec fields (fieldRows), to previous/new value pairs (recordRows) and to ADC state
 * cells. setLidarType then drops tabs and switches the RK256-only rows on or off by type. Incoming
 * packets pass through onLidarDifoData, which emits the status word before the base class takes
 * the packet. The overrides read the stored difopPacket: showOwnReadBack fills read-back fields
 * and state cells, and refillOwn fills the editable boxes. checkOwn can refuse a write, and
 * writeOwn patches the outgoing packet only where a box no longer matches what the lidar reported,
 * handling the RK256's own set last.
 */
#include "AdvancedParameteSet_RK128x1.h"

#include "Rk128x1AdvancedCodec.h"
#include "ui_AdvancedParameteSet_RK128x1.h"

#include <ByteOrder.h>
#include <IntegrationSeams.h>


using namespace cw::dialogs;

namespace {

// Pages of the form by index: configuration, motor, error limits, VQ128S2 ADC, RK256
// configuration, RK256 ADC.
constexpr int kMotorPage = 1;
constexpr int kLimitsPage = 2;
constexpr int kVq128s2AdcPage = 3;
constexpr int kRk256Page = 4;
constexpr int kRk256AdcPage = 5;

// colourCells paints a cell with the first style when its alarm flag is set and with the second
// when it is clear.
const char* const kAlarmStyle = "background-color: red;";
const char* const kClearStyle = "background-color: green;";

}  // namespace

// The parent pointer is not passed on, so the window has no parent widget.
AdvancedParameteSet_RK128x1::AdvancedParameteSet_RK128x1(QWidget*) : ui(new Ui::AdvancedParameteSet_RK128x1)
{
    ui->setupUi(this);
    // Hands setupCommon the widgets the base class drives; common() returns them later, for
    // instance rotateSpeed in setLidarType, commandRpm and refillSpeed.
    setupCommon({ui->pushButton_OK, ui->pushButton_Refresh, ui->pushButton_Cancel, ui->comboBox_rotateSpeed, ui->comboBox,
                 ui->lineEdit_read__rotateSpeed, ui->lineEdit_write_MAC, ui->lineEdit_read_MAC, ui->lineEdit});
    // These fields only echo what the lidar reported, so they are disabled and are filled from the
    // packet alone.
    for (QLineEdit* readBack : {ui->lineEdit_read_MAC, ui->lineEdit_read_ReadModel, ui->lineEdit_read_Double_Angle,
                                ui->lineEdit_read_Morton, ui->lineEdit_read_Prism1, ui->lineEdit_read_Prism2,
                                ui->lineEdit_read_Prism3, ui->lineEdit_read_Prism4, ui->lineEdit_read_Prism5,
                                ui->lineEdit_read_Prism6, ui->lineEdit_read_Measure_Span})
        readBack->setEnabled(false);
    versionPattern = QRegExp(QLatin1String(rk128x1::kVersionPattern));
    // Builds the identity rows in place: a serial row and four board-version rows, each an edit
    // plus its read-back, with rk128x1::serialBytes as the conversion for the serial.
    m_identity.emplace(BoardIdentityRows::Row{ui->lineEdit_LidarSerial, ui->lineEdit_read_LidarSerial},
                       std::array<BoardIdentityRows::Row, 4>{{{ui->lineEdit_MasterControl, ui->lineEdit_read_MasterControl},
                                                              {ui->lineEdit_EmissionBoard, ui->lineEdit_read_EmissionBoard},
                                                              {ui->lineEdit_ReceiveBoard, ui->lineEdit_read_ReceiveBoard},
                                                              {ui->lineEdit_StructureBoard, ui->lineEdit_read_StructureBoard}}},
                       &rk128x1::serialBytes);
    // Validators are installed only after the rows exist, which is why m_identity is an optional
    // built here rather than in the initializer list.
    m_identity->installValidators(this);
    // The MAC address is shown, never written.
    ui->label_write_MAC->hide();
    ui->lineEdit_write_MAC->hide();
    // Opens on the first page whatever tab the form file left current.
    ui->tabWidget->setCurrentIndex(0);

    // Each list holds exactly eight labels, bit 0 first, because colourCells indexes entries 0 to
    // 7 of every list it is given.
    bitStateList_0 = {ui->label_SetStateADC0_0, ui->label_SetStateADC1_0, ui->label_SetStateADC2_0, ui->label_SetStateADC3_0,
                      ui->label_SetStateADC4_0, ui->label_SetStateADC5_0, ui->label_SetStateADC6_0, ui->label_SetStateADC7_0};
    bitStateList_1 = {ui->label_SetStateADC0_1, ui->label_SetStateADC1_1, ui->label_SetStateADC2_1, ui->label_SetStateADC3_1,
                      ui->label_SetStateADC4_1, ui->label_SetStateADC5_1, ui->label_SetStateADC6_1, ui->label_SetStateADC7_1};
    bitStateList_2 = {ui->label_SetStateADC0_2, ui->label_SetStateADC1_2, ui->label_SetStateADC2_2, ui->label_SetStateADC3_2,
                      ui->label_SetStateADC4_2, ui->label_SetStateADC5_2, ui->label_SetStateADC6_2, ui->label_SetStateADC7_2};
    bitStateList_3 = {ui->label_SetStateADC0_3, ui->label_SetStateADC1_3, ui->label_SetStateADC2_3, ui->label_SetStateADC3_3,
                      ui->label_SetStateADC4_3, ui->label_SetStateADC5_3, ui->label_SetStateADC6_3, ui->label_SetStateADC7_3};
    bitStateList_4 = {ui->label_SetStateADC0_4, ui->label_SetStateADC1_4, ui->label_SetStateADC2_4, ui->label_SetStateADC3_4,
                      ui->label_SetStateADC4_4, ui->label_SetStateADC5_4, ui->label_SetStateADC6_4, ui->label_SetStateADC7_4};
    bitStateList_5 = {ui->label_SetStateADC0_5, ui->label_SetStateADC1_5, ui->label_SetStateADC2_5, ui->label_SetStateADC3_5,
                      ui->label_SetStateADC4_5, ui->label_SetStateADC5_5, ui->label_SetStateADC6_5, ui->label_SetStateADC7_5};
    bitStateList_6 = {ui->label_SetStateADC0_6, ui->label_SetStateADC1_6, ui->label_SetStateADC2_6, ui->label_SetStateADC3_6,
                      ui->label_SetStateADC4_6, ui->label_SetStateADC5_6, ui->label_SetStateADC6_6, ui->label_SetStateADC7_6};
    bitStateList_7 = {ui->label_SetStateADC0_7, ui->label_SetStateADC1_7, ui->label_SetStateADC2_7, ui->label_SetStateADC3_7,
                      ui->label_SetStateADC4_7, ui->label_SetStateADC5_7, ui->label_SetStateADC6_7, ui->label_SetStateADC7_7};
    // The four VQ128S2 blocks take 32 alarm flags in all; the eight RK256 blocks above take 64.
    bitStateList_S20 = {ui->label_SetStateADC0_S20, ui->label_SetStateADC1_S20, ui->label_SetStateADC2_S20,
                        ui->label_SetStateADC3_S20, ui->label_SetStateADC4_S20, ui->label_SetStateADC5_S20,
                        ui->label_SetStateADC6_S20, ui->label_SetStateADC7_S20};
    bitStateList_S21 = {ui->label_SetStateADC0_S21, ui->label_SetStateADC1_S21, ui->label_SetStateADC2_S21,
                        ui->label_SetStateADC3_S21, ui->label_SetStateADC4_S21, ui->label_SetStateADC5_S21,
                        ui->label_SetStateADC6_S21, ui->label_SetStateADC7_S21};
    bitStateList_S22 = {ui->label_SetStateADC0_S22, ui->label_SetStateADC1_S22, ui->label_SetStateADC2_S22,
                        ui->label_SetStateADC3_S22, ui->label_SetStateADC4_S22, ui->label_SetStateADC5_S22,
                        ui->label_SetStateADC6_S22, ui->label_SetStateADC7_S22};
    bitStateList_S23 = {ui->label_SetStateADC0_S23, ui->label_SetStateADC1_S23, ui->label_SetStateADC2_S23,
                        ui->label_SetStateADC3_S23, ui->label_SetStateADC4_S23, ui->label_SetStateADC5_S23,
                        ui->label_SetStateADC6_S23, ui->label_SetStateADC7_S23};

    namespace f = rk128x1;
    // Each row ties a codec field to its edit, its read-back (nullptr where no read-back exists,
    // as for the baselines) and its label. The trailing false marks a row inactive until
    // setLidarType switches it on; rows without it keep the member's default.
    fieldRows = {
        {f::measureSpan, ui->lineEdit_Measure_Span, ui->lineEdit_read_Measure_Span, ui->label_Measure_Span},
        {f::model, ui->lineEdit_Model, ui->lineEdit_read_ReadModel, ui->label_Model},
        {f::morton, ui->lineEdit_Morton, ui->lineEdit_read_Morton, ui->label_Morton},
        {f::doubleAngle, ui->lineEdit_Double_Angle, ui->lineEdit_read_Double_Angle, ui->label_Double_Angle},
        {f::prism[0], ui->lineEdit_Prism_1, ui->lineEdit_read_Prism1, ui->label_Prism_1},
        {f::prism[1], ui->lineEdit_Prism_2, ui->lineEdit_read_Prism2, ui->label_Prism_2},
        {f::prism[2], ui->lineEdit_Prism_3, ui->lineEdit_read_Prism3, ui->label_Prism_3},
        {f::prism[3], ui->lineEdit_Prism_4, ui->lineEdit_read_Prism4, ui->label_Prism_4},
        {f::prism[4], ui->lineEdit_Prism_5, ui->lineEdit_read_Prism5, ui->label_Prism_5},
        {f::prism[5], ui->lineEdit_Prism_6, ui->lineEdit_read_Prism6, ui->label_Prism_6},
        {f::highVoltageLeft, ui->lineEdit_HP_Left, ui->lineEdit_read_HP_Left, ui->label_HP_Left},
        {f::highVoltageRight, ui->lineEdit_HP_Right, ui->lineEdit_read_HP_Right, ui->label_HP_Right},
        {f::motorAngle, ui->lineEdit_MotorAngle, ui->lineEdit_read_MotorAngle, ui->label_MotorAngle},
        {f::motorControl[0], ui->lineEdit_uq_RK128X1, ui->lineEdit_read_uq_RK128X1, ui->label_uq_RK256_2},
        {f::motorControl[1], ui->lineEdit_angle_RK128X1, ui->lineEdit_read_angle_RK128X1, ui->label_angle_RK256_2},
        {f::motorControl[2], ui->lineEdit_kp_RK128X1, ui->lineEdit_read_kp_RK128X1, ui->label_kp_RK256_2},
        {f::motorControl[3], ui->lineEdit_ki_RK128X1, ui->lineEdit_read_ki_RK128X1, ui->label_ki_RK256_2},
        {f::motorControl[4], ui->lineEdit_5hz_Uq_RK128X1, ui->lineEdit_read_5hz_Uq_RK128X1, ui->label_5hz_Uq_2},
        {f::motorControl[5], ui->lineEdit_10hz_Uq_RK128X1, ui->lineEdit_read_10hz_Uq_RK128X1, ui->label_10hz_Uq_2},
        {f::motorControl[6], ui->lineEdit_20hz_Uq_RK128X1, ui->lineEdit_read_20hz_Uq_RK128X1, ui->label_20hz_Uq_2},
        {f::motorControl[7], ui->lineEdit_25hz_Uq_RK128X1, ui->lineEdit_read_25hz_Uq_RK128X1, ui->label_25hz_Uq_2},
        {f::motorControl[8], ui->lineEdit_30hz_Uq_RK128X1, ui->lineEdit_read_30hz_Uq_RK128X1, ui->label_25hz_Uq_6},
        {f::motorControl[9], ui->lineEdit_40hz_Uq_RK128X1, ui->lineEdit_read_40hz_Uq_RK128X1, ui->label_25hz_Uq_7},
        {f::motorControl[10], ui->lineEdit_50hz_Uq_RK128X1, ui->lineEdit_read_50hz_Uq_RK128X1, ui->label_25hz_Uq_8},
        {f::motorControl[11], ui->lineEdit_60hz_Uq_RK128X1, ui->lineEdit_read_60hz_Uq_RK128X1, ui->label_25hz_Uq_9},
        {f::s2Baselines[0], ui->lineEdit_BaselineSettingValue_ADC_S20, nullptr, ui->label_BaselineSettingValue_ADC_16},
        {f::s2Baselines[1], ui->lineEdit_BaselineSettingValue_ADC_S21, nullptr, ui->label_BaselineSettingValue_ADC_17},
        {f::s2Baselines[2], ui->lineEdit_BaselineSettingValue_ADC_S22, nullptr, ui->label_BaselineSettingValue_ADC_18},
        {f::s2Baselines[3], ui->lineEdit_BaselineSettingValue_ADC_S23, nullptr, ui->label_BaselineSettingValue_ADC_19},
        {f::speedErrors[0], ui->lineEdit_300Speed, ui->lineEdit_read_300Speed, ui->label},
        {f::speedErrors[1], ui->lineEdit_600Speed, ui->lineEdit_read_600Speed, ui->label_5},
        {f::speedErrors[2], ui->lineEdit_1200Speed, ui->lineEdit_read_1200Speed, ui->label_7},
        {f::temperatureLimits[0], ui->lineEdit_APD_T_Upper, ui->lineEdit_read_APD_T_Upper, ui->label_9},
        {f::temperatureLimits[1], ui->lineEdit_APD_T_Lower, ui->lineEdit_read_APD_T_Lower, ui->label_11},
        {f::temperatureLimits[2], ui->lineEdit_LD_T_Upper, ui->lineEdit_read_LD_T_Upper, ui->label_13},
        {f::temperatureLimits[3], ui->lineEdit_LD_T_Lower, ui->lineEdit_read_LD_T_Lower, ui->label_15},
        {f::fpgaMaxTemperature, ui->lineEdit_FPGA_MaxT, ui->lineEdit_read_FPGA_MaxT, ui->label_17},
        {f::highVoltageError, ui->lineEdit_APD_WH, ui->lineEdit_read_APD_WH, ui->label_19},
        {f::highVoltageMax, ui->lineEdit_APD_WH_max, ui->lineEdit_read_APD_WH_max, ui->label_21},
        {f::highVoltageMin, ui->lineEdit_APD_WH_min, ui->lineEdit_read_APD_WH_min, ui->label_23},
        {f::voltageLimits[0], ui->lineEdit_Vee_Upper, ui->lineEdit_read_Vee_Upper, ui->label_25},
        {f::voltageLimits[1], ui->lineEdit_Vee_Lower, ui->lineEdit_read_Vee_Lower, ui->label_41},
        {f::voltageLimits[2], ui->lineEdit_InputV_Upper, ui->lineEdit_read_InputV_Upper, ui->label_27},
        {f::voltageLimits[3], ui->lineEdit_InputV_Lower, ui->lineEdit_read_InputV_Lower, ui->label_43},
        {f::voltageLimits[4], ui->lineEdit_12v, ui->lineEdit_read_12v, ui->label_29},
        {f::voltageLimits[5], ui->lineEdit_2_5v, ui->lineEdit_read_2_5v, ui->label_31},
        {f::voltageLimits[6], ui->lineEdit_1_8v, ui->lineEdit_read_1_8v, ui->label_33},
        {f::voltageLimits[7], ui->lineEdit_1_2v, ui->lineEdit_read_1_2v, ui->label_35},
        {f::adcNoiseFloor, ui->lineEdit_ADC_GN_Upper, ui->lineEdit_read_ADC_GN_Upper, ui->label_37},
        {f::prismVertically, ui->lineEdit_PrismVertically, ui->lineEdit_read_PrismVertically, ui->label_PrismVertically},
        {f::prismFace[0], ui->lineEdit_PrismFace_0, ui->lineEdit_read_PrismFace_0, ui->label_PrismFace_0},
        {f::prismFace[1], ui->lineEdit_PrismFace_1, ui->lineEdit_read_PrismFace_1, ui->label_PrismFace_1},
        {f::prismFace[2], ui->lineEdit_PrismFace_2, ui->lineEdit_read_PrismFace_2, ui->label_PrismFace_2},
        {f::prismFace[3], ui->lineEdit_PrismFace_3, ui->lineEdit_read_PrismFace_3, ui->label_PrismFace_3},
        // The RK256's own set, written after all others (for the RK256 only).
        {f::rk256MotorControl[0], ui->lineEdit_uq_RK256, ui->lineEdit_read_uq_RK256, ui->label_uq_RK256, false},
        {f::rk256MotorControl[1], ui->lineEdit_angle_RK256, ui->lineEdit_read_angle_RK256, ui->label_angle_RK256, false},
        {f::rk256MotorControl[2], ui->lineEdit_kp_RK256, ui->lineEdit_read_kp_RK256, ui->label_kp_RK256, false},
        {f::rk256MotorControl[3], ui->lineEdit_ki_RK256, ui->lineEdit_read_ki_RK256, ui->label_ki_RK256, false},
        {f::rk256MotorControl[4], ui->lineEdit_5hz_Uq, ui->lineEdit_read_5hz_Uq, ui->label_5hz_Uq, false},
        {f::rk256MotorControl[5], ui->lineEdit_10hz_Uq, ui->lineEdit_read_10hz_Uq, ui->label_10hz_Uq, false},
        {f::rk256MotorControl[6], ui->lineEdit_20hz_Uq, ui->lineEdit_read_20hz_Uq, ui->label_20hz_Uq, false},
        {f::rk256MotorControl[7], ui->lineEdit_25hz_Uq, ui->lineEdit_read_25hz_Uq, ui->label_25hz_Uq, false},
        {f::rk256Baselines[0], ui->lineEdit_BaselineSettingValue_ADC_0, nullptr, ui->label_BaselineSettingValue_ADC_0, false},
        {f::rk256Baselines[1], ui->lineEdit_BaselineSettingValue_ADC_1, nullptr, ui->label_BaselineSettingValue_ADC_1, false},
        {f::rk256Baselines[2], ui->lineEdit_BaselineSettingValue_ADC_2, nullptr, ui->label_BaselineSettingValue_ADC_2, false},
        {f::rk256Baselines[3], ui->lineEdit_BaselineSettingValue_ADC_3, nullptr, ui->label_BaselineSettingValue_ADC_3, false},
        {f::rk256Baselines[4], ui->lineEdit_BaselineSettingValue_ADC_4, nullptr, ui->label_BaselineSettingValue_ADC_4, false},
        {f::rk256Baselines[5], ui->lineEdit_BaselineSettingValue_ADC_5, nullptr, ui->label_BaselineSettingValue_ADC_5, false},
        {f::rk256Baselines[6], ui->lineEdit_BaselineSettingValue_ADC_6, nullptr, ui->label_BaselineSettingValue_ADC_6, false},
        {f::rk256Baselines[7], ui->lineEdit_BaselineSettingValue_ADC_7, nullptr, ui->label_BaselineSettingValue_ADC_7, false},
    };
    // Each entry pairs a caption with the field holding the reported value, and a second caption
    // with the edit holding the new one. The captions are kept exactly as written.
    recordRows = {
        {"上一两列角度:", ui->lineEdit_read_Double_Angle, "新的两列角度:", ui->lineEdit_Double_Angle},
        {"上一码盘角度:", ui->lineEdit_read_Morton, "新的码盘角度:", ui->lineEdit_Morton},
        {"上一电机角度:", ui->lineEdit_read_MotorAngle, "新的电机角度:", ui->lineEdit_MotorAngle},
        {"上一棱镜角度1（左）:", ui->lineEdit_read_Prism1, "新的棱镜角度1（左）:", ui->lineEdit_Prism_1},
        {"上一棱镜角度2（左）:", ui->lineEdit_read_Prism2, "新的棱镜角度2（左）:", ui->lineEdit_Prism_2},
        {"上一棱镜角度3（左）:", ui->lineEdit_read_Prism3, "新的棱镜角度3（左）:", ui->lineEdit_Prism_3},
        {"上一棱镜角度1（右）:", ui->lineEdit_read_Prism4, "新的棱镜角度1（右）:", ui->lineEdit_Prism_4},
        {"上一棱镜角度2（右）:", ui->lineEdit_read_Prism5, "新的棱镜角度2（右）:", ui->lineEdit_Prism_5},
        {"上一棱镜角度3（右）:", ui->lineEdit_read_Prism6, "新的棱镜角度3（右）:", ui->lineEdit_Prism_6},
        {"上一左边高压（左）:", ui->lineEdit_read_HP_Left, "新的左边高压（左） :", ui->lineEdit_HP_Left},
        {"上一右边高压（右）:", ui->lineEdit_read_HP_Right, "新的右边高压（右） :", ui->lineEdit_HP_Right},
        {"上一测量量程 :", ui->lineEdit_read_Measure_Span, "新的测量量程:", ui->lineEdit_Measure_Span},
        {"上一棱镜垂直补偿角:", ui->lineEdit_read_PrismVertically, "新的棱镜垂直补偿角 :", ui->lineEdit_PrismVertically},
        {"上一棱镜垂直角度0 :", ui->lineEdit_read_PrismFace_0, "新的棱镜垂直角度0 :", ui->lineEdit_PrismFace_0},
        {"上一棱镜垂直角度1 :", ui->lineEdit_read_PrismFace_1, "新的棱镜垂直角度1 :", ui->lineEdit_PrismFace_1},
        {"上一棱镜垂直角度2 :", ui->lineEdit_read_PrismFace_2, "新的棱镜垂直角度2 :", ui->lineEdit_PrismFace_2},
        {"上一棱镜垂直角度3 :", ui->lineEdit_read_PrismFace_3, "新的棱镜垂直角度3 :", ui->lineEdit_PrismFace_3},
    };
    // Finds the index of the first RK256 row by its edit, so setLidarType can switch every row
    // from there to the end. With the rows above, 54 rows come first, so the value is 54 and rows
    // 54 to 69 are the RK256's. The RK256 rows must stay last, with the uq row first among them.
    // If no row matched, find_if would return end, the index would equal the size, and no row
    // would be switched.
    m_firstRk256Row = static_cast<size_t>(std::find_if(fieldRows.begin(), fieldRows.end(), [this](const FieldRow& row) {
                                              return row.edit == ui->lineEdit_uq_RK256;
                                          }) - fieldRows.begin());
    // QT_TR_NOOP only marks the text for translation tools; it is translated where it is used.
    emptyRangeText = QT_TR_NOOP("请输入量程.");
}

AdvancedParameteSet_RK128x1::~AdvancedParameteSet_RK128x1()
{
    // The form object is owned by this window and freed here; its widgets belong to the window
    // itself.
    delete ui;
}

// List order equals byte order: box i goes with the byte at kS2DelaysOffset + i, in both refillOwn
// and writeOwn.
QList<QSpinBox*> AdvancedParameteSet_RK128x1::s2Delays() const
{
    return {ui->spinBox__DelaySettingValueADC_S20, ui->spinBox__DelaySettingValueADC_S21,
            ui->spinBox__DelaySettingValueADC_S22, ui->spinBox__DelaySettingValueADC_S23};
}

// Eight boxes, box i paired with the byte at kRk256DelaysOffset + i.
QList<QSpinBox*> AdvancedParameteSet_RK128x1::rk256Delays() const
{
    return {ui->spinBox__DelaySettingValueADC_0, ui->spinBox__DelaySettingValueADC_1, ui->spinBox__DelaySettingValueADC_2,
            ui->spinBox__DelaySettingValueADC_3, ui->spinBox__DelaySettingValueADC_4, ui->spinBox__DelaySettingValueADC_5,
            ui->spinBox__DelaySettingValueADC_6, ui->spinBox__DelaySettingValueADC_7};
}

void AdvancedParameteSet_RK128x1::setLidarType(int type, QString name)
{
    // Clearing first keeps repeated calls from stacking speed lists.
    common().rotateSpeed->clear();
    common().rotateSpeed->addItems(rk128x1::speedItems(type));
    // The pages stay members of the form: their fields are still read and written.
    const bool rk256 = type == rk128x1::kRk256;
    // Pages are removed from the highest index down, because removeTab shifts every later tab one
    // place left. For the RK256, removing 3, 2 and 1 leaves configuration, RK256 configuration and
    // RK256 ADC. Removing 1 first would have made index 3 hit the RK256 page.
    QList<int> removed = rk256 ? QList<int>{kVq128s2AdcPage, kLimitsPage, kMotorPage}
                               : QList<int>{kRk256AdcPage, kRk256Page};
    // Appending 2 after 5 and 4 keeps the order descending. The VQ128S2 keeps pages 0 to 3, and
    // any other non-RK256 type keeps 0, 1 and 3.
    if (!rk256 && type != rk128x1::kVq128s2)
        removed << kLimitsPage;
    for (int page : removed)
        ui->tabWidget->removeTab(page);
    // Switches every row from m_firstRk256Row to the end, so the RK256's own fields take part only
    // for that type.
    for (size_t i = m_firstRk256Row; i < fieldRows.size(); ++i)
        fieldRows[i].active = rk256;
    // The base call comes last, once the speed items, pages and row flags match the type.
    AdvancedWindowBase::setLidarType(type, name);
}

void AdvancedParameteSet_RK128x1::applyFormTexts()
{
    ui->retranslateUi(this);
}

size_t AdvancedParameteSet_RK128x1::echoDeviceOffset() const
{
    // The device-side and configuration-side echo choices are the same byte; refillOwn reads
    // comboBox from that offset too.
    return rk128x1::kEchoOffset;
}

size_t AdvancedParameteSet_RK128x1::echoConfigOffset() const
{
    return rk128x1::kEchoOffset;
}

size_t AdvancedParameteSet_RK128x1::markerOffset() const
{
    return rk128x1::kMarkerOffset;
}

int AdvancedParameteSet_RK128x1::commandRpm() const
{
    // The rpm sent follows the visible speed text, read together with the type, since each type
    // has its own speed list.
    return rk128x1::speedRpm(common().rotateSpeed->currentText(), lidarType);
}

void AdvancedParameteSet_RK128x1::refillSpeed(int rpm)
{
    // The lookup text must match the format of speedItems exactly, leading space included. If no
    // item matches, findText gives -1 and the current selection stays as it was.
    const int index = common().rotateSpeed->findText(QStringLiteral(" %1 HZ").arg(rk128x1::speedItemHz(rpm, lidarType)));
    if (index >= 0)
        common().rotateSpeed->setCurrentIndex(index);
}

// ---- device packets ---------------------------------------------------------------------

void AdvancedParameteSet_RK128x1::onLidarDifoData(const unsigned char* data)
{
    // The main window logs the status word before anything of the packet is shown.
    if (data) {
        // statusWord yields a value only for some packets and types; nothing is emitted when it is
        // empty.
        if (const auto word = rk128x1::statusWord(data, lidarType))
            emit sendLidarMessage(word->code, word->kind);
    }
    // The base is reached even when data is null, so it sees every call.
    AdvancedWindowBase::onLidarDifoData(data);
}

// alarms must hold 8 flags per list, block after block: block b, bit k sits at b * 8 + k. For
// example, the third S2 list's bit 5 reads flag 21.
void AdvancedParameteSet_RK128x1::colourCells(const QVector<QVector<QLabel*>*>& lists, const bool* alarms)
{
    for (int block = 0; block < lists.size(); ++block)
        for (int bit = 0; bit < 8; ++bit)
            (*lists[block])[bit]->setStyleSheet(QLatin1String(alarms[block * 8 + bit] ? kAlarmStyle : kClearStyle));
}

void AdvancedParameteSet_RK128x1::showOwnReadBack()
{
    // Every read here comes from the stored copy of the last device packet, not from the slot's
    // argument.
    const uint8_t* d = difopPacket.data();
    // The speed is a big-endian 16-bit value, so bytes 0x04 0xB0 show as 1200.
    ui->lineEdit_read__rotateSpeed_3->setText(QString::number(cw::be16(d + kRpmOffset)));
    const QList<QLineEdit*> delays{ui->lineEdit_read_DelaySettingValueADC_S20, ui->lineEdit_read_DelaySettingValueADC_S21,
                                   ui->lineEdit_read_DelaySettingValueADC_S22, ui->lineEdit_read_DelaySettingValueADC_S23};
    // Each delay is a single byte, shown as its unsigned value from 0 to 255.
    for (int i = 0; i < delays.size(); ++i)
        delays[i]->setText(QString::number(d[rk128x1::kS2DelaysOffset + i]));
    m_identity->showReadBack(d);
    ui->lineEdit_read_FPGAProgramVersion->setText(fpgaVersionText(d));
    // The array returned by s2CellAlarms is a temporary that lives until the end of this full
    // expression, so its data pointer stays valid throughout colourCells.
    colourCells({&bitStateList_S20, &bitStateList_S21, &bitStateList_S22, &bitStateList_S23},
                rk128x1::s2CellAlarms(d).data());
    // The RK256 page is filled only for the RK256, from the same stored packet.
    if (lidarType == rk128x1::kRk256)
        onLidarDifoData_RK256(d);
}

void AdvancedParameteSet_RK128x1::onLidarDifoData_RK256(const unsigned char* d)
{
    // The slot is public, so a null packet is ignored here.
    if (!d)
        return;
    // The RK256 page shows the same big-endian speed in its own field.
    ui->lineEdit_read__rotateSpeed_2->setText(QString::number(cw::be16(d + kRpmOffset)));
    const QList<QLineEdit*> thresholds{ui->lineEdit_ThresholdAdjustValue_1, ui->lineEdit_ThresholdAdjustValue_2,
                                       ui->lineEdit_ThresholdAdjustValue_3, ui->lineEdit_ThresholdAdjustValue_4,
                                       ui->lineEdit_ThresholdAdjustValue_5, ui->lineEdit_ThresholdAdjustValue_6,
                                       ui->lineEdit_ThresholdAdjustValue_7, ui->lineEdit_ThresholdAdjustValue_8};
    // Eight threshold bytes follow one another from kRk256ThresholdsOffset, one per field.
    for (int i = 0; i < thresholds.size(); ++i)
        thresholds[i]->setText(QString::number(d[rk128x1::kRk256ThresholdsOffset + i]));
    const QList<QLineEdit*> delays{
        ui->lineEdit_read_DelaySettingValueADC_0, ui->lineEdit_read_DelaySettingValueADC_1,
        ui->lineEdit_read_DelaySettingValueADC_2, ui->lineEdit_read_DelaySettingValueADC_3,
        ui->lineEdit_read_DelaySettingValueADC_4, ui->lineEdit_read_DelaySettingValueADC_5,
        ui->lineEdit_read_DelaySettingValueADC_6, ui->lineEdit_read_DelaySettingValueADC_7};
    for (int i = 0; i < delays.size(); ++i)
        delays[i]->setText(QString::number(d[rk128x1::kRk256DelaysOffset + i]));
    // Eight blocks read 64 flags from rk256CellAlarms; its temporary lives through the call, as
    // above.
    colourCells({&bitStateList_0, &bitStateList_1, &bitStateList_2, &bitStateList_3, &bitStateList_4, &bitStateList_5,
                 &bitStateList_6, &bitStateList_7},
                rk128x1::rk256CellAlarms(d).data());
}

void AdvancedParameteSet_RK128x1::refillOwn()
{
    const uint8_t* d = difopPacket.data();
    // A reported choice beyond a list leaves its box without a current item, and the
    // write then keeps the lidar's byte.
    ui->comboBox->setCurrentIndex(d[rk128x1::kEchoOffset]);
    // The 16-bit launch-frequency value is used directly as the item index.
    ui->comboBox_LaunchFrequency->setCurrentIndex(static_cast<int>(cw::be16(d + rk128x1::kLaunchFrequencyOffset)));
    // The motor-mode byte goes through motorModeIndex, whose mapping writeOwn compares against
    // when deciding what to write.
    ui->comboBox_mode_RK128X1->setCurrentIndex(rk128x1::motorModeIndex(d[rk128x1::kMotorModeOffset]));
    ui->comboBox_CalibrationModularSwitch_S2->setCurrentIndex(rk128x1::s2SwitchIndex(d[rk128x1::kS2SwitchOffset]));
    const QList<QSpinBox*> s2 = s2Delays();
    for (int i = 0; i < s2.size(); ++i)
        s2[i]->setValue(d[rk128x1::kS2DelaysOffset + i]);
    m_identity->refill(d);
    // The RK256-only boxes are left untouched for every other type.
    if (lidarType != rk128x1::kRk256)
        return;
    // The same motor-mode byte fills the RK256 box too, so both boxes start equal. writeOwn
    // applies the RK256 box last.
    ui->comboBox_mode_RK256->setCurrentIndex(rk128x1::motorModeIndex(d[rk128x1::kMotorModeOffset]));
    ui->comboBox_CalibrationModularSwitch->setCurrentIndex(rk128x1::rk256SwitchIndex(d[rk128x1::kRk256SwitchOffset]));
    const QList<QSpinBox*> rk256 = rk256Delays();
    for (int i = 0; i < rk256.size(); ++i)
        rk256[i]->setValue(d[rk128x1::kRk256DelaysOffset + i]);
}

// ---- write ------------------------------------------------------------------------------

void AdvancedParameteSet_RK128x1::refuse(const char* message)
{
    // Both the title and the message are passed through text() before the box is shown.
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("警告"), text(message), this);
}

// m_identity->refusal returns null when the identity rows may be written, otherwise the message to
// show; a refusal stops the write.
bool AdvancedParameteSet_RK128x1::checkOwn()
{
    // What still reads as the lidar reported it is kept, not checked again.
    if (const char* refusal = m_identity->refusal(difopPacket.data())) {
        refuse(refusal);
        return false;
    }
    return true;
}

void AdvancedParameteSet_RK128x1::writeOwn(Packet& p)
{
    // A choice or delay that still shows what the lidar reported keeps the lidar's byte (the
    // copy holds it), also where the box cannot show that byte: an unknown mode would go out
    // as the list's first item, a delay above the box's limit as the limit.
    const uint8_t* d = difopPacket.data();
    // Writes a choice's byte only when the box's index differs from the index the lidar's byte
    // maps to. If the box shows 2 and the byte maps to 2, the packet keeps its byte; if the user
    // picks 0, byteOf(0) is written.
    const auto putChoice = [&](size_t offset, const QComboBox* box, int (*indexOf)(uint8_t), uint8_t (*byteOf)(int)) {
        if (box->currentIndex() != indexOf(d[offset]))
            p[offset] = byteOf(box->currentIndex());
    };
    // The lidar's byte is clamped to the box's range before comparing, because the box could only
    // show it clamped. With a maximum of, say, 63 and a reported 200, the box shows 63, the two
    // match, and 200 is kept. Setting 62 writes 62.
    const auto putDelays = [&](size_t offset, const QList<QSpinBox*>& boxes) {
        for (int i = 0; i < boxes.size(); ++i) {
            const int value = boxes[i]->value();
            if (value != qBound(boxes[i]->minimum(), int(d[offset + i]), boxes[i]->maximum()))
                p[offset + i] = static_cast<uint8_t>(value);
        }
    };
    // Unlike the other choices, the launch frequency is written whenever an item is current. Index
    // -1, when no item is current, keeps the lidar's bytes.
    const int frequency = ui->comboBox_LaunchFrequency->currentIndex();
    if (frequency >= 0)
        cw::putBe16(p.data() + rk128x1::kLaunchFrequencyOffset, static_cast<uint32_t>(frequency));
    putChoice(rk128x1::kMotorModeOffset, ui->comboBox_mode_RK128X1, rk128x1::motorModeIndex, rk128x1::motorModeByte);
    putChoice(rk128x1::kS2SwitchOffset, ui->comboBox_CalibrationModularSwitch_S2, rk128x1::s2SwitchIndex,
              rk128x1::s2SwitchByte);
    putDelays(rk128x1::kS2DelaysOffset, s2Delays());
    // The identity rows compare against the reported packet and write into the outgoing one.
    m_identity->write(difopPacket.data(), p);
    if (lidarType != rk128x1::kRk256)
        return;
    // The RK256's own set overwrites the bytes it shares with the others.
    putChoice(rk128x1::kMotorModeOffset, ui->comboBox_mode_RK256, rk128x1::motorModeIndex, rk128x1::motorModeByte);
    // The switch byte differs from the S2 one, but the delays have their own offset, so only the
    // motor mode is overwritten.
    putChoice(rk128x1::kRk256SwitchOffset, ui->comboBox_CalibrationModularSwitch, rk128x1::rk256SwitchIndex,
              rk128x1::rk256SwitchByte);
    putDelays(rk128x1::kRk256DelaysOffset, rk256Delays());
}
