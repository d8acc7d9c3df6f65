/*
 * Drives the NV dimming tool over a serial link. It polls the device every 500 ms, shows the
 * replies, and sends each control change as a whole set command built from one record,
 * controlInfo. The link object lives on its own thread and is reached only through signals. Its
 * replies come back through getGetData, which overwrites controlInfo and refills the form, while
 * updatingFromReply keeps the control handlers from echoing values back. Waveform payloads from
 * the link or the playback widget feed the shared display and test, whose channel stepping is
 * given here as hooks.
 */
#include "DimmingTool_NV.h"

#include "LGraphView.h"
#include "WaveformDisplay.h"
#include "SaveAndPlay.h"
#include "SerialPort.h"
#include "WholeValueFields.h"
#include "calibration/SerialPortComboBox.h"

#include "ui_DimmingTool_NV.h"

#include <DebugLog.h>
#include <IntegrationSeams.h>
#include <dialogs/FormSnapshot.h>

#include <QRegExpValidator>
#include <QThread>
#include <QTimer>

using namespace cw::dimming;

namespace {

// Only the Text role is changed, so the combo's other palette roles stay as they were.
void paintText(QComboBox* combo, const QColor& colour)
{
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Text, colour);
    combo->setPalette(palette);
}

}  // namespace

DimmingTool_NV::DimmingTool_NV(QWidget* parent)
    : DimmingToolWindow(parent)
    , ui(new Ui::DimmingTool_NV)
{
    // setupUi comes first because each later step reaches the form's widgets. initControls creates
    // the link and timers that connectSignals then joins.
    ui->setupUi(this);
    initControls();
    initWaveformTest();
    loadPowerModes();
    loadCalibrationConfig();
    fillPortLists();
    connectSignals();
    CW_DEBUG() << "DimmingTool_NV99999999999999" << QThread::currentThreadId();
    ui->groupBox_5->hide();
    ui->groupBox_10->hide();
    ui->groupBox_27->hide();
    // Recording stays unavailable until a port is open; togglePort enables it.
    ui->pushButton_SaveData->setEnabled(false);
    WholeValueFields::keep(this);
}

DimmingTool_NV::~DimmingTool_NV()
{
    // Hiding a closing window takes the focus from its edit, which finishes that edit: no
    // handler of this window may run once it is being destroyed.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
    // The timers stop first, so no further query or step frame is emitted while the link is being
    // torn down.
    pollTimer->stop();
    stepTimer->stop();
    // The link goes on its own thread (its port and timer live there), then the thread ends.
    if (serialThread->isRunning()) {
        // BlockingQueuedConnection runs the delete on the link's thread and waits for it, so the
        // port is gone before the thread is asked to quit.
        QMetaObject::invokeMethod(
            serialPort, [this] { delete serialPort; }, Qt::BlockingQueuedConnection);
        serialThread->quit();
        serialThread->wait();
    } else {
        // A thread that is not running has no event loop to take a queued call, so the link is
        // deleted here directly.
        delete serialPort;
    }
    delete serialThread;
    delete ui;
}

void DimmingTool_NV::retranslateForm()
{
    // FormSnapshot keeps what the user typed across retranslateUi, which sets the form's texts
    // anew.
    const FormSnapshot typed(this, FormSnapshot::Title::FromForm);
    ui->retranslateUi(this);
    typed.restore();
    showPortCaptions();
    showSteppingCaption();
    for (int i = 0; i < ui->CBox_dBm->count(); ++i)  // filled from dBmconfig.ini, mode i + 1
        ui->CBox_dBm->setItemText(i, tr("模式%1").arg(i + 1));
}

