/*
 * Test doubles for the calibration bench. FastWaits swaps the sleep hook so each wait moves a held
 * monotonic clock instead of passing real time, and it records the waits. FakeTurntable answers
 * the 10-byte frames its controller receives. It models each move as a timed segment on that same
 * clock, so its answers depend on how far FastWaits has advanced time. FakeRail serves 7-byte
 * frames over a pseudo-terminal on its own thread. FixedPorts replaces the serial port list while
 * it lives. Each fake's state is guarded by its mutex because the code under test reaches it from
 * other threads.
 */
#include "BenchFakes.h"

#include <SerialPortLister.h>
#include <Sleep.h>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

using motion_test::Bytes;
using motion_test::Reply;

namespace {

// Guards g_waits, which fastWait appends to from any thread that sleeps and take() drains.
std::mutex g_waitMutex;
std::vector<std::chrono::milliseconds> g_waits;
std::atomic<int> g_waitFactor{1};
std::atomic<int> g_pauseFactor{-1};  // -1: as g_waitFactor

// Advances the held clock by the wait times a factor: kControllerPause always by 1, waits of at
// least kPause by g_pauseFactor when that is 0 or more, and all others by g_waitFactor. For
// example, with factor 3 a 20 ms wait moves the clock 60 ms. kControllerPause is not recorded, so
// take() reports only the bench's own waits.
void fastWait(std::chrono::milliseconds duration)
{
    if (duration != FastWaits::kControllerPause) {
        std::lock_guard<std::mutex> guard(g_waitMutex);
        g_waits.push_back(duration);
    }
    const int pauseFactor = g_pauseFactor.load();
    const bool pause = duration >= FastWaits::kPause && pauseFactor >= 0;
    const int factor = duration == FastWaits::kControllerPause ? 1 : pause ? pauseFactor : g_waitFactor.load();
    cw::advanceMonotonicClock(duration * factor);
    // Sleeps at most 1 ms of real time, enough to let other threads run without the test taking
    // the full wait.
    std::this_thread::sleep_for(std::min<std::chrono::microseconds>(duration, std::chrono::milliseconds(1)));
}

// Reads four bytes at offset as a big-endian float bit pattern; the caller must ensure offset + 3
// is inside the frame.
float floatAt(const Bytes& frame, size_t offset)
{
    const uint32_t bits = uint32_t(frame[offset]) << 24 | uint32_t(frame[offset + 1]) << 16 |
                          uint32_t(frame[offset + 2]) << 8 | frame[offset + 3];
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Inverse of floatAt's bit copy, so a float can travel in a reply's integer field.
uint32_t bitsOf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

// Drains waits left from earlier, then sets the factors and holds the clock before installing the
// hook, so the first hooked wait already sees them.
FastWaits::FastWaits(int factor)
{
    take();
    setFactor(factor);
    cw::holdMonotonicClock(true);
    cw::setSleepHook(fastWait);
}

// Removes the hook before releasing the clock, so no hooked wait advances a clock that runs again.
FastWaits::~FastWaits()
{
    cw::setSleepHook(nullptr);
    cw::holdMonotonicClock(false);
}

void FastWaits::setFactor(int factor, int pauseFactor)
{
    g_waitFactor = factor;
    g_pauseFactor = pauseFactor;
}

// Hands back every wait recorded since the last take and leaves the record empty.
std::vector<std::chrono::milliseconds> FastWaits::take()
{
    std::lock_guard<std::mutex> guard(g_waitMutex);
    std::vector<std::chrono::milliseconds> taken;
    taken.swap(g_waits);
    return taken;
}

FakeTurntable::FakeTurntable()
{
    controller_.setResponder([this](const Bytes& request) { return answer(request); });
    controller_.letClockRunWhileSilent(true);
}

void FakeTurntable::setAddress(uint8_t address)
{
    std::lock_guard<std::mutex> guard(mutex_);
    address_ = address;
}

// Puts the turntable at rest at position and drops any planned moves. Counter and reach offsets go
// to zero, so position() and both ends of reach() then read position.
void FakeTurntable::setPosition(float position)
{
    std::lock_guard<std::mutex> guard(mutex_);
    plan_.clear();
    rest_ = position;
    counterOffset_ = 0;
    reachOffset_ = 0;
    lowest_ = highest_ = position;
}

// The interpolated raw place minus the counter offset, which is what the counter reports since the
// last clear.
float FakeTurntable::position() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return float(placeAt(cw::monotonicNow()) - counterOffset_);
}

// True while any planned segment ends after now, whether or not it has begun.
bool FakeTurntable::moving() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    const TimePoint now = cw::monotonicNow();
    for (const Segment& segment : plan_)
        if (segment.end() > now)
            return true;
    return false;
}

