#pragma once
// Sends a reflectivity table image to the lidar as numbered 270-byte packets, 100 ms apart,
// on a timer: the window stays responsive and a closed window stops the run. Optionally
// each packet is dumped to a packet log as it leaves. Also serves the table writer's bin
// files, whose packets are the same bytes.
#include "CalibrationTables.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

class ReflectivityImageSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kPacketPauseMs = 100;
    static constexpr const char* kDestination = "192.168.1.200";  // the lidar's factory address
    static constexpr uint16_t kPort = 2368;

    explicit ReflectivityImageSender(QObject* parent = nullptr);

    struct Run {
        std::vector<caltable::ReflectivityPacket> packets;
        QString logPath;              // empty: no packet log
        bool pauseAfterLast = true;   // the pause also follows the last packet
    };
    // Starts a run; false (nothing sent) while another run is on.
    bool start(Run run);
    bool isBusy() const { return busy_; }
    void setPacketPause(int milliseconds);  // tests run the pace at 0

signals:
    // After the last packet (and its pause), or at the first send that failed.
    void finished(bool allSent, int packetsSent);

private:
    void sendNext();
    void finish(bool allSent);

    QTimer timer_;
    Run run_;
    size_t next_ = 0;
    bool busy_ = false;
    QFile log_;
};
