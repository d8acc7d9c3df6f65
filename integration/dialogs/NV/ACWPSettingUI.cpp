/*
 * Advanced settings form for the NV lidars and related types. It shows the stored device packet
 * across many pages, sends changed fields back as a whole packet, and hosts the dimming and
 * calibration tools. The field tables built in the constructor pair each control with its packet
 * offset and number kind, and the same tables drive both showing (showNumbers) and writing
 * (writeNumbers). A write copies writeBase, changes only controls that differ from what the last
 * refresh recorded, stamps the advanced marker, frames the packet and sends it. A write needs a
 * completed refresh and a current packet. Every write except a spin-box step clears both flags and
 * asks the next device packet to refresh the form.
 */
#include "ACWPSettingUI.h"

#include "ui_ACWPSettingUI.h"

#include "../AdvancedCodec.h"
#include "../DeviceFields.h"
#include "../FormSnapshot.h"

#include <ByteOrder.h>
#include <ChosenFile.h>
#include <IntegrationSeams.h>
#include <IntegrationSettings.h>
#include <LidarCommandPacket.h>
#include <Sleep.h>

#include <QFile>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace cw::nv;

namespace {

// Waited after every successful send, before any box is shown and before the flags are updated.
constexpr auto kPauseAfterSend = std::chrono::milliseconds(200);

// Hundredths of a degree, truncated toward zero as the tools expect them.
int hundredths(float degrees)
{
    // The conversion truncates toward zero: 2.567 gives 256 and -1.5 gives -150.
    return static_cast<int>(degrees * 100.0f);
}

QVBoxLayout* pageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    // Every page built here uses three pixels between its widgets.
    layout->setSpacing(3);
    return layout;
}

// A dimming tool's page: its strip above the tool, with the page's 1-px margins as the only
// room around them, so the tool's plot gets the height a layout's own margins would take.
QVBoxLayout* toolPageLayout(QWidget* page)
{
    QVBoxLayout* layout = pageLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setContentsMargins(1, 1, 1, 1);
    return layout;
}

}  // namespace

// ---- construction -------------------------------------------------------------------------

ACWPSettingUI::ACWPSettingUI(QWidget*) : ui(std::make_unique<Ui::ACWPSettingUI>())
{
    // setupUi must come first, because every later step finds or connects widgets it creates.
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the form never ends the program
    // The tools are placed into pages that setupUi has just built.
    installHostedTools();

    ui->Btn_Set->setEnabled(false);  // a refresh that finds a device packet enables it
    connect(ui->Btn_Set, &QPushButton::clicked, this, &ACWPSettingUI::onOK_Clicked);
    connect(ui->Btn_LidarRefresh, &QPushButton::clicked, this, &ACWPSettingUI::onRefreshCilcked);
    connect(ui->Btn_Cancel, &QPushButton::clicked, this, &ACWPSettingUI::onCancel_Clicked);
    connect(ui->Btn_SaveUDPConfig, &QPushButton::clicked, this, &ACWPSettingUI::onSaveSettingFile);
    // Both raw-angle buttons go to one handler, which keeps them checked alike.
    for (QAbstractButton* button : rawAngleButtons()) {
        // Each button is alone in its strip: without this a checked one could never be cleared.
        button->setAutoExclusive(false);
        connect(button, &QAbstractButton::toggled, this, &ACWPSettingUI::onToggled_OriginalAngleOutput);
    }
    // Builds the control and offset tables used later by refresh, write and change tracking.
    bindFields();
    bindPageFields();
    // This fills m_incrementRows, which the refresh of the increment page walks.
    connectIncrementPage();

    // The lamp for ADC k and bit b is named with the bit first. For k = 2 and b = 5 the name is
    // "label_SetStateADC5_2". A name that is not found stores a null pointer.
    for (int k = 0; k < 8; ++k)
        for (int b = 0; b < 8; ++b)
            adcStateLamps[static_cast<size_t>(k)].append(
                findChild<QLabel*>(QStringLiteral("label_SetStateADC%1_%2").arg(b).arg(k)));

    // The set-up per type shows what its type has.
    ui->label_deadZone->hide();
    ui->Edit_deadZone->hide();
    for (QWidget* w : distanceRows5To8())
        w->hide();
    ui->CBox_Mode_Change->hide();  // no mode of the laser-delay group is offered

    // The form always opens on its first page.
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
    // Each tool and each hook in the returned set may be absent, which is why every later use
    // checks it first.
    m_tools = createNvHostedTools(this);
    m_dimmingTool = m_tools.dimmingTool;
    m_calibrationBench = m_tools.calibrationBench;
    m_netDimmingTool = m_tools.netDimmingTool;

    // The table writer goes to the top of its layout, above the page's own rows.
    if (m_tools.tableWriter)
        ui->verticalLayout_19->insertWidget(0, m_tools.tableWriter);

    QVBoxLayout* dimming = toolPageLayout(ui->tab_5);
    dimming->addWidget(ui->widget_HandV_maxmin);
    // Without the tool, a stretch keeps the strip at the top of the page.
    if (m_dimmingTool)
        dimming->addWidget(m_dimmingTool, 1);
    else
        dimming->addStretch(1);

    if (m_calibrationBench) {
        // The bench's start and stop go through getStarOrStopCalibaration, which adds the current
        // angle ranges before emitting.
        if (m_tools.connectBenchStartStop)
            m_tools.connectBenchStartStop(this, [this](float distance, bool start, std::string path, bool finish) {
                getStarOrStopCalibaration(distance, start, std::move(path), finish);
            });
        pageLayout(ui->tab_6)->addWidget(m_calibrationBench);
    }

    QVBoxLayout* network = toolPageLayout(ui->tab_11);
    network->addWidget(ui->widget_HandV_maxmin_Net);
    if (m_netDimmingTool)
        network->addWidget(m_netDimmingTool, 1);
    else
        network->addStretch(1);
}

void ACWPSettingUI::bindFields()
{
    // writeNumbers walks this table in order and refuses at the first field that cannot be read.
    // Fields earlier in the list are checked first.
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
    // These are written by writeGalvanometerParams, which does not skip the offsets that page
    // steps own.
    m_galvanometerFields = {
        {ui->Edit_ResetAngleSetting, ui->label_ResetAngleSetting, U16, kResetAngleSetting},
        {ui->Edit_ROI_AreaCorrection, ui->label_ROI_AreaCorrection, NvNumber::Signed16, kRoiAreaCorrection},
        {ui->Edit_LineSynchronizationDelay, ui->label_LineSynchronizationDelay, U16, kLineSyncDelay},
        {ui->Edit_FrameSynchronizationDelay, ui->label_FrameSynchronizationDelay, U16, kFrameSyncDelay},
    };
    // For each of these boxes, the current index is the byte written and the byte read is the
    // index shown.
    m_itemFields = {
        {ui->CBox_CodeDiskSelection, kCodeDisc},   {ui->CBox_ROI_Enabled, kMotorChoice},
        {ui->CBox_LightSwitch, kLightSwitch},      {ui->CBox_Points_Color, kPointsColor},
        {ui->CBox_RealTime_HV_Switch, kRealTimeHvSwitch},
    };
}

