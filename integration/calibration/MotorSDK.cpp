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
#include <mutex>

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

std::recursive_mutex& MotorSDK::lineMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

bool MotorSDK::connectMotor(int com)
{
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
    if (OpenSericalPort(com) == kOpenFailed)
        return false;
    com_ = com;
    connected_ = true;
    stopRequested_ = false;
    stopSent_ = false;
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
    // Right after a connection another turntable's worker may already have taken the line.
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
    if (!reopenPort(false))
        return false;
    SetMotorDriveDiv(address_, kTurntableAxis, 3200);
    return SetWorkMode(address_, 2, address_) == 0;
}

void MotorSDK::releaseMotor()
{
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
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
    if (const std::lock_guard<std::recursive_mutex> line(lineMutex()); OpenSericalPort(com_) != kOpenFailed)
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
    leaveTogether({{this, expected}});
}

void MotorSDK::leaveTogether(const std::vector<Leaving>& turntables)
{
    struct Watch {
        MotorSDK* table;
        std::optional<float> expected;
        TimePoint deadline;
        Look seen;
        bool looked = false;
        bool done = false;
    };
    std::vector<Watch> watched;
    for (const Leaving& leaving : turntables) {
        MotorSDK& table = *leaving.turntable;
        table.requestStop();
        // Seen standing since its last move went out: the road that sent the move has told
        // whatever went wrong with it.
        if (!table.connected_ || (!table.mayBeMoving_ && !table.unsettled_ && !leaving.expected))
            continue;
        std::optional<float> expected = leaving.expected;
        if (!expected && table.targetKnown_)
            expected = float(table.target_.load());
        table.stopOnce();
        const TimePoint requested{TimePoint::duration(table.stopRequestedAt_.load())};
        watched.push_back({&table, expected, requested + kLeavingBound});
    }
    // Looked at in turn, each until it stands or its deadline passes: a turntable that does
    // not answer keeps no other from its looks. Each is looked at once at least, whenever
    // its owner comes to leave it.
    for (bool looking = true; looking;) {
        looking = false;
        for (Watch& watch : watched) {
            const TimePoint now = cw::monotonicNow();
            if (watch.done || (watch.looked && now > watch.deadline)) {
                watch.done = true;
                continue;
            }
            const TimePoint lookEnds = watch.looked ? watch.deadline : std::max(watch.deadline, now + kOneLookBound);
            watch.seen = watch.table->lookNow(lookEnds);
            watch.looked = true;
            watch.done = watch.seen.standing || cw::monotonicNow() > watch.deadline;
            looking = looking || !watch.done;
        }
        if (looking)
            cw::sleepFor(kPollPause);
    }
    for (const Watch& watch : watched)
        watch.table->tellWhereLeft(watch.seen, watch.expected);
}

void MotorSDK::tellWhereLeft(const Look& seen, const std::optional<float>& expected)
{
    if (seen.standing && (!expected || movelimit::turntableAt(seen.position, *expected)))
        return;
    const QString where = seen.standing ? QString::number(kind_) + tr(" Motor 转台停在 %1，未到达指定位置 %2！")
                                                                        .arg(QString::number(double(seen.position)),
                                                                             QString::number(double(*expected)))
                                        : notStandingText(seen);
    emit SendMessgeSignal(where, 0);
    emit SendMessgeSignal(where, 1);
}

QString MotorSDK::notStandingText(const Look& seen) const
{
    // What its last look saw: a drive that ignores the stop, or no answer at all.
    return QString::number(kind_) + (seen.running ? tr(" Motor 转台已发出停止指令，但转台仍回答正在转动！")
                                                  : tr(" Motor 转台已发出停止指令，但未读到转台停稳后的位置！"));
}

void MotorSDK::stopMotion()
{
    {
        const std::lock_guard<std::recursive_mutex> line(lineMutex());
        if (reopenPort(false))
            SlowStopMotor(address_, kTurntableAxis);
    }
    mayBeMoving_ = false;
    unsettled_ = true;
}