void DimmingTool_NV::initControls()
{
    // A QRegExpValidator accepts only a whole-string match, so each pattern bounds what can be
    // typed; the speed edit, for example, takes 0 to 255.
    auto* speed = new QRegExpValidator(QRegExp(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1?[0-9]{1,2})")), this);
    ui->lineEdit_SlowAxis_Speed_Set->setValidator(speed);
    ui->lineEdit_SlowAxis_Speed_Set->setPlaceholderText(QStringLiteral("0-255"));
    auto* hv = new QRegExpValidator(QRegExp(QStringLiteral("([2-5][0-9]\\.[1-9]{1,2}|6[0])")), this);
    for (QLineEdit* edit : {ui->lineEdit_HV1_Set, ui->lineEdit_HV2_Set}) {
        edit->setValidator(hv);
        edit->setPlaceholderText(QStringLiteral("20-60"));
    }
    ui->lineEdit_APD_channel->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("(6[0-4]|[1-5][0-9]|[0-9])")), this));
    ui->lineEdit_APD_channel->setPlaceholderText(QStringLiteral("0-64"));
    ui->lineEdit_PW->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("(1[0-5]|[3-9])")), this));
    ui->lineEdit_PW->setPlaceholderText(QStringLiteral("3-15"));

    // pollTimer gets its 500 ms interval when the port opens. It stops when the user closes the
    // port or the link closes it.
    pollTimer = new QTimer(this);
    pollTimer->setObjectName(QStringLiteral("pollTimer"));
    connect(pollTimer, &QTimer::timeout, this, &DimmingTool_NV::waitTimerOutSlot);
    stepTimer = new QTimer(this);
    stepTimer->setObjectName(QStringLiteral("stepTimer"));
    // While the stepping button is checked, stepTimer sends one mirror-step frame every 100 ms.
    stepTimer->setInterval(100);
    connect(stepTimer, &QTimer::timeout, this, &DimmingTool_NV::On_TimePlay);

    // The link has no parent so it can move to serialThread; the destructor deletes both by hand.
    serialPort = new SerialPort;
    serialThread = new QThread;
    serialPort->moveToThread(serialThread);
    serialThread->start(QThread::InheritPriority);

    setUpStatusLine();
    // The status is given as a function so changeEvent can ask for it again in a new language.
    showStatus([] { return tr("串口未打开"); });

    leftStartEdits = {ui->lineEdit_Parameter,   ui->lineEdit_Parameter_2, ui->lineEdit_Parameter_3,
                      ui->lineEdit_Parameter_4, ui->lineEdit_Parameter_5, ui->lineEdit_Parameter_6};
    rightStartEdits = {ui->lineEdit_Parameter_9,  ui->lineEdit_Parameter_10, ui->lineEdit_Parameter_11,
                       ui->lineEdit_Parameter_12, ui->lineEdit_Parameter_13, ui->lineEdit_Parameter_14};
    // calibrationEdits joins both start lists with the remaining calibration fields. Each of them
    // gets on_Edit_CalibrationEditingFinished in connectSignals.
    calibrationEdits = leftStartEdits;
    calibrationEdits << ui->lineEdit_Parameter_7 << ui->lineEdit_Parameter_8 << rightStartEdits
                     << ui->lineEdit_Parameter_15 << ui->lineEdit_Parameter_16 << ui->lineEdit_Parameter_17
                     << ui->lineEdit_Parameter_18 << ui->lineEdit_Parameter_19 << ui->lineEdit_Parameter_20
                     << ui->lineEdit_Parameter_21 << ui->lineEdit_Parameter_22 << ui->lineEdit_Parameter_23
                     << ui->lineEdit_Parameter_24 << ui->lineEdit_Parameter_25 << ui->lineEdit_Parameter_26
                     << ui->lineEdit_Parameter_27 << ui->lineEdit_Parameter_28 << ui->lineEdit_Parameter_29
                     << ui->lineEdit_Parameter_30 << ui->lineEdit_Parameter_31 << ui->lineEdit_Parameter_32
                     << ui->lineEdit_Threshold << ui->lineEdit_DeadZone << ui->lineEdit_ChannelOffset_1
                     << ui->lineEdit_ChannelOffset_2 << ui->lineEdit_ChannelOffset_3 << ui->lineEdit_ChannelOffset_4;
}

