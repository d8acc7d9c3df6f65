#include "ACWPSettingUI.h"

#include "ui_ACWPSettingUI.h"

#include "../DeviceFields.h"

#include <IntegrationSeams.h>
#include <IntegrationSettings.h>
#include <LidarCommandPacket.h>
#include <Sleep.h>
#include <ByteOrder.h>

#include "../AdvancedCodec.h"
#include "../FormSnapshot.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

using namespace cw::nv;

namespace {

constexpr auto kPauseAfterSend = std::chrono::milliseconds(200);

// Hundredths of a degree, truncated toward zero as the tools expect them.
int hundredths(float degrees)
{
    return static_cast<int>(degrees * 100.0f);
}

QVBoxLayout* pageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(3);
    return layout;
}

}  // namespace

// ---- construction -------------------------------------------------------------------------

ACWPSettingUI::ACWPSettingUI(QWidget*) : ui(std::make_unique<Ui::ACWPSettingUI>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the form never ends the program
    installHostedTools();

    ui->Btn_Set->setEnabled(false);  // a refresh that finds a device packet enables it
    connect(ui->Btn_Set, &QPushButton::clicked, this, &ACWPSettingUI::onOK_Clicked);
    connect(ui->Btn_LidarRefresh, &QPushButton::clicked, this, &ACWPSettingUI::onRefreshCilcked);
    connect(ui->Btn_Cancel, &QPushButton::clicked, this, &ACWPSettingUI::onCancel_Clicked);
    connect(ui->Btn_SaveUDPConfig, &QPushButton::clicked, this, &ACWPSettingUI::onSaveSettingFile);
    for (QAbstractButton* button : rawAngleButtons()) {
        // Each button is alone in its strip: without this a checked one could never be cleared.
        button->setAutoExclusive(false);
        connect(button, &QAbstractButton::toggled, this, &ACWPSettingUI::onToggled_OriginalAngleOutput);
    }

    // The set-up per type shows what its type has.
    ui->label_deadZone->hide();
    ui->Edit_deadZone->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui->label_188), static_cast<QWidget*>(ui->Edit_DistortionNum_5),
                       static_cast<QWidget*>(ui->label_189), static_cast<QWidget*>(ui->Edit_DistortionNum_6),
                       static_cast<QWidget*>(ui->label_190), static_cast<QWidget*>(ui->Edit_DistortionNum_7),
                       static_cast<QWidget*>(ui->label_191), static_cast<QWidget*>(ui->Edit_DistortionNum_8)})
        w->hide();
    ui->CBox_Mode_Change->hide();  // no mode of the laser-delay group is offered

    bindFields();
    ui->tabWidget->setCurrentIndex(0);
}

ACWPSettingUI::~ACWPSettingUI()
{
    // The tools' worker threads end with them; the table writer goes with the widget tree.
    delete m_calibrationBench.data();
    delete m_dimmingTool.data();
    delete m_netDimmingTool.data();
}

void ACWPSettingUI::installHostedTools()
{
    m_tools = createNvHostedTools(this);
    m_dimmingTool = m_tools.dimmingTool;
    m_calibrationBench = m_tools.calibrationBench;
    m_netDimmingTool = m_tools.netDimmingTool;

    if (m_tools.tableWriter)
        ui->verticalLayout_19->insertWidget(0, m_tools.tableWriter);

    QVBoxLayout* dimming = pageLayout(ui->tab_5);
    dimming->addWidget(ui->widget_HandV_maxmin);
    if (m_dimmingTool)
        dimming->addWidget(m_dimmingTool, 1);
    else
        dimming->addStretch(1);
    ui->tab_5->setContentsMargins(1, 1, 1, 1);

    if (m_calibrationBench) {
        if (m_tools.connectBenchStartStop)
            m_tools.connectBenchStartStop(this, [this](float distance, bool start, std::string path, bool finish) {
                getStarOrStopCalibaration(distance, start, std::move(path), finish);
            });
        pageLayout(ui->tab_6)->addWidget(m_calibrationBench);
    }

    QVBoxLayout* network = pageLayout(ui->tab_11);
    network->addWidget(ui->widget_HandV_maxmin_Net);
    if (m_netDimmingTool)
        network->addWidget(m_netDimmingTool, 1);
    else
        network->addStretch(1);
    ui->tab_11->setContentsMargins(1, 1, 1, 1);
}