void MotorSDK::stopOnce()
{
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
    if (!stopSent_.exchange(true))
        stopMotion();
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

MotorSDK::Look MotorSDK::look(TimePoint deadline, const Interruption& givenUp)
{
    // A look that runs past its deadline or is given up ends between its queries: on a line
    // that answers slowly, each query can take a whole read time-out.
    const auto ends = [&] { return cw::monotonicNow() > deadline || (givenUp && givenUp()); };
    Look seen;
    bool runningBefore = false;
    bool runningAfter = false;
    const bool before = queryRunning(runningBefore);
    seen.running = runningBefore;
    if (ends())
        return seen;
    seen.positionAnswered = queryPosition(seen.position);
    if (ends())
        return seen;
    const bool after = queryRunning(runningAfter);
    seen.running = runningBefore || runningAfter;
    seen.standing = before && after && seen.positionAnswered && !seen.running;
    if (seen.standing)
        unsettled_ = false;
    return seen;
}

MotorSDK::Look MotorSDK::lookNow(TimePoint deadline, const Interruption& givenUp)
{
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
    return reopenPort(false) ? look(deadline, givenUp) : Look();
}

MotorSDK::Look MotorSDK::lookUntil(TimePoint deadline, bool runningEnds, const Interruption& givenUp)
{
    for (;;) {
        if (givenUp && givenUp())
            return Look();
        const Look seen = lookNow(deadline, givenUp);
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

MotorSDK::Look MotorSDK::stopAndLook()
{
    stopMotion();
    const Look seen = lookUntil(cw::monotonicNow() + kArrivalPeriod, false, [this] { return stopRequested_.load(); });
    // Not seen standing: it may still be moving, and a later stop is still owed.
    mayBeMoving_ = !seen.standing;
    return seen;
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
    int status = 0;
    bool portOpened = true;
    {
        // Checked under the line's lock: a stop sent for the owner's leave comes before
        // this move or refuses it, never after it.
        const std::lock_guard<std::recursive_mutex> line(lineMutex());
        if (stopRequested_) {
            refused_ = true;
            return false;  // the owner goes, and its leave tells where the turntable stands
        }
        portOpened = reopenPort(false);
        if (portOpened) {
            mayBeMoving_ = true;
            unsettled_ = true;
            target_ = target;
            targetKnown_ = true;
            status = SetMotorSpeed(address_, kTurntableAxis, bitsOf(speed));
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
        }
    }
    if (portOpened && status == 0)
        return true;
    refused_ = true;
    if (!portOpened)
        emit SendMessgeSignal(tr("轴控串口打开失败"), 0);
    else
        emit SendMessgeSignal(QString::number(kind_) + tr(" Motor 转台控制器未接受转动指令（状态 %1）！").arg(status), 1);
    return false;
}

bool MotorSDK::readMotorPosition(float* position)
{
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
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
    const Look seen = lookUntil(cw::monotonicNow() + kAnswerBound, true, [this] { return stopRequested_.load(); });
    if (seen.standing) {
        if (position)
            *position = seen.position;
        return true;
    }
    refused_ = true;
    refusedRunning_ = seen.running;
    // The owner goes: its leave tells where the turntable stands.
    if (!refusal.isEmpty() && !stopRequested_)
        emit SendMessgeSignal(refusal.arg(tableName()), 1);
    return false;
}

bool MotorSDK::readPositionIfStanding(float* position, bool tell)
{
    refusedRunning_ = false;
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
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
    const Look seen = lookNow(TimePoint::max());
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
    // Checked under the line's lock, as a move is: nothing is cleared once the owner goes.
    const std::lock_guard<std::recursive_mutex> line(lineMutex());
    if (stopRequested_ || !reopenPort(false))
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
    const Look seen = stopAndLook();
    if (seen.standing && movelimit::turntableAt(seen.position, target))
        return {MoveEnd::Arrived, true, seen.position};
    // The owner goes: its leave tells where the turntable stands.
    if (stopRequested_)
        return unfinished;
    const QString kind = QString::number(kind_);
    const QString where = seen.standing ? kind + tr(" Motor 转台停在 %1，未到达指定位置 %2！")
                                                     .arg(QString::number(double(seen.position)), QString::number(target))
                                        : notStandingText(seen);
    emit SendMessgeSignal(where, 0);
    const QString box = why == Unfinished::StoodElsewhere
        ? where
        : kind + tr(" Motor 转台电机没有响应！！！ 请检查电机！！!") + QLatin1Char('\n') + where;
    emit SendMessgeSignal(box, 1);
    return unfinished;
}

MotorSDK::MoveResult MotorSDK::endInterruptedMove(bool sent)
{
    const Look seen = stopAndLook();
    if (seen.standing)
        return {MoveEnd::Interrupted, sent, seen.position};
    // The owner goes: its leave tells where the turntable stands.
    if (!stopRequested_) {
        const QString unread = notStandingText(seen);
        emit SendMessgeSignal(unread, 0);
        emit SendMessgeSignal(unread, 1);
    }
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
    // A look that sees the owner go or the caller interrupt ends before its next query.
    const Interruption givenUp = [&] { return stopRequested_ || (interrupted && interrupted()); };
    auto periodStart = cw::monotonicNow();
    for (;;) {
        // The owner goes: the turntable stops where it is rather than the owner waiting
        // up to fifty seconds for it. Its leave tells where the turntable stands.
        if (stopRequested_) {
            stopOnce();
            return {MoveEnd::NotTaken, sent};
        }
        if (interrupted && interrupted())
            return endInterruptedMove(sent);
        const Look seen = lookNow(TimePoint::max(), givenUp);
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
            const Look now = lookNow(TimePoint::max(), givenUp);
            if (now.standing && movelimit::turntableAt(now.position, start)) {
                const double way = std::fabs(target - double(now.position));
                const double beyond = std::max(0.0, way - counted);
                counted = std::max(counted, way);
                if (!sendMove(Motion::Absolute, float(target), speed, beyond, target)) {
                    // The first move may still begin: it is stopped before the call ends.
                    stopAndLook();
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
