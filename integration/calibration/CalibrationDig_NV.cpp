#include "CalibrationDig_NV.h"

#include "BenchPaths.h"
#include "MotorSDK.h"
#include "MoveLimits.h"
#include "SerialPortComboBox.h"
#include "ServoDriver.h"
#include "StartChecks.h"
#include "ui_CalibrationDig_NV.h"

#include <IntegrationSeams.h>
#include <NV/CalibrationTableSender.h>
#include <dialogs/FormSnapshot.h>
#include <Sleep.h>

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringListModel>
#include <QTimer>

#include <cmath>
#include <cstring>

namespace {

// The captions follow the state they show; the state itself is kept in flags, so a
// caption in another language never changes what a press does.
const char* const kRailClosedText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "打开导轨串口");
const char* const kRailOpenText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "关闭导轨串口");
const char* const kTurntableReleasedText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "打开左右转台串口");
const char* const kTurntableConnectedText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "关闭左右转台串口");
const char* const kPulseWidthIdleText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "开始脉宽采集");
const char* const kPulseWidthRunningText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "停止采集数据");
const char* const kReflectivityIdleText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "开始反射率采集");
const char* const kReflectivityRunningText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "停止采集");
constexpr int kPulseWidthRunMs = 60000;
// mm, either way: beyond the range of every lidar. The target need not stand on the rail
// (the distance is typed and only goes to the driver), so the rail's end is no bound.
constexpr double kFarthestTarget = 1e7;
constexpr float kHomeSpeed = 4.0f;  // the sweep's way home

}  // namespace

CalibrationDig_NV::CalibrationDig_NV(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::CalibrationDig_NV>())
{
    ui_->setupUi(this);

    connect(ui_->Btn_Refresh, &QPushButton::clicked, this, &CalibrationDig_NV::onFindSerialPort, Qt::UniqueConnection);
    connect(ui_->pushButton_openSerialPort, &QPushButton::clicked, this, &CalibrationDig_NV::on_pbn_openSerialPort);
    connect(ui_->pushButton_Stepping, &QPushButton::clicked, this, &CalibrationDig_NV::on_pbn_steppingRailPosition);
    connect(ui_->pushButton_RailReset, &QPushButton::clicked, this, &CalibrationDig_NV::on_pbn_resetRailPosition);
    connect(ui_->Btn_MotorOpen, &QPushButton::clicked, this, &CalibrationDig_NV::on_Btn_MotorOpenSerialPort);
    connect(ui_->pushButton_L, &QPushButton::clicked, this, &CalibrationDig_NV::on_Btn_turn_left);
    connect(ui_->pushButton_R, &QPushButton::clicked, this, &CalibrationDig_NV::on_Btn_turn_Right);
    connect(ui_->Btn_ClearData, &QPushButton::clicked, this, &CalibrationDig_NV::SendPacketToLidarClear);
    connect(ui_->Btn_ClearData_Reflectivity, &QPushButton::clicked, this,
            &CalibrationDig_NV::SendPacketToLidarReflectivityClear);
    connect(ui_->pushButton_DistanceStar, &QPushButton::clicked, this, &CalibrationDig_NV::on_pbn_DistanceStart);
    connect(ui_->Btn_Rotation, &QPushButton::clicked, this, &CalibrationDig_NV::OnBtnRotation, Qt::UniqueConnection);
    connect(ui_->pushButton_loadRangeData, &QPushButton::clicked, this, &CalibrationDig_NV::on_pbn_loadData);
    connect(ui_->Btn_LoadParam2Write, &QPushButton::clicked, this, &CalibrationDig_NV::on_btn_load2write);
    connect(ui_->Btn_queryData, &QPushButton::clicked, this, &CalibrationDig_NV::on_btn_queryData);

    pulseWidthTimer_ = std::make_unique<QTimer>();
    connect(pulseWidthTimer_.get(), &QTimer::timeout, this, &CalibrationDig_NV::OnFixedPWTimeout);
    connect(ui_->pushButton_DownLoadData, &QPushButton::clicked, this, &CalibrationDig_NV::on_pbn_DownLoadData,
            Qt::UniqueConnection);
    connect(ui_->Btn_RunExe, &QPushButton::clicked, this, &CalibrationDig_NV::onRunEXE);
    connect(ui_->Btn_WriteEXE_Data, &QPushButton::clicked, this, &CalibrationDig_NV::onWriteEXE_Data);

    connect(this, &CalibrationDig_NV::SendMessgeSignal, this, &CalibrationDig_NV::setMessageEventLogShow,
            Qt::UniqueConnection);

    logModel_ = std::make_unique<QStringListModel>();
    logModel_->setStringList(logLines_);
    ui_->listView_Log->setModel(logModel_.get());
    ui_->listView_Log->scrollToBottom();

    servoDriver_ = new ServoDriver(this);
    connect(servoDriver_, &ServoDriver::setMessageEventLog, this, &CalibrationDig_NV::setMessageEventLogShow,
            Qt::UniqueConnection);
    connect(servoDriver_, &ServoDriver::portLost, this, &CalibrationDig_NV::showRailClosed);

    onFindSerialPort();

    motorSdk_ = std::make_unique<MotorSDK>(MotorSDK::LeftRight);
    connect(motorSdk_.get(), &MotorSDK::SendMessgeSignal, this, &CalibrationDig_NV::setMessageEventLogShow,
            Qt::UniqueConnection);

    resetLevels();
    reflectivitySender_ = std::make_unique<CalibrationTableSender>();
    connect(reflectivitySender_.get(), &CalibrationTableSender::packetSent, this, [this](int, const QByteArray& packet) {
        if (reflectivityLog_)
            reflectivityLog_->write(caltable::dumpPacketHex(packet).toLatin1());
    });
    connect(reflectivitySender_.get(), &CalibrationTableSender::finished, this,
            [this](bool allSent, int) { onReflectivitySent(allSent); });

    // The program never destroys the bench: at exit its devices stop here, before the
    // motion library goes with the process.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &CalibrationDig_NV::onApplicationQuit);
}

