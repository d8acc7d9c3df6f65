#pragma once
// A motion controller (and Modbus slave) on the far end of a pseudo-terminal, written from
// the frame protocol: it collects each request, records it and answers as scripted:
// a full reply, a reply with a non-zero status, a short reply, raw bytes, or silence.
// The end frame of a program download is never answered and takes no scripted reply.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace motion_test {

using Bytes = std::vector<uint8_t>;

// The bound of a wait for what a fake device or a thread answers: the wait ends as soon as
// the answer is there, and a loaded machine answers late.
constexpr std::chrono::milliseconds kAnswerWait{60000};

struct Reply {
    enum class Kind { Frame, Raw };
    Kind kind = Kind::Frame;
    uint8_t status = 0;
    uint8_t resultByte = 0;
    uint32_t value = 0;
    size_t length = 10;  // fewer bytes make a short reply; 0 is silence
    Bytes raw;
    std::chrono::milliseconds delay{0};  // a controller that takes its time
    bool late = false;  // sent only once the next request has come, after its read gave up

    Reply after(std::chrono::milliseconds wait) const;
    // The reply comes too late for its own transaction: that one hears nothing, and the
    // bytes arrive just before the answer to the next request.
    Reply tooLate() const;

    static Reply ok(uint8_t resultByte = 0, uint32_t value = 0);
    static Reply withStatus(uint8_t status, uint8_t resultByte = 0);
    static Reply cutShort(size_t length, uint8_t status = 0);
    static Reply silence();
    static Reply bytes(Bytes raw);

    // The bytes sent back for `request`: a controller reply echoes start, address and code.
    Bytes answerTo(const Bytes& request) const;
};

class FakeController {
public:
    FakeController();
    ~FakeController();
    FakeController(const FakeController&) = delete;
    FakeController& operator=(const FakeController&) = delete;

    const std::string& devicePath() const { return devicePath_; }
    // The fake's own descriptor of the terminal, to look at the line settings.
    int terminalDescriptor() const { return slave_; }

    // Replies for the next requests, in order; after them the responder answers.
    void script(std::vector<Reply> replies);
    // Answers requests once the script is used up (a full reply with status 0 at first).
    void setResponder(std::function<Reply(const Bytes& request)> responder);

    std::vector<Bytes> requests() const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;

    // Closes the controller's end: the library's writes fail from then on.
    void hangUp();

    // For a library whose monotonic clock the test holds: while a request goes unanswered
    // the fake lets that clock run, so the read gives up after its time-out. A reply that
    // comes is read however slowly the threads run.
    void letClockRunWhileSilent(bool on);

    // A line that chatters: `frame` goes out by itself every `every` of the monotonic clock,
    // whatever is asked (a controller sending frames of another command). An empty frame
    // ends it.
    void chatter(Bytes frame, std::chrono::milliseconds every);

private:
    void serve();
    void answerCompleteRequests();
    void chatterWhenDue();

    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
    mutable std::mutex mutex_;
    mutable std::condition_variable requestArrived_;
    std::deque<Reply> script_;
    std::function<Reply(const Bytes&)> responder_;
    std::vector<Bytes> requests_;
    Bytes pending_;
    bool stop_ = false;
    bool clockRunsWhileSilent_ = false;
    bool unanswered_ = false;  // the last request got no reply (yet)
    Bytes lateAnswer_;         // sent before the next answer
    Bytes chatter_;
    std::chrono::milliseconds chatterEvery_{0};
    std::chrono::steady_clock::time_point nextChatter_{};
    std::thread server_;
};

}  // namespace motion_test