// polls is how many IsRunning queries still answer 1 after a move stops turning. It is reloaded on
// each move command and each finished segment. A negative count is never decremented to 0, so the
// turntable then keeps answering 1.
void FakeTurntable::setRunningPolls(int polls, bool fromNow)
{
    std::lock_guard<std::mutex> guard(mutex_);
    runningPolls_ = polls;
    if (fromNow)
        runningLeft_ = polls;
}

void FakeTurntable::setMoveDuration(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> guard(mutex_);
    moveDuration_ = duration;
}

void FakeTurntable::setUnitsPerSecond(double unitsPerSecond)
{
    std::lock_guard<std::mutex> guard(mutex_);
    unitsPerSecond_ = unitsPerSecond;
}

void FakeTurntable::setStartDelay(std::chrono::milliseconds delay, Pending pending)
{
    std::lock_guard<std::mutex> guard(mutex_);
    startDelay_ = delay;
    pending_ = pending;
}

void FakeTurntable::setChangeInsideALook(Change change)
{
    std::lock_guard<std::mutex> guard(mutex_);
    change_ = change;
}

void FakeTurntable::setSilent(bool silent)
{
    std::lock_guard<std::mutex> guard(mutex_);
    silent_ = silent;
}

void FakeTurntable::setChattering(bool chattering)
{
    Bytes speed;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        chattering_ = chattering;
        // The answer to a query of the current speed, which nobody asked for.
        speed = {0xAA, address_, 0x83, 0x00, 0x00, 0x41, 0x20, 0x00, 0x00, 0x00};
    }
    // Not under the turntable's lock: the controller holds its own while it asks for answers.
    controller_.chatter(chattering ? speed : Bytes(), std::chrono::milliseconds(100));
}

void FakeTurntable::setStopsIgnored(bool ignored)
{
    std::lock_guard<std::mutex> guard(mutex_);
    stopsIgnored_ = ignored;
}

void FakeTurntable::setMoveRule(std::function<MoveOutcome(int, float)> rule)
{
    std::lock_guard<std::mutex> guard(mutex_);
    moveRule_ = std::move(rule);
    movesRuled_ = 0;
}

void FakeTurntable::setClear(Clear clear)
{
    std::lock_guard<std::mutex> guard(mutex_);
    clear_ = clear;
}

// Arms a one-shot: the next move with a known start sets the reset time to start plus after.
// catchUp then makes the counter read zero from that place.
void FakeTurntable::resetCounterDuringNextMove(std::chrono::milliseconds after)
{
    std::lock_guard<std::mutex> guard(mutex_);
    counterResetAfter_ = after;
}

void FakeTurntable::setReplyFaults(uint8_t code, int percent, std::vector<Fault> faults, unsigned seed)
{
    std::lock_guard<std::mutex> guard(mutex_);
    faultCode_ = code;
    faultPercent_ = percent;
    faults_ = std::move(faults);
    random_.seed(seed);
}

int FakeTurntable::movesWhileTurning() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return movesWhileTurning_;
}

int FakeTurntable::clearsWhileMoving() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return clearsWhileMoving_;
}

// Lowest and highest places seen, widened by the current place, both shifted by reachOffset_.
std::pair<float, float> FakeTurntable::reach() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    const double now = placeAt(cw::monotonicNow());
    return {float(std::min(lowest_, now) - reachOffset_), float(std::max(highest_, now) - reachOffset_)};
}

void FakeTurntable::note(double place)
{
    lowest_ = std::min(lowest_, place);
    highest_ = std::max(highest_, place);
}

// Must run under the lock before a request is handled. It folds every finished segment into rest_,
// notes each end for reach(), and reloads the running polls per segment. It then applies a due
// counter reset at the place it has now.
void FakeTurntable::catchUp(TimePoint now)
{
    while (!plan_.empty() && plan_.front().end() <= now) {
        rest_ = plan_.front().to;
        note(rest_);
        plan_.pop_front();
        runningLeft_ = runningPolls_;
    }
    if (counterResetAt_ <= now) {
        counterOffset_ = placeAt(now);
        counterResetAt_ = TimePoint::max();
    }
}