std::array<QSpinBox*, kCompensationFactorCount> ACWPSettingUI::compensationFactorBoxes() const
{
    // Box k holds the signed 16-bit word at kCompensationFactors + 2k, so the order here fixes the
    // offsets.
    return {ui->spinBox_compensationFactor_1,  ui->spinBox_compensationFactor_2,  ui->spinBox_compensationFactor_3,
            ui->spinBox_compensationFactor_4,  ui->spinBox_compensationFactor_5,  ui->spinBox_compensationFactor_6,
            ui->spinBox_compensationFactor_7,  ui->spinBox_compensationFactor_8,  ui->spinBox_compensationFactor_9,
            ui->spinBox_compensationFactor_10, ui->spinBox_compensationFactor_11, ui->spinBox_compensationFactor_12,
            ui->spinBox_compensationFactor_13, ui->spinBox_compensationFactor_14, ui->spinBox_compensationFactor_15,
            ui->spinBox_compensationFactor_16};
}

QList<QWidget*> ACWPSettingUI::distanceRows5To8() const
{
    // These four distance rows are used only by the NV500W, through m_nv500wCompensation.
    return {ui->label_188, ui->Edit_DistortionNum_5, ui->label_189, ui->Edit_DistortionNum_6,
            ui->label_190, ui->Edit_DistortionNum_7, ui->label_191, ui->Edit_DistortionNum_8};
}

QList<QAbstractButton*> ACWPSettingUI::rawAngleButtons() const
{
    return {ui->radioButton_OriginalAngleOutput, ui->radioButton_OriginalAngleOutput_2};
}

// ---- lifecycle ----------------------------------------------------------------------------

void ACWPSettingUI::setLidarType(int type, QString name)
{
    // The bench keeps 0 channels for the NV500W and 1 for every other type.
    if (m_calibrationBench && m_tools.setBenchKeepChannelCount)
        m_tools.setBenchKeepChannelCount(type == kTypeNV500W ? 0 : 1);

    const bool nv500w = type == kTypeNV500W;
    ui->groupBox_NV500W->setVisible(nv500w);
    ui->groupBox_GalvanometerCalibration->setVisible(nv500w);
    ui->gbox_Angle_V->setVisible(!nv500w);
    for (QWidget* w : distanceRows5To8())
        w->setVisible(nv500w);
    // Types for which packsBlindZone is true show the galvanometer calibration group even when
    // they are not the NV500W. They also trade the galvanometer control group for the laser-delay
    // group and the dead-zone row.
    const bool pd06 = packsBlindZone(type);
    if (pd06)
        ui->groupBox_GalvanometerCalibration->show();
    ui->gbox__LaserDelayed->setVisible(pd06);
    ui->gbox_GalvanometerControl->setVisible(!pd06);
    ui->label_deadZone->setVisible(pd06);
    ui->Edit_deadZone->setVisible(pd06);

    // The base call sets lidarType, and applyScanModeTexts reads it, so the order of these two
    // lines must stay as it is.
    InteractionMuchSetInit::setLidarType(type, name);
    applyScanModeTexts();

    // The tabs are removed, not hidden, so their controls stay in the tables and keep their
    // values.
    if (g_nControlDisplay == 0) {
        ui->gbox_Angle_V->hide();
        ui->gbox__LaserDelayed->hide();
        ui->gbox_Angle_H->hide();
        // The pages stay alive and keep being filled; the user only cannot reach them.
        for (QWidget* page : {ui->tab_2, ui->tab_5, ui->tab_4, ui->tab_3}) {
            const int index = ui->tabWidget->indexOf(page);
            // A page removed by an earlier call is no longer found, so a second call removes
            // nothing twice.
            if (index >= 0)
                ui->tabWidget->removeTab(index);
        }
    }
}

void ACWPSettingUI::applyScanModeTexts()
{
    QComboBox* scan = ui->CBox_ScanMode;
    // Other types blank item 6 but keep any items the NVS3 set added at 15 and beyond.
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
    // Items 15 to 19 are renamed when they exist and appended when they do not. With 17 items, 15
    // and 16 are renamed and three items are added. Later calls then rename all five in place and
    // never add duplicates.
    for (int i = 0; i < extra.size(); ++i) {
        if (scan->count() > 15 + i)
            scan->setItemText(15 + i, extra[i]);
        else
            scan->addItem(extra[i]);
    }
}

void ACWPSettingUI::setOffLineMode(bool offLine)
{
    // Offline there is no lidar to write to, so the write button is hidden.
    ui->Btn_Set->setVisible(!offLine);
}

void ACWPSettingUI::retranslate()
{
    // Texts only: every value, selection and the title the integration object set stay.
    const FormSnapshot snapshot(this);
    ui->retranslateUi(this);
    // Runs after retranslateUi, which restores the form's own item texts and undoes the
    // type-specific ones.
    applyScanModeTexts();
    // Restoring last puts back the values and selections over the freshly translated texts.
    snapshot.restore();
}

void ACWPSettingUI::onCancel_Clicked()
{
    close();
}

// ---- relays -------------------------------------------------------------------------------

void ACWPSettingUI::showSelectAngleRange(int)
{
    // Filled by the base class before this relay is called.
    const AngleRange& s = selectAngleRange;
    ui->lineEdit_Hmin->setText(QString::number(hundredths(s.hMin)));
    ui->lineEdit_Hmax->setText(QString::number(hundredths(s.hMax)));
    ui->lineEdit_Vmin->setText(QString::number(hundredths(s.vMin)));
    ui->lineEdit_Vmax->setText(QString::number(hundredths(s.vMax)));
    // The network dimming tool wants the window moved by 0.4 degrees and 0.1 degree wider
    // vertically; it goes to the lidar with the next full write.
    ui->lineEdit_Hmin_Net->setText(netAngleText(s.hMin, 0.4));
    ui->lineEdit_Hmax_Net->setText(netAngleText(s.hMax, 0.4));
    ui->lineEdit_Vmin_Net->setText(netAngleText(s.vMin, -0.1));
    ui->lineEdit_Vmax_Net->setText(netAngleText(s.vMax, 0.1));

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
    // Four values per range, in the order hMin, hMax, vMin, vMax.
    auto append = [&paramValue](const AngleRange& r) {
        paramValue.insert(paramValue.end(), {r.hMin, r.hMax, r.vMin, r.vMax});
    };
    // The NV500W sends one range per channel, so four channels give 16 values. Other types send
    // the selected range alone.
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
    // When called without a sending button, the first raw-angle button decides the state.
    const auto* button = qobject_cast<QAbstractButton*>(sender());
    const bool on = button ? button->isChecked() : ui->radioButton_OriginalAngleOutput->isChecked();
    for (QAbstractButton* b : rawAngleButtons()) {
        // Blocking signals keeps the sync of the other button from entering this handler again.
        const QSignalBlocker block(b);
        b->setChecked(on);
    }
    // Only a real change is passed on: 100 switches raw angle output on and 0 switches it off.
    if (on == m_rawAngleOutput)
        return;
    m_rawAngleOutput = on;
    emit onSendLidarParamToDll(on ? 100 : 0, &angleOutputParams);
}

