#pragma once
// One turntable: axis 1 of the serial motion controller, driven through the motion
// library. Connects on a port number, sets the drive subdivision and work mode, moves by
// relative lengths (waiting for arrival with time-outs and re-sends, or returning at once)
// and to absolute positions, tests arrival, reads the position, zeroes the counters and
// releases the controller. The calibration bench owns one of kind 0 (left-right); the
// accuracy bench of the main program owns one of each kind.
//
// The library keeps one current port for the whole process, so every operation reopens
// this turntable's own port first. A silent controller answers every query with status 0
// and leaves its outputs untouched: a position that was not written reads as no answer.
// A move the turntable cannot make (see MoveLimits.h) is refused with a box: nothing is sent.
// A move the controller answers with a non-zero status (a limit switch, a drive alarm) is
// said in a box and fails; a move is believed only once the turntable is read at its target.
// An unanswered, short or garbled reply to the running query is no answer, never "standing":
// the turntable stands only when it answered "not running" before and after its position.
// Nothing is sent, cleared or taken as a place for the benches while it may turn: a move, a
// clear of the counters and a position the benches keep (a spot, a start) go only to, or
// come only from, a turntable that answers standing.
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class QThread;

class MotorSDK : public QObject {
    Q_OBJECT
public:
    enum Kind { LeftRight = 0, UpDown = 1 };
    enum class Motion { Relative, Absolute };
    // What a move on the checked road (moveAndWait) came to.
    enum class MoveEnd {
        Arrived,      // stands at the target
        NotTaken,     // refused by the limits, the allowance or the controller, or never
                      // sent for want of an answer: a box said why; a first send that may
                      // have begun was stopped
        Unfinished,   // went out and ended elsewhere (short, past, stalled, never arriving):
                      // stopped, read back, and told in a box and the log
        Interrupted,  // the caller asked: stopped, and seen standing at `position`
    };
    struct MoveResult {
        MoveEnd end = MoveEnd::NotTaken;
        bool sent = false;   // a move went out
        float position = 0;  // where it stands, when it ended Arrived or Interrupted
    };
    // Asked at every poll of a wait: true ends it.
    using Interruption = std::function<bool()>;

    explicit MotorSDK(int kind = LeftRight, QObject* parent = nullptr);
    ~MotorSDK() override;

    // The port number under which the motion library reaches `devicePath`. Linux port
    // names are not "COMn": each path gets a number of its own, kept for the process's life,
    // and is registered with the library under it. 0 for an empty path.
    static int comNumberForPort(const QString& devicePath);

    bool initMotorLib();
    // False when the port cannot be opened.
    bool connectMotor(int com);
    bool setMotorMode();
    void releaseMotor();
    // True when the controller answered; else *position keeps its value.
    bool readMotorPosition(float* position);
    // Sends an absolute move and returns without waiting; the caller polls isMotorArrived.
    // True when the controller took it. Like every move it goes only to a turntable that
    // answers standing (answersStanding; a box says so when it does not).
    bool moveToPosition(float position, float speed);
    // Standing (see look()) at the target, within movelimit::kTurntableArrivalTolerance.
    bool isMotorArrived(float target);
    // Waits until the turntable answers standing (one arrival period at most, and no longer
    // than `interrupted` allows) and gives its position then: a position read while it may
    // still move is no place to plan a move from. False, and *position untouched, when it
    // did not.
    bool readStandingPosition(float* position, const Interruption& interrupted = {});
    // For the window's thread, which must not wait: the position of a turntable that answers
    // standing now (answersStanding). False, and *position untouched, when it answers
    // "running", gives no answer or is not connected; `tell`: a box says so for a connected
    // turntable.
    bool readPositionIfStanding(float* position, bool tell = true);
    // Sends a relative move, to a turntable that answers standing, and returns at once: true
    // when the controller took it.
    bool startMotorMove(float length, float speed);
    // Clears the position counters of axes 1, 2 and 4, only on a connected turntable that
    // answers standing (else a box, as for a move, and nothing is cleared): a counter cleared
    // under a turning turntable makes every position read after it wrong. True when the
    // library took all three.
    bool zeroAllAxes();