void ACWPSettingUI::bindFields()
{
    const auto U16 = NvNumber::Unsigned16;
    const auto H = NvNumber::Hundredths;
    m_numberFields = {
        {ui->Edit_Prism, ui->label_Prism, U16, kPrism},
        {ui->Edit_Prism_2, ui->label_Prism_2, U16, kPrism + 2},
        {ui->Edit_Prism_3, ui->label_Prism_3, U16, kPrism + 4},
        {ui->Edit_Prism_4, ui->label_Prism_4, U16, kPrism + 6},
        {ui->Edit_Prism_5, ui->label_Prism_5, U16, kPrism + 8},
        {ui->Edit_Prism_6, ui->label_Prism_6, U16, kPrism + 10},
        {ui->Edit_Prism_7, ui->label_Prism_7, U16, kPrism7},
        {ui->Edit_InitAngle_H, ui->label_InitAngle_H, H, kInitAngleH},
        {ui->Edit_IncrementAngle_H, ui->label_IncrementAngle_H, H, kIncrementAngleH},
        {ui->Edit_Point_H, ui->label_Point_H, U16, kPointsH},
        {ui->Edit_FrequencyCycle, ui->label_FrequencyCycle, U16, kFrequencyCycle},
        {ui->Edit_InitAngle_V, ui->label_InitAngle_V, H, kInitAngleV},
        {ui->Edit_InitAngle_V_2, ui->label_InitAngle_V_2, H, kInitAngleV + 2},
        {ui->Edit_InitAngle_V_3, ui->label_InitAngle_V_3, H, kInitAngleV + 4},
        {ui->Edit_InitAngle_V_4, ui->label_InitAngle_V_4, H, kInitAngleV + 6},
        {ui->Edit_IncrementAngle_V, ui->label_IncrementAngle_V, H, kIncrementAngleV},
        {ui->Edit_MotorOffset, ui->label_MotorOffset, NvNumber::Signed32, kMotorOffset},
        {ui->Edit_MotorResetLocation, ui->label_MotorResetLocation, U16, kMotorResetLocation},
        {ui->Edit_MotorIncrement, ui->label_MotorIncrement, U16, kMotorIncrement},
        {ui->Edit_MotorScanCount, ui->label_MotorScanCount, U16, kMotorScanCount},
        {ui->Edit_FastAxisSpeed_Set, ui->label_FastAxisSpeed_Set, NvNumber::FastAxisRpm, kFastAxisPeriod},
        {ui->Edit_Uq, ui->label_Uq, U16, kUq},
        {ui->Edit_Kp, ui->label_Kp, U16, kKp},
        {ui->Edit_Ki, ui->label_Ki, U16, kKi},
        {ui->Edit_AngleOffset, ui->label_AngleOffset, U16, kAngleOffset},
        {ui->Edit_DistortionNum, ui->label_184, H, kDistanceCompensation},
        {ui->Edit_DistortionNum_2, ui->label_185, H, kDistanceCompensation + 2},
        {ui->Edit_DistortionNum_3, ui->label_186, H, kDistanceCompensation + 4},
        {ui->Edit_DistortionNum_4, ui->label_187, H, kDistanceCompensation + 6},
        {ui->Edit_SegmentFactor_1, ui->label_SegmentFactor_1, NvNumber::Byte, kGalvanometerFactors},
        {ui->Edit_CalibrationFactor_1, ui->label_CalibrationFactor_1, NvNumber::SignedByte, kGalvanometerFactors + 1},
        {ui->Edit_SegmentFactor_2, ui->label_SegmentFactor_2, NvNumber::Byte, kGalvanometerFactors + 2},
        {ui->Edit_CalibrationFactor_2, ui->label_CalibrationFactor_2, NvNumber::SignedByte, kGalvanometerFactors + 3},
        {ui->Edit_SegmentFactor_3, ui->label_SegmentFactor_3, NvNumber::Byte, kGalvanometerFactors + 4},
        {ui->Edit_CalibrationFactor_3, ui->label_CalibrationFactor_3, NvNumber::SignedByte, kGalvanometerFactors + 5},
        {ui->Edit_SegmentFactor_4, ui->label_SegmentFactor_4, NvNumber::Byte, kGalvanometerFactors + 6},
        {ui->Edit_CalibrationFactor_4, ui->label_CalibrationFactor_4, NvNumber::SignedByte, kGalvanometerFactors + 7},
        {ui->Edit_ROI_StartLine, ui->label_ROI_StartLine, U16, kRoiStartLine},
        {ui->Edit_ROI_AngleOffset, ui->label_ROI_AngleOffset, U16, kRoiAngleOffset},
        {ui->Edit_DoubleAngleOffset, ui->label_DoubleAngleOffset, U16, kDoubleAngleOffset},
        {ui->Edit_Threshold, ui->label_Threshold, NvNumber::Byte, kThreshold},
        {ui->Edit_LightIntensity, ui->label_LightIntensity, NvNumber::HexByte, kLightIntensity},
        {ui->Edit_LaserDelayed, ui->label_LaserDelayed, U16, kLaserDelay},
        {ui->Edit_LaserDelayed_2, ui->label_LaserDelayed_2, U16, kLaserDelay + 2},
        {ui->Edit_LaserDelayed_3, ui->label_LaserDelayed_3, U16, kLaserDelay + 4},
        {ui->Edit_LaserDelayed_4, ui->label_LaserDelayed_4, U16, kLaserDelay + 6},
    };
    m_galvanometerFields = {
        {ui->Edit_ResetAngleSetting, ui->label_ResetAngleSetting, U16, kResetAngleSetting},
        {ui->Edit_ROI_AreaCorrection, ui->label_ROI_AreaCorrection, NvNumber::Signed16, kRoiAreaCorrection},
        {ui->Edit_LineSynchronizationDelay, ui->label_LineSynchronizationDelay, U16, kLineSyncDelay},
        {ui->Edit_FrameSynchronizationDelay, ui->label_FrameSynchronizationDelay, U16, kFrameSyncDelay},
    };
    m_itemFields = {
        {ui->CBox_CodeDiskSelection, kCodeDisc},   {ui->CBox_ROI_Enabled, kMotorChoice},
        {ui->CBox_LightSwitch, kLightSwitch},      {ui->CBox_Points_Color, kPointsColor},
        {ui->CBox_RealTime_HV_Switch, kRealTimeHvSwitch},
    };
}

