#pragma once
// The servo drive of the linear rail that carries the calibration target, on a serial port
// of its own (9600 8N1): queries the position, sets the present position, and moves to an
// absolute position by a relative command, waiting for the rail while the caller's events
// flow. Every reply carries the rail's position; the driver keeps the last one.
// One move at a time: while a move waits, further moves and position sets are refused, and
// a port that closes, goes away or is released ends the wait as a failed move.
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QSerialPort;
class QThread;

class ServoDriver : public QObject {
    Q_OBJECT
public:
    explicit ServoDriver(QObject* parent = nullptr);
    ~ServoDriver() override;

    bool openPort(const QString& portName);
    void closePort();
    // Asks the rail for its position; hands back the position known before the query (the
    // reply arrives with the next events) and returns false.
    bool queryPosition(int* position);
    // Makes the rail's present place `value` (0-65535); false when refused.
    bool setPosition(int value);
    // Moves to the absolute position `target` (0-65535); true on arrival. The driver may be
    // destroyed by the events that run while it waits: the move then returns false at once.
    bool moveTo(int target);
    bool isMoving() const { return moving_; }
    void sendFrame(const QByteArray& frame);

    bool isOpen() const { return open_; }
    bool positionKnown() const { return positionKnown_; }
    float position() const { return position_; }

public slots:
    void SimReadData();
    // Closes and deletes the port and ends the worker thread; safe to call again.
    void Release();

signals:
    void setMessageEventLog(QString mess, int isMessggeBox);
    // The port went away (a cable pulled, a device gone); the driver has closed it.
    void portLost();

private:
    bool valueFits(int value, const QString& what);
    bool refuseWhileMoving();

    bool portFailed_ = true;  // not open, closed, or gone: no wait outlasts it
    bool moving_ = false;
    float position_ = -1.0f;
    bool positionKnown_ = false;  // no move is sent from a position nobody reported
    std::atomic<bool> replied_{false};
    QSerialPort* port_ = nullptr;
    bool open_ = false;
    QThread* worker_ = nullptr;
    QMutex writeMutex_;
    QByteArray replyBuffer_;
};