CalibrationDig_NV::~CalibrationDig_NV()
{
    stopSweepAndTurntable();
    reflectivitySender_.reset();  // a run in progress ends here
    chooseWindows_.clear();       // the windows live on their own
    delete servoDriver_;
    servoDriver_ = nullptr;
    motorSdk_.reset();
    ui_->listView_Log->setModel(nullptr);
    logModel_.reset();
    pulseWidthTimer_.reset();
}

void CalibrationDig_NV::stopSweepAndTurntable()
{
    pulseWidthTimer_->stop();
    releaseTurntable();
}

void CalibrationDig_NV::releaseTurntable()
{
    // The sweep uses the bench and the turntable: it ends before either goes. Its way home
    // can take a minute (a turntable that never turns): the operator learns where it stands
    // instead, before the program may be gone. The sweep's stop comes first: a sweep whose
    // wait the turntable's stop request ends finds itself stopped and says nothing of it; a
    // waiting move of the sweep stops the turntable at its next query.
    sweepStop_ = true;
    motorSdk_->requestStop();
    joinSweep();
    if (turntablePortOpen_) {
        motorSdk_->leave(sweepHome_);
        motorSdk_->releaseMotor();
    }
    sweepHome_.reset();
    turntablePortOpen_ = false;
}

void CalibrationDig_NV::onApplicationQuit()
{
    // A run on ends as its stop button ends it, so the driver closes its file.
    if (pulseWidthRunning_ || reflectivityRunning_)
        emitRunStop();
    pulseWidthRunning_ = false;
    reflectivityRunning_ = false;
    stopSweepAndTurntable();
    servoDriver_->Release();
    railPortOpen_ = false;
    showCaptions();
}

void CalibrationDig_NV::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const FormSnapshot typed(this, FormSnapshot::Title::FromForm);
        ui_->retranslateUi(this);
        typed.restore();
        showCaptions();
    }
    QWidget::changeEvent(event);
}

