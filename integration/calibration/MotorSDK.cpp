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
constexpr auto kArrivalPeriod = std::chrono::milliseconds(10000);
constexpr int kArrivalPeriods = 5;
constexpr auto kResendPause = std::chrono::milliseconds(1000);
constexpr auto kPauseSlice = std::chrono::milliseconds(100);
constexpr auto kPollPause = std::chrono::milliseconds(10);
constexpr double kUncounted = -1;  // an absolute move whose travel is not known here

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
// Preset of the running flag: a reply carries one byte.
constexpr unsigned int kNoRunningAnswer = 0xFFFFFFFFu;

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
    mayBeMoving_ = false;
    unsettled_ = false;
    targetKnown_ = false;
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

QString MotorSDK::tableName() const
{
    return kind_ == UpDown ? tr("上下") : tr("左右");
}

QString MotorSDK::travelRefusal(float travel, double bound, bool absolute) const
{
    return (absolute ? tr("%1转台的目标位置%2超出范围（-%3～%3），未转动！")
                     : tr("%1转台的转动距离%2超出范围（-%3～%3），未转动！"))
        .arg(tableName(), QString::number(double(travel)), QString::number(bound));
}

bool MotorSDK::moveRefused(float travel, float speed, bool absolute)
{
    QString refusal;
    if (!movelimit::turntableTravelFits(travel))
        refusal = travelRefusal(travel, movelimit::kTurntableTravel, absolute);
    else if (!movelimit::turntableSpeedFits(speed))
        refusal = tr("%1转台的转动速度%2超出范围（0～%3），未转动！")
                      .arg(tableName(), QString::number(double(speed)), QString::number(movelimit::kTurntableTopSpeed));
    if (refusal.isEmpty())
        return false;
    refused_ = true;
    emit SendMessgeSignal(refusal, 1);
    return true;
}

void MotorSDK::requestStop()
{
    // The time first: leave() bounds its looks from it once it sees the flag.
    if (!stopRequested_) {
        stopRequestedAt_ = cw::monotonicNow().time_since_epoch().count();
        stopRequested_ = true;
    }
}

void MotorSDK::leave(std::optional<float> expected)
{
    requestStop();
    if (!connected_)
        return;
    // Seen standing since its last move went out: the road that sent the move has told
    // whatever went wrong with it.
    if (!mayBeMoving_ && !unsettled_ && !expected)
        return;
    if (!expected && targetKnown_)
        expected = float(target_.load());
    // Also when a waiting move sent one already: its reply may have been lost.
    stopMotion();
    const TimePoint deadline = TimePoint(TimePoint::duration(stopRequestedAt_.load())) + kLeavingBound;
    const Look seen = lookUntil(deadline, false);
    if (seen.standing && (!expected || movelimit::turntableAt(seen.position, *expected)))
        return;
    const QString kind = QString::number(kind_);
    const QString where = seen.standing ? kind + tr(" Motor 转台停在 %1，未到达指定位置 %2！")
                                                     .arg(QString::number(double(seen.position)),
                                                          QString::number(double(*expected)))
                                        : kind + tr(" Motor 转台已发出停止指令，但未读到转台停稳后的位置！");
    emit SendMessgeSignal(where, 0);
    emit SendMessgeSignal(where, 1);
}

void MotorSDK::stopMotion()
{
    if (reopenPort(false))
        SlowStopMotor(address_, kTurntableAxis);
    mayBeMoving_ = false;
    unsettled_ = true;
}

void MotorSDK::pauseUnlessStopped(std::chrono::milliseconds total)
{
    for (auto left = total; left.count() > 0 && !stopRequested_; left -= kPauseSlice)
        cw::sleepFor(std::min(left, kPauseSlice));
}

bool MotorSDK::queryRunning(bool& running)
{
    unsigned int flag = kNoRunningAnswer;
    if (GetMotorRunning(address_, kTurntableAxis, &flag) != 0 || flag == kNoRunningAnswer)
        return false;
    running = flag != 0;
    return true;
}