std::array<QSpinBox*, kCompensationFactorCount> ACWPSettingUI::compensationFactorBoxes() const
{
    return {ui->spinBox_compensationFactor_1,  ui->spinBox_compensationFactor_2,  ui->spinBox_compensationFactor_3,
            ui->spinBox_compensationFactor_4,  ui->spinBox_compensationFactor_5,  ui->spinBox_compensationFactor_6,
            ui->spinBox_compensationFactor_7,  ui->spinBox_compensationFactor_8,  ui->spinBox_compensationFactor_9,
            ui->spinBox_compensationFactor_10, ui->spinBox_compensationFactor_11, ui->spinBox_compensationFactor_12,
            ui->spinBox_compensationFactor_13, ui->spinBox_compensationFactor_14, ui->spinBox_compensationFactor_15,
            ui->spinBox_compensationFactor_16};
}

QList<QAbstractButton*> ACWPSettingUI::rawAngleButtons() const
{
    return {ui->radioButton_OriginalAngleOutput};
}

// ---- lifecycle ----------------------------------------------------------------------------

void ACWPSettingUI::setLidarType(int type, QString name)
{
    if (m_calibrationBench && m_tools.setBenchKeepChannelCount)
        m_tools.setBenchKeepChannelCount(type == kTypeNV500W ? 0 : 1);

    const bool nv500w = type == kTypeNV500W;
    ui->groupBox_GalvanometerCalibration->setVisible(nv500w);
    ui->gbox_Angle_V->setVisible(!nv500w);
    for (QWidget* w : {static_cast<QWidget*>(ui->label_188), static_cast<QWidget*>(ui->Edit_DistortionNum_5),
                       static_cast<QWidget*>(ui->label_189), static_cast<QWidget*>(ui->Edit_DistortionNum_6),
                       static_cast<QWidget*>(ui->label_190), static_cast<QWidget*>(ui->Edit_DistortionNum_7),
                       static_cast<QWidget*>(ui->label_191), static_cast<QWidget*>(ui->Edit_DistortionNum_8)})
        w->setVisible(nv500w);
    const bool pd06 = packsBlindZone(type);
    if (pd06)
        ui->groupBox_GalvanometerCalibration->show();
    ui->gbox__LaserDelayed->setVisible(pd06);
    ui->gbox_GalvanometerControl->setVisible(!pd06);
    ui->label_deadZone->setVisible(pd06);
    ui->Edit_deadZone->setVisible(pd06);

    InteractionMuchSetInit::setLidarType(type, name);
    applyScanModeTexts();

    if (g_nControlDisplay == 0) {
        ui->gbox_Angle_V->hide();
        ui->gbox__LaserDelayed->hide();
        ui->gbox_Angle_H->hide();
        // The pages stay alive and keep being filled; the user only cannot reach them.
        for (int index : {3, 5, 4, 3})
            ui->tabWidget->removeTab(index);
    }
}