void CalibrationDig_NV::showCaptions()
{
    ui_->pushButton_openSerialPort->setText(tr(railPortOpen_ ? kRailOpenText : kRailClosedText));
    ui_->Btn_MotorOpen->setText(tr(turntablePortOpen_ ? kTurntableConnectedText : kTurntableReleasedText));
    ui_->pushButton_DistanceStar->setText(tr(pulseWidthRunning_ ? kPulseWidthRunningText : kPulseWidthIdleText));
    ui_->Btn_Rotation->setText(tr(reflectivityRunning_ ? kReflectivityRunningText : kReflectivityIdleText));
}

void CalibrationDig_NV::setLidarDifoData(const unsigned char* packet)
{
    if (!packet)
        return;
    std::memcpy(devicePacket_.data(), packet, kDevicePacketSize);
    devicePacketReceived_ = true;
    devicePacketAge_.reported(packet);
}

void CalibrationDig_NV::setAngleRange(QVector<int> angles)
{
    if (angles.size() < 4)
        return;
    auto degrees = [](int hundredths) { return QString::number(static_cast<float>(hundredths) / 100.0f, 'g', 6); };
    ui_->Edit_MinAngle->setText(degrees(angles[0]));
    ui_->Edit_MaxAngle->setText(degrees(angles[1]));
    ui_->Edit_MinAngle_V->setText(degrees(angles[3]));
    ui_->Edit_MaxAngle_V->setText(degrees(angles[2]));
}

void CalibrationDig_NV::setMessageEventLogShow(QString str, int contrl)
{
    if (contrl != 0) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("警告"), str, this);
        return;
    }
    logLines_.append(str);
    // One row appended: the model need not take the whole list again.
    const int row = logModel_->rowCount();
    logModel_->insertRows(row, 1);
    logModel_->setData(logModel_->index(row), str);
    ui_->listView_Log->scrollToBottom();
}