MotorSDK::Look MotorSDK::look()
{
    Look seen;
    bool runningBefore = false;
    bool runningAfter = false;
    const bool before = queryRunning(runningBefore);
    seen.positionAnswered = queryPosition(seen.position);
    const bool after = queryRunning(runningAfter);
    seen.running = runningBefore || runningAfter;
    seen.standing = before && after && seen.positionAnswered && !seen.running;
    if (seen.standing)
        unsettled_ = false;
    return seen;
}

MotorSDK::Look MotorSDK::lookUntil(TimePoint deadline, bool runningEnds, const Interruption& givenUp)
{
    for (;;) {
        if (givenUp && givenUp())
            return Look();
        const Look seen = reopenPort(false) ? look() : Look();
        if (seen.standing || (runningEnds && seen.running) || cw::monotonicNow() > deadline)
            return seen;
        cw::sleepFor(kPollPause);
    }
}

bool MotorSDK::waitStanding(float& position, const Interruption& interrupted)
{
    const Look seen = lookUntil(cw::monotonicNow() + kArrivalPeriod, false,
                                [&] { return stopRequested_ || (interrupted && interrupted()); });
    if (seen.standing)
        position = seen.position;
    return seen.standing;
}

bool MotorSDK::readStandingPosition(float* position, const Interruption& interrupted)
{
    float read = 0;
    if (!waitStanding(read, interrupted))
        return false;
    if (position)
        *position = read;
    return true;
}

bool MotorSDK::stopAndRead(float& position)
{
    stopMotion();
    const bool stood = waitStanding(position);
    // Not seen standing: it may still be moving, and a later stop is still owed.
    mayBeMoving_ = !stood;
    return stood;
}