void ACWPSettingUI::applyScanModeTexts()
{
    QComboBox* scan = ui->CBox_ScanMode;
    if (lidarType != kTypeNVS3) {
        scan->setItemText(1, tr("128-Q"));
        scan->setItemText(5, tr("128-R"));
        scan->setItemText(6, QString());
        return;
    }
    scan->setItemText(1, tr("144-Q"));
    scan->setItemText(5, tr("144-R"));
    scan->setItemText(6, tr("128-Q"));
    const QStringList extra = {tr("120"), tr("140"), tr("160"), tr("180"), tr("标准模式")};
    for (int i = 0; i < extra.size(); ++i) {
        if (scan->count() > 15 + i)
            scan->setItemText(15 + i, extra[i]);
        else
            scan->addItem(extra[i]);
    }
}

void ACWPSettingUI::setOffLineMode(bool offLine)
{
    ui->Btn_Set->setVisible(!offLine);
}

void ACWPSettingUI::retranslate()
{
    // Texts only: every value, selection and the title the integration object set stay.
    const FormSnapshot snapshot(this);
    ui->retranslateUi(this);
    applyScanModeTexts();
    snapshot.restore();
}

void ACWPSettingUI::onCancel_Clicked()
{
    close();
}

// ---- relays -------------------------------------------------------------------------------

void ACWPSettingUI::showSelectAngleRange(int)
{
    const AngleRange& s = selectAngleRange;
    ui->lineEdit_Hmin->setText(QString::number(hundredths(s.hMin)));
    ui->lineEdit_Hmax->setText(QString::number(hundredths(s.hMax)));
    ui->lineEdit_Vmin->setText(QString::number(hundredths(s.vMin)));
    ui->lineEdit_Vmax->setText(QString::number(hundredths(s.vMax)));

    // The tools take the vertical pair largest first.
    const QVector<int> window = {hundredths(s.hMin), hundredths(s.hMax), hundredths(s.vMax), hundredths(s.vMin)};
    if (m_dimmingTool && m_tools.setDimmingAngleRange)
        m_tools.setDimmingAngleRange(window);
    if (m_calibrationBench && m_tools.setBenchAngleRange)
        m_tools.setBenchAngleRange(window);
}

void ACWPSettingUI::getStarOrStopCalibaration(float ActualDistance, bool RunStartBool, std::string saveFilePath,
                                              bool isFinishOutFile)
{
    std::vector<float> paramValue;
    auto append = [&paramValue](const AngleRange& r) { paramValue.insert(paramValue.end(), {r.hMin, r.hMax, r.vMin, r.vMax}); };
    if (lidarType == kTypeNV500W) {
        for (const AngleRange& channel : channelAngleRanges)
            append(channel);
    } else {
        append(selectAngleRange);
    }
    emit sendSetCalibarationParam(0, ActualDistance, RunStartBool, paramValue, saveFilePath, isFinishOutFile);
}

void ACWPSettingUI::onToggled_OriginalAngleOutput(bool)
{
    const auto* button = qobject_cast<QAbstractButton*>(sender());
    const bool on = button ? button->isChecked() : ui->radioButton_OriginalAngleOutput->isChecked();
    for (QAbstractButton* b : rawAngleButtons()) {
        const QSignalBlocker block(b);
        b->setChecked(on);
    }
    if (on == m_rawAngleOutput)
        return;
    m_rawAngleOutput = on;
    emit onSendLidarParamToDll(on ? 100 : 0, &angleOutputParams);
}

// ---- device packets -----------------------------------------------------------------------