// Walks the plan from rest_. Before a segment starts, the answer is where the previous one ended;
// inside a segment, it is linear. Example: from 0 to 90 over 2 s, 0.5 s in gives 22.5.
double FakeTurntable::placeAt(TimePoint now) const
{
    double place = rest_;
    for (const Segment& segment : plan_) {
        if (now < segment.start)
            return place;
        if (now < segment.end())
            return segment.from + (segment.to - segment.from) * (std::chrono::duration<double>(now - segment.start) /
                                                                 std::chrono::duration<double>(segment.duration));
        place = segment.to;
    }
    return place;
}

// Only the front segment counts, so a move that is queued, delayed or waiting for a query is not
// turning.
bool FakeTurntable::turning(TimePoint now) const
{
    return !plan_.empty() && plan_.front().start <= now && now < plan_.front().end();
}

// Freezes at the present place and empties the plan. Running polls drop to zero, so the next
// IsRunning answers 0.
void FakeTurntable::stopAt(TimePoint now)
{
    rest_ = placeAt(now);
    note(rest_);
    plan_.clear();
    runningLeft_ = 0;
}

// There are four cases. With an empty plan, the move starts from rest after startDelay_, or waits
// for a running query under SetsOffAfterRunningQuery. AddUp queues it after the last segment. A
// move not yet begun is replaced, keeping its start time. Otherwise the turning move stops and the
// new one starts now.
void FakeTurntable::startMove(double end, TimePoint now)
{
    Segment move;
    move.to = end;
    if (plan_.empty()) {
        move.from = rest_;
        move.start = change_ == Change::SetsOffAfterRunningQuery ? TimePoint::max() : now + startDelay_;
    } else if (pending_ == Pending::AddUp) {
        move.from = plan_.back().to;
        move.start = plan_.back().end();
    } else if (plan_.front().start > now) {
        // Not begun yet: the newest move takes its place, when the controller gets to it.
        move.from = rest_;
        move.start = plan_.front().start;
        plan_.clear();
    } else {
        stopAt(now);
        move.from = rest_;
        move.start = now;
    }
    const double distance = std::fabs(move.to - move.from);
    std::chrono::duration<double> seconds = moveDuration_;
    // Speed-based duration: 90 units at speed 2 and 9 units per second take 5 s. Speed 0 gives 1e9
    // s, a move that never ends.
    if (unitsPerSecond_ > 0)
        seconds = std::chrono::duration<double>(speed_ > 0 ? distance / (speed_ * unitsPerSecond_) : 1e9);
    move.duration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds);
    // A negative value means unarmed. A move waiting for a query leaves the reset armed for a
    // later move.
    if (counterResetAfter_.count() >= 0 && move.start != TimePoint::max()) {
        counterResetAt_ = move.start + counterResetAfter_;
        counterResetAfter_ = std::chrono::milliseconds(-1);
    }
    plan_.push_back(move);
    // A zero-length move that has already started is folded in at once, so rest_ and the running
    // polls reflect it.
    if (move.duration.count() == 0 && move.start <= now)
        catchUp(now);
}

// Gives waiting segments back-to-back starts from now, stopping at the first segment whose start
// is already known.
void FakeTurntable::beginWaitingMove(TimePoint now)
{
    TimePoint start = now;
    for (Segment& segment : plan_) {
        if (segment.start != TimePoint::max())
            return;
        segment.start = start;
        start = segment.end();
    }
}

void FakeTurntable::setBeforeReply(std::function<void(uint8_t code)> hook)
{
    std::lock_guard<std::mutex> guard(mutex_);
    beforeReply_ = std::move(hook);
}

// The hook is copied under the lock and called outside it. handle() runs before any fault is
// drawn, so a silenced, cut or garbled reply still leaves the request's effect in place. With
// faultCode_ 0, only Position and IsRunning replies are at risk.
Reply FakeTurntable::answer(const Bytes& request)
{
    std::function<void(uint8_t)> hook;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        hook = beforeReply_;
    }
    if (hook && request.size() == 10)
        hook(request[2]);  // outside the lock: the hook may look at the turntable
    std::lock_guard<std::mutex> guard(mutex_);
    if (silent_ || request.size() != 10)
        return Reply::silence();
    const TimePoint now = cw::monotonicNow();
    catchUp(now);
    Reply reply = handle(request, now);
    if (chattering_)
        return Reply::silence();  // heard and done, but never answered
    const uint8_t code = request[2];
    const bool faulty = faultCode_ == 0 ? (code == kPosition || code == kIsRunning) : code == faultCode_;
    if (faulty && faultPercent_ > 0 && !faults_.empty() &&
        std::uniform_int_distribution<int>(0, 99)(random_) < faultPercent_) {
        switch (faults_[std::uniform_int_distribution<size_t>(0, faults_.size() - 1)(random_)]) {
        case Fault::Silence:
            return Reply::silence();
        case Fault::Short:
            return Reply::cutShort(5);
        case Fault::Garbled: {
            // Between 1 and 9 random bytes, always shorter than a whole frame.
            Bytes garbage(std::uniform_int_distribution<size_t>(1, 9)(random_));
            for (uint8_t& byte : garbage)
                byte = uint8_t(std::uniform_int_distribution<int>(0, 255)(random_));
            return Reply::bytes(garbage);
        }
        }
    }
    return reply;
}