void CalibrationDig_NV::setPlotStyle(QCustomPlot* plot, QString xLabel, QString yLabel)
{
    if (!plot)
        return;
    plot->setBackground(QBrush(QColor(53, 53, 53)));
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelColor(Qt::white);
        axis->setTickLabelColor(Qt::white);
    }
    plot->xAxis->setBasePen(QPen(Qt::white));
    plot->xAxis->setTickPen(QPen(Qt::white));
    plot->xAxis->setSubTickPen(QPen(Qt::white));
    plot->setInteractions(QCP::Interactions(0x3B));
    plot->addGraph();
    plot->graph(0)->setLineStyle(QCPGraph::lsNone);
    plot->graph(0)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 5));
    plot->graph(0)->setPen(QPen(QColor(0, 250, 154)));
    plot->axisRect(0)->setupFullAxesBox(false);
    plot->xAxis->setLabel(xLabel);
    plot->yAxis->setLabel(yLabel);
    plot->graph(0)->setSelectable(QCP::stMultipleDataRanges);
    plot->selectionRect()->setPen(QPen(QBrush(Qt::black), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    plot->selectionRect()->setBrush(QBrush(QColor(0, 0, 100, 50), Qt::SolidPattern));
    plot->setMultiSelectModifier(Qt::ControlModifier);
    plot->xAxis->setRange(0, 1500);
    plot->yAxis->setRange(-200, 200);
}

// ---- Bench devices ----

void CalibrationDig_NV::onFindSerialPort()
{
    // An open device keeps the list it was opened from.
    if (!railPortOpen_)
        ui_->comboBox_SerialPort->fillWithDefault(0);
    if (!turntablePortOpen_)
        ui_->CBox_TurntSerialPort->fillWithDefault(1);
}

void CalibrationDig_NV::on_pbn_openSerialPort()
{
    const QString portName = ui_->comboBox_SerialPort->currentText().trimmed();
    if (portName.isEmpty()) {
        emit SendMessgeSignal(tr("请检查是否接入串口！"), 0);
        return;
    }
    if (!railPortOpen_) {
        const std::optional<QString> path = ui_->comboBox_SerialPort->chosenDevicePath(this);
        if (!path)
            return;  // a typed path that is no serial port: its box said why
        if (servoDriver_->openPort(*path)) {
            emit SendMessgeSignal(tr("打开导轨串口成功！"), 0);
            railPortOpen_ = true;
            showCaptions();
            ui_->comboBox_SerialPort->setEnabled(false);
            ui_->pushButton_Stepping->setEnabled(true);
            ui_->pushButton_RailReset->setEnabled(true);
            int position = 0;
            servoDriver_->queryPosition(&position);  // the driver logs the reply
        } else {
            servoDriver_->closePort();
            emit SendMessgeSignal(tr("打开导轨串口失败！"), 0);
            railPortOpen_ = false;
        }
        return;
    }
    servoDriver_->closePort();
    showRailClosed();
    emit SendMessgeSignal(tr("关闭导轨串口！"), 0);
}

void CalibrationDig_NV::showRailClosed()
{
    railPortOpen_ = false;
    showCaptions();
    ui_->comboBox_SerialPort->setEnabled(true);
    ui_->pushButton_Stepping->setEnabled(false);
    ui_->pushButton_RailReset->setEnabled(false);
}

bool CalibrationDig_NV::on_pbn_steppingRailPosition()
{
    if (!railPortOpen_) {
        emit SendMessgeSignal(tr("导轨串口未打开，请先连接导轨！"), 0);
        return false;
    }
    // A typing slip must not send the rail to 0, nor past either end.
    const QString typed = ui_->lineEdit_SteppingDistances->text();
    StartChecks checks;
    checks.whole(StartChecks::nameOf(ui_->label_3), typed, 0, movelimit::kRailEnd);
    if (!checks.passed()) {
        refuse(checks.refusal());
        return false;
    }
    const int target = typed.trimmed().toInt();
    // The buttons stay usable while the rail moves (the wait runs the events): the rail's
    // own buttons rest until it stops. Closing the port ends the move.
    ui_->pushButton_Stepping->setEnabled(false);
    ui_->pushButton_RailReset->setEnabled(false);
    const QPointer<CalibrationDig_NV> alive(this);
    const bool arrived = servoDriver_->moveTo(target);
    if (!alive)
        return false;  // the bench went while the rail moved
    ui_->pushButton_Stepping->setEnabled(railPortOpen_);
    ui_->pushButton_RailReset->setEnabled(railPortOpen_);
    return arrived;
}

bool CalibrationDig_NV::on_pbn_resetRailPosition()
{
    if (!railPortOpen_) {
        emit SendMessgeSignal(tr("导轨串口未打开，请先连接导轨！"), 0);
        return false;
    }
    return servoDriver_->setPosition(0);
}

void CalibrationDig_NV::on_Btn_MotorOpenSerialPort()
{
    // A typed device path stands for a port the system does not list.
    if (ui_->CBox_TurntSerialPort->count() == 0 && ui_->CBox_TurntSerialPort->currentText().trimmed().isEmpty()) {
        emit SendMessgeSignal(tr("请检查是否接入串口！"), 0);
        return;
    }
    if (!turntablePortOpen_) {
        // A sweep drives the turntable on its own thread: it has ended before its port and
        // address change.
        stopSweep();
        const std::optional<QString> path = ui_->CBox_TurntSerialPort->chosenDevicePath(this);
        if (!path)
            return;
        const int com = MotorSDK::comNumberForPort(*path);  // no port chosen: number 0, which fails
        motorSdk_->initMotorLib();
        if (!motorSdk_->connectMotor(com)) {
            motorSdk_->releaseMotor();
            emit SendMessgeSignal(tr("打开左右转台串口失败！"), 0);
            return;
        }
        emit SendMessgeSignal(tr("打开左右转台串口成功！"), 0);
        turntablePortOpen_ = true;
        showCaptions();
        motorSdk_->setMotorMode();
        float position = 0.0f;
        motorSdk_->readMotorPosition(&position);
        emit SendMessgeSignal(tr("左右转台位置") + QStringLiteral(":%1").arg(double(position)), 0);
        ui_->CBox_TurntSerialPort->setEnabled(false);
        return;
    }
    releaseTurntable();
    showCaptions();
    emit SendMessgeSignal(tr("关闭左右转台串口！"), 0);
    ui_->CBox_TurntSerialPort->setEnabled(true);
}

void CalibrationDig_NV::refuse(const QString& text)
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), text, this);
}