// ---- device packets -----------------------------------------------------------------------

void ACWPSettingUI::onLidarDifoData(const unsigned char* data)
{
    // A null packet is ignored.
    if (!data)
        return;
    storeDevicePacket(data);
    // From here writeBase uses the new device packet instead of the last spin-box write.
    m_spinWritten.reset();  // the lidar's report after them
    if (m_calibrationBench && m_tools.setBenchDevicePacket)
        m_tools.setBenchDevicePacket(data);
    // Decodes the stored copy, so the status shows the same packet that later writes start from.
    showStatus(decodeNvStatus(difopPacket.data(), lidarType));
    showAdcStateLamps(data);
    if (lidarType == kTypeWNT4)
        onLidarDifoData_WNT4(data);
    else if (lidarType == kTypeJF01 || lidarType == kTypePD06)
        onLidarDifoData_JF01(data);
    // sendCommand sets this request, so the first packet after a write refreshes the form with
    // what the lidar took.
    if (refreshRequest > 0)
        onRefreshCilcked();
    // Controls the user entered since the last check go back to the lidar's values once the packet
    // is current.
    if (!m_entered.isEmpty() && packetAge.current())
        showEnteredAsReported();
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

    // Green marks a state that is on and red one that is off, using the two image resources.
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
    // The edits follow the order of s.supplies, from the 1 V rail to the input current.
    for (size_t i = 0; i < kSupplyCount; ++i)
        supplies[i]->setText(s.supplies[i]);
    ui->lineEdit_power_IU->setText(s.power);
    // Four channels times three levels (200, 70 and 10), channel first, matching the order of
    // reflectivityIncrements.
    const std::array<QLineEdit*, 12> increments = {
        ui->Edit_Channel1_200, ui->Edit_Channel1_70, ui->Edit_Channel1_10, ui->Edit_Channel2_200,
        ui->Edit_Channel2_70,  ui->Edit_Channel2_10, ui->Edit_Channel3_200, ui->Edit_Channel3_70,
        ui->Edit_Channel3_10,  ui->Edit_Channel4_200, ui->Edit_Channel4_70, ui->Edit_Channel4_10};
    for (size_t i = 0; i < increments.size(); ++i)
        increments[i]->setText(s.reflectivityIncrements[i]);
}

// ---- refresh ------------------------------------------------------------------------------

void ACWPSettingUI::onRefreshCilcked()
{
    refreshRequest = 0;  // a press also drops a pending automatic refresh
    // sendCommand clears this flag after every write except a spin-box step, so a press right
    // after such a write is refused here.
    if (!packetReceived) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                 tr("Please check the device package port!"), this);
        return;
    }
    const uint8_t* d = difopPacket.data();
    showParameters(d);
    showIncrementPage(d);
    // This runs after showParameters, so for the NV500W the readings from m_nv500wCompensation
    // replace those showParameters put in the shared distance edits.
    refreshAdcModuleParams(d);
    refreshGalvanometerParams(d);
    if (lidarType == kTypeWNT4)
        onRefreshCilcked_WNT4(d);
    else if (lidarType == kTypeJF01 || lidarType == kTypePD06)
        onRefreshCilcked_JF01(d);
    refreshNetDimmingParams(d);
    // The baseline is recorded only after every field is filled. Any later difference then counts
    // as a user change. A show step moved below this line would make its field look changed and be
    // written.
    recordRefreshedState();
    // The write button stays disabled until the first successful refresh.
    ui->Btn_Set->setEnabled(true);
}

void ACWPSettingUI::showParameters(const uint8_t* d)
{
    showNumbers(m_numberFields, d);

    // The enable byte holds both axes. Each checkbox shows one of its parts.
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
    // The APD word is big-endian and packs the APD type and, for some types, the blind zone.
    // apdSetting splits it by lidar type.
    const ApdSetting apd = apdSetting(lidarType, static_cast<uint16_t>(cw::be16(d + kApdWord)));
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
    // The word is read as signed: a raw 0xFFFE shows -2.
    for (size_t k = 0; k < factors.size(); ++k)
        factors[k]->setValue(static_cast<int16_t>(cw::be16(d + kCompensationFactors + 2 * k)));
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
    // A null widget from a failed findChild gives an empty QVariant. Two empty values compare
    // equal, so such a control never counts as changed.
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
    // Every table a write walks contributes its edits, so every edit a write can send is tracked.
    for (const auto* fields : {&m_numberFields, &m_galvanometerFields, &m_nv500wCompensation, &m_wnt4Fields,
                               &m_netAngleFields})
        for (const NumberField& f : *fields)
            widgets << f.edit;
    for (const Jf01Row& row : m_jf01Rows)
        widgets << row.address << row.byteCount << row.setValue;
    widgets << ui->comboBox_APD_oc_Net << ui->spinBox_APD_channel_Net << ui->comboBox_CalibrationModularSwitch;
    // These boxes are found by name, the same way the ADC page finds them.
    for (int k = 0; k < 8; ++k)
        widgets << findChild<QSpinBox*>(QStringLiteral("spinBox__DelaySettingValueADC_%1").arg(k));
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
    // Clearing first drops controls that were tracked by an earlier refresh.
    m_refreshedState.clear();
    for (const QWidget* w : parameterWidgets())
        m_refreshedState.insert(w, widgetState(w));
}

bool ACWPSettingUI::changedSinceRefresh(const QWidget* w) const
{
    const auto found = m_refreshedState.constFind(w);
    // A control with no recorded state always counts as changed, so it is written on every write.
    return found == m_refreshedState.constEnd() || *found != widgetState(w);
}

// ---- full write ---------------------------------------------------------------------------

bool ACWPSettingUI::gateOpen()
{
    // Every write except a spin-box step clears refreshDone, so each of those writes needs a new
    // refresh first.
    if (!refreshDone) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                 tr("Please click on the the Refresh State!!!"), this);
        return false;
    }
    // Even after a refresh, packetAge can still refuse a write.
    return !packetAge.refusesWrite(this);
}

const ACWPSettingUI::Packet& ACWPSettingUI::writeBase() const
{
    // Spin-box steps build on one another until the next device packet clears m_spinWritten.
    return m_spinWritten ? *m_spinWritten : difopPacket;
}

void ACWPSettingUI::onOK_Clicked()
{
    if (!gateOpen())
        return;
    // The changes go into a copy. A refusal in any later step drops the copy, so a write goes out
    // whole or not at all.
    Packet packet = writeBase();
    uint8_t* p = packet.data();
    // The steps run in this order and stop at the first refusal, so only one box appears.
    if (!writeFormFields(p) || !writeAdcModuleParams(p) || !writeGalvanometerParams(p))
        return;
    if (lidarType == kTypeWNT4 && !onOK_Clicked_WNT4(p))
        return;
    if ((lidarType == kTypeJF01 || lidarType == kTypePD06) && !onOK_Clicked_JF01(p))
        return;
    if (!writeNetDimmingParams(p))
        return;
    sendCommand(packet, WriteKind::Full);
}

