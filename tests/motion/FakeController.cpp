/*
 * Plays a serial motion controller on a pseudo-terminal. The constructor opens the terminal and
 * starts serve(), which polls the master side, gathers bytes in pending_ and cuts them into whole
 * requests with requestLength. Each request gets the next scripted Reply, or the responder's reply
 * once the script is empty; a download's closing frame gets silence instead. Replies build
 * checksummed ten-byte frames that can be cut short, delayed, or held back and sent ahead of the
 * next answer. Periodic chatter, a clock that can advance while a request goes unanswered, and the
 * request log all share mutex_.
 */
#include "FakeController.h"

#include "Sleep.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

namespace motion_test {
namespace {

// How many bytes the request at the front of `bytes` has, or 0 while that is not known
// yet. Controller frames start with 0xAA and have ten bytes; anything else is taken as
// Modbus RTU: a write of several registers carries its byte count in byte 6, the other
// functions have eight bytes.
size_t requestLength(const Bytes& bytes)
{
    if (bytes.empty())
        return 0;
    if (bytes[0] == 0xAA)
        return 10;
    if (bytes.size() < 2)
        return 0;
    if (bytes[1] != 0x10)
        return 8;
    // Worked example: function 0x10 with 4 in byte 6 makes a 9 + 4 = 13-byte request. Until seven
    // bytes are buffered the length stays unknown.
    return bytes.size() < 7 ? 0 : 9 + size_t{bytes[6]};
}

// The frame that closes a program download is not answered.
bool isEndOfProgram(const Bytes& request)
{
    // Ten bytes starting 0xAA, with 0x06 in byte 2.
    return request.size() == 10 && request[0] == 0xAA && request[2] == 0x06;
}

}  // namespace

// Only the result byte and value are set; the other fields keep their defaults.
Reply Reply::ok(uint8_t resultByte, uint32_t value)
{
    Reply reply;
    reply.resultByte = resultByte;
    reply.value = value;
    return reply;
}

Reply Reply::withStatus(uint8_t status, uint8_t resultByte)
{
    Reply reply;
    reply.status = status;
    reply.resultByte = resultByte;
    return reply;
}

// The length truncates the frame in answerTo. A length of 0 writes nothing and leaves the request
// counted as unanswered.
Reply Reply::cutShort(size_t length, uint8_t status)
{
    Reply reply;
    reply.status = status;
    reply.length = length;
    return reply;
}

Reply Reply::silence()
{
    return cutShort(0);
}

Reply Reply::bytes(Bytes raw)
{
    Reply reply;
    reply.kind = Kind::Raw;
    reply.raw = std::move(raw);
    return reply;
}

Reply Reply::after(std::chrono::milliseconds wait) const
{
    Reply delayed = *this;
    delayed.delay = wait;
    return delayed;
}

// The answer is held back and written just before the answer to the next request.
Reply Reply::tooLate() const
{
    Reply delayed = *this;
    delayed.late = true;
    return delayed;
}

Bytes Reply::answerTo(const Bytes& request) const
{
    // Raw bytes are returned as given, with no echo, checksum or truncation.
    if (kind == Kind::Raw)
        return raw;
    // Echoes request bytes 1 and 2 (0 where missing), then status, result byte and value in
    // big-endian order. Example: request bytes 0x01, 0x03 and value 5 with all else 0 give
    // checksum 1 + 3 + 5 = 9.
    Bytes frame{0xAA, request.size() > 1 ? request[1] : uint8_t{0}, request.size() > 2 ? request[2] : uint8_t{0},
                status, resultByte, uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 0};
    unsigned sum = 0;
    // The checksum covers bytes 1 to 8 and skips the leading 0xAA, keeping the low eight bits.
    for (size_t i = 1; i < 9; ++i)
        sum += frame[i];
    frame[9] = uint8_t(sum);
    // Taking the minimum means a length above ten never grows the frame.
    frame.resize(std::min(length, frame.size()));
    return frame;
}

FakeController::FakeController()
    : responder_([](const Bytes&) { return Reply::ok(); })
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    devicePath_ = name;
    // Non-blocking, so a read with nothing behind it returns at once and is handled by the retry
    // in serve().
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The fake keeps its own descriptor of the terminal open, so the line stays up while
    // the library closes and reopens its port.
    server_ = std::thread([this] { serve(); });
}