void CalibrationDig_NV::checkTurnFields(StartChecks& checks) const
{
    checks.value(StartChecks::nameOf(ui_->label_6), ui_->doubleSpinBox_LRangle->value(), -movelimit::kTurntableTravel,
                 movelimit::kTurntableTravel)
        .value(StartChecks::nameOf(ui_->label_2), ui_->doubleSpinBox_LRspeed->value(), 0,
               movelimit::kTurntableTopSpeed);
}

bool CalibrationDig_NV::turn(bool left)
{
    const bool reversed = ui_->checkBox_lr->isChecked();
    const float angle = static_cast<float>(ui_->doubleSpinBox_LRangle->value());
    const float speed = static_cast<float>(ui_->doubleSpinBox_LRspeed->value());
    if (!turntablePortOpen_) {
        emit SendMessgeSignal(tr("左右转台串口未打开，请先连接转台！"), 0);
        return false;
    }
    if (angle == 0) {
        emit SendMessgeSignal(tr("左右转台步进距离请不要输入0！"), 0);
        return false;
    }
    StartChecks checks;
    checkTurnFields(checks);
    if (!checks.passed()) {
        refuse(checks.refusal());
        return false;
    }
    const float length = left != reversed ? angle : -angle;
    const bool sent = motorSdk_->startMotorMove(length, speed);
    cw::sleepFor(std::chrono::milliseconds(10));
    return sent;
}

bool CalibrationDig_NV::on_Btn_turn_left()
{
    return turn(true);
}

bool CalibrationDig_NV::on_Btn_turn_Right()
{
    return turn(false);
}

// ---- Acquisition runs ----

float CalibrationDig_NV::actualDistance() const
{
    bool ok = false;
    const double typed = ui_->lineEdit_InitialDistance->text().toDouble(&ok);
    return ok ? static_cast<float>(std::trunc(typed)) : 0.0f;
}