bool ACWPSettingUI::refuse(const QString& caption, const QString& typed, const QString& limits)
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                             tr("%1 \"%2\" does not fit this field (%3); nothing was sent.")
                                 .arg(caption, typed, limits),
                             this);
    // Returns false so that callers can end a write with return refuse(...).
    return false;
}

bool ACWPSettingUI::writeNumbers(const std::vector<NumberField>& fields, uint8_t* packet, bool skipPageSteps)
{
    for (const NumberField& f : fields) {
        // Offsets that pageStepOwns reports for this type are left to the page's own writer when
        // the caller asks for that.
        if (!changedSinceRefresh(f.edit) || (skipPageSteps && pageStepOwns(lidarType, f.offset)))
            continue;
        const auto raw = nvNumberValue(f.kind, f.edit->text());
        if (!raw)
            return refuse(f.caption->text(), f.edit->text(), nvNumberLimits(f.kind));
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
    if (!writeNumbers(m_numberFields, p, /*skipPageSteps=*/true))
        return false;

    // Packed fields: a part the user left, or one that names no entry, keeps the lidar's bits.
    if (changedSinceRefresh(ui->checkBox_FastAxis_Start) || changedSinceRefresh(ui->checkBox_SlowAxis_Start))
        p[kAxisEnable] =
            axisEnableCode({ui->checkBox_FastAxis_Start->isChecked(), ui->checkBox_SlowAxis_Start->isChecked()});
    if (changedSinceRefresh(ui->CBox_FastAxis_Mode) || changedSinceRefresh(ui->CBox_HallAntitone)) {
        // Decoded from the packet being built, so the part the user did not change keeps its bits.
        FastAxisDrive drive = fastAxisDrive(p[kFastAxisDrive]);
        if (ui->CBox_FastAxis_Mode->currentIndex() >= 0)
            drive.modeIndex = ui->CBox_FastAxis_Mode->currentIndex();
        if (ui->CBox_HallAntitone->currentIndex() >= 0)
            drive.hallReversed = ui->CBox_HallAntitone->currentIndex() != 0;
        p[kFastAxisDrive] = fastAxisDriveCode(drive);
    }
    // The blind zone counts only for types that pack it into the APD word.
    const bool blindZoneTyped = packsBlindZone(lidarType) && changedSinceRefresh(ui->Edit_deadZone);
    if (changedSinceRefresh(ui->CBox_APDType) || blindZoneTyped) {
        // Rebuilt from the word in the packet being built, so an untouched part keeps the lidar's
        // value.
        ApdSetting apd = apdSetting(lidarType, static_cast<uint16_t>(cw::be16(p + kApdWord)));
        if (ui->CBox_APDType->currentIndex() >= 0)
            apd.apdIndex = ui->CBox_APDType->currentIndex();
        if (blindZoneTyped) {
            const auto zone = blindZoneValue(ui->Edit_deadZone->text());
            if (!zone)
                return refuse(ui->label_deadZone->text(), ui->Edit_deadZone->text(),
                              nvLimitsText(QStringLiteral("0"), QString::number(kMaxBlindZone)));
            apd.blindZone = *zone;
        }
        cw::putBe16(p + kApdWord, apdWord(lidarType, apd));
    }

    writeItems(m_itemFields, p);
    // The box index is mapped to a code, so the byte is not simply the index as it is for the item
    // fields.
    if (changedSinceRefresh(ui->CBox_ScanMode) && ui->CBox_ScanMode->currentIndex() >= 0)
        p[kScanMode] = static_cast<uint8_t>(scanModeCode(ui->CBox_ScanMode->currentIndex()));
    if (changedSinceRefresh(ui->cBox_LidarMode) && ui->cBox_LidarMode->currentIndex() >= 0)
        p[kLidarMode] = static_cast<uint8_t>(lidarModeCode(ui->cBox_LidarMode->currentIndex()));

    // The boxes span the signed field, -32768 to 32767, so no value can leave with its sign flipped.
    const std::array<QSpinBox*, kCompensationFactorCount> factors = compensationFactorBoxes();
    for (size_t k = 0; k < factors.size(); ++k)
        if (changedSinceRefresh(factors[k]))
            putNvNumber(NvNumber::Signed16, factors[k]->value(), p + kCompensationFactors + 2 * k);
    return true;
}

bool ACWPSettingUI::writeGalvanometerParams(uint8_t* p)
{
    // Index 1 enables feedback, and any other selection disables it.
    if (changedSinceRefresh(ui->CBox_FeedbackEnable) && ui->CBox_FeedbackEnable->currentIndex() >= 0)
        p[kFeedbackEnable] = feedbackCode(ui->CBox_FeedbackEnable->currentIndex() == 1);
    return writeNumbers(m_galvanometerFields, p);
}

// ---- sending ------------------------------------------------------------------------------

std::optional<QString> ACWPSettingUI::destination(WriteKind kind)
{
    // QD500View full writes always go to the fixed address. Its other writes follow the reported
    // address.
    if (kind == WriteKind::Full && lidarType == kTypeQD500View)
        return QString::fromLatin1(kQD500ViewWriteAddress);
    const uint8_t* reported = difopPacket.data() + cw::dialogs::kLidarIpOffset;
    // The address comes from the lidar address in the last stored device packet.
    if (const auto address = cw::dialogs::singleHostDestination(reported))
        return address;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                             tr("The device packet names no single lidar (%1); nothing was sent.")
                                 .arg(cw::dialogs::dottedAddress(reported)),
                             this);
    return std::nullopt;
}

bool ACWPSettingUI::sendCommand(Packet packet, WriteKind kind)
{
    const auto to = destination(kind);
    if (!to)
        return false;
    // The marker is stamped into every write, whatever its base packet held at that offset.
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
              packet.begin() + kMarkerOffset);
    // Framing runs after the marker is placed, so it sees every final byte.
    cw::config::frameCommandPacket(packet.data());
    // commandPacket keeps the last packet handed to SendPacketToLidar.
    commandPacket = packet;
    const QByteArray address = to->toLatin1();
    if (!SendPacketToLidar(commandPacket.data(), address.constData(), static_cast<int>(kPacketSize),
                           cw::config::kLidarCommandPort)) {
        // The gate stays open: the user may try again without waiting for a device packet.
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warning"),
                                 tr("The parameters could not be sent to the lidar at %1!").arg(*to), this);
        return false;
    }
    // Counted before any box: a device packet decoded while one is open comes after the write.
    if (kind == WriteKind::SpinBox) {
        packetAge.countOwnWriteBuiltOn();
        // The step just sent becomes the base for the next write, so quick steps build on one
        // another.
        m_spinWritten = commandPacket;
    } else {
        cw::countWrite();
    }
    cw::sleepFor(kPauseAfterSend);
    if (kind != WriteKind::SpinBox) {
        // Only the slider-release title is translated; the other kinds use the plain title.
        const QString title = kind == WriteKind::SliderRelease ? tr("Tips") : QStringLiteral("Tips");
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, title, tr("Setup completed"), this);
    }
    writePending = true;
    // Every successful send, spin-box steps included, asks the next device packet to refresh the
    // form.
    refreshRequest = 1;  // the next device packet shows what the lidar took
    // A spin box sends every step; the other writes wait for the lidar's next device packet.
    if (kind != WriteKind::SpinBox) {
        // A full, edit or slider write then waits for the next device packet and refresh before
        // another can go.
        packetReceived = false;
        refreshDone = false;
    }
    return true;
}