void DimmingTool_NV::initWaveformTest()
{
    DimmingTestRun::Hooks hooks;
    hooks.prepareChannels = [this] {
        // The automatic test measures channels 0, 8, 16 and 24, starting with 0.
        testChannel = 0;
        ui->lineEdit_APD_channel->setText(QStringLiteral("0"));
        applyApdChannel();
    };
    // The channel is read from testChannel, which prepareChannels, afterRun and startTest set.
    hooks.channel = [this] { return testChannel; };
    // Maps a measured channel to its result row: 0 gives 0, 8 gives 1, 16 gives 2 and 24 gives 3.
    // Any other channel, for example 5 or 32, gives -1.
    hooks.resultRow = [](int channel) { return channel % 8 == 0 && channel >= 0 && channel <= 24 ? channel / 8 : -1; };
    // A single-channel test stops after its one run, and an automatic one stops after channel 24.
    // Otherwise the hook moves 8 channels on, sets that channel on the device and asks for the
    // next run; after 16, for example, it sets 24 and runs again.
    hooks.afterRun = [this](int channel) {
        if (test->singleChannel()) {
            cw::seam::showMessageBox(cw::seam::BoxKind::Information, QString(),
                                     tr("单通道 %1通道 测试 完成;  测试结束!!! ").arg(channel), this);
            test->release();
        } else if (channel == 24) {
            const QString done = tr("所有 ADP 通道 结束测试!!! ");
            emit Sig_sendMessage(done);
            cw::seam::showMessageBox(cw::seam::BoxKind::Information, QString(), done, this);
            test->release();
        } else {
            testChannel = channel + 8;
            ui->lineEdit_APD_channel->setText(QString::number(testChannel));
            applyApdChannel();
            test->nextRun();
        }
    };
    hooks.lockChannel = [this](bool locked) {
        // A channel typed during the test would throw the channel stepping off course.
        ui->lineEdit_APD_channel->setEnabled(!locked);
        ui->lineEdit_APD_channel_2->setEnabled(!locked);
    };
    // The recorder passes the switch's on/off and path to the link, which writes the file, and
    // returns the link's result.
    setUpWaveformTest(ui, QByteArray::fromHex("CC22DD"), std::move(hooks),
                      [this](bool on, const QString& path) { return serialPort->setRecording(on, path); });
}

bool DimmingTool_NV::linkRecording() const
{
    return serialPort->isRecording();
}

void DimmingTool_NV::fillPortLists()
{
    ui->comboBox_portName->fillWithDefault(0);
    ui->comboBox_portName_2->fillWithDefault(0);
}

void DimmingTool_NV::connectSignals()
{
    // The link lives on serialThread, so these connections cross threads and its signals reach
    // this window's slots on the GUI thread.
    connect(this, &DimmingTool_NV::sendPortInfo, serialPort, &SerialPort::getSerialPortInfo);
    connect(this, &DimmingTool_NV::sendCloseSerial, serialPort, &SerialPort::OffSerialPort);
    connect(serialPort, &SerialPort::sendSerialPortError, this, &DimmingTool_NV::serialPortErrorSlot);
    connect(serialPort, &SerialPort::sendGetData, this, &DimmingTool_NV::getGetData);
    // The playback widget feeds the same first-channel slot as the live link, so played-back data
    // reaches the dimming test too.
    connect(ui->widget_SaveAndPlay, &SaveAndPlay::sendShowData, this, &DimmingTool_NV::getShowData);
    connect(serialPort, &SerialPort::sendShowData, this, &DimmingTool_NV::getShowData);
    connect(serialPort, &SerialPort::sendShowData2, this, &DimmingTool_NV::getShowData2);
    connect(serialPort, &SerialPort::sendShowData3, this, &DimmingTool_NV::getShowData3);
    connect(serialPort, &SerialPort::sendGetCalibrationData, this, &DimmingTool_NV::GetCalibrationData);
    connect(serialPort, &SerialPort::recordingFailed, this, &DimmingTool_NV::recordingWriteFailed);
    // By name: the slot is private to the link.
    connect(this, SIGNAL(Sig_SendToMachine(QByteArray)), serialPort, SLOT(OnSendToMachine(QByteArray)));
    // Each list copies its index to the other. Setting an index the box already has emits nothing,
    // which ends the back-and-forth.
    connect(ui->comboBox_portName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DimmingTool_NV::On_currentIndexChanged);
    connect(ui->comboBox_portName_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DimmingTool_NV::On_currentIndexChanged);
    // The two lists show the same port: opening either lists both anew, and a path typed
    // into either shows in the other.
    connect(ui->comboBox_portName, &SerialPortComboBox::refilledOnOpen, ui->comboBox_portName_2,
            &SerialPortComboBox::refill);
    connect(ui->comboBox_portName_2, &SerialPortComboBox::refilledOnOpen, ui->comboBox_portName,
            &SerialPortComboBox::refill);
    connect(ui->comboBox_portName, &QComboBox::editTextChanged, ui->comboBox_portName_2, &QComboBox::setEditText);
    connect(ui->comboBox_portName_2, &QComboBox::editTextChanged, ui->comboBox_portName, &QComboBox::setEditText);
    // Both HV edits share one handler, which tells them apart by sender().
    connect(ui->lineEdit_HV1_Set, &QLineEdit::editingFinished, this, &DimmingTool_NV::onHVSetEditingFinished);
    connect(ui->lineEdit_HV2_Set, &QLineEdit::editingFinished, this, &DimmingTool_NV::onHVSetEditingFinished);
    connect(ui->Btn_Stepping, &QPushButton::clicked, this, &DimmingTool_NV::on_Btn_Stepping_Clicked);
    connect(ui->CheckBox_bombard, &QCheckBox::stateChanged, this, &DimmingTool_NV::on_CBox_bombard_Change);
    connect(ui->CBox_Layer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DimmingTool_NV::on_CBox_Layer_Change);
    for (QLineEdit* edit : calibrationEdits)
        connect(edit, &QLineEdit::editingFinished, this, &DimmingTool_NV::on_Edit_CalibrationEditingFinished);
}