// Byte 2 is the code, byte 3 the axis, and bytes 5 to 8 the float. Only axis 1 changes speed,
// position or counter; other axes just get their reply.
Reply FakeTurntable::handle(const Bytes& request, TimePoint now)
{
    const uint8_t axis = request[3];
    switch (request[2]) {
    case kGetAddress:
        return Reply::ok(address_);
    case kSpeed:
        if (axis == 1)
            speed_ = floatAt(request, 5);
        return Reply::ok();
    case kMove:
    case kGoPos: {
        if (turning(now))
            ++movesWhileTurning_;
        if (!plan_.empty() && pending_ == Pending::Ignore)
            return Reply::ok();
        if (!plan_.empty() && pending_ == Pending::Refuse)
            return Reply::withStatus(7);
        // An absolute move is the relative one to its position from where the moves before it end.
        const float value = floatAt(request, 5);
        const double endOfPlan = plan_.empty() ? rest_ : plan_.back().to;
        // GoPos adds the counter offset to turn a counter reading into a raw place. Example:
        // cleared at 30, GoPos 10 aims at 40; with the plan ending at 35 the length is 5.
        const double goal = request[2] == kMove ? endOfPlan + value : value + counterOffset_;
        const float length = float(goal - endOfPlan);
        // The rule receives a 1-based count of moves since setMoveRule, plus the asked length. A
        // non-zero status refuses the move; a different travel moves that far instead.
        const MoveOutcome outcome = moveRule_ ? moveRule_(++movesRuled_, length) : MoveOutcome{0, length};
        if (outcome.status != 0)
            return Reply::withStatus(outcome.status);
        if (axis == 1)
            startMove(outcome.travel != length ? endOfPlan + outcome.travel : goal, now);
        // Reloaded for any axis, so a move on another axis still reports running for the set
        // number of polls.
        runningLeft_ = runningPolls_;
        return Reply::ok();
    }
    case kQuickStop:
    case kSlowStop:
        if (axis == 1 && !stopsIgnored_)
            stopAt(now);
        return Reply::ok();
    case kClear:
        if (clear_ == Clear::Missed)
            return Reply::silence();
        if (clear_ == Clear::Refused)
            return Reply::withStatus(3);
        // Counts a clear while any move is planned, including moves that have not begun.
        if (!plan_.empty())
            ++clearsWhileMoving_;
        if (axis == 1)
            counterOffset_ = placeAt(now);
        return Reply::ok();
    case kPosition: {
        // The reply is built before StopsAfterPositionQuery cuts the move short, so it reports
        // exactly where the turntable then stands.
        const Reply reply = Reply::ok(0, bitsOf(float(placeAt(now) - counterOffset_)));
        if (change_ == Change::StopsAfterPositionQuery && turning(now)) {
            // Its end comes now: the turntable is there and stands.
            plan_.front().duration = now - plan_.front().start;
            catchUp(now);
        }
        return reply;
    }
    case kIsRunning:
        // The first IsRunning query answers 0 and only then sets the waiting move off.
        if (change_ == Change::SetsOffAfterRunningQuery && !plan_.empty() && plan_.front().start == TimePoint::max()) {
            beginWaitingMove(now);  // just after this answer
            return Reply::ok(0);
        }
        if (turning(now))
            return Reply::ok(1);
        if (runningLeft_ == 0)
            return Reply::ok(0);
        if (runningLeft_ > 0)
            --runningLeft_;
        return Reply::ok(1);
    default:
        return Reply::ok();
    }
}

// Requests are fetched before taking the lock. Frames of other sizes are skipped, as are those
// logged before the last forgetCommands().
std::vector<TurntableCommand> FakeTurntable::commands() const
{
    const std::vector<Bytes> frames = controller_.requests();
    std::vector<TurntableCommand> decoded;
    std::lock_guard<std::mutex> guard(mutex_);
    for (size_t i = forgotten_; i < frames.size(); ++i) {
        const Bytes& frame = frames[i];
        if (frame.size() != 10)
            continue;
        decoded.push_back({frame[1], frame[2], frame[3], floatAt(frame, 5), frame});
    }
    return decoded;
}