// ---- pages of single types and of the tools -------------------------------------------------

void ACWPSettingUI::bindPageFields()
{
    const auto T = NvNumber::Tenths;
    // The NV500W's eight distance compensations are tenths and use their own offsets, though four
    // of their edits also appear in m_numberFields.
    m_nv500wCompensation = {
        {ui->Edit_DistortionNum, ui->label_184, T, kNv500wDistanceCompensation},
        {ui->Edit_DistortionNum_2, ui->label_185, T, kNv500wDistanceCompensation + 2},
        {ui->Edit_DistortionNum_3, ui->label_186, T, kNv500wDistanceCompensation + 4},
        {ui->Edit_DistortionNum_4, ui->label_187, T, kNv500wDistanceCompensation + 6},
        {ui->Edit_DistortionNum_5, ui->label_188, T, kNv500wDistanceCompensation + 8},
        {ui->Edit_DistortionNum_6, ui->label_189, T, kNv500wDistanceCompensation + 10},
        {ui->Edit_DistortionNum_7, ui->label_190, T, kNv500wDistanceCompensation + 12},
        {ui->Edit_DistortionNum_8, ui->label_191, T, kNv500wDistanceCompensation + 14},
    };
    const auto TB = NvNumber::TenthsByte;
    const auto V = NvNumber::ThresholdVolts;
    // Written only for the WNT4 through onOK_Clicked_WNT4, and shown only by its refresh.
    m_wnt4Fields = {
        {ui->lineEdit_Normal_T_HP_Setting, ui->label_Normal_T_HP_Setting, NvNumber::Unsigned16,
         kWnt4HighVoltageSetting},
        {ui->Edit_DistortionNum_9, ui->label_DistortionNum_9, TB, kWnt4Compensation},
        {ui->Edit_DistortionNum_10, ui->label_DistortionNum_10, TB, kWnt4Compensation + 1},
        {ui->Edit_DistortionNum_11, ui->label_DistortionNum_11, TB, kWnt4Compensation + 2},
        {ui->Edit_DistortionNum_12, ui->label_DistortionNum_12, TB, kWnt4Compensation + 3},
        {ui->Edit_DistortionNum_13, ui->label_DistortionNum_13, TB, kWnt4Compensation + 4},
        {ui->Edit_DistortionNum_14, ui->label_DistortionNum_14, TB, kWnt4Compensation + 5},
        {ui->Edit_DistortionNum_15, ui->label_DistortionNum_15, TB, kWnt4Compensation + 6},
        {ui->Edit_DistortionNum_16, ui->label_DistortionNum_16, TB, kWnt4Compensation + 7},
        {ui->Edit_TDC_FirstThreshold_V_1, ui->label_TDC_FirstThreshold_V_1, V, kWnt4Thresholds},
        {ui->Edit_TDC_FirstThreshold_V_2, ui->label_TDC_FirstThreshold_V_2, V, kWnt4Thresholds + 2},
        {ui->Edit_TDC_FirstThreshold_V_3, ui->label_TDC_FirstThreshold_V_3, V, kWnt4Thresholds + 4},
        {ui->Edit_TDC_CarryChainDelay, ui->label_TDC_CarryChainDelay, NvNumber::QuarterByte, kWnt4CarryChainDelay},
        {ui->Edit_TimeFromStartToStart, ui->label_TimeFromStartToStart, NvNumber::Unsigned16, kWnt4StartToStart},
        {ui->Edit_TimeToStartTransmittingToBlindZone, ui->label_TimeToStartTransmittingToBlindZone,
         NvNumber::Unsigned16, kWnt4StartToBlindZone},
    };
    const auto H = NvNumber::Hundredths;
    // Each caption covers a pair of edits, so a refusal names the pair.
    m_netAngleFields = {
        {ui->lineEdit_Hmin_Net, ui->label_47, H, kNetAngles},
        {ui->lineEdit_Hmax_Net, ui->label_47, H, kNetAngles + 2},
        {ui->lineEdit_Vmin_Net, ui->label_48, H, kNetAngles + 4},
        {ui->lineEdit_Vmax_Net, ui->label_48, H, kNetAngles + 6},
    };
    for (int k = 1; k <= 8; ++k) {
        // Rows 1 to 8 are found by name. Each row has a start address, a byte count, the typed
        // value and the value read back.
        Jf01Row row{findChild<QSpinBox*>(QStringLiteral("spinBox_StartAddress_%1").arg(k)),
                    findChild<QSpinBox*>(QStringLiteral("spinBox_ByteNumber_%1").arg(k)),
                    findChild<QLineEdit*>(QStringLiteral("lineEdit_SetValue_%1").arg(k)),
                    findChild<QLineEdit*>(QStringLiteral("lineEdit_RetraceValue_%1").arg(k))};
        // A row never reaches past the block: the last start address follows the byte count.
        QSpinBox* address = row.address;
        // Changing the byte count narrows the highest start address the row allows.
        connect(row.byteCount, QOverload<int>::of(&QSpinBox::valueChanged), address,
                [address](int count) { address->setMaximum(lastRowAddress(count)); });
        m_jf01Rows.push_back(row);
    }
}

// ---- NV500W page ------------------------------------------------------------------------------

bool ACWPSettingUI::writeAdcModuleParams(uint8_t* p)
{
    QComboBox* mode = ui->comboBox_CalibrationModularSwitch;
    // A change of the calibration switch writes the code for its index.
    if (changedSinceRefresh(mode) && mode->currentIndex() >= 0)
        p[kAdcMode] = adcModeCode(mode->currentIndex());
    // Only as many delay boxes as the type has ADC channels are written. Boxes beyond that count
    // are left alone.
    for (int k = 0; k < adcChannelCount(lidarType); ++k) {
        const auto* delay = findChild<QSpinBox*>(QStringLiteral("spinBox__DelaySettingValueADC_%1").arg(k));
        if (changedSinceRefresh(delay))
            p[kAdcDelays + static_cast<size_t>(k)] = static_cast<uint8_t>(delay->value());
    }
    // Types other than the NV500W have no compensation to write and pass this step.
    return lidarType != kTypeNV500W || writeNumbers(m_nv500wCompensation, p);
}