// ---- port ----

void DimmingTool_NV::on_pushButton_Open_clicked()
{
    // Both open buttons do the same, since the port controls appear twice on the form.
    togglePort();
}

void DimmingTool_NV::on_pushButton_Open_2_clicked()
{
    togglePort();
}

void DimmingTool_NV::togglePort()
{
    if (!portOpen) {
        const std::optional<QString> path = ui->comboBox_portName->chosenDevicePath(this);
        if (!path || path->isEmpty())
            return;  // a typed path that is no serial port has had its box
        // portOpen is set before the link is asked to open, so serialPortErrorSlot does not drop
        // the open report that comes back as stale.
        portOpen = true;
        showPortCaptions();
        showStatus([] { return tr("串口打开"); });
        emit sendPortInfo(*path);
        // The first poll comes 500 ms later; the open report itself brings an immediate query.
        if (!pollTimer->isActive())
            pollTimer->start(500);
        waveform->restart();
        ui->pushButton_SaveData->setEnabled(true);
        return;
    }
    // Polling stops first, so no new query is emitted once the close request is on its way.
    pollTimer->stop();
    portOpen = false;
    showPortCaptions();
    emit sendCloseSerial();
    showStatus([] { return tr("串口关闭"); });
    ui->pushButton_SaveData->setEnabled(false);
}

void DimmingTool_NV::showPortCaptions()
{
    // The form's "关闭" is the off item of a switch; the button's closes the port, which
    // other languages word differently.
    for (QPushButton* button : {ui->pushButton_Open, ui->pushButton_Open_2})
        button->setText(portOpen ? tr("关闭", "close the serial port") : tr("打开"));
}

void DimmingTool_NV::closePortControls()
{
    // The link has closed the port itself: no further queries, nothing left to record from.
    // The recording ends with it, or it would stay on behind a disabled button.
    pollTimer->stop();
    // portOpen is cleared here too, so a late open report for this port is dropped as stale.
    portOpen = false;
    showPortCaptions();
    recording->switchOff();
    ui->pushButton_SaveData->setEnabled(false);
}

void DimmingTool_NV::serialPortErrorSlot(QString str)
{
    // The link reports in its source texts; the user reads them translated.
    const bool openReport = str == QStringLiteral("串口打开成功") || str == QStringLiteral("串口打开失败");
    if (openReport && !portOpen)
        return;  // an open the user has closed again since: its outcome is stale
    if (SerialPort::closesThePort(str)) {
        closePortControls();
        // Each status lambda captures str by value, so a later language change can translate the
        // same report again.
        showStatus([str] { return tr("串口关闭") + QStringLiteral("  ") + linkText(str); });
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("串口连接"), linkText(str), this);
        // The status is set twice: with the closed prefix before the box, then to the bare report
        // after the box call returns.
        showStatus([str] { return linkText(str); });
        return;
    }
    // After a successful open, the first query goes out at once as a non-polling query. Its reply
    // therefore fills the editable controls as well as the readings.
    if (str == QStringLiteral("串口打开成功")) {
        pollingQuery = false;
        sendStatusQuery();
    }
    showStatus([str] { return linkText(str); });
}

void DimmingTool_NV::On_currentIndexChanged(int index)
{
    // sender() tells which list moved; a call with no sender does nothing.
    if (sender() == ui->comboBox_portName)
        ui->comboBox_portName_2->setCurrentIndex(index);
    else if (sender() == ui->comboBox_portName_2)
        ui->comboBox_portName->setCurrentIndex(index);
}

// ---- set command, status query and reply ----

void DimmingTool_NV::refuse(const QString& text)
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), text, this);
}