QString CalibrationDig_NV::runFolder(const QString& kindSuffix) const
{
    return benchpath::kDataFolder + "/" + ui_->comboBox_lidartype->currentText() + kindSuffix +
           cw::seam::currentDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

bool CalibrationDig_NV::runMayStart(bool sweeps)
{
    // The driver keeps one acquisition file: a second run would take it from the first.
    if (reflectivityRunning_ || pulseWidthRunning_) {
        emit SendMessgeSignal(tr("已有采集正在进行，请先停止当前采集！"), 0);
        return false;
    }
    // The machine code names the file; the distance goes to the driver with the start.
    const QString code = ui_->lineEdit_MachineCoding->text();
    StartChecks checks;
    checks.filled(StartChecks::nameOf(ui_->label_MachineCoding), code)
        .require(!benchpath::leavesItsFolder(code), tr("机器编码不能包含“/”、“\\”或“..”！"))
        .number(StartChecks::nameOf(ui_->label_InitialDistance), ui_->lineEdit_InitialDistance->text(),
                -kFarthestTarget, kFarthestTarget);
    // A connected turntable sweeps by the turn fields while the run records.
    if (sweeps && turntablePortOpen_) {
        checks.require(ui_->doubleSpinBox_LRangle->value() != 0, tr("左右转台步进距离请不要输入0！"));
        checkTurnFields(checks);
    }
    if (checks.passed())
        return true;
    refuse(checks.refusal());
    return false;
}

QString CalibrationDig_NV::makeSaveFilePath(const QString& folder)
{
    const QDateTime now = cw::seam::currentDateTime();
    const QString realFolder = benchpath::resultPath(folder);
    QDir().mkpath(realFolder);
    const QString kind = calibrationKind_ == 0 ? QStringLiteral("RangeCalibration") : QStringLiteral("ReflectivityCalibration");
    const QString name = ui_->comboBox_lidartype->currentText() + "_" + kind + "_" +
                         ui_->lineEdit_MachineCoding->text().trimmed() + "_" + ui_->comboBox_material->currentText() +
                         "_" + now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + ".csv";
    const QString path = realFolder + "/" + name;
    ui_->lineEdit_SaveDataPath->setText(path);
    emit SendMessgeSignal(tr("数据保存完毕，保存路径为：") + path, 0);
    return path;
}

void CalibrationDig_NV::emitRunStart(const QString& path)
{
    emit sendStarOrStopCalibaration(actualDistance(), true, path.toStdString(), false);
}

void CalibrationDig_NV::emitRunStop()
{
    emit sendStarOrStopCalibaration(0.0f, false, std::string(), true);
}

void CalibrationDig_NV::on_pbn_DistanceStart()
{
    if (!pulseWidthRunning_) {
        if (!runMayStart(true))
            return;
        calibrationKind_ = 0;
        material_ = ui_->comboBox_material->currentText();
        emit SendMessgeSignal(tr("执行数据采集！"), 0);
        pulseWidthRunning_ = true;
        showCaptions();
        const QString path = makeSaveFilePath(runFolder(QStringLiteral("_RangeCalibration/")));
        pulseWidthTimer_->setInterval(kPulseWidthRunMs);
        pulseWidthTimer_->start();
        emitRunStart(path);
        // The sweep clears the counters on its own thread, once the turntable stands: the
        // way home of the run before may still be on.
        if (turntablePortOpen_)
            startSweep(true);
        return;
    }
    sweepStop_ = true;
    emitRunStop();
    pulseWidthTimer_->stop();
    pulseWidthRunning_ = false;
    showCaptions();
}

void CalibrationDig_NV::OnFixedPWTimeout()
{
    if (calibrationKind_ != 0 || !pulseWidthRunning_)
        return;
    emitRunStop();
    pulseWidthTimer_->stop();
    on_pbn_DistanceStart();  // its stop branch: the driver ignores the second stop
    sweepStop_ = true;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), tr("脉宽采集完成!"), this);
}

void CalibrationDig_NV::On_RangeStart_Circulation()
{
    startSweep(false);
}

void CalibrationDig_NV::startSweep(bool zeroFirst)
{
    float step = static_cast<float>(ui_->doubleSpinBox_LRangle->value());
    const float speed = static_cast<float>(ui_->doubleSpinBox_LRspeed->value());
    if (ui_->checkBox_lr->isChecked())
        step = -step;  // the first swing goes the way of a left turn
    // A sweep still on ends at its next poll and goes home; this one waits for that, on its
    // own thread, so the window never waits for a turntable. A way home that fails takes up
    // to its five periods: the operator is told why this run does not swing yet.
    const int generation = ++sweepGeneration_;
    sweepStop_ = false;
    if (sweepsOn_.fetch_add(1) > 0)
        emit SendMessgeSignal(tr("左右转台仍在结束上次采集的摆动并返回起点，本次采集等转台停稳后再摆动！"), 0);
    std::thread before = std::move(sweep_);
    sweep_ = std::thread([this, before = std::move(before), generation, zeroFirst, step, speed]() mutable {
        if (before.joinable())
            before.join();
        runTurntableSweep(generation, zeroFirst, step, speed);
        --sweepsOn_;
    });
}

void CalibrationDig_NV::stopSweep()
{
    sweepStop_ = true;
    joinSweep();
}

void CalibrationDig_NV::joinSweep()
{
    if (sweep_.joinable())
        sweep_.join();
}

void CalibrationDig_NV::tellNoSwing(const QString& why)
{
    emit SendMessgeSignal(why, 0);
    emit SendMessgeSignal(why, 1);
}