void ACWPSettingUI::refreshAdcModuleParams(const uint8_t* d)
{
    // The byte is shown as the box index that matches its code.
    ui->comboBox_CalibrationModularSwitch->setCurrentIndex(adcModeIndex(d[kAdcMode]));
    for (int k = 0; k < adcChannelCount(lidarType); ++k)
        findChild<QSpinBox*>(QStringLiteral("spinBox__DelaySettingValueADC_%1").arg(k))
            ->setValue(d[kAdcDelays + static_cast<size_t>(k)]);  // the box holds a byte above 7 at 7
    if (lidarType == kTypeNV500W)
        showNumbers(m_nv500wCompensation, d);
}

void ACWPSettingUI::showAdcStateLamps(const uint8_t* d)
{
    // Here a set bit is the fault: red.
    const auto states = adcLampStates(d, lidarType);
    for (size_t k = 0; k < states.size(); ++k) {
        if (!states[k])
            continue;
        for (int b = 0; b < 8; ++b)
            adcStateLamps[k][b]->setStyleSheet(((*states[k] >> b) & 1) ? QStringLiteral("background-color: red;")
                                                                          : QStringLiteral("background-color: green;"));
    }
}

// ---- network strip ----------------------------------------------------------------------------

bool ACWPSettingUI::writeNetDimmingParams(uint8_t* p)
{
    // Index 1 switches the APD on, and any other selection switches it off.
    if (changedSinceRefresh(ui->comboBox_APD_oc_Net))
        p[kNetApdSwitch] = feedbackCode(ui->comboBox_APD_oc_Net->currentIndex() == 1);
    // The channel is written as one byte.
    if (changedSinceRefresh(ui->spinBox_APD_channel_Net))
        p[kNetApdChannel] = static_cast<uint8_t>(ui->spinBox_APD_channel_Net->value());
    return writeNumbers(m_netAngleFields, p);
}

void ACWPSettingUI::refreshNetDimmingParams(const uint8_t* d)
{
    ui->comboBox_APD_oc_Net->setCurrentIndex(feedbackEnabled(d[kNetApdSwitch]) ? 1 : 0);
    ui->spinBox_APD_channel_Net->setValue(d[kNetApdChannel]);
    showNumbers(m_netAngleFields, d);
}

// ---- JF01 page ----------------------------------------------------------------------------------

void ACWPSettingUI::onLidarDifoData_JF01(const uint8_t* d)
{
    // Both high voltages are big-endian words, formatted by jf01HighVoltageText.
    ui->Edit_HV1_Show_JF01->setText(jf01HighVoltageText(static_cast<uint16_t>(cw::be16(d + kHighVoltage[0]))));
    ui->Edit_HV2_Show_JF01->setText(jf01HighVoltageText(static_cast<uint16_t>(cw::be16(d + kHighVoltage[1]))));
    for (const Jf01Row& row : m_jf01Rows)
        row.readBack->setText(QString::number(rowValue(d + row.address->value(), row.byteCount->value())));
}

void ACWPSettingUI::onRefreshCilcked_JF01(const uint8_t*)
{
    // A refresh copies each read-back value into the row's set field, so an untouched row matches
    // what the lidar holds.
    for (const Jf01Row& row : m_jf01Rows)
        row.setValue->setText(row.readBack->text());
}

bool ACWPSettingUI::onOK_Clicked_JF01(uint8_t* p)
{
    // Only rows the user touched: eight untouched rows would write stale values over the block.
    for (size_t k = 0; k < m_jf01Rows.size(); ++k) {
        const Jf01Row& row = m_jf01Rows[k];
        const bool touched = changedSinceRefresh(row.address) || changedSinceRefresh(row.byteCount)
            || changedSinceRefresh(row.setValue);
        if (!touched)
            continue;
        const int count = row.byteCount->value();
        // The typed value must fit the row's byte count.
        const auto value = rowValueTyped(row.setValue->text(), count);
        if (!value)
            return refuse(tr("Row %1 (%2 bytes at %3)").arg(k + 1).arg(count).arg(row.address->value()),
                          row.setValue->text(),
                          nvLimitsText(QStringLiteral("0"),
                                       QString::number(count >= 4 ? 0xFFFFFFFFull : (1ull << (8 * count)) - 1)));
        // The value goes to the row's start address, with the row's byte count.
        putRowValue(*value, count, p + row.address->value());
    }
    return true;
}

// ---- WNT4 page ----------------------------------------------------------------------------------

void ACWPSettingUI::onLidarDifoData_WNT4(const uint8_t*)
{
    // Reads the stored copy, which holds the same bytes as the argument after storeDevicePacket.
    const uint8_t* d = difopPacket.data();
    ui->Edit_ReceivingBoardSiPM_HV_Show->setText(
        wnt4SipmHighVoltageText(static_cast<uint16_t>(cw::be16(d + kWnt4SipmHighVoltage))));
    ui->Edit_LD_T->setText(wnt4LdTemperatureText(static_cast<uint16_t>(cw::be16(d + kWnt4LdTemperature))));
    // Each reading is a big-endian word, formatted by its own text function.
    ui->lineEdit_FPGA_T_2->setText(wnt4FpgaTemperatureText(static_cast<uint16_t>(cw::be16(d + kFpgaTemperature))));
}

void ACWPSettingUI::onRefreshCilcked_WNT4(const uint8_t* d)
{
    showNumbers(m_wnt4Fields, d);
}

bool ACWPSettingUI::onOK_Clicked_WNT4(uint8_t* p)
{
    return writeNumbers(m_wnt4Fields, p);
}

// ---- reflectivity increment page --------------------------------------------------------------

void ACWPSettingUI::connectIncrementPage()
{
    const char* levels[] = {"200", "70", "10"};
    // Channel 5 is the all-channel row and is stored as channel 0. For example channel 3 at level
    // 1 finds "Slider_Channel3_70", and channel 5 at level 2 finds "Slider_ChannelAll_10".
    for (int channel = 1; channel <= 5; ++channel) {
        for (int level = 0; level < 3; ++level) {
            const QString suffix = (channel <= 4 ? QString::number(channel) : QStringLiteral("All")) + QLatin1Char('_')
                + QLatin1String(levels[level]);
            IncrementRow row{channel <= 4 ? channel : 0, level,
                             findChild<QSlider*>(QStringLiteral("Slider_Channel") + suffix),
                             findChild<QSpinBox*>(QStringLiteral("spBox_Channel") + suffix)};
            // Sliders send only when released, not while dragged.
            connect(row.slider, &QSlider::sliderReleased, this, &ACWPSettingUI::onSliderReleased);
            connect(row.spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ACWPSettingUI::onValueChanged);
            if (row.channel == 0) {  // an increment is applied once, when the typed value is committed
                // The all-channel box applies its value only when editing ends.
                connect(row.spin, &QSpinBox::editingFinished, this, &ACWPSettingUI::onEditingFinished);
                // Typing the value it already shows is a change too: Return then applies it again.
                if (auto* text = row.spin->findChild<QLineEdit*>())
                    connect(text, &QLineEdit::textEdited, this,
                            [this, level = row.level] { m_incrementTyped[static_cast<size_t>(level)] = true; });
            }
            m_incrementRows.push_back(row);
        }
    }
    // These two boxes set a whole group of in-step checkboxes at once.
    connect(ui->checkBox_AllInStep, &QCheckBox::clicked, this, &ACWPSettingUI::onCheckBoxclicked);
    connect(ui->checkBox_InStep1, &QCheckBox::clicked, this, &ACWPSettingUI::onCheckBoxclicked);
    // The offset and reserved edits are written once each when their editing ends.
    for (QLineEdit* edit : {ui->Edit_Offset_10, ui->Edit_Offset_70, ui->Edit_Offset_200, ui->Edit_Reserved,
                            ui->Edit_Reserved2})
        connect(edit, &QLineEdit::editingFinished, this, &ACWPSettingUI::onEditingFinished);
}

