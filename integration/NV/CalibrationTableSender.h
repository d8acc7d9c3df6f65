#pragma once
// Sends the datagrams of a calibration table to the lidar at 192.168.1.200, port 2368, one
// every 100 ms, on a timer: the window stays responsive through a 25-second table, a second
// run cannot start while one is on, and stop() or the sender's owner going ends the run at
// once. Every datagram goes through the send seam. The calibration bench sends its
// reflectivity images with it as well, logging each datagram as it leaves. All senders of
// the process go to the same lidar memory, so only one run of them all is on at a time.
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

class CalibrationTableSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kPacketPauseMs = 100;
    static constexpr const char* kDestination = "192.168.1.200";
    static constexpr uint16_t kPort = 2368;

    explicit CalibrationTableSender(QObject* parent = nullptr);
    ~CalibrationTableSender() override;

    struct Run {
        std::vector<QByteArray> packets;
        bool pauseAfterLast = false;  // the run ends only one pause after the last datagram
    };
    // Sends the first datagram at once and the others paced; false (nothing sent) when
    // a run of this or any other sender is on, or there is nothing to send.
    bool start(Run run);
    void stop();
    bool isBusy() const;
    // Whether any sender of the process is sending a table now.
    static bool anyBusy();
    // The refusal shown to an operator who starts a table write while one is on.
    static QString busyText();

    int packetPause() const { return m_timer.interval(); }
    void setPacketPause(int milliseconds);

signals:
    // Each datagram that left, in order (for packet logs).
    void packetSent(int index, const QByteArray& packet);
    // After the last datagram, or at the first one that could not be sent.
    void finished(bool allSent, int packetsSent);

private:
    void sendNext();
    void finish(bool allSent);
    // The process's run is no longer this sender's; what of it left counts as a write.
    void endRun();

    QTimer m_timer;
    Run m_run;
    size_t m_next = 0;
};
