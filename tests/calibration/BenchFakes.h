#pragma once
// Fakes of the bench's devices and the seams its tests share: a turntable on the fake
// motion controller, a rail servo on a pseudo-terminal, waits that pass at once while the
// monotonic clock jumps ahead, and a fixed port list.
#include <FakeController.h>
#include <SerialPortLister.h>

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

// Every wait through the sleep seam is recorded, moves the monotonic clock on by `factor`
// times its length (a 10-ms poll pause with factor 1000 ends a 10-s arrival period) and
// lasts at most a millisecond of real time, so fakes on other threads can still answer.
// Meanwhile the clock is held: it moves only by these waits and while a fake controller
// leaves a request unanswered, so a reply is read however slowly the threads run, and the
// motion library's read time limit passes only on silence.
class FastWaits {
public:
    static constexpr std::chrono::milliseconds kPause{100};
    // The motion library's pause after each command paces the line: it passes as itself,
    // whatever the factor, or every transaction would end an arrival period.
    static constexpr std::chrono::milliseconds kControllerPause{15};

    explicit FastWaits(int factor = 1);
    ~FastWaits();
    // Waits of kPause or more (the pauses between a turntable's arrival periods) may move
    // the clock by a factor of their own, so that they keep their share of a period.
    void setFactor(int factor, int pauseFactor = -1);
    // The waits since the last take, the controller's pauses left out.
    std::vector<std::chrono::milliseconds> take();
};

// One command the turntable received, decoded.
struct TurntableCommand {
    uint8_t address = 0;
    uint8_t code = 0;
    uint8_t axis = 0;
    float value = 0;  // bytes 5-8 as a float (lengths, speeds, positions)
    motion_test::Bytes frame;
};

// A turntable behind the fake motion controller, with the controller's faults. Time is the
// monotonic clock (cw::monotonicNow()), so the tests' waits move it on. Each move runs from
// where the moves before it end: at once, for a set time, or at the speed last set times
// `unitsPerSecond`; the turntable moves steadily meanwhile. A controller may begin its moves
// late; moves it takes while one runs or waits add up or replace it. A stop ends every move
// where the turntable is. A rule may refuse a move or make it go another length, replies
// may go wrong (seeded, so a run repeats), the clear may be refused or missed, the position
// counter may reset during a move, and the controller can fall silent or chatter.
class FakeTurntable {
public:
    static constexpr uint8_t kGetAddress = 0x02, kWorkMode = 0x04, kDriveDiv = 0x61, kSpeed = 0x6B,
                             kMove = 0x6D, kGoPos = 0x6F, kQuickStop = 0x71, kSlowStop = 0x72, kClear = 0x75,
                             kPosition = 0x76, kIsRunning = 0x8A;

    FakeTurntable();
    const std::string& devicePath() const { return controller_.devicePath(); }

    void setAddress(uint8_t address);
    // Stands at `position` (the counter reads it), no move pending.
    void setPosition(float position);
    // What the position query answers now.
    float position() const;
    // Turning, or holding a move it has not begun.
    bool moving() const;
    // Polls of the running query that answer "running" after each move from the next one
    // on ends (and from now on, when asked); -1: for ever (until a stop).
    void setRunningPolls(int polls, bool fromNow = false);
    // Each move runs this long; 0: it is there at once (unless a speed model is set).
    void setMoveDuration(std::chrono::milliseconds duration);
    // Each move runs |length| / (speed x unitsPerSecond); 0: as setMoveDuration says.
    void setUnitsPerSecond(double unitsPerSecond);
    // What the controller does with a move taken while one waits or runs: add it up (run it
    // after), replace it, take it and do nothing with it, or refuse it (status 7).
    enum class Pending { AddUp, Replace, Ignore, Refuse };
    // The first move the controller takes while idle begins `delay` after it took it.
    void setStartDelay(std::chrono::milliseconds delay, Pending pending = Pending::AddUp);
    // A turntable that changes inside one look of its controller's queries:
    // SetsOffAfterRunningQuery: a move taken while idle begins only once the running query is
    // next asked, just after that query has been answered "not running";
    // StopsAfterPositionQuery: the first position query answered while a move runs is the
    // move's last moment: just after that answer the turntable is at its end and stands.
    enum class Change { Never, SetsOffAfterRunningQuery, StopsAfterPositionQuery };
    void setChangeInsideALook(Change change);
    void setSilent(bool silent);
    // The controller still does what it is asked but no longer answers: it sends a frame of
    // another command every 100 ms instead, each within a read time-out of the last.
    void setChattering(bool chattering);
    // The controller answers a stop but the turntable runs on (a drive that ignores it).
    void setStopsIgnored(bool ignored);

    // What the controller makes of one move: the status it answers (a refusal leaves the
    // turntable where it is) and how far the turntable goes.
    struct MoveOutcome {
        uint8_t status = 0;
        float travel = 0;
    };
    // Decides the moves from the next one on by their number (1, 2, ...) and length (an
    // absolute move's from where the moves before it end); none: every move is taken and
    // goes its whole length.
    void setMoveRule(std::function<MoveOutcome(int number, float length)> rule);

