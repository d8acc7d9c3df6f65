// The bench's form, its turntable ports and jog buttons, the model choice, the log and the
// programme of Parameter.ini. The run itself is in AccuracyTestRun.cpp.
#include "AccuracyTest.h"

#include "BenchForms.h"
#include "UiSeams.h"
#include "ui_AccuracyTest.h"

#include <MotorSDK.h>
#include <MoveLimits.h>
#include <SerialPortComboBox.h>
#include <Sleep.h>
#include <StartChecks.h>

#include <QCoreApplication>
#include <QEvent>

#include <cmath>

namespace {
constexpr int kLogCap = 10000;
const char* const kBusyText = QT_TRANSLATE_NOOP("AccuracyTest", "测试进行中，请等待测试结束！");
}  // namespace

// The texts are source texts of the bench's context, translated where they show.
struct AccuracyTest::PortControls {
    QPushButton* button;
    SerialPortComboBox* list;
    MotorSDK* motor;
    std::atomic<bool>* open;
    const char* openCaption;
    const char* closeCaption;
    const char* openedText;
    const char* failedText;
    const char* positionPrefix;
    const char* closedText;
};

AccuracyTest::AccuracyTest(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AccuracyTest>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    initConnections();
    // The main window deletes the bench only after its own long stops: at a quit the run
    // and the turntables stop at once.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AccuracyTest::shutDown);
}

AccuracyTest::~AccuracyTest()
{
    shutDown();
}

void AccuracyTest::shutDown()
{
    // A turntable wait of the run ends at its next query and stops its turntable; the run
    // does not turn them back (that can take a minute), it writes its stop and verdicts, and
    // says nothing of the turntables. Both are then let go within one deadline: a box says where each stands when that is not the
    // run's start (a run was on) or where its last move was to take it (a jog returns before
    // its turntable arrives).
    m_Closing = true;
    m_StopRequested = true;
    const bool runOn = m_Worker.joinable();
    for (MotorSDK* motor : {m_LeftRightMotor.get(), m_UpDownMotor.get()})
        motor->requestStop();
    stopThreads();
    std::vector<MotorSDK::Leaving> leaving;
    for (bool leftRight : {true, false}) {
        const PortControls port = portControls(leftRight);
        const float start = leftRight ? m_LeftRightStartPos : m_UpDownStartPos;
        if (port.open->load())
            leaving.push_back({port.motor, runOn ? std::optional<float>(start) : std::nullopt});
    }
    MotorSDK::leaveTogether(leaving);
    for (bool leftRight : {true, false}) {
        const PortControls port = portControls(leftRight);
        if (!port.open->load())
            continue;
        port.motor->releaseMotor();
        port.open->store(false);
    }
}

void AccuracyTest::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AccuracyTest::retranslate()
{
    bench::retranslateForm(this, *ui);
    for (bool leftRight : {true, false}) {
        const PortControls port = portControls(leftRight);
        port.button->setText(tr(port.open->load() ? port.closeCaption : port.openCaption));
    }
    ui->pushButton_start->setText(m_Worker.joinable() ? tr("正在测试") : tr("开始测试"));
}

void AccuracyTest::initConnections()
{
    fillSerialPortLists();
    m_LeftRightMotor = std::make_unique<MotorSDK>(MotorSDK::LeftRight);
    m_UpDownMotor = std::make_unique<MotorSDK>(MotorSDK::UpDown);
    // The drivers say why a port or a move failed: the operator reads it in the log.
    for (MotorSDK* motor : {m_LeftRightMotor.get(), m_UpDownMotor.get()})
        connect(motor, &MotorSDK::SendMessgeSignal, this, &AccuracyTest::getMessage);

    connect(ui->Btn_MotorOpen, &QPushButton::clicked, this, &AccuracyTest::on_pbn_openMotorSerial,
            Qt::UniqueConnection);
    connect(ui->Btn_MotorOpen_2, &QPushButton::clicked, this, &AccuracyTest::on_pbn_openMotorSerial_2,
            Qt::UniqueConnection);
    connect(ui->pushButton_L, &QPushButton::clicked, this, &AccuracyTest::turn_left, Qt::UniqueConnection);
    connect(ui->pushButton_R, &QPushButton::clicked, this, &AccuracyTest::turn_right, Qt::UniqueConnection);
    connect(ui->pushButton_U, &QPushButton::clicked, this, &AccuracyTest::turn_up, Qt::UniqueConnection);
    connect(ui->pushButton_D, &QPushButton::clicked, this, &AccuracyTest::turn_down, Qt::UniqueConnection);
    connect(ui->Btn_v_startconfirm, &QPushButton::clicked, this, &AccuracyTest::ObtainAngleParameter,
            Qt::UniqueConnection);
    connect(ui->Btn_v_endconfirm, &QPushButton::clicked, this, &AccuracyTest::on_btn_v_endconfirm,
            Qt::UniqueConnection);
    connect(ui->pushButton_start, &QPushButton::clicked, this, &AccuracyTest::onStartTest, Qt::UniqueConnection);
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &AccuracyTest::onStopTest, Qt::UniqueConnection);

    m_Log = std::make_unique<DimmingMessageLog>(ui->listView, kLogCap);
    connect(this, &AccuracyTest::SendMessgeSignal, this, &AccuracyTest::getMessage);

    // The sample collection follows the run's start and stop signals on the emitting thread.
    const auto collect = [this](int k) {
        return [this, k](bool value, int line, double angle1, double angle2, int num) {
            m_Collector.setCollection(k, value, line, angle1, angle2, num);
        };
    };
    connect(this, &AccuracyTest::isStart1, collect(0));
    connect(this, &AccuracyTest::isStart2, collect(1));
    connect(this, &AccuracyTest::isStart3, collect(2));
}