bool MotorSDK::sendMove(Motion motion, float value, float speed, double travel, double target)
{
    const double allowance = travelAllowance_;
    if (travel >= 0 && allowance >= 0 && travel > allowance) {
        refused_ = true;
        emit SendMessgeSignal(tr("%1转台的转动距离%2超出复位尚可转动的%3，未转动！")
                                  .arg(tableName(), QString::number(motion == Motion::Relative ? double(value) : travel),
                                       QString::number(allowance)),
                              1);
        return false;
    }
    mayBeMoving_ = true;
    unsettled_ = true;
    target_ = target;
    targetKnown_ = true;
    int status = SetMotorSpeed(address_, kTurntableAxis, bitsOf(speed));
    if (status == 0) {
        status = motion == Motion::Absolute ? MotorGoPos(address_, kTurntableAxis, bitsOf(value))
                                            : MotorMove(address_, kTurntableAxis, bitsOf(value));
        // Sent is sent, refused or not: the controller may have begun it.
        if (travel >= 0) {
            travelSent_ = travelSent_ + travel;
            if (allowance >= 0)
                travelAllowance_ = allowance - travel;
        }
    }
    if (status == 0)
        return true;
    refused_ = true;
    emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台控制器未接受转动指令（状态 %1）！").arg(status), 1);
    return false;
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

bool MotorSDK::answersStanding(const QString& refusal, float* position)
{
    // A move sent to a turntable that turns would add to its move; one that gives no full
    // answer most likely stands on a busy line, and a few looks more tell.
    const Look seen = lookUntil(cw::monotonicNow() + kAnswerBound, true);
    if (seen.standing) {
        if (position)
            *position = seen.position;
        return true;
    }
    refused_ = true;
    if (!refusal.isEmpty())
        emit SendMessgeSignal(refusal.arg(tableName()), 1);
    return false;
}

bool MotorSDK::readPositionIfStanding(float* position, bool tell)
{
    if (!connected_ || !reopenPort(tell))
        return false;
    return answersStanding(tell ? tr("%1转台没有回答停稳（可能仍在转动），未读取位置！") : QString(), position);
}

bool MotorSDK::moveToPosition(float position, float speed)
{
    refused_ = false;
    if (stopRequested_ || moveRefused(position, speed, true) || !reopenPort(true) ||
        !answersStanding(tr("%1转台没有回答停稳（可能仍在转动），未转动！")))
        return false;
    const bool taken = sendMove(Motion::Absolute, position, speed, kUncounted, position);
    cw::sleepFor(std::chrono::milliseconds(100));
    return taken;
}

bool MotorSDK::isMotorArrived(float target)
{
    const Look seen = look();
    const bool arrived = seen.standing && movelimit::turntableAt(seen.position, target);
    if (arrived)
        mayBeMoving_ = false;
    return arrived;
}

bool MotorSDK::startMotorMove(float length, float speed)
{
    refused_ = false;
    if (stopRequested_ || moveRefused(length, speed, false) || !reopenPort(true))
        return false;
    finished_ = false;
    float start = 0;
    if (!answersStanding(tr("%1转台没有回答停稳（可能仍在转动），未转动！"), &start))
        return false;
    return sendMove(Motion::Relative, length, speed, std::fabs(double(length)), double(start) + double(length));
}

bool MotorSDK::zeroAllAxes()
{
    // A released turntable is not reopened behind its port's closed button: the operator let
    // its controller go.
    refused_ = false;
    if (!connected_ || !reopenPort(true) || !answersStanding(tr("%1转台没有回答停稳（可能仍在转动），未清零！")))
        return false;
    bool allTaken = true;
    for (unsigned char axis : {1, 2, 4})
        allTaken = ClearMotorPosition(address_, axis) == 0 && allTaken;
    return allTaken;
}

bool MotorSDK::arrived(float position)
{
    QString text;
    if (kind_ == LeftRight)
        text = tr(" 左右转台到达指定位置，当前距离： %1").arg(double(position));
    else if (kind_ == UpDown)
        text = tr(" 上下转台到达指定位置，当前距离： %1").arg(double(position));
    emit SendMessgeSignal(text, 0);
    finished_ = true;
    return true;
}

MotorSDK::MoveResult MotorSDK::endUnfinishedMove(double target, Unfinished why)
{
    const MoveResult unfinished{MoveEnd::Unfinished, true};
    float position = 0;
    const bool stood = stopAndRead(position);
    if (stood && movelimit::turntableAt(position, target))
        return {MoveEnd::Arrived, true, position};
    const QString kind = QString::number(kind_);
    // The owner goes: no box for it, the turntable has been told to stop.
    if (!stood && stopRequested_) {
        emit SendMessgeSignal(kind + tr(" Motor 转台等待已中断，转台已停止！"), 0);
        return unfinished;
    }
    const QString where = stood ? kind + tr(" Motor 转台停在 %1，未到达指定位置 %2！")
                                             .arg(QString::number(double(position)), QString::number(target))
                                : kind + tr(" Motor 转台已发出停止指令，但未读到转台停稳后的位置！");
    emit SendMessgeSignal(where, 0);
    const QString box = why == Unfinished::StoodElsewhere
        ? where
        : kind + tr(" Motor 转台电机没有响应！！！ 请检查电机！！!") + QLatin1Char('\n') + where;
    emit SendMessgeSignal(box, 1);
    return unfinished;
}

MotorSDK::MoveResult MotorSDK::endInterruptedMove(bool sent)
{
    float position = 0;
    if (stopAndRead(position))
        return {MoveEnd::Interrupted, sent, position};
    const QString unread = QString::number(kind_) + tr(" Motor 转台已发出停止指令，但未读到转台停稳后的位置！");
    emit SendMessgeSignal(unread, 0);
    if (!stopRequested_)
        emit SendMessgeSignal(unread, 1);
    return {MoveEnd::Unfinished, sent};
}

bool MotorSDK::ContrulMove(float length, float setSpeed)
{
    const MoveResult result = moveAndWait(Motion::Relative, length, setSpeed);
    return result.end == MoveEnd::Arrived && arrived(result.position);
}

MotorSDK::MoveResult MotorSDK::moveAndWait(Motion motion, float value, float speed, const Interruption& interrupted)
{
    refused_ = false;
    if (stopRequested_ || moveRefused(value, speed, motion == Motion::Absolute) || !reopenPort(true))
        return MoveResult();
    finished_ = false;
    return waitedMove(motion, value, speed, interrupted);
}

MotorSDK::MoveResult MotorSDK::waitedMove(Motion motion, float value, float speed, const Interruption& interrupted)
{
    // The move goes out to a turntable seen standing, from the position read then: without
    // it the target is not known, and a move sent to a running turntable adds to its move.
    bool sent = false;
    float start = 0;
    double target = 0;
    double counted = 0;        // the travel this move's sends have counted
    double closest = 0;        // the nearest to the target read so far
    double closestBefore = 0;  // ... when this period began
    bool positionSeen = false; // in this period
    bool runningSeen = false;  // in this period
    int tries = 0;
    auto periodStart = cw::monotonicNow();
    for (;;) {
        // The owner goes: the turntable stops where it is rather than the owner waiting
        // up to fifty seconds for it.
        if (stopRequested_) {
            stopMotion();
            emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台等待已中断，转台已停止！"), 0);
            return {MoveEnd::NotTaken, sent};
        }
        if (interrupted && interrupted())
            return endInterruptedMove(sent);
        const Look seen = reopenPort(false) ? look() : Look();
        if (!sent) {
            if (seen.standing) {
                start = seen.position;
                target = motion == Motion::Relative ? double(start) + double(value) : double(value);
                counted = std::fabs(target - double(start));
                if (!sendMove(motion, value, speed, counted, target))
                    return MoveResult();
                sent = true;
                closest = closestBefore = counted;
                periodStart = cw::monotonicNow();
            }
        } else {
            if (seen.positionAnswered) {
                positionSeen = true;
                closest = std::min(closest, std::fabs(target - double(seen.position)));
            }
            runningSeen = runningSeen || seen.running;
            if (seen.standing) {
                if (movelimit::turntableAt(seen.position, target)) {
                    mayBeMoving_ = false;
                    return {MoveEnd::Arrived, true, seen.position};
                }
                // Still at its start the move has not begun; anywhere else it has ended
                // short of its target or past it.
                if (!movelimit::turntableAt(seen.position, start))
                    return endUnfinishedMove(target, Unfinished::StoodElsewhere);
            }
        }
        QCoreApplication::processEvents();
        if (cw::monotonicNow() - periodStart <= kArrivalPeriod) {
            cw::sleepFor(kPollPause);
            continue;
        }
        // A period without arrival. A turntable that came closer meanwhile is on its way,
        // however slowly: it is waited for.
        const bool cameCloser = sent && closest < closestBefore - movelimit::kTurntableArrivalTolerance;
        closestBefore = closest;
        if (!cameCloser)
            ++tries;
        finished_ = false;
        if (tries >= kArrivalPeriods) {
            if (sent)
                return endUnfinishedMove(target, Unfinished::NoArrival);
            emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台电机没有响应！！！ 请检查电机！！!"), 1);
            return MoveResult();
        }
        // Running a whole period without coming closer: stalled.
        if (sent && !cameCloser && runningSeen && positionSeen)
            return endUnfinishedMove(target, Unfinished::NoArrival);
        emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台电机等待超时!"), 0);
        emit SendMessgeSignal(tr("继续查询！！"), 0);
        if (stopRequested_ || (interrupted && interrupted()))
            continue;
        if (sent && !cameCloser) {
            // The move has not begun. It goes again only to a turntable that answers
            // standing at its start, and to the target itself: a controller that runs
            // both moves still ends there. So it can move the turntable no further than
            // the first send could: it counts only the way beyond what that counted.
            const Look now = reopenPort(false) ? look() : Look();
            if (now.standing && movelimit::turntableAt(now.position, start)) {
                const double way = std::fabs(target - double(now.position));
                const double beyond = std::max(0.0, way - counted);
                counted = std::max(counted, way);
                if (!sendMove(Motion::Absolute, float(target), speed, beyond, target)) {
                    // The first move may still begin: it is stopped before the call ends.
                    float position = 0;
                    stopAndRead(position);
                    return {MoveEnd::NotTaken, true};
                }
            }
        }
        positionSeen = false;
        runningSeen = false;
        pauseUnlessStopped(kResendPause);
        periodStart = cw::monotonicNow();
    }
}

bool MotorSDK::getIsFinishOk()
{
    return finished_;
}