void ACWPSettingUI::onLidarDifoData(const unsigned char* data)
{
    if (!data)
        return;
    storeDevicePacket(data);
    if (m_calibrationBench && m_tools.setBenchDevicePacket)
        m_tools.setBenchDevicePacket(data);
    showStatus(decodeNvStatus(difopPacket.data(), lidarType));
    if (refreshRequest > 0)
        onRefreshCilcked();
}

void ACWPSettingUI::showStatus(const NvStatus& s)
{
    ui->Edit_ResetAngleDisplay->setText(s.resetAngle);
    ui->Edit_RealTime_HV_Value->setText(s.realTimeHighVoltage);
    ui->Edit_RXTemperature_1->setText(s.receiverTemperature[0]);
    ui->Edit_RXTemperature_2->setText(s.receiverTemperature[1]);
    ui->Edit_RXTemperature_3->setText(s.receiverTemperature[2]);
    ui->Edit_RXTemperature_4->setText(s.receiverTemperature[3]);
    ui->Edit_HV1_Show->setText(s.highVoltage[0]);
    ui->Edit_HV1_Set->setText(s.highVoltage[0]);
    ui->Edit_HV2_Show->setText(s.highVoltage[1]);
    ui->Edit_HV2_Set->setText(s.highVoltage[1]);
    ui->Edit_MainBoard_T->setText(s.mainBoardTemperature);
    ui->Edit_MainBoard_H->setText(s.mainBoardHumidity);
    ui->Edit_FastAxisSpeed->setText(s.fastAxisSpeed);

    auto paint = [](QLabel* lamp, bool green) {
        lamp->setStyleSheet(green ? QStringLiteral("image: url(:/image/Resources/images/Green.png);")
                                  : QStringLiteral("image: url(:/image/Resources/images/Red.png);"));
    };
    const std::array<QLabel*, 4> seedLamps = {ui->Label_SeedState, ui->Label_SeedState_2, ui->Label_SeedState_3,
                                              ui->Label_SeedState_4};
    const std::array<QLabel*, 4> lightLamps = {ui->Label_LightState, ui->Label_LightState_2, ui->Label_LightState_3,
                                               ui->Label_LightState_4};
    const std::array<QLabel*, 4> pumpLamps = {ui->Label_PumpingLightState, ui->Label_PumpingLightState_2,
                                              ui->Label_PumpingLightState_3, ui->Label_PumpingLightState_4};
    for (size_t i = 0; i < 4; ++i) {
        paint(seedLamps[i], s.seedState[i]);
        paint(lightLamps[i], s.lightState[i]);
    }
    ui->CBox_TECLockState->setCurrentIndex(s.laser.tecLock);
    const std::array<QComboBox*, 4> seedTriggers = {ui->CBox_SeedResourceState, ui->CBox_SeedResourceState_2,
                                                    ui->CBox_SeedResourceState_3, ui->CBox_SeedResourceState_4};
    for (size_t i = 0; i < 4; ++i)
        seedTriggers[i]->setCurrentIndex(s.laser.seedTrigger[i]);
    ui->CBox_PumpingSerialSwitch->setCurrentIndex(s.laser.pumpSerial);
    ui->CBox_PumpingEXTSwitch->setCurrentIndex(s.laser.pumpExternal);
    for (size_t i = 0; i < 4; ++i)
        paint(pumpLamps[i], s.laser.pumpLight[i]);

    ui->Edit_Laser_T->setText(s.laserTemperature[0]);
    ui->Edit_Laser2_T->setText(s.laserTemperature[1]);
    ui->Edit_DriverBoard_T->setText(s.driverBoardTemperature);
    ui->Edit_PumpingWorkSet_I->setText(s.pumpCurrentSet);
    ui->Edit_TECSetValue->setText(s.tecSetTemperature);
    ui->Edit_InputPower_U->setText(s.inputSupplyVoltage);
    ui->Edit_InputPower_I->setText(s.inputSupplyCurrent);
    ui->Edit_Power_5V_U->setText(s.supply5V);
    ui->Edit_SeedResource_U->setText(s.seedSupply[0]);
    ui->Edit_SeedResource_U_2->setText(s.seedSupply[1]);
    ui->Edit_SeedResource_U_3->setText(s.seedSupply[2]);
    ui->Edit_SeedResource_U_4->setText(s.seedSupply[3]);
    ui->Edit_TECPower_U->setText(s.tecVoltage);
    ui->Edit_TECPower_I->setText(s.tecCurrent);
    ui->Edit_PumpingWork_U->setText(s.pumpVoltage);
    ui->Edit_PumpingWork_I->setText(s.pumpCurrent);
    ui->lineEdit_FPGA_T->setText(s.fpgaTemperature);

    const std::array<QLineEdit*, kSupplyCount> supplies = {
        ui->lineEdit_powerSupplyVoltage_1V,  ui->lineEdit_powerSupplyVoltage_1_2V, ui->lineEdit_powerSupplyVoltage_1_8V,
        ui->lineEdit_powerSupplyVoltage_2_5V, ui->lineEdit_powerSupplyVoltage_3_3V, ui->lineEdit_powerSupplyVoltage_5V,
        ui->lineEdit_powerSupplyVoltage_15V, ui->lineEdit_powerSupplyVoltage_20V, ui->lineEdit_inputVoltage,
        ui->lineEdit_inputCurrent};
    for (size_t i = 0; i < kSupplyCount; ++i)
        supplies[i]->setText(s.supplies[i]);
    ui->lineEdit_power_IU->setText(s.power);
}