    // The owner is going away: a waiting move ends at its next query (within one read
    // time-out on any line) and tells the turntable to stop, unless the owner did; every move
    // and clear is refused until the next connection, and no road but the owner's leave says
    // anything of it. Safe from any thread.
    void requestStop();
    bool stopRequested() const { return stopRequested_; }
    // The owner lets the turntable go (a release, a close, a quit), on its own thread once
    // its workers have ended (requestStop, which this calls too, ends their waits, and a
    // waiting move stops its turntable itself: one stop per request, whoever comes first
    // sends it). A turntable that may still move is told to stop and looked at until it
    // answers standing, for kLeavingBound from the stop request at most, each look bounded by
    // that deadline too, so the caller is held about two seconds at the worst whatever its
    // line does. It is looked at once at least, within kOneLookBound, however long the owner
    // took between the stop request and the leave: only a look tells where it stands. Unless
    // it then stands at `expected` (default: the target of the last move sent), a box and
    // the log say where it stands, that it still answered "running" after the stop, or that
    // it was not read standing: at a quit too, since the box is shown from the caller's
    // thread.
    void leave(std::optional<float> expected = std::nullopt);
    struct Leaving {
        MotorSDK* turntable;
        std::optional<float> expected;
    };
    // leave() for several turntables of one owner at once: all are told to stop first, then
    // looked at in turn, each within its own deadline, so that one whose controller does not
    // answer keeps no other from being looked at; then each is told about, in the given order.
    static void leaveTogether(const std::vector<Leaving>& turntables);

    // Travel sent to the turntable so far: what may have to be undone. Each send counts what
    // it can move the turntable: a relative move its length, an absolute one the way from
    // where the turntable stands to its target, less what earlier sends of the same waiting
    // move to the same target counted already (a re-send can only take the turntable where
    // the first send would have). Turntable units.
    double travelSent() const { return travelSent_; }
    // Bounds the travel sent from now on by the waiting moves, counted as above: a move
    // beyond what is left is refused with a box that names the allowance, and not sent.
    // Negative: no bound, as after construction.
    void setTravelAllowance(double units) { travelAllowance_ = units; }
    // The last move or clear was refused (by the limits, the allowance, the controller, or a
    // turntable that did not answer standing; a read of readPositionIfStanding counts too)
    // and the box that says why was shown.
    bool moveWasRefused() const { return refused_; }
    // The last refusal for want of a standing answer (a read of readPositionIfStanding
    // included) came from a look that answered "running"; else nothing answered in full.
    bool refusedAsRunning() const { return refusedRunning_; }

    int kind() const { return kind_; }
    int comNumber() const { return com_; }
    bool isConnected() const { return connected_; }
    // How long answersStanding looks again at a turntable that gives no full answer.
    static constexpr std::chrono::milliseconds kAnswerBound{500};
    // From the stop request to the last look of leave().
    static constexpr std::chrono::milliseconds kLeavingBound{1000};
    // One look's three queries on any line: a silent or chattering one ends each at the
    // library's read time-out.
    static constexpr std::chrono::milliseconds kOneLookBound{350};
    unsigned char controllerAddress() const { return address_; }

    // The checked road every waiting move takes: the move goes only to a turntable that
    // answers standing, relative (`value` from the position read then) or absolute (to
    // `value`), and is waited for until the turntable stands at its target. A turntable that
    // comes closer to its target is waited for, period after period of 10 s. A period without
    // coming closer: one still at its start gets the move again, as an absolute move to the
    // target (harmless however often the controller runs it), five sends at most; one
    // running without coming closer has stalled. A refusal fails at once. Every other failure
    // (standing elsewhere, stalled, five periods) first stops the turntable, waits until it
    // answers standing and names that position in the box and the log; a turntable found at
    // its target then has arrived. Once `interrupted` says so the turntable is stopped and
    // the call waits until it answers standing (a box when it never does).
    MoveResult moveAndWait(Motion motion, float value, float speed, const Interruption& interrupted = {});

public slots:
    // A relative move on the checked road: true once the turntable stands at the start read
    // before the move plus `length`.
    bool ContrulMove(float length, float setSpeed);
    bool getIsFinishOk();

signals:
    void SendMessgeSignal(QString mess, int isMessggeBox = 0);

private:
    enum class Unfinished { StoodElsewhere, NoArrival };
    // One look at axis 1: the running query, the position, the running query again. It
    // stands only when both running queries answered "not running": a turntable that sets
    // off or stops between them is not taken for standing where it was read.
    struct Look {
        bool positionAnswered = false;
        bool running = false;  // a running query answered "running"
        bool standing = false;
        float position = 0;
    };

    using TimePoint = std::chrono::steady_clock::time_point;

