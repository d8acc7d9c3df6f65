#include "BenchFakes.h"

#include <SerialPortLister.h>
#include <Sleep.h>

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

using motion_test::Bytes;
using motion_test::Reply;

namespace {

std::mutex g_waitMutex;
std::vector<std::chrono::milliseconds> g_waits;
std::atomic<int> g_waitFactor{1};

void fastWait(std::chrono::milliseconds duration)
{
    {
        std::lock_guard<std::mutex> guard(g_waitMutex);
        g_waits.push_back(duration);
    }
    cw::advanceMonotonicClock(duration * g_waitFactor.load());
    std::this_thread::sleep_for(std::min<std::chrono::microseconds>(duration, std::chrono::milliseconds(1)));
}

float floatAt(const Bytes& frame, size_t offset)
{
    const uint32_t bits = uint32_t(frame[offset]) << 24 | uint32_t(frame[offset + 1]) << 16 |
                          uint32_t(frame[offset + 2]) << 8 | frame[offset + 3];
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t bitsOf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

FastWaits::FastWaits(int factor)
{
    take();
    g_waitFactor = factor;
    cw::setSleepHook(fastWait);
}

FastWaits::~FastWaits()
{
    cw::setSleepHook(nullptr);
}

void FastWaits::setFactor(int factor)
{
    g_waitFactor = factor;
}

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
}

void FakeTurntable::setAddress(uint8_t address)
{
    std::lock_guard<std::mutex> guard(mutex_);
    address_ = address;
}

void FakeTurntable::setPosition(float position)
{
    std::lock_guard<std::mutex> guard(mutex_);
    standAt(position);
}

void FakeTurntable::standAt(float position)
{
    position_ = position;
    moveFrom_ = position;
    moveStart_ = {};
}

float FakeTurntable::position() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return positionNow();
}

float FakeTurntable::positionNow() const
{
    const auto elapsed = cw::monotonicNow() - moveStart_;
    if (moveDuration_.count() <= 0 || elapsed >= moveDuration_)
        return position_;
    const double share = std::chrono::duration<double>(elapsed) / moveDuration_;
    return float(moveFrom_ + (position_ - moveFrom_) * share);
}

void FakeTurntable::moveTo(float end)
{
    moveFrom_ = positionNow();
    moveStart_ = cw::monotonicNow();
    position_ = end;
}

void FakeTurntable::setMoveDuration(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> guard(mutex_);
    moveDuration_ = duration;
}

void FakeTurntable::setMoveRule(std::function<MoveOutcome(int, float)> rule)
{
    std::lock_guard<std::mutex> guard(mutex_);
    moveRule_ = std::move(rule);
    movesRuled_ = 0;
}

void FakeTurntable::setRunningPolls(int polls)
{
    std::lock_guard<std::mutex> guard(mutex_);
    runningPolls_ = polls;
    runningLeft_ = polls;
}

void FakeTurntable::setSilent(bool silent)
{
    std::lock_guard<std::mutex> guard(mutex_);
    silent_ = silent;
}

Reply FakeTurntable::answer(const Bytes& request)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (silent_ || request.size() != 10)
        return Reply::silence();
    const uint8_t axis = request[3];
    switch (request[2]) {
    case kGetAddress:
        return Reply::ok(address_);
    case kMove:
    case kGoPos: {
        // An absolute move is the relative one to its position from where the last move ends.
        const float value = floatAt(request, 5);
        const float length = request[2] == kMove ? value : value - position_;
        const MoveOutcome outcome = moveRule_ ? moveRule_(++movesRuled_, length) : MoveOutcome{0, length};
        if (outcome.status != 0)
            return Reply::withStatus(outcome.status);
        if (axis == 1)
            moveTo(request[2] == kMove || outcome.travel != length ? position_ + outcome.travel : value);
        runningLeft_ = runningPolls_;
        return Reply::ok();
    }
    case kClear:
        if (axis == 1)
            standAt(0);
        return Reply::ok();
    case kPosition:
        return Reply::ok(0, bitsOf(positionNow()));
    case kIsRunning:
        if (moveDuration_.count() > 0 && cw::monotonicNow() - moveStart_ < moveDuration_)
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

void FakeTurntable::forgetCommands()
{
    const size_t count = controller_.requests().size();
    std::lock_guard<std::mutex> guard(mutex_);
    forgotten_ = count;
}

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

bool FakeRail::waitForFrames(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return frameArrived_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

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
            if (frame[1] == 0xA0)
                position_ = value;
            else if (frame[1] == 0xA1)
                position_ += value;
            else if (frame[1] == 0xA2)
                position_ -= value;
            const Bytes reply{0x7E, frame[1], 0x00, uint8_t(position_ >> 8), uint8_t(position_), 0x00, 0xEE};
            switch (answer_) {
            case Answer::Whole:
                (void)write(master_, reply.data(), reply.size());
                break;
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
            frameArrived_.notify_all();
        }
    }
}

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