// ---- refresh ------------------------------------------------------------------------------

void ACWPSettingUI::onRefreshCilcked()
{
    refreshRequest = 0;  // a press also drops a pending automatic refresh
    if (!packetReceived) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                 tr("Please check the device package port!"), this);
        return;
    }
    const uint8_t* d = difopPacket.data();
    showParameters(d);
    refreshGalvanometerParams(d);
    recordRefreshedState();
    ui->Btn_Set->setEnabled(true);
}

void ACWPSettingUI::showParameters(const uint8_t* d)
{
    showNumbers(m_numberFields, d);

    const AxisEnable axes = axisEnable(d[kAxisEnable]);
    ui->checkBox_SlowAxis_Start->setChecked(axes.slowAxis);
    ui->checkBox_FastAxis_Start->setChecked(axes.fastAxis);
    const FastAxisDrive drive = fastAxisDrive(d[kFastAxisDrive]);
    ui->CBox_HallAntitone->setCurrentIndex(drive.hallReversed ? 1 : 0);
    ui->CBox_FastAxis_Mode->setCurrentIndex(drive.modeIndex);

    for (const ItemField& f : m_itemFields)
        f.combo->setCurrentIndex(d[f.offset]);  // an unknown code leaves no current item
    ui->cBox_LidarMode->setCurrentIndex(lidarModeIndex(d[kLidarMode]));
    ui->CBox_ScanMode->setCurrentIndex(scanModeIndex(d[kScanMode]));
    const ApdSetting apd = apdSetting(lidarType, static_cast<uint16_t>(d[kApdWord] << 8 | d[kApdWord + 1]));
    ui->CBox_APDType->setCurrentIndex(apd.apdIndex);
    if (packsBlindZone(lidarType))
        ui->Edit_deadZone->setText(QString::number(apd.blindZone));

    ui->Edit_SerialNumber->setText(serialNumberText(d));
    ui->lineEdit_Version->setText(boardVersionText(d + kBoardVersions));
    ui->lineEdit_Board_2->setText(boardVersionText(d + kBoardVersions + 2));
    ui->lineEdit_Board_3->setText(boardVersionText(d + kBoardVersions + 4));
    ui->lineEdit_Board_5->setText(boardVersionText(d + kBoardVersions + 6));
    ui->lineEdit_Board_4->setText(programVersionText(d));

    const std::array<QSpinBox*, kCompensationFactorCount> factors = compensationFactorBoxes();
    for (size_t k = 0; k < factors.size(); ++k)
        factors[k]->setValue(static_cast<int16_t>(d[kCompensationFactors + 2 * k] << 8 | d[kCompensationFactors + 2 * k + 1]));
}

void ACWPSettingUI::refreshGalvanometerParams(const uint8_t* d)
{
    ui->CBox_FeedbackEnable->setCurrentIndex(feedbackEnabled(d[kFeedbackEnable]) ? 1 : 0);
    ui->Edit_ResetAngleDisplay->setText(nvNumberText(NvNumber::Unsigned16, d + kResetAngleDisplay));
    showNumbers(m_galvanometerFields, d);
}