const ACWPSettingUI::IncrementRow* ACWPSettingUI::incrementRow(const QObject* control) const
{
    // The search is linear over the increment rows. An unknown control gives null, and the
    // handlers then do nothing.
    for (const IncrementRow& row : m_incrementRows)
        if (row.slider == control || row.spin == control)
            return &row;
    return nullptr;
}

void ACWPSettingUI::setQuietly(QSpinBox* spin, int value)
{
    // Blocked signals keep a shown value from being taken as an entry and sent.
    const QSignalBlocker block(spin);
    spin->setValue(value);
}

void ACWPSettingUI::setQuietly(QSlider* slider, int value)
{
    const QSignalBlocker block(slider);
    slider->setValue(value);
}

void ACWPSettingUI::showIncrementPage(const uint8_t* d)
{
    for (const IncrementRow& row : m_incrementRows)
        if (row.channel != 0)  // the all-channel controls keep their state
            showRow(row, reportedIncrement(row, d));
    // These edits show the reported offsets and reserved words.
    for (const auto& [edit, text] : incrementEdits(d))
        setQuietly(edit, text);
}

int ACWPSettingUI::reportedIncrement(const IncrementRow& row, const uint8_t* d)
{
    // The word is read as signed, so a raw 0xFF9C is shown as -100.
    return static_cast<int16_t>(cw::be16(d + reflectivityOffset(row.channel, row.level)));
}

void ACWPSettingUI::showRow(const IncrementRow& row, int value)
{
    // Both controls are set quietly, so they agree without sending anything.
    setQuietly(row.slider, value);
    setQuietly(row.spin, value);
}

void ACWPSettingUI::setQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker block(edit);
    // Setting the text clears the modified flag, which onEditingFinished checks before it sends
    // anything.
    edit->setText(text);  // also marks the text as not typed
}

std::vector<std::pair<QLineEdit*, QString>> ACWPSettingUI::incrementEdits(const uint8_t* d) const
{
    return {
        {ui->Edit_Offset_200, nvNumberText(NvNumber::Byte, d + kReflectivityOffsets)},
        {ui->Edit_Offset_70, nvNumberText(NvNumber::Byte, d + kReflectivityOffsets + 1)},
        {ui->Edit_Offset_10, nvNumberText(NvNumber::Byte, d + kReflectivityOffsets + 2)},
        {ui->Edit_Reserved, nvNumberText(NvNumber::Unsigned16, d + kReflectivityReserved)},
        {ui->Edit_Reserved2, nvNumberText(NvNumber::Unsigned16, d + kReflectivityReserved + 2)},
    };
}

bool ACWPSettingUI::entryGateOpen(const QObject* control)
{
    // Marked before any box: a device packet that comes while one is open is newer.
    m_entered.insert(control);
    return gateOpen();
}

void ACWPSettingUI::showEnteredAsReported()
{
    const uint8_t* d = difopPacket.data();
    for (const IncrementRow& row : m_incrementRows) {
        // Only controls marked since the last check go back to the reported value. Others keep
        // what the user is doing.
        if (!m_entered.contains(row.slider) && !m_entered.contains(row.spin))
            continue;
        if (row.channel != 0) {
            // A channel row goes back to the value in the device packet.
            showRow(row, reportedIncrement(row, d));
            continue;
        }
        // Nothing typed is left to apply when the box is left.
        const size_t level = static_cast<size_t>(row.level);
        m_incrementTyped[level] = false;
        // The all-channel row shows the last increment that went out, not a reported value,
        // because it adds to each channel.
        showRow(row, m_incrementApplied[level]);
    }
    for (const auto& [edit, text] : incrementEdits(d))
        if (m_entered.contains(edit))
            setQuietly(edit, text);
    // Once shown, the marks are cleared and wait for the next entries.
    m_entered.clear();
}

void ACWPSettingUI::onSliderReleased()
{
    const IncrementRow* row = incrementRow(sender());
    // An unknown sender or a closed gate ends the release with nothing sent.
    if (!row || !entryGateOpen(row->slider))
        return;
    const int value = row->slider->value();
    // The box follows the slider quietly, so no second send comes from valueChanged.
    setQuietly(row->spin, value);
    if (row->channel != 0) {
        sendChannelValue(*row, value, WriteKind::SliderRelease);
        return;
    }
    m_incrementTyped[static_cast<size_t>(row->level)] = false;  // the box now shows what goes out
    // The applied increment is recorded only after a successful send.
    if (const auto packet = allChannelIncrementPacket(row->level, value);
        packet && sendCommand(*packet, WriteKind::SliderRelease))
        m_incrementApplied[static_cast<size_t>(row->level)] = value;
}

void ACWPSettingUI::onValueChanged(int value)
{
    const IncrementRow* row = incrementRow(sender());
    if (!row)
        return;
    if (row->channel == 0) {  // shown on the slider; applied when the value is committed
        m_incrementTyped[static_cast<size_t>(row->level)] = true;
        setQuietly(row->slider, value);
        return;
    }
    // Every step of a channel box is an entry and a send on its own.
    if (!entryGateOpen(row->spin))
        return;
    setQuietly(row->slider, value);
    // A spin-box write keeps the gate open and shows no box, so each further step can go out at
    // once.
    sendChannelValue(*row, value, WriteKind::SpinBox);
}

void ACWPSettingUI::onCheckBoxclicked(bool checked)
{
    QList<QCheckBox*> boxes;
    // Only the two master boxes connect here; any other sender leaves the list empty.
    if (sender() == ui->checkBox_AllInStep)
        boxes = {ui->checkBox_InStep, ui->checkBox_InStep_2, ui->checkBox_InStep_3, ui->checkBox_InStep_4};
    else if (sender() == ui->checkBox_InStep1)
        boxes = {ui->checkBox_InStep_200, ui->checkBox_InStep_70, ui->checkBox_InStep_10};
    for (QCheckBox* box : boxes)
        box->setChecked(checked);
}

