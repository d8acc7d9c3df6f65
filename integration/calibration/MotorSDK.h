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
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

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
    // answers standing (a box says so when it does not).
    bool moveToPosition(float position, float speed);
    // Standing (see look()) at the target, within movelimit::kTurntableArrivalTolerance.
    bool isMotorArrived(float target);
    // Waits until the turntable answers standing (one arrival period at most, and no longer
    // than `interrupted` allows) and gives its position then: a position read while it may
    // still move is no place to plan a move from. False, and *position untouched, when it
    // did not.
    bool readStandingPosition(float* position, const Interruption& interrupted = {});
    // Sends a relative move, to a turntable that answers standing, and returns at once: true
    // when the controller took it.
    bool startMotorMove(float length, float speed);
    // Clears the position counters of axes 1, 2 and 4: true when the library took all three.
    bool zeroAllAxes();

    // The owner is going away: a waiting move ends at its next poll (within a quarter second
    // with a silent controller) and tells the turntable to stop; every move is refused until
    // the next connection. Safe from any thread.
    void requestStop();
    bool stopRequested() const { return stopRequested_; }
    // Tells the turntable to stop when a move was sent that has not been seen to arrive.
    void stopIfMoving();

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
    // The last move was refused, by the limits, the allowance or the controller, and the box
    // that says why was shown: the same move sent again would only be refused again.
    bool moveWasRefused() const { return refused_; }

    int kind() const { return kind_; }
    int comNumber() const { return com_; }
    bool isConnected() const { return connected_; }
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

    // A move the turntable cannot make: said in a box, and true.
    bool moveRefused(float travel, float speed, bool absolute);
    // One look: true when the turntable answers standing, else a box and false. A move sent
    // to a turntable that turns would add to its move.
    bool standsForMove();
    // "上下" or "左右", as the texts name this turntable.
    QString tableName() const;
    QString travelRefusal(float travel, double bound, bool absolute) const;
    // Reopens this turntable's port; on failure says so when asked and returns false.
    bool reopenPort(bool report);
    // Reads axis 1's position; false (and `position` untouched) when nobody answered.
    bool queryPosition(float& position);
    // The running query: false when it got no full answer.
    bool queryRunning(bool& running);
    Look look();
    // Polls until the turntable answers standing, one arrival period at most.
    bool waitStanding(float& position, const Interruption& interrupted = {});
    // The speed, then the move unless the speed was refused: true when the controller took
    // both, else false after a box that says why. `travel` (negative: not known) counts
    // towards travelSent() and the allowance.
    bool sendMove(Motion motion, float value, float speed, double travel);
    void stopMotion();
    // Tells the turntable to stop and waits until it answers standing: true with its position.
    bool stopAndRead(float& position);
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
    std::atomic<bool> mayBeMoving_{false};  // a move went out and was not seen to arrive
    std::atomic<double> travelSent_{0};
    std::atomic<double> travelAllowance_{-1};
    std::atomic<bool> refused_{false};
    QThread* worker_ = nullptr;
    bool connected_ = false;
};