    enum class Clear { Done, Refused, Missed };  // missed: neither done nor answered
    void setClear(Clear clear);
    // The position counter is cleared this far into the next move.
    void resetCounterDuringNextMove(std::chrono::milliseconds after);

    enum class Fault { Silence, Short, Garbled };  // short: 5 bytes; garbled: 1-9 random bytes
    // Of the requests with `code` (0: the position and running queries) `percent` get a
    // reply with one of `faults`, drawn from a generator seeded with `seed`. The request
    // itself has reached the controller.
    void setReplyFaults(uint8_t code, int percent, std::vector<Fault> faults, unsigned seed);

    // Called with each request's command code on the controller's thread before the request
    // is answered (the reply waits for it): a test acts at a chosen moment of a look. The
    // controller is busy meanwhile: the hook asks nothing of this fake. None: nothing is called.
    void setBeforeReply(std::function<void(uint8_t code)> hook);

    // Move commands that came while the turntable was turning.
    int movesWhileTurning() const;
    // Clears of the position counter that came while a move ran or waited to begin.
    int clearsWhileMoving() const;
    // The lowest and highest positions the turntable has been at since setPosition, as its
    // counter read at that setPosition.
    std::pair<float, float> reach() const;

    std::vector<TurntableCommand> commands() const;
    std::vector<TurntableCommand> commandsWithCode(uint8_t code) const;
    void forgetCommands();

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Segment {
        double from = 0;
        double to = 0;
        TimePoint start{};
        std::chrono::steady_clock::duration duration{};
        // A move waiting for the running query has no end yet.
        TimePoint end() const { return start == TimePoint::max() ? start : start + duration; }
    };

    motion_test::Reply answer(const motion_test::Bytes& request);
    motion_test::Reply handle(const motion_test::Bytes& request, TimePoint now);
    // The caller holds the mutex for all of these. Positions are the turntable's own; the
    // counter reads them less counterOffset_.
    void catchUp(TimePoint now);
    double placeAt(TimePoint now) const;
    bool turning(TimePoint now) const;
    void startMove(double end, TimePoint now);
    // A move waiting for the running query begins at `now`; those after it follow.
    void beginWaitingMove(TimePoint now);
    void stopAt(TimePoint now);
    void note(double place);

    motion_test::FakeController controller_;
    mutable std::mutex mutex_;
    uint8_t address_ = 1;
    double rest_ = 0;           // where the turntable stands when no move runs
    std::deque<Segment> plan_;  // moves taken, in order; the first may run or wait
    double counterOffset_ = 0;
    double speed_ = 0;
    double unitsPerSecond_ = 0;
    std::chrono::milliseconds moveDuration_{0};
    std::chrono::milliseconds startDelay_{0};
    Pending pending_ = Pending::AddUp;
    Change change_ = Change::Never;
    std::function<MoveOutcome(int, float)> moveRule_;
    std::function<void(uint8_t)> beforeReply_;
    int movesRuled_ = 0;
    int runningPolls_ = 0;
    int runningLeft_ = 0;
    bool silent_ = false;
    bool chattering_ = false;
    bool stopsIgnored_ = false;
    Clear clear_ = Clear::Done;
    std::chrono::milliseconds counterResetAfter_{-1};
    TimePoint counterResetAt_{TimePoint::max()};
    uint8_t faultCode_ = 0;
    int faultPercent_ = 0;
    std::vector<Fault> faults_;
    std::mt19937 random_;
    int movesWhileTurning_ = 0;
    int clearsWhileMoving_ = 0;
    double lowest_ = 0, highest_ = 0, reachOffset_ = 0;
    size_t forgotten_ = 0;
};

// The rail's servo drive on a pseudo-terminal: takes 7-byte frames and answers each with
// the position as scripted (whole, in pieces, or not at all).
class FakeRail {
public:
    enum class Answer { Whole, Split3And4, None };

    FakeRail();
    ~FakeRail();
    QString devicePath() const { return devicePath_; }

    void setPosition(int position);
    void setAnswer(Answer answer);
    // Bytes written to the driver as they stand, outside any request.
    void send(const motion_test::Bytes& bytes);
    // The device goes away (a cable pulled): the terminal's other end closes.
    void hangUp();

    std::vector<motion_test::Bytes> frames() const;
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout) const;

private:
    void serve();

    int master_ = -1;
    int slave_ = -1;
    QString devicePath_;
    mutable std::mutex mutex_;
    mutable std::condition_variable frameArrived_;
    std::vector<motion_test::Bytes> frames_;
    motion_test::Bytes pending_;
    int position_ = 0;
    Answer answer_ = Answer::Whole;
    std::atomic<bool> stop_{false};
    std::thread server_;
};

// Holds the serial port lister to a fixed list while it lives.
class FixedPorts {
public:
    struct Port {
        QString name;
        QString devicePath;
    };
    explicit FixedPorts(std::vector<Port> ports);
    ~FixedPorts();  // the list before this one comes back

private:
    cw::SerialPortListHook previous_;
};

// The texts a message signal (text, box flag) carried with the given flag.
inline QStringList signalTexts(const QSignalSpy& spy, int flag = 0)
{
    QStringList chosen;
    for (const QList<QVariant>& emission : spy)
        if (emission.at(1).toInt() == flag)
            chosen << emission.at(0).toString();
    return chosen;
}
