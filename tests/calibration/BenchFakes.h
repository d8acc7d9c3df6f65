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
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Every wait through the sleep seam is recorded, moves the monotonic clock on by `factor`
// times its length (a 10-ms poll pause with factor 1000 ends a 10-s arrival period) and
// lasts at most a millisecond of real time, so fakes on other threads can still answer.
class FastWaits {
public:
    explicit FastWaits(int factor = 1);
    ~FastWaits();
    void setFactor(int factor);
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

// A left-right turntable behind the fake controller: relative and absolute moves change
// its position, each move runs for a set number of running polls or for a set time of the
// monotonic clock (moving steadily meanwhile), a rule may refuse a move or make it go
// another length, and it can fall silent.
class FakeTurntable {
public:
    static constexpr uint8_t kGetAddress = 0x02, kWorkMode = 0x04, kDriveDiv = 0x61, kSpeed = 0x6B,
                             kMove = 0x6D, kGoPos = 0x6F, kSlowStop = 0x72, kClear = 0x75, kPosition = 0x76,
                             kIsRunning = 0x8A;

    FakeTurntable();
    const std::string& devicePath() const { return controller_.devicePath(); }

    void setAddress(uint8_t address);
    void setPosition(float position);
    float position() const;
    // Polls of MotorIsRunning that answer "running" after each move; -1: for ever.
    void setRunningPolls(int polls);
    // Each move runs this long on cw::monotonicNow(); 0: it is there at once. A move sent
    // while one runs adds its length to the running one's end, as the controller does.
    void setMoveDuration(std::chrono::milliseconds duration);
    void setSilent(bool silent);

    // What the controller makes of one move: the status it answers (a refusal leaves the
    // turntable where it is) and how far the turntable goes.
    struct MoveOutcome {
        uint8_t status = 0;
        float travel = 0;
    };
    // Decides the moves from the next one on by their number (1, 2, ...) and length (an
    // absolute move's from where the last move ends); none: every move is taken and goes
    // its whole length.
    void setMoveRule(std::function<MoveOutcome(int number, float length)> rule);

    std::vector<TurntableCommand> commands() const;
    std::vector<TurntableCommand> commandsWithCode(uint8_t code) const;
    void forgetCommands();

private:
    motion_test::Reply answer(const motion_test::Bytes& request);
    // Where the turntable is now; the caller holds the mutex.
    float positionNow() const;
    void moveTo(float end);
    void standAt(float position);

    motion_test::FakeController controller_;
    mutable std::mutex mutex_;
    uint8_t address_ = 1;
    float position_ = 0;  // where the last move ends
    float moveFrom_ = 0;
    std::chrono::steady_clock::time_point moveStart_{};
    std::chrono::milliseconds moveDuration_{0};
    std::function<MoveOutcome(int, float)> moveRule_;
    int movesRuled_ = 0;
    int runningPolls_ = 0;
    int runningLeft_ = 0;
    bool silent_ = false;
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