void ACWPSettingUI::showNumbers(const std::vector<NumberField>& fields, const uint8_t* d)
{
    for (const NumberField& f : fields)
        f.edit->setText(nvNumberText(f.kind, d + f.offset));
}

// ---- what the user changed ----------------------------------------------------------------

QVariant ACWPSettingUI::widgetState(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentIndex();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isChecked();
    if (const auto* spin = qobject_cast<const QSpinBox*>(w))
        return spin->value();
    return QVariant();
}

QList<QWidget*> ACWPSettingUI::parameterWidgets() const
{
    QList<QWidget*> widgets;
    for (const auto* fields : {&m_numberFields, &m_galvanometerFields})
        for (const NumberField& f : *fields)
            widgets << f.edit;
    for (const ItemField& f : m_itemFields)
        widgets << f.combo;
    widgets << ui->checkBox_FastAxis_Start << ui->checkBox_SlowAxis_Start << ui->CBox_FastAxis_Mode
            << ui->CBox_HallAntitone << ui->cBox_LidarMode << ui->CBox_ScanMode << ui->CBox_APDType
            << ui->Edit_deadZone << ui->CBox_FeedbackEnable;
    for (QSpinBox* box : compensationFactorBoxes())
        widgets << box;
    return widgets;
}

void ACWPSettingUI::recordRefreshedState()
{
    m_refreshedState.clear();
    for (const QWidget* w : parameterWidgets())
        m_refreshedState.insert(w, widgetState(w));
}

bool ACWPSettingUI::changedSinceRefresh(const QWidget* w) const
{
    const auto found = m_refreshedState.constFind(w);
    return found == m_refreshedState.constEnd() || *found != widgetState(w);
}

// ---- full write ---------------------------------------------------------------------------

bool ACWPSettingUI::gateOpen()
{
    if (refreshDone)
        return true;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                             tr("Please click on the the Refresh State!!!"), this);
    return false;
}

void ACWPSettingUI::onOK_Clicked()
{
    if (!gateOpen())
        return;
    Packet packet = difopPacket;
    if (!writeFormFields(packet.data()) || !writeGalvanometerParams(packet.data()))
        return;
    sendCommand(packet, /*fullWrite=*/true, /*confirm=*/true, /*clearsGate=*/true);
}

bool ACWPSettingUI::writeNumbers(const std::vector<NumberField>& fields, uint8_t* packet)
{
    for (const NumberField& f : fields) {
        if (!changedSinceRefresh(f.edit))
            continue;
        const auto raw = nvNumberValue(f.kind, f.edit->text());
        if (!raw) {
            cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                     tr("%1 \"%2\" does not fit this field (%3); nothing was sent.")
                                         .arg(f.caption->text(), f.edit->text(), nvNumberLimits(f.kind)),
                                     this);
            return false;
        }
        putNvNumber(f.kind, *raw, packet + f.offset);
    }
    return true;
}

void ACWPSettingUI::writeItems(const std::vector<ItemField>& fields, uint8_t* packet) const
{
    for (const ItemField& f : fields)
        if (changedSinceRefresh(f.combo) && f.combo->currentIndex() >= 0)
            packet[f.offset] = static_cast<uint8_t>(f.combo->currentIndex());
}