bool CalibrationDig_NV::turntableZeroed(float& position)
{
    // The clear's status does not tell a clear the controller missed: the position after it does.
    motorSdk_->zeroAllAxes();
    if (motorSdk_->stopRequested())
        return false;  // the turntable is let go: its leave tells where it stands
    const bool read = motorSdk_->readMotorPosition(&position);
    if (read && movelimit::turntableAt(position, 0))
        return true;
    tellNoSwing(read ? tr("左右转台清零后位置为%1，不是0，本次采集不摆动转台！").arg(double(position))
                     : tr("左右转台清零后读不到位置，本次采集不摆动转台！"));
    return false;
}

void CalibrationDig_NV::runTurntableSweep(int generation, bool zeroFirst, float step, float speed)
{
    const MotorSDK::Interruption stopped = [this, generation] {
        return sweepStop_ || sweepGeneration_ != generation;
    };
    // Nothing is cleared or planned while the turntable may still turn (a jog, the way home
    // of a sweep stopped a moment ago): the counter would be cleared under a moving turntable
    // and the way home would end off zero.
    float start = 0;
    if (!motorSdk_->readStandingPosition(&start, stopped)) {
        if (!stopped())
            tellNoSwing(tr("左右转台没有回答停稳，本次采集不摆动转台！"));
        return;
    }
    if (zeroFirst && !turntableZeroed(start))
        return;
    emit SendMessgeSignal(tr(" 左右当前起始位置：当前位置： %1").arg(double(start)), 0);
    // Every swing and the way home take the checked road: sent only to a standing turntable,
    // arrival checked, and a failure stopped, read back and told.
    bool swung = false;
    bool goesHome = true;
    while (!stopped()) {
        const MotorSDK::MoveResult swing =
            motorSdk_->moveAndWait(MotorSDK::Motion::Relative, step, speed, stopped);
        swung = swung || swing.sent;
        if (swing.end == MotorSDK::MoveEnd::Arrived) {
            if (stopped())
                break;
            emit SendMessgeSignal(tr(" 左右转台到达指定位置：当前位置： %1").arg(double(swing.position)), 0);
            step = -step;
            continue;
        }
        // Stopped by the run, it stands; refused, it stands where the last swing left it:
        // either goes home. A swing that ended elsewhere (stalled, short, never arriving, a
        // stop never read back) was told in a box with where it stands: nothing moves it more.
        goesHome = swing.end != MotorSDK::MoveEnd::Unfinished;
        break;
    }
    // Back to where the run found it (0 once zeroed). The release's stop ends the way home
    // too: it then tells where the turntable stands against this start.
    bool home = !swung;
    if (swung && goesHome)
        home = motorSdk_->moveAndWait(MotorSDK::Motion::Absolute, start, kHomeSpeed).end == MotorSDK::MoveEnd::Arrived;
    if (!home && motorSdk_->stopRequested())
        sweepHome_ = start;
}

void CalibrationDig_NV::OnBtnRotation()
{
    if (!reflectivityRunning_) {
        if (!runMayStart(false))
            return;
        calibrationKind_ = 1;
        emit SendMessgeSignal(tr("执行数据采集！"), 0);
        reflectivityRunning_ = true;
        showCaptions();
        const QString path = makeSaveFilePath(runFolder(QStringLiteral("_ReflectivityCalibration/")));
        emitRunStart(path);
        return;
    }
    emitRunStop();
    reflectivityRunning_ = false;
    showCaptions();
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), tr("反射率采集完成!"), this);
}

// ---- Tool programs ----

void CalibrationDig_NV::onRunEXE()
{
    // What is installed in the Tool folder for this platform: executable files named
    // "*.exe", started without a shell and without waiting.
    const QDir tools(QDir::current().filePath(QStringLiteral("Tool")));
    for (const QString& name : tools.entryList(QDir::Files, QDir::Unsorted)) {
        if (!name.endsWith(QStringLiteral(".exe"), Qt::CaseSensitive))
            continue;
        const QFileInfo program(tools.filePath(name));
        if (!program.isExecutable())
            continue;
        QProcess::startDetached(program.absoluteFilePath(), {});
        qDebug().noquote() << "strFileName = " + program.absoluteFilePath();
    }
}