bool DimmingTool_NV::applyHvSetpoint(QLineEdit* edit, int offset)
{
    if (!hvTextAccepted(edit->text())) {
        // A half-typed value such as "2" would set 2 V.
        refuse(tr("高压值须在20-60V之间！"));
        return false;
    }
    // The setpoint is stored as a 16-bit field at offset, coded by hvCode.
    controlInfo.setU16(offset, hvCode(edit->text()));
    return true;
}

bool DimmingTool_NV::applyPowerMode()
{
    // Box index 0 is mode 1, matching the keys of powerModes; index 2, for example, looks up mode
    // 3.
    const int mode = ui->CBox_dBm->currentIndex() + 1;
    const auto it = powerModes.constFind(mode);
    // A mode missing from powerModes leaves the power bytes as they were and is not a refusal.
    if (it == powerModes.constEnd())
        return true;
    if (it.value() < 0 || it.value() > kMaxPowerValue) {
        // While the modes load the form is not up yet: the box comes when the user chooses
        // the mode or presses "设置". Either way the record keeps its power bytes.
        if (!loadingPowerModes)
            refuse(tr("光功率模式%1的功率值超出范围(0-FF)！").arg(mode));
        return false;
    }
    // The same power value goes into both kPower and kPowerCopy.
    controlInfo[control::kPower] = uint8_t(it.value());
    controlInfo[control::kPowerCopy] = uint8_t(it.value());
    return true;
}

void DimmingTool_NV::applyPulseWidth()
{
    const QString text = ui->lineEdit_PW->text();
    // An empty pulse width counts as 3, the lowest value the validator lets through.
    controlInfo[control::kPulseWidth] = uint8_t(text.isEmpty() ? 3 : editInteger(text));
}

void DimmingTool_NV::writeLaserSwitches()
{
    // The first laser box is bit 0 and the second is bit 1. With LD2 at index 1 and LD at index 0
    // the byte is 2, and showReply reads the same two bits back.
    controlInfo[control::kLaserSwitches] =
        uint8_t(ui->CBox_LD2_OFF->currentIndex() * 2 + ui->CBox_LD_OFF->currentIndex());
}

void DimmingTool_NV::writeAxisEnables()
{
    // The fast axis is bit 0 and the slow axis is bit 1, so both checked gives 3, matching the
    // bits showReply reads back.
    controlInfo[control::kAxisEnables] =
        uint8_t(int(ui->checkBox_SlowAxis_Start->isChecked()) * 2 + int(ui->checkBox_FastAxis_Start->isChecked()));
}

void DimmingTool_NV::on_pushButton_Set_clicked()
{
    // Refusals first, so a refused Set leaves the record as it was.
    if (!hvTextAccepted(ui->lineEdit_HV1_Set->text()) || !hvTextAccepted(ui->lineEdit_HV2_Set->text())) {
        refuse(tr("高压值须在20-60V之间！"));
        return;
    }
    if (!applyPowerMode())
        return;
    controlInfo[control::kCommand] = control::kSetCommand;
    // These cannot refuse now, because both texts passed the check above.
    applyHvSetpoint(ui->lineEdit_HV1_Set, control::kHv1);
    applyHvSetpoint(ui->lineEdit_HV2_Set, control::kHv2);
    writeLaserSwitches();
    applyPulseWidth();
    controlInfo[control::kEnergyMode] = uint8_t(ui->CBox_EnergyMode_OFF->currentIndex());
    controlInfo[control::kFrequency] = uint8_t(ui->comboBox_multiFrequency->currentIndex());
    // The pulse count is stored one above the box index: index 0 sends 1 and index 1 sends 2.
    // showReply maps 2 back to index 1 and anything else to 0.
    controlInfo[control::kPulseCount] = uint8_t(ui->comboBox_pulseNum->currentIndex() + 1);
    const QString speed = ui->lineEdit_SlowAxis_Speed_Set->text();
    controlInfo[control::kSlowSpeedSetting] = uint8_t(speed.isEmpty() ? 0 : editInteger(speed));
    controlInfo[control::kPointColour] = uint8_t(ui->CBox_Points_Color->currentIndex());
    writeAxisEnables();
    controlInfo[control::kApdSwitch] = uint8_t(ui->comboBox_APD_oc->currentIndex());
    // An empty channel edit keeps the channel byte the record already had.
    if (!ui->lineEdit_APD_channel->text().isEmpty())
        controlInfo[control::kApdChannel] = uint8_t(editInteger(ui->lineEdit_APD_channel->text()));
    // The whole record goes out, so fields this form does not set keep the values of the last
    // reply.
    emit Sig_SendToMachine(controlInfo.toByteArray());
}

