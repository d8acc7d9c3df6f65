#pragma once
// The calibration bench: a page of the NV advanced form on which the operator calibrates a
// lidar of the NV family against a target on a linear rail, the lidar standing on a
// left-right turntable. It drives the rail and the turntable, has the model driver record
// acquisition files (pulse-width runs with a turntable sweep, reflectivity runs), starts
// the external table tools and keeps a message log. The NV advanced form hands it every
// device packet and the picked angle window, and relays its run starts and stops to the
// driver.
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

class MotorSDK;
class QCustomPlot;
class QStringListModel;
class QTimer;
class ServoDriver;

namespace Ui {
class CalibrationDig_NV;
}

class CalibrationDig_NV : public QWidget {
    Q_OBJECT
public:
    static constexpr size_t kDevicePacketSize = 1206;

    explicit CalibrationDig_NV(QWidget* parent = nullptr);
    ~CalibrationDig_NV() override;

    // A copy of the lidar's last device-information packet; every table write built on it
    // waits for a fresh one.
    void setLidarDifoData(const unsigned char* packet);
    // The picked angle window in hundredths of a degree: [0] minimum horizontal, [1] maximum
    // horizontal, [2] maximum vertical, [3] minimum vertical.
    void setAngleRange(QVector<int> angles);
    // The look shared by the bench's data plots; the caller adds data and replots.
    void setPlotStyle(QCustomPlot* plot, QString xLabel, QString yLabel);

    // 0 for the eight-channel NV500W, 1 for every other type (set by the NV advanced form).
    int fourChannelModel = 0;

    const std::array<unsigned char, kDevicePacketSize>& devicePacket() const { return devicePacket_; }
    bool devicePacketReceived() const { return devicePacketReceived_; }
    bool railPortOpen() const { return railPortOpen_; }
    bool turntablePortOpen() const { return turntablePortOpen_; }
    int calibrationKind() const { return calibrationKind_; }
    bool reflectivityRunning() const { return reflectivityRunning_; }
    bool sweepStopped() const { return sweepStop_; }
    const QStringList& logLines() const { return logLines_; }
    const QTimer* pulseWidthTimer() const { return pulseWidthTimer_.get(); }
    ServoDriver* servoDriver() const { return servoDriver_; }
    MotorSDK* motorSdk() const { return motorSdk_.get(); }

signals:
    void SendMessgeSignal(QString mess, int isMessggeBox = 0);
    void sendStarOrStopCalibaration(float ActualDistance, bool RunStartBool, std::string saveFilePath,
                                    bool isFinishOutFile);

public slots:
    // Bench devices: port lists, rail and turntable.
    void onFindSerialPort();
    void on_pbn_openSerialPort();
    bool on_pbn_steppingRailPosition();
    bool on_pbn_resetRailPosition();
    void on_Btn_MotorOpenSerialPort();
    bool on_Btn_turn_left();
    bool on_Btn_turn_Right();

    void setMessageEventLogShow(QString str, int contrl = 0);

    // Acquisition runs.
    void on_pbn_DistanceStart();
    void On_RangeStart_Circulation();
    void OnFixedPWTimeout();
    void OnBtnRotation();

    // The external table tools of the Tool folder.
    void onRunEXE();

private:
    bool turn(bool left);
    // Refuses a run that would overlap the other one or name a file outside its folder.
    bool runMayStart();
    QString makeSaveFilePath(const QString& folder);
    QString runFolder(const QString& kindSuffix) const;
    float actualDistance() const;
    void emitRunStart(const QString& path);
    void emitRunStop();
    void runTurntableSweep();
    void joinSweep();

    std::unique_ptr<Ui::CalibrationDig_NV> ui_;
    int channelCount_ = 4;
    std::array<unsigned char, kDevicePacketSize> devicePacket_{};
    bool devicePacketReceived_ = false;
    ServoDriver* servoDriver_ = nullptr;  // a child of the bench
    std::unique_ptr<MotorSDK> motorSdk_;
    bool railPortOpen_ = false;
    bool turntablePortOpen_ = false;
    std::unique_ptr<QStringListModel> logModel_;
    QStringList logLines_;
    std::unique_ptr<QTimer> pulseWidthTimer_;
    int calibrationKind_ = 0;  // 0 range (pulse width), 1 reflectivity
    QString material_;
    bool reflectivityRunning_ = false;
    std::atomic<bool> sweepStop_{false};
    float sweepStep_ = 0;   // signed turntable step, the turntable's units
    float sweepSpeed_ = 0;
    std::thread sweep_;
};