FakeController::~FakeController()
{
    // hangUp joins the thread before the master is closed, so serve() never uses a closed
    // descriptor. The slave closes last.
    hangUp();
    if (slave_ >= 0)
        close(slave_);
}

void FakeController::hangUp()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stop_ = true;
    }
    if (server_.joinable())
        server_.join();
    if (master_ >= 0)
        close(master_);
    // With -1 a second hangUp, such as the destructor's after an explicit call, closes nothing
    // again.
    master_ = -1;
}

void FakeController::letClockRunWhileSilent(bool on)
{
    std::lock_guard<std::mutex> guard(mutex_);
    clockRunsWhileSilent_ = on;
}

void FakeController::chatter(Bytes frame, std::chrono::milliseconds every)
{
    std::lock_guard<std::mutex> guard(mutex_);
    chatter_ = std::move(frame);
    chatterEvery_ = every;
    // The first chatter frame goes out one interval after this call.
    nextChatter_ = cw::monotonicNow() + every;
}

void FakeController::chatterWhenDue()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (chatter_.empty() || cw::monotonicNow() < nextChatter_)
        return;
    (void)write(master_, chatter_.data(), chatter_.size());
    nextChatter_ = cw::monotonicNow() + chatterEvery_;
}

void FakeController::script(std::vector<Reply> replies)
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Replaces whatever scripted replies are still queued.
    script_.assign(replies.begin(), replies.end());
}

void FakeController::setResponder(std::function<Reply(const Bytes&)> responder)
{
    std::lock_guard<std::mutex> guard(mutex_);
    responder_ = std::move(responder);
}

std::vector<Bytes> FakeController::requests() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return requests_;
}

bool FakeController::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns false if the count is not reached within the timeout.
    return requestArrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void FakeController::serve()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            if (stop_)
                return;
        }
        chatterWhenDue();
        pollfd entry{master_, POLLIN, 0};
        // The one-millisecond poll also sets how often the stop flag and chatter are checked.
        if (poll(&entry, 1, 1) <= 0) {
            // Silence: the read on the other end waits on the clock, which runs meanwhile.
            std::lock_guard<std::mutex> guard(mutex_);
            // unanswered_ is true only when the last request's answer wrote nothing.
            if (clockRunsWhileSilent_ && unanswered_)
                cw::advanceMonotonicClock(std::chrono::milliseconds(1));
            continue;
        }
        uint8_t buffer[256];
        const ssize_t count = read(master_, buffer, sizeof buffer);
        if (count <= 0) {
            // Nobody holds the terminal at this moment; wait for the library to reopen it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // pending_ is used only on the server thread, so it needs no lock.
        pending_.insert(pending_.end(), buffer, buffer + count);
        answerCompleteRequests();
    }
}

void FakeController::answerCompleteRequests()
{
    // Stops at an unknown length or an incomplete request; the remaining bytes wait for the next
    // read.
    for (size_t length = requestLength(pending_); length != 0 && pending_.size() >= length;
         length = requestLength(pending_)) {
        const Bytes request(pending_.begin(), pending_.begin() + static_cast<long>(length));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(length));
        Reply reply;
        Bytes late;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            // A held answer from the previous request goes out first, before this reply's delay.
            late.swap(lateAnswer_);
            if (isEndOfProgram(request)) {
                reply = Reply::silence();
            } else if (script_.empty()) {
                reply = responder_(request);
            } else {
                reply = script_.front();
                script_.pop_front();
            }
            // Recorded even when the reply is silence.
            requests_.push_back(request);
        }
        if (!late.empty())
            (void)write(master_, late.data(), late.size());
        // Sleeps on the server thread, so no reads or chatter happen during the delay.
        std::this_thread::sleep_for(reply.delay);
        Bytes answer = reply.answerTo(request);
        Bytes held;
        if (reply.late)
            held.swap(answer);
        if (!answer.empty())
            (void)write(master_, answer.data(), answer.size());
        {
            std::lock_guard<std::mutex> guard(mutex_);
            // A held-back answer also counts as unanswered, since the answer was swapped out
            // above.
            unanswered_ = answer.empty();
            lateAnswer_.swap(held);
        }
        requestArrived_.notify_all();
    }
}

}  // namespace motion_test