    // The motion library has one current port for the whole process: another turntable's
    // reopen between this one's reopen and its commands would send them to the other
    // controller, and a reopen in the middle of a command cuts it off. So a reopen and the
    // commands that go with it are one unit under this lock, which is never held across the
    // wrapper's own pauses nor while a box is shown.
    static std::recursive_mutex& lineMutex();

    // A move the turntable cannot make: said in a box, and true.
    bool moveRefused(float travel, float speed, bool absolute);
    // Every send and clear that returns at once asks this first: one look, and more while
    // the turntable gives no full answer (a lost or short reply on a busy line), kAnswerBound
    // at most. "Running" refuses at once. True with the position it stands at; else
    // `refusal` (its %1 the turntable's name; none: no box) in a box, and false.
    bool answersStanding(const QString& refusal, float* position = nullptr);
    // "上下" or "左右", as the texts name this turntable.
    QString tableName() const;
    QString travelRefusal(float travel, double bound, bool absolute) const;
    // Reopens this turntable's port; on failure says so when asked and returns false.
    bool reopenPort(bool report);
    // Reads axis 1's position; false (and `position` untouched) when nobody answered.
    bool queryPosition(float& position);
    // The running query: false when it got no full answer.
    bool queryRunning(bool& running);
    // Ends between its queries once `deadline` has passed or `givenUp` says so: on a slow
    // line each query can take a whole read time-out. Its first query is always made.
    Look look(TimePoint deadline = TimePoint::max(), const Interruption& givenUp = {});
    // One look on this turntable's port, reopened for it.
    Look lookNow(TimePoint deadline, const Interruption& givenUp = {});
    // Looks until the turntable answers standing, or answers "running" when `runningEnds`,
    // or `deadline` passes, or `givenUp` says so: the last look.
    Look lookUntil(TimePoint deadline, bool runningEnds, const Interruption& givenUp = {});
    // Polls until the turntable answers standing, one arrival period at most.
    bool waitStanding(float& position, const Interruption& interrupted = {});
    // The speed, then the move unless the speed was refused: true when the controller took
    // both, else false after a box that says why. `travel` (negative: not known) counts
    // towards travelSent() and the allowance; `target` is where the move would leave it.
    bool sendMove(Motion motion, float value, float speed, double travel, double target);
    void stopMotion();
    // The stop of the owner's leave: sent once per stop request.
    void stopOnce();
    // Tells the turntable to stop and waits until it answers standing (no longer once the
    // owner goes): the last look.
    Look stopAndLook();
    // A stop that was not seen to stand the turntable, as its last look saw it.
    QString notStandingText(const Look& seen) const;
    // The end of a leave: unless it stands at `expected`, a box and the log say where it is.
    void tellWhereLeft(const Look& seen, const std::optional<float>& expected);
    // The arrival text of a waiting move, and the finish flag.
    bool arrived(float position);
    // Stops the turntable, reads where it stands and says so in the log and a box; Arrived
    // when it stands at the target after all.
    MoveResult endUnfinishedMove(double target, Unfinished why);
    // The caller's interruption: stopped and seen standing, or a box that says it was not.
    MoveResult endInterruptedMove(bool sent);
    // The wait of moveAndWait, once the move has passed its checks.
    MoveResult waitedMove(Motion motion, float value, float speed, const Interruption& interrupted);
    // Sleeps in short slices, and no longer once a stop is requested.
    void pauseUnlessStopped(std::chrono::milliseconds total);

    unsigned char address_ = 1;  // the controllers leave the factory at address 1
    int kind_;
    int com_ = 0;
    std::atomic<bool> finished_{false};  // written by the bench's sweep and its turn buttons
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> stopSent_{false};  // since the stop request
    std::atomic<TimePoint::rep> stopRequestedAt_{0};  // monotonic ticks
    std::atomic<bool> mayBeMoving_{false};  // a move went out and was not seen to arrive
    std::atomic<bool> unsettled_{false};    // a move or stop went out; not seen standing since
    std::atomic<double> target_{0};         // of the last move sent ...
    std::atomic<bool> targetKnown_{false};  // ... once one was
    std::atomic<double> travelSent_{0};
    std::atomic<double> travelAllowance_{-1};
    std::atomic<bool> refused_{false};
    std::atomic<bool> refusedRunning_{false};
    QThread* worker_ = nullptr;
    std::atomic<bool> connected_{false};
};