void AccuracyTest::log(const QString& text)
{
    emit SendMessgeSignal(text, 0);
}

bool AccuracyTest::busy() const
{
    return m_Worker.joinable() || m_Evaluation.joinable();
}

void AccuracyTest::offerFrame(const pcl::PointCloud<PointInfo>& frame)
{
    m_Collector.addFrame(frame);
}

// ---- Ports and jog ----

void AccuracyTest::fillSerialPortLists()
{
    if (!m_LeftRightOpen.load())
        ui->CBox_TurntSerialPort->fillWithDefault(1);
    if (!m_UpDownOpen.load())
        ui->CBox_TurntSerialPort_2->fillWithDefault(0);
}

AccuracyTest::PortControls AccuracyTest::portControls(bool leftRight)
{
    if (leftRight)
        return {ui->Btn_MotorOpen,
                ui->CBox_TurntSerialPort,
                m_LeftRightMotor.get(),
                &m_LeftRightOpen,
                QT_TR_NOOP("打开左右转台串口"),
                QT_TR_NOOP("关闭左右转台串口"),
                QT_TR_NOOP("打开左右转台串口成功！"),
                QT_TR_NOOP("打开左右转台串口失败！"),
                QT_TR_NOOP("左右转台位置"),
                QT_TR_NOOP("关闭左右转台串口！")};
    return {ui->Btn_MotorOpen_2,
            ui->CBox_TurntSerialPort_2,
            m_UpDownMotor.get(),
            &m_UpDownOpen,
            QT_TR_NOOP("打开上下转台串口"),
            QT_TR_NOOP("关闭上下转台串口"),
            QT_TR_NOOP("打开上下转台串口成功！"),
            QT_TR_NOOP("打开上下转台串口失败！"),
            QT_TR_NOOP("上下转台位置"),
            QT_TR_NOOP("关闭上下转台串口！")};
}

void AccuracyTest::on_pbn_openMotorSerial()
{
    togglePort(portControls(true));
}

void AccuracyTest::on_pbn_openMotorSerial_2()
{
    togglePort(portControls(false));
}

void AccuracyTest::togglePort(const PortControls& port)
{
    // A typed device path stands for a port the system does not list.
    if (port.list->count() == 0 && port.list->currentText().trimmed().isEmpty()) {
        log(tr("请检查是否接入串口！"));
        return;
    }
    // The run's worker drives both turntables until it has returned them.
    if (busy()) {
        log(tr(kBusyText));
        return;
    }
    // The port's state, not the caption: the caption changes with the language.
    if (!port.open->load()) {
        const std::optional<QString> path = port.list->chosenDevicePath(this);
        if (!path)
            return;  // a typed path that is no serial port: its box said why
        port.motor->initMotorLib();
        // No chosen port names no device: that is a failed open, not port number 0.
        if (path->isEmpty() || !port.motor->connectMotor(MotorSDK::comNumberForPort(*path))) {
            port.motor->releaseMotor();
            log(tr(port.failedText));
            return;
        }
        log(tr(port.openedText));
        port.button->setText(tr(port.closeCaption));
        port.motor->setMotorMode();
        float position = 0;
        port.motor->readMotorPosition(&position);
        log(tr(port.positionPrefix) + QStringLiteral(":%1").arg(double(position)));
        port.open->store(true);
        port.list->setEnabled(false);
        return;
    }
    port.motor->leave();  // a jog may still turn it
    port.motor->releaseMotor();
    port.button->setText(tr(port.openCaption));
    log(tr(port.closedText));
    port.open->store(false);
    port.list->setEnabled(true);
}