void ACWPSettingUI::onEditingFinished()
{
    // Return and the focus leaving both finish an edit, and so does the focus the refusal or
    // confirmation box takes: the typed mark goes before any box, so one edit goes out once.
    // Only a failed send restores it, for Return to try again; a refused value is typed anew.
    if (const IncrementRow* row = incrementRow(sender())) {
        // The row's level picks which of the three typed flags is used.
        bool& typed = m_incrementTyped[static_cast<size_t>(row->level)];
        if (!typed)
            return;  // untouched, or already applied
        typed = false;
        if (!entryGateOpen(row->spin))
            return;
        const int value = row->spin->value();
        setQuietly(row->slider, value);
        // An increment that would overflow a channel is refused inside allChannelIncrementPacket,
        // and typed stays cleared.
        if (const auto packet = allChannelIncrementPacket(row->level, value)) {
            // A failed send sets typed again, so Return can retry the same value.
            typed = !sendCommand(*packet, WriteKind::SpinBox);
            if (!typed)
                m_incrementApplied[static_cast<size_t>(row->level)] = value;
        }
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(sender());
    // Only typed text counts. Text set by a refresh or by setQuietly is not marked as modified.
    if (!edit || !edit->isModified())
        return;  // nothing typed since the refresh or the last send
    // Cleared before any box can take the focus and finish the edit a second time.
    edit->setModified(false);
    struct Target {
        QLineEdit* edit;
        QLabel* caption;
        NvNumber kind;
        size_t offset;
    };
    // Each edit has its caption, number kind and offset. Two edits hold one byte each and two hold
    // a 16-bit word.
    const Target targets[] = {
        {ui->Edit_Offset_200, ui->label_58, NvNumber::Byte, kReflectivityOffsets},
        {ui->Edit_Offset_70, ui->label_62, NvNumber::Byte, kReflectivityOffsets + 1},
        {ui->Edit_Offset_10, ui->label_59, NvNumber::Byte, kReflectivityOffsets + 2},
        {ui->Edit_Reserved, ui->label_64, NvNumber::Unsigned16, kReflectivityReserved},
        {ui->Edit_Reserved2, ui->label_66, NvNumber::Unsigned16, kReflectivityReserved + 2},
    };
    for (const Target& t : targets) {
        if (t.edit != edit)
            continue;
        if (!entryGateOpen(edit))
            return;
        const auto raw = nvNumberValue(t.kind, edit->text());
        if (!raw) {
            refuse(t.caption->text(), edit->text(), nvNumberLimits(t.kind));
            return;
        }
        // Only this value changes in the write base, so the lidar's other bytes go back as they
        // are.
        Packet packet = writeBase();
        putNvNumber(t.kind, *raw, packet.data() + t.offset);
        if (!sendCommand(packet, WriteKind::Edit))
            edit->setModified(true);
        return;
    }
}

void ACWPSettingUI::sendChannelValue(const IncrementRow& row, int value, WriteKind kind)
{
    Packet packet = writeBase();
    // Written as a signed 16-bit word at the row's channel and level.
    putNvNumber(NvNumber::Signed16, value, packet.data() + reflectivityOffset(row.channel, row.level));
    const std::array<QCheckBox*, 4> channelInStep = {ui->checkBox_InStep, ui->checkBox_InStep_2, ui->checkBox_InStep_3,
                                                     ui->checkBox_InStep_4};
    const std::array<QCheckBox*, 3> levelInStep = {ui->checkBox_InStep_200, ui->checkBox_InStep_70,
                                                   ui->checkBox_InStep_10};
    // Other channels follow only when the row's channel and level are both marked in step.
    if (channelInStep[static_cast<size_t>(row.channel - 1)]->isChecked()
        && levelInStep[static_cast<size_t>(row.level)]->isChecked()) {
        for (const IncrementRow& other : m_incrementRows) {
            // The loop skips the all-channel row, the row itself, other levels and channels that
            // are not in step.
            if (other.channel == 0 || other.channel == row.channel || other.level != row.level
                || !channelInStep[static_cast<size_t>(other.channel - 1)]->isChecked())
                continue;
            // Entered with it: shown as the lidar holds it again with the next device packet
            // that shows every write, whether this send leaves or not.
            m_entered.insert(other.spin);
            setQuietly(other.spin, value);
            setQuietly(other.slider, value);
            putNvNumber(NvNumber::Signed16, value, packet.data() + reflectivityOffset(other.channel, other.level));
        }
    }
    // All in-step channels go out in this one packet.
    sendCommand(packet, kind);
}

std::optional<ACWPSettingUI::Packet> ACWPSettingUI::allChannelIncrementPacket(int level, int increment)
{
    // Always added to what the lidar reported last, so two increments never pile up.
    Packet packet = writeBase();
    const char* levelNames[] = {"200%", "70%", "10%"};
    for (int channel = 1; channel <= 4; ++channel) {
        const size_t offset = reflectivityOffset(channel, level);
        uint8_t* at = packet.data() + offset;
        // The sum starts from the lidar's report, not from writeBase, so a spin-box write in
        // between does not add twice.
        const auto reported = static_cast<int16_t>(cw::be16(difopPacket.data() + offset));
        const auto sum = addIncrement(reported, increment);
        // A sum outside the signed 16-bit range is refused. For example, a reported 32000 plus
        // 1000 names channel, level and both numbers.
        if (!sum) {
            refuse(tr("Channel %1 at %2: %3 plus").arg(channel).arg(QLatin1String(levelNames[level])).arg(reported),
                   QString::number(increment), nvNumberLimits(NvNumber::Signed16));
            return std::nullopt;
        }
        putNvNumber(NvNumber::Signed16, *sum, at);
    }
    return packet;
}

// ---- saved device packet --------------------------------------------------------------------------

void ACWPSettingUI::onSaveSettingFile()
{
    if (!packetReceived)
        return;  // nothing new since the last write
    cw::seam::PathQuestion question;
    question.kind = cw::seam::PathKind::SaveFile;
    question.caption = tr("WireSharkCaptureFile");
    question.filter = QStringLiteral("Supported Files (*.ini)");
    // An empty name means the user cancelled.
    const QString name = cw::seam::askPath(this, question);
    if (name.isEmpty())
        return;
    cw::ChosenFile chosen(name, cw::ChosenFile::Use::Write);
    // A file the chooser refuses is never opened.
    if (!chosen.refusal().isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("error"), chosen.refusal(), this);
        return;
    }
    const std::unique_ptr<QFile> file = chosen.takeFile();
    if (!file) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("error"), tr("打开文件失败,请检查!"),
                                 this);
        return;
    }
    // The packet as it is now: device packets may have arrived while the dialog was open.
    const QByteArray text =
        cw::config::packetLogText(difopPacket.data(), kPacketSize, QStringLiteral("\r\n")).toLatin1();
    // The write must take every byte and the flush must succeed. Otherwise the save is reported as
    // incomplete.
    const bool written = file->write(text) == text.size() && file->flush();
    file->close();
    if (!written || file->error() != QFileDevice::NoError) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("error"),
                                 tr("The file %1 could not be written completely!").arg(name), this);
        return;
    }
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), tr("Save completed"), this);
}