void DimmingTool_NV::on_pushButton_query_clicked()
{
    // A manual query is not a poll, so its reply refreshes the editable controls too.
    pollingQuery = false;
    sendStatusQuery();
}

void DimmingTool_NV::waitTimerOutSlot()
{
    // A poll's reply updates only the readings and leaves what the user is editing.
    pollingQuery = true;
    sendStatusQuery();
}

void DimmingTool_NV::sendStatusQuery()
{
    emit Sig_SendToMachine(statusQuery());
}

void DimmingTool_NV::SendSettingInfo(NV21AControlInfo_2 pNV21AInfo)
{
    // The command byte is set on the record passed in, so every record sent this way goes out as a
    // set command.
    pNV21AInfo[control::kCommand] = control::kSetCommand;
    emit Sig_SendToMachine(pNV21AInfo.toByteArray());
}

void DimmingTool_NV::sendControl()
{
    SendSettingInfo(controlInfo);
}

void DimmingTool_NV::writeAndSend(int offset, int value)
{
    // While a reply fills the form, the handlers its setters trigger stop here instead of sending
    // the reported values back.
    if (updatingFromReply)
        return;
    controlInfo[offset] = uint8_t(value);
    sendControl();
}

void DimmingTool_NV::getGetData(QByteArray reply)
{
    const auto record = NV21AControlInfo_2::fromBytes(reply);
    // A reply that does not parse as a record is dropped, and controlInfo stays as it was.
    if (!record)
        return;
    // The reply replaces the whole record, so later set commands start from the device's values.
    controlInfo = *record;
    // The setters in showReply emit their signals synchronously on this thread, so the flag is up
    // during every handler they call.
    updatingFromReply = true;
    showReply();
    // Cleared once the controls are set: their handlers have run by now.
    updatingFromReply = false;
}

void DimmingTool_NV::showReply()
{
    const auto& r = controlInfo;
    ui->lineEdit_HV1_Show->setText(hvText(r.u16(control::kHv1)));
    ui->lineEdit_HV2_Show->setText(hvText(r.u16(control::kHv2)));
    QLineEdit* temperatures[] = {ui->lineEdit_RXTemperature_1, ui->lineEdit_RXTemperature_2,
                                 ui->lineEdit_RXTemperature_3, ui->lineEdit_RXTemperature_4};
    // The four temperatures are 16-bit fields two bytes apart from kTemperature1; for example, i =
    // 2 reads at kTemperature1 + 4.
    for (int i = 0; i < 4; ++i)
        temperatures[i]->setText(temperatureText(r.u16(control::kTemperature1 + 2 * i)));
    ui->lineEdit_SlowAxis_Speed_Show->setText(
        slowAxisSpeedText(r.s32(control::kSpeedCount), r.s32(control::kSpeedPeriod)));
    if (pollingQuery)
        return;  // a poll refreshes the readings only, never what the user is editing

    ui->CBox_LD_OFF->setCurrentIndex(r[control::kLaserSwitches] & 1);
    ui->CBox_LD2_OFF->setCurrentIndex((r[control::kLaserSwitches] >> 1) & 1);
    selectPowerModeOf(r[control::kPower]);
    ui->lineEdit_PW->setText(QString::number(r[control::kPulseWidth]));
    ui->CBox_EnergyMode_OFF->setCurrentIndex(r[control::kEnergyMode]);
    ui->comboBox_multiFrequency->setCurrentIndex(r[control::kFrequency]);
    ui->comboBox_pulseNum->setCurrentIndex(r[control::kPulseCount] == 2 ? 1 : 0);
    const bool apdOn = r[control::kApdSwitch] != 0;
    ui->comboBox_APD_oc->setCurrentIndex(apdOn ? 1 : 0);
    // The APD box text turns green when the reply reports it on and red when off. This comes after
    // setCurrentIndex, whose handler paints it blue.
    paintText(ui->comboBox_APD_oc, apdOn ? Qt::green : Qt::red);
    ui->lineEdit_APD_channel->setText(QString::number(r[control::kApdChannel]));
    ui->lineEdit_SlowAxis_Speed_Set->setText(QString::number(r[control::kSlowSpeedSetting]));
    ui->CBox_ChangeSpeedMode->setCurrentIndex(r[control::kVariableSpeed]);
    ui->checkBox_FastAxis_Start->setChecked(r[control::kAxisEnables] & 1);
    ui->checkBox_SlowAxis_Start->setChecked(r[control::kAxisEnables] & 2);
}