bool AccuracyTest::jog(bool leftRight, bool negativeWhenChecked)
{
    const bool checked = (leftRight ? ui->checkBox_lr : ui->checkBox_ud)->isChecked();
    const float step = float((leftRight ? ui->doubleSpinBox_LRangle : ui->doubleSpinBox_UDangle)->value());
    const float speed = float((leftRight ? ui->doubleSpinBox_LRspeed : ui->doubleSpinBox_UDspeed)->value());
    if (!(leftRight ? m_LeftRightOpen : m_UpDownOpen).load()) {
        log(leftRight ? tr("左右转台串口未打开，请先连接转台！")
                      : tr("上下转台串口未打开，请先连接转台！"));
        return false;
    }
    if (step == 0) {
        log(leftRight ? tr("左右转台步进距离请不要输入0！") : tr("转台步进距离请不要输入0！"));
        return false;
    }
    if (busy()) {
        log(tr(kBusyText));
        return false;
    }
    StartChecks checks;
    checks.value(StartChecks::nameOf(leftRight ? ui->label_2 : ui->label_4), step, -movelimit::kTurntableTravel,
                 movelimit::kTurntableTravel)
        .value(StartChecks::nameOf(leftRight ? ui->label : ui->label_3), speed, 0, movelimit::kTurntableTopSpeed);
    if (!checks.passed()) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), checks.refusal());
        return false;
    }
    MotorSDK* motor = leftRight ? m_LeftRightMotor.get() : m_UpDownMotor.get();
    const bool started = motor->startMotorMove(checked == negativeWhenChecked ? -step : step, speed);
    cw::sleepFor(std::chrono::milliseconds(10));
    return started;
}

// "左正" makes left the negative direction, "上正" makes up the positive one.
bool AccuracyTest::turn_left()
{
    return jog(true, true);
}

bool AccuracyTest::turn_right()
{
    return jog(true, false);
}

bool AccuracyTest::turn_up()
{
    return jog(false, false);
}

bool AccuracyTest::turn_down()
{
    return jog(false, true);
}

// ---- Model, log ----

void AccuracyTest::setLidarType(QString typeName)
{
    m_LidarType = typeName.mid(17);
    ui->lineEdit_type->setText(m_LidarType);
    m_ChannelCount = accuracy::lineCountForModel(m_LidarType, m_ChannelCount);
}

void AccuracyTest::getMessage(QString str, int contrl)
{
    bench::showMessage(this, *m_Log, str, contrl);
}

QString AccuracyTest::modelCode() const
{
    const QString typed = ui->lineEdit_type->text();
    return typed == QLatin1String("TQ_v4_0") ? ui->comboBox_type_TQ_v4_0->currentText() : typed;
}

// ---- Spots and programme ----

void AccuracyTest::on_pbn_VHome()
{
    // The clear goes only to a turntable that answers standing: one cleared while it turns
    // (a jog a moment ago) counts from a place it has already left, and the upper spot
    // taken after it would be a place on its way.
    if (m_UpDownMotor->zeroAllAxes()) {
        log(tr("垂直轴确认复位成功"));
    } else {
        if (m_UpDownMotor->moveWasRefused())
            return;  // its box said why: nothing cleared, no spot taken
        log(tr("垂直轴复位失败！"));
    }
    m_SubModel = ui->comboBox_type_TQ_v4_0->currentText();
    LoadMovParameter();
}

void AccuracyTest::on_btn_v_startconfirm()
{
    confirmSpot(m_UpperSpotPos, tr("确认上光斑"));
}

void AccuracyTest::on_btn_v_endconfirm()
{
    confirmSpot(m_LowerSpotPos, tr("确认下光斑"));
}

void AccuracyTest::confirmSpot(float& spot, const QString& confirmation)
{
    if (busy()) {
        log(tr(kBusyText));
        return;
    }
    // A spot is a place the turntable stands at, never one on its way.
    if (!m_UpDownMotor->readPositionIfStanding(&spot)) {
        log(tr("读取上下转台位置失败！"));
        return;
    }
    log(confirmation);
    LongitudinalSpotsConfirm();
}

