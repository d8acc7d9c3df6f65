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
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>

class QThread;

class MotorSDK : public QObject {
    Q_OBJECT
public:
    enum Kind { LeftRight = 0, UpDown = 1 };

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
    bool moveToPosition(float position, float speed);
    // Within 0.03 of the target, answered and not running.
    bool isMotorArrived(float target);
    // Sends a relative move and returns at once: true when the library took both commands.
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

    int kind() const { return kind_; }
    int comNumber() const { return com_; }
    bool isConnected() const { return connected_; }
    unsigned char controllerAddress() const { return address_; }

public slots:
    // A relative move that waits for arrival: five periods of 10 s at most, the move sent
    // again after each; true on arrival.
    bool ContrulMove(float length, float setSpeed);
    bool getIsFinishOk();

signals:
    void SendMessgeSignal(QString mess, int isMessggeBox = 0);

private:
    // A move the turntable cannot make: said in a box, and true.
    bool moveRefused(float travel, float speed, bool absolute);
    // Reopens this turntable's port; on failure says so when asked and returns false.
    bool reopenPort(bool report);
    // Reads axis 1's position; false (and `position` untouched) when nobody answered.
    bool queryPosition(float& position);
    void sendMove(float length, float speed, int* status = nullptr);
    void stopMotion();
    // Sleeps in short slices, and no longer once a stop is requested.
    void pauseUnlessStopped(std::chrono::milliseconds total);

    unsigned char address_ = 1;  // the controllers leave the factory at address 1
    int kind_;
    int com_ = 0;
    std::atomic<bool> finished_{false};  // written by the bench's sweep and its turn buttons
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> mayBeMoving_{false};  // a move went out and was not seen to arrive
    QThread* worker_ = nullptr;
    bool connected_ = false;
};