void DimmingTool_NV::selectPowerModeOf(int powerValue)
{
    // Picks a mode whose power value matches and shows it at its key less one. If none matches,
    // mode 1 is shown.
    for (auto it = powerModes.constBegin(); it != powerModes.constEnd(); ++it) {
        if (it.value() == powerValue) {
            ui->CBox_dBm->setCurrentIndex(it.key() - 1);
            return;
        }
    }
    ui->CBox_dBm->setCurrentIndex(0);
}

// ---- control handlers: each change goes out at once as a whole set command ----

void DimmingTool_NV::on_CBox_LD_OFF_currentIndexChanged(int)
{
    // Slots named on_<object>_<signal>, like this one, are joined to their widgets by the
    // connectSlotsByName call inside setupUi.
    if (updatingFromReply)
        return;
    writeLaserSwitches();
    sendControl();
}

void DimmingTool_NV::on_CBox_LD2_OFF_currentIndexChanged(int)
{
    // Both laser boxes rebuild the one switches byte, so the second box reuses the first box's
    // handler.
    on_CBox_LD_OFF_currentIndexChanged(0);
}

void DimmingTool_NV::on_CBox_dBm_currentIndexChanged(int)
{
    // A power value out of range is refused, and nothing is sent.
    if (updatingFromReply || !applyPowerMode())
        return;
    sendControl();
}

void DimmingTool_NV::on_lineEdit_PW_editingFinished()
{
    // takeTypedChange comes first, so an edit that loses focus without a change sends nothing.
    if (!takeTypedChange(ui->lineEdit_PW) || updatingFromReply)
        return;
    applyPulseWidth();
    sendControl();
}

void DimmingTool_NV::on_CBox_EnergyMode_OFF_currentIndexChanged(int index)
{
    writeAndSend(control::kEnergyMode, index);
}

void DimmingTool_NV::on_comboBox_multiFrequency_currentIndexChanged(int index)
{
    writeAndSend(control::kFrequency, index);
}

void DimmingTool_NV::on_comboBox_pulseNum_currentIndexChanged(int index)
{
    // The count is index + 1, as in on_pushButton_Set_clicked.
    writeAndSend(control::kPulseCount, index + 1);
}

void DimmingTool_NV::on_checkBox_FastAxis_Start_clicked(bool)
{
    if (updatingFromReply)
        return;
    writeAxisEnables();
    sendControl();
}

void DimmingTool_NV::on_checkBox_SlowAxis_Start_clicked(bool checked)
{
    // Both axis boxes rebuild the one enables byte.
    on_checkBox_FastAxis_Start_clicked(checked);
}

void DimmingTool_NV::on_lineEdit_SlowAxis_Speed_Set_editingFinished()
{
    if (!takeTypedChange(ui->lineEdit_SlowAxis_Speed_Set))
        return;
    const QString text = ui->lineEdit_SlowAxis_Speed_Set->text();
    // writeAndSend checks updatingFromReply itself, so this handler does not.
    writeAndSend(control::kSlowSpeedSetting, text.isEmpty() ? 0 : editInteger(text));
}

void DimmingTool_NV::on_CBox_ChangeSpeedMode_currentIndexChanged(int index)
{
    writeAndSend(control::kVariableSpeed, index);
}

void DimmingTool_NV::on_CBox_Points_Color_currentIndexChanged(int index)
{
    writeAndSend(control::kPointColour, index);
}

void DimmingTool_NV::onHVSetEditingFinished()
{
    if (!takeTypedChange(qobject_cast<QLineEdit*>(sender())) || updatingFromReply)
        return;
    const bool first = sender() == ui->lineEdit_HV1_Set;
    // A sender that is neither HV edit is ignored.
    if (!first && sender() != ui->lineEdit_HV2_Set)
        return;
    if (applyHvSetpoint(first ? ui->lineEdit_HV1_Set : ui->lineEdit_HV2_Set, first ? control::kHv1 : control::kHv2))
        sendControl();
}

void DimmingTool_NV::on_comboBox_APD_oc_currentIndexChanged(int index)
{
    if (!updatingFromReply) {
        controlInfo[control::kApdSwitch] = uint8_t(index);
        sendControl();
    }
    // The mirror box is set even under a reply, so both always show the same state. Its handler
    // sets this box back to an index it already has, which emits nothing.
    ui->comboBox_APD_oc_2->setCurrentIndex(index);
    paintText(ui->comboBox_APD_oc, Qt::blue);
}