void AccuracyTest::ObtainAngleParameter()
{
    if (ui->comboBox_type_TQ_v4_0->currentIndex() == -1) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("tips"), tr("请选择雷达型号!!!"));
        return;
    }
    // Homing zeroes the up-down turntable a running test returns to.
    if (busy()) {
        log(tr(kBusyText));
        return;
    }
    QString code = ui->lineEdit_type->text();
    if (code == QLatin1String("TQ_v4_0")) {
        code = ui->comboBox_type_TQ_v4_0->currentText();
        m_SubModel = code;
    }
    m_ChannelCount = accuracy::lineCountForSubModel(m_SubModel, m_ChannelCount);
    m_AngleTables.readFromFile(accuracy::parameterFilePath(), code);
    on_pbn_VHome();
}

void AccuracyTest::LoadMovParameter()
{
    const QString path = accuracy::parameterFilePath();
    m_MovParameters.clear();
    if (const auto programme = accuracy::readProgramme(path, modelCode())) {
        if (!programme->fileFound)
            log(tr("未找到参数文件：%1").arg(path));
        else if (!programme->groupFound)
            log(tr("参数文件中没有%1的参数").arg(programme->group));
        m_Divmeter = programme->divmeter;
        m_LowerSpotPos = programme->lowerSpot;
        m_MovParameters = programme->entries;
        m_ProgrammeGroup = programme->group;
    }
    float position = 0;
    if (!m_UpDownMotor->readPositionIfStanding(&position)) {
        log(tr("读取上下转台位置失败！"));
        return;
    }
    m_UpperSpotPos = position;
    log(tr("确认上光斑"));
    LongitudinalSpotsConfirm();
}

void AccuracyTest::LongitudinalSpotsConfirm()
{
    const float span = std::fabs(m_LowerSpotPos - m_UpperSpotPos);
    bool written = false;
    const auto enoughEntries = [this](int entries) {
        if (m_MovParameters.size() >= entries)
            return true;
        log(tr("步进参数只有%1项，%2需要%3项").arg(m_MovParameters.size()).arg(m_SubModel).arg(entries));
        return false;
    };
    if (span > 10.0f) {
        const auto plan = accuracy::rescalePlanFor(m_SubModel);
        if (plan && enoughEntries(plan->entries)) {
            const QVector<float>& table = m_AngleTables.table(plan->table);
            const float last = table.size() >= plan->entries ? table[plan->entries - 1] : 0.0f;
            const int badAngle = accuracy::firstNotFinite(table, plan->entries);
            const QVector<float> steps = badAngle < 0 && last != 0.0f
                                             ? accuracy::rescaledSteps(table, plan->entries, span)
                                             : QVector<float>();
            const int badStep = accuracy::firstBeyondTravel(steps);
            const QString path = accuracy::parameterFilePath();
            // Every step is a share of the table's last angle: without one there is no share.
            // Steps that no turntable can make are not written where a run would take them.
            if (badAngle >= 0) {
                emit SendMessgeSignal(tr("参数文件%1中%2的值%3不是有效的数字，无法换算步进!!!")
                                          .arg(path, accuracy::angleKey(plan->table, badAngle),
                                               QString::number(double(table[badAngle]))),
                                      1);
            } else if (last == 0.0f) {
                log(tr("%1的角度表最后一项为0，无法换算步进").arg(plan->table));
            } else if (badStep >= 0) {
                emit SendMessgeSignal(tr("换算出的%1为%2，超出转台范围（-%3～%3），步进未更新!!!")
                                          .arg(accuracy::stepKey(plan->writeGroup, badStep),
                                               QString::number(double(steps[badStep])),
                                               QString::number(movelimit::kTurntableTravel)),
                                      1);
            } else {
                for (int i = 0; i < steps.size(); ++i)
                    m_MovParameters[i].Vpos = steps[i];
                accuracy::writeSteps(path, plan->writeGroup, steps);
                m_ProgrammeGroup = plan->writeGroup;
                written = true;
            }
        }
    } else if (m_SubModel == QLatin1String("TQ1") && enoughEntries(1)) {
        m_MovParameters[0].Vpos = 0;
        accuracy::writeSteps(accuracy::parameterFilePath(), QStringLiteral("TQ1"), {0.0f});
        m_ProgrammeGroup = QStringLiteral("TQ1");
        written = true;
    }
    log(written ? tr("更新光斑配置成功") : tr("光斑配置未改变"));
}