std::vector<TurntableCommand> FakeTurntable::commandsWithCode(uint8_t code) const
{
    std::vector<TurntableCommand> chosen;
    for (const TurntableCommand& command : commands())
        if (command.code == code)
            chosen.push_back(command);
    return chosen;
}

// Later commands() calls start after the requests logged so far.
void FakeTurntable::forgetCommands()
{
    const size_t count = controller_.requests().size();
    std::lock_guard<std::mutex> guard(mutex_);
    forgotten_ = count;
}

// The slave name is the device path the code under test opens; the master is non-blocking and is
// served on its own thread.
FakeRail::FakeRail()
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    devicePath_ = QString::fromLocal8Bit(name);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    server_ = std::thread([this] { serve(); });
}

FakeRail::~FakeRail()
{
    hangUp();
    close(slave_);
}

// Can run before the destructor to make the device vanish. A second call finds the thread joined
// and master_ at -1.
void FakeRail::hangUp()
{
    stop_ = true;
    if (server_.joinable())
        server_.join();
    std::lock_guard<std::mutex> guard(mutex_);
    if (master_ >= 0)
        close(master_);
    master_ = -1;
}

void FakeRail::setPosition(int position)
{
    std::lock_guard<std::mutex> guard(mutex_);
    position_ = position;
}

void FakeRail::setAnswer(Answer answer)
{
    std::lock_guard<std::mutex> guard(mutex_);
    answer_ = answer;
}

// Writes bytes to the client unasked, outside any request.
void FakeRail::send(const Bytes& bytes)
{
    std::lock_guard<std::mutex> guard(mutex_);
    (void)write(master_, bytes.data(), bytes.size());
}

std::vector<Bytes> FakeRail::frames() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return frames_;
}

// True once at least count frames have arrived, false if the timeout passes first.
bool FakeRail::waitForFrames(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return frameArrived_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

// The 5 ms poll lets stop_ be seen promptly. Frames are cut purely by counting 7 bytes, with no
// search for a start byte, so one stray byte shifts every later frame.
void FakeRail::serve()
{
    while (!stop_) {
        pollfd entry{master_, POLLIN, 0};
        if (poll(&entry, 1, 5) <= 0)
            continue;
        uint8_t buffer[64];
        const ssize_t count = read(master_, buffer, sizeof buffer);
        if (count <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        pending_.insert(pending_.end(), buffer, buffer + count);
        while (pending_.size() >= 7) {
            const Bytes frame(pending_.begin(), pending_.begin() + 7);
            pending_.erase(pending_.begin(), pending_.begin() + 7);
            frames_.push_back(frame);
            // A move takes the rail to its end at once; the set command makes the present
            // place the given position.
            const int value = frame[3] * 256 + frame[4];
            // The value is big-endian in bytes 3 and 4: 1 and 44 give 300. 0xA0 sets the position,
            // 0xA1 adds to it, 0xA2 subtracts from it.
            if (frame[1] == 0xA0)
                position_ = value;
            else if (frame[1] == 0xA1)
                position_ += value;
            else if (frame[1] == 0xA2)
                position_ -= value;
            // Echoes the command byte and carries the position's high and low bytes, so only its
            // low 16 bits survive.
            const Bytes reply{0x7E, frame[1], 0x00, uint8_t(position_ >> 8), uint8_t(position_), 0x00, 0xEE};
            switch (answer_) {
            case Answer::Whole:
                (void)write(master_, reply.data(), reply.size());
                break;
            // The lock is released during the 30 ms gap, so frames() and the setters are not
            // blocked while the reader must join the two parts.
            case Answer::Split3And4:
                (void)write(master_, reply.data(), 3);
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                lock.lock();
                (void)write(master_, reply.data() + 3, 4);
                break;
            case Answer::None:
                break;
            }
            // Wakes waitForFrames once per frame, after its reply is written.
            frameArrived_.notify_all();
        }
    }
}

// Captures the ports by value and keeps the previous hook for the destructor to restore.
FixedPorts::FixedPorts(std::vector<Port> ports)
{
    previous_ = cw::setSerialPortListHook([ports] {
        QList<cw::SerialPortEntry> list;
        for (const Port& port : ports)
            list.append({port.name, port.devicePath});
        return list;
    });
}

FixedPorts::~FixedPorts()
{
    cw::setSerialPortListHook(previous_);
}