void DimmingTool_NV::on_comboBox_APD_oc_2_currentIndexChanged(int index)
{
    ui->comboBox_APD_oc->setCurrentIndex(index);
}

void DimmingTool_NV::on_lineEdit_APD_channel_editingFinished()
{
    if (takeTypedChange(ui->lineEdit_APD_channel))
        applyApdChannel();
}

void DimmingTool_NV::applyApdChannel()
{
    // Under a reply only the mirror edit is refreshed, because the device already reported this
    // channel.
    if (!updatingFromReply) {
        if (!ui->lineEdit_APD_channel->text().isEmpty())
            controlInfo[control::kApdChannel] = uint8_t(editInteger(ui->lineEdit_APD_channel->text()));
        sendControl();
    }
    // QLineEdit::setText clears the modified flag, so the mirror edit's own handler will not send
    // the channel again.
    ui->lineEdit_APD_channel_2->setText(ui->lineEdit_APD_channel->text());
}

void DimmingTool_NV::on_lineEdit_APD_channel_2_editingFinished()
{
    if (!takeTypedChange(ui->lineEdit_APD_channel_2))
        return;
    // Copying into the first edit and then calling applyApdChannel sends the channel once and
    // fills the mirror back with the same text.
    ui->lineEdit_APD_channel->setText(ui->lineEdit_APD_channel_2->text());
    applyApdChannel();
}

bool DimmingTool_NV::takeTypedChange(QLineEdit* edit)
{
    // A null edit, such as a sender that is not a QLineEdit, counts as no change. Clearing the
    // flag turns a second editingFinished for the same text into a no-op.
    if (!edit || !edit->isModified())
        return false;
    edit->setModified(false);
    return true;
}

void DimmingTool_NV::all_comboBox_change(int)
{
    // Changes that come from a reply keep the combo's colour; only the user's changes turn it
    // blue.
    if (updatingFromReply)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(sender()))
        paintText(combo, Qt::blue);
}

// ---- mirror stepping ----

void DimmingTool_NV::on_CBox_bombard_Change(int state)
{
    // Only a fully checked or unchecked box changes the mode; a partial state leaves it as it was.
    if (state == Qt::Unchecked) {
        ui->Btn_Stepping->setCheckable(false);
        continuousStep = false;
    } else if (state == Qt::Checked) {
        ui->Btn_Stepping->setCheckable(true);
        continuousStep = true;
    }
}

void DimmingTool_NV::on_Btn_Stepping_Clicked()
{
    // In single mode each click sends one step frame.
    if (!continuousStep) {
        sendMirrorStep();
        return;
    }
    // In continuous mode the button is checkable, and its checked state starts or stops the 100 ms
    // timer. The mode box is locked while stepping, so the mode cannot change under a running
    // step.
    const bool running = ui->Btn_Stepping->isChecked();
    ui->CheckBox_bombard->setEnabled(!running);
    if (running)
        stepTimer->start();
    else
        stepTimer->stop();
    showSteppingCaption();
}

void DimmingTool_NV::showSteppingCaption()
{
    // The caption follows the timer, so retranslateForm shows the right one after a language
    // change.
    ui->Btn_Stepping->setText(stepTimer->isActive() ? tr("步进中") : tr("步进"));
}

void DimmingTool_NV::On_TimePlay()
{
    sendMirrorStep();
    CW_DEBUG() << 1 << QTime::currentTime().toString();
}

void DimmingTool_NV::sendMirrorStep()
{
    // The step count is read from the edit as a 64-bit integer and sent with the chosen
    // orientation index.
    const MirrorStepFrame step{editInteger64(ui->Edit_Stepping->text()), ui->CBox_Orientation->currentIndex()};
    emit Sig_SendToMachine(step.bytes());
}

// ---- waveform display and dimming test ----

void DimmingTool_NV::on_CBox_Layer_Change(int index)
{
    waveform->showLayer(index);
}

void DimmingTool_NV::on_pushButton_startTest_clicked()
{
    // Both start buttons do the same, since the test controls appear twice on the form.
    startTest();
}

void DimmingTool_NV::on_pushButton_startTest_2_clicked()
{
    startTest();
}

void DimmingTool_NV::startTest()
{
    // A single-channel test measures the channel set now; an automatic one starts at 0.
    testChannel = editInteger(ui->lineEdit_APD_channel->text());
    test->start();
}