bool ACWPSettingUI::writeFormFields(uint8_t* p)
{
    if (!writeNumbers(m_numberFields, p))
        return false;

    // Packed fields: a part the user left, or one that names no entry, keeps the lidar's bits.
    if (changedSinceRefresh(ui->checkBox_FastAxis_Start) || changedSinceRefresh(ui->checkBox_SlowAxis_Start))
        p[kAxisEnable] = axisEnableCode({ui->checkBox_FastAxis_Start->isChecked(), ui->checkBox_SlowAxis_Start->isChecked()});
    if (changedSinceRefresh(ui->CBox_FastAxis_Mode) || changedSinceRefresh(ui->CBox_HallAntitone)) {
        FastAxisDrive drive = fastAxisDrive(p[kFastAxisDrive]);
        if (ui->CBox_FastAxis_Mode->currentIndex() >= 0)
            drive.modeIndex = ui->CBox_FastAxis_Mode->currentIndex();
        if (ui->CBox_HallAntitone->currentIndex() >= 0)
            drive.hallReversed = ui->CBox_HallAntitone->currentIndex() != 0;
        p[kFastAxisDrive] = fastAxisDriveCode(drive);
    }
    if (changedSinceRefresh(ui->CBox_APDType) || (packsBlindZone(lidarType) && changedSinceRefresh(ui->Edit_deadZone))) {
        ApdSetting apd = apdSetting(lidarType, static_cast<uint16_t>(p[kApdWord] << 8 | p[kApdWord + 1]));
        if (ui->CBox_APDType->currentIndex() >= 0)
            apd.apdIndex = ui->CBox_APDType->currentIndex();
        if (packsBlindZone(lidarType) && changedSinceRefresh(ui->Edit_deadZone)) {
            const auto zone = cw::dialogs::scaledNumber(ui->Edit_deadZone->text().trimmed().isEmpty()
                                                            ? QStringLiteral("0") : ui->Edit_deadZone->text(),
                                                        1.0, 0, kMaxBlindZone, cw::dialogs::Rounding::Nearest);
            if (!zone) {
                cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                         tr("%1 \"%2\" does not fit this field (%3); nothing was sent.")
                                             .arg(ui->label_deadZone->text(), ui->Edit_deadZone->text(),
                                                  QStringLiteral("0 to %1").arg(kMaxBlindZone)),
                                         this);
                return false;
            }
            apd.blindZone = static_cast<int>(*zone);
        }
        cw::putBe16(p + kApdWord, apdWord(lidarType, apd));
    }

    writeItems(m_itemFields, p);
    if (changedSinceRefresh(ui->CBox_ScanMode) && ui->CBox_ScanMode->currentIndex() >= 0)
        p[kScanMode] = static_cast<uint8_t>(scanModeCode(ui->CBox_ScanMode->currentIndex()));
    if (changedSinceRefresh(ui->cBox_LidarMode) && ui->cBox_LidarMode->currentIndex() >= 0)
        p[kLidarMode] = static_cast<uint8_t>(lidarModeCode(ui->cBox_LidarMode->currentIndex()));

    const std::array<QSpinBox*, kCompensationFactorCount> factors = compensationFactorBoxes();
    for (size_t k = 0; k < factors.size(); ++k)
        if (changedSinceRefresh(factors[k]))
            putNvNumber(NvNumber::Signed16, factors[k]->value(), p + kCompensationFactors + 2 * k);
    return true;
}

bool ACWPSettingUI::writeGalvanometerParams(uint8_t* p)
{
    if (changedSinceRefresh(ui->CBox_FeedbackEnable) && ui->CBox_FeedbackEnable->currentIndex() >= 0)
        p[kFeedbackEnable] = feedbackCode(ui->CBox_FeedbackEnable->currentIndex() == 1);
    return writeNumbers(m_galvanometerFields, p);
}

// ---- sending ------------------------------------------------------------------------------

std::optional<QString> ACWPSettingUI::destination(bool fullWrite)
{
    if (fullWrite && lidarType == kTypeQD500View)
        return QString::fromLatin1(kQD500ViewWriteAddress);
    const uint8_t* reported = difopPacket.data() + cw::dialogs::kLidarIpOffset;
    if (const auto address = cw::dialogs::singleHostAddress(reported))
        return address;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                             tr("The device packet names no single lidar (%1); nothing was sent.")
                                 .arg(cw::dialogs::dottedAddress(reported)),
                             this);
    return std::nullopt;
}

bool ACWPSettingUI::sendCommand(Packet packet, bool fullWrite, bool confirm, bool clearsGate)
{
    const auto to = destination(fullWrite);
    if (!to)
        return false;
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
              packet.begin() + kMarkerOffset);
    cw::config::frameCommandPacket(packet.data());
    commandPacket = packet;
    const QByteArray address = to->toLatin1();
    if (!SendPacketToLidar(commandPacket.data(), address.constData(), static_cast<int>(kPacketSize),
                           cw::config::kLidarCommandPort)) {
        // The gate stays open: the user may try again without waiting for a device packet.
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                 tr("The parameters could not be sent to the lidar at %1!").arg(*to), this);
        return false;
    }
    cw::sleepFor(kPauseAfterSend);
    if (confirm)
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), tr("Setup completed"), this);
    writePending = true;
    refreshRequest = 1;  // the next device packet shows what the lidar took
    if (clearsGate) {
        packetReceived = false;
        refreshDone = false;
    }
    return true;
}

void ACWPSettingUI::onSaveSettingFile()
{
}
