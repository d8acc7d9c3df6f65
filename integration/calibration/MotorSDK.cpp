#include "MotorSDK.h"

#include "MoveLimits.h"

#include <Sleep.h>
#include <Torvik_QMC_Lib.h>

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr unsigned char kTurntableAxis = 1;
constexpr int kOpenFailed = 2;                  // the library's status for a port that did not open
constexpr float kArrivalTolerance = 0.03f;      // controller units
constexpr auto kArrivalPeriod = std::chrono::milliseconds(10000);
constexpr int kArrivalPeriods = 5;
constexpr auto kResendPause = std::chrono::milliseconds(1000);
constexpr auto kPauseSlice = std::chrono::milliseconds(100);

// The library takes and gives floats as their single-precision bit patterns.
unsigned int bitsOf(float value)
{
    unsigned int bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(unsigned int bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Preset of an output the controller did not answer: a reply never carries this pattern
// as a position.
const unsigned int kNoAnswer = bitsOf(std::nanf(""));

void ignoreControllerCallBack(void*) {}

}  // namespace

MotorSDK::MotorSDK(int kind, QObject* parent)
    : QObject(parent)
    , kind_(kind)
    , worker_(new QThread)
{
    // Queued invocations of the slots run there; the benches call the methods directly.
    if (!parent)
        moveToThread(worker_);
    worker_->start(QThread::InheritPriority);
}

MotorSDK::~MotorSDK()
{
    worker_->quit();
    worker_->wait();
    delete worker_;
}

int MotorSDK::comNumberForPort(const QString& devicePath)
{
    if (devicePath.isEmpty())
        return 0;
    static QMutex mutex;
    static QHash<QString, int> numbers;
    QMutexLocker lock(&mutex);
    int number = numbers.value(devicePath, 0);
    if (number == 0) {
        number = numbers.size() + 1;
        numbers.insert(devicePath, number);
    }
    // Registered every time: the library's map is process-wide and someone may have
    // changed the entry since.
    RegisterComPortPath(number, devicePath.toLocal8Bit().constData());
    return number;
}

bool MotorSDK::initMotorLib()
{
    return GlobalInit() == 0;
}

bool MotorSDK::connectMotor(int com)
{
    if (OpenSericalPort(com) == kOpenFailed)
        return false;
    com_ = com;
    connected_ = true;
    stopRequested_ = false;
    GetControllerAddr(&address_);
    SetControllerCallBackFun(address_, &ignoreControllerCallBack, this);
    unsigned int division = 0;
    GetMotorDriveDiv(address_, kTurntableAxis, &division);
    SetMotorDriveDiv(address_, kTurntableAxis, 1600);
    return true;
}

bool MotorSDK::setMotorMode()
{
    SetMotorDriveDiv(address_, kTurntableAxis, 3200);
    return SetWorkMode(address_, 2, address_) == 0;
}

void MotorSDK::releaseMotor()
{
    if (connected_) {
        // Another turntable may hold the library's current port: reset and close our own.
        if (OpenSericalPort(com_) != kOpenFailed) {
            SetMotorDriveDiv(address_, kTurntableAxis, 3200);
            CloseSericalPort();
        }
    }
    connected_ = false;
}

bool MotorSDK::reopenPort(bool report)
{
    if (OpenSericalPort(com_) != kOpenFailed)
        return true;
    if (report)
        emit SendMessgeSignal(tr("轴控串口打开失败"), 0);
    return false;
}

bool MotorSDK::queryPosition(float& position)
{
    unsigned int bits = kNoAnswer;
    if (GetMotorPosition(address_, kTurntableAxis, &bits) != 0 || bits == kNoAnswer)
        return false;
    position = floatOf(bits);
    return true;
}

bool MotorSDK::moveRefused(float travel, float speed, bool absolute)
{
    const QString table = kind_ == UpDown ? tr("上下") : tr("左右");
    QString refusal;
    if (!movelimit::turntableTravelFits(travel))
        refusal = (absolute ? tr("%1转台的目标位置%2超出范围（-%3～%3），未转动！")
                            : tr("%1转台的转动距离%2超出范围（-%3～%3），未转动！"))
                      .arg(table, QString::number(double(travel)), QString::number(movelimit::kTurntableTravel));
    else if (!movelimit::turntableSpeedFits(speed))
        refusal = tr("%1转台的转动速度%2超出范围（0～%3），未转动！")
                      .arg(table, QString::number(double(speed)), QString::number(movelimit::kTurntableTopSpeed));
    if (refusal.isEmpty())
        return false;
    emit SendMessgeSignal(refusal, 1);
    return true;
}

void MotorSDK::requestStop()
{
    stopRequested_ = true;
}

void MotorSDK::stopIfMoving()
{
    if (mayBeMoving_)
        stopMotion();
}

void MotorSDK::stopMotion()
{
    if (reopenPort(false))
        SlowStopMotor(address_, kTurntableAxis);
    mayBeMoving_ = false;
}

void MotorSDK::pauseUnlessStopped(std::chrono::milliseconds total)
{
    for (auto left = total; left.count() > 0 && !stopRequested_; left -= kPauseSlice)
        cw::sleepFor(std::min(left, kPauseSlice));
}

void MotorSDK::sendMove(float length, float speed, int* status)
{
    mayBeMoving_ = true;
    const int speedStatus = SetMotorSpeed(address_, kTurntableAxis, bitsOf(speed));
    const int moveStatus = MotorMove(address_, kTurntableAxis, bitsOf(length));
    if (status)
        *status = speedStatus != 0 ? speedStatus : moveStatus;
}

bool MotorSDK::readMotorPosition(float* position)
{
    if (!reopenPort(false))
        return false;
    float read = 0;
    if (!queryPosition(read))
        return false;
    if (position)
        *position = read;
    return true;
}

bool MotorSDK::moveToPosition(float position, float speed)
{
    if (stopRequested_ || moveRefused(position, speed, true) || !reopenPort(true))
        return false;
    mayBeMoving_ = true;
    SetMotorSpeed(address_, kTurntableAxis, bitsOf(speed));
    MotorGoPos(address_, kTurntableAxis, bitsOf(position));
    cw::sleepFor(std::chrono::milliseconds(100));
    return true;
}

bool MotorSDK::isMotorArrived(float target)
{
    float position = 0;
    const bool answered = queryPosition(position);
    const int running = MotorIsRunning(address_, kTurntableAxis);
    const bool arrived = answered && std::fabs(target - position) <= kArrivalTolerance && running == 0;
    if (arrived)
        mayBeMoving_ = false;
    return arrived;
}

bool MotorSDK::startMotorMove(float length, float speed)
{
    if (stopRequested_ || moveRefused(length, speed, false) || !reopenPort(true))
        return false;
    finished_ = false;
    float start = 0;
    if (reopenPort(false))
        queryPosition(start);
    int status = 0;
    sendMove(length, speed, &status);
    return status == 0;
}

bool MotorSDK::zeroAllAxes()
{
    if (!reopenPort(true))
        return false;
    bool allTaken = true;
    for (unsigned char axis : {1, 2, 4})
        allTaken = ClearMotorPosition(address_, axis) == 0 && allTaken;
    return allTaken;
}

bool MotorSDK::ContrulMove(float length, float setSpeed)
{
    if (stopRequested_ || moveRefused(length, setSpeed, false) || !reopenPort(true))
        return false;
    finished_ = false;
    float start = 0;
    float current = 0;
    if (reopenPort(false))
        queryPosition(start);
    if (stopRequested_)
        return false;
    sendMove(length, setSpeed);

    int tries = 0;
    int standingPolls = 0;
    auto periodStart = cw::monotonicNow();
    for (;;) {
        // The owner goes: the turntable stops where it is rather than the owner waiting
        // up to fifty seconds for it.
        if (stopRequested_) {
            stopMotion();
            emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台等待已中断，转台已停止！"), 0);
            return false;
        }
        // A controller that does not answer is not "not running": it has not arrived. A
        // running query that went unanswered also reads 0, so the position must answer
        // after it, and two such polls in a row make the arrival.
        const bool open = reopenPort(false);
        const bool standing = open && MotorIsRunning(address_, kTurntableAxis) == 0 && queryPosition(current);
        standingPolls = standing ? standingPolls + 1 : 0;
        if (standingPolls >= 2)
            break;
        QCoreApplication::processEvents();
        if (cw::monotonicNow() - periodStart <= kArrivalPeriod) {
            cw::sleepFor(std::chrono::milliseconds(10));
            continue;
        }
        ++tries;
        finished_ = false;
        if (tries >= kArrivalPeriods) {
            emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台电机没有响应！！！ 请检查电机！！!"), 1);
            return false;
        }
        emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台电机等待超时!"), 0);
        emit SendMessgeSignal(tr("继续查询！！"), 0);
        if (stopRequested_)
            continue;
        sendMove(length, setSpeed);
        if (reopenPort(false))
            queryPosition(start);
        pauseUnlessStopped(kResendPause);
        periodStart = cw::monotonicNow();
    }
    mayBeMoving_ = false;

    QString text;
    if (kind_ == LeftRight)
        text = tr(" 左右转台到达指定位置，当前距离： %1").arg(double(current));
    else if (kind_ == UpDown)
        text = tr(" 上下转台到达指定位置，当前距离： %1").arg(double(current));
    emit SendMessgeSignal(text, 0);
    finished_ = true;
    return true;
}

bool MotorSDK::getIsFinishOk()
{
    return finished_;
}
