#pragma once
// The calibration bench: a page of the NV advanced form on which the operator calibrates a
// lidar of the NV family against a target on a linear rail, the lidar standing on a
// left-right turntable. It drives the rail and the turntable, has the model driver record
// acquisition files (pulse-width runs with a turntable sweep, reflectivity runs), starts
// the external table tools and keeps a message log. The NV advanced form hands it every
// device packet and the picked angle window, and relays its run starts and stops to the
// driver.
#include "AcquisitionCsv.h"
#include "CalibrationTables.h"

#include <DevicePacketAge.h>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class CalibrationTableSender;
class DrawAndChoose;
class MotorSDK;
class QCustomPlot;
class QFile;
class QStringListModel;
class QTimer;
class ServoDriver;
class StartChecks;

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
    // waits for a fresh one, and for one newer than the process's last write (DevicePacketAge).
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
    bool pulseWidthRunning() const { return pulseWidthRunning_; }
    bool sweepStopped() const { return sweepStop_; }
    // A sweep thread has not ended yet (its way home included).
    bool sweepOn() const { return sweepsOn_ > 0; }
    const QStringList& logLines() const { return logLines_; }
    const QTimer* pulseWidthTimer() const { return pulseWidthTimer_.get(); }
    ServoDriver* servoDriver() const { return servoDriver_; }
    MotorSDK* motorSdk() const { return motorSdk_.get(); }
    int channelCount() const { return channelCount_; }
    int reflectivityMode() const { return reflectivityMode_; }
    int pickedMode() const { return pickedMode_; }
    const caltable::Points& pickedX() const { return pickedX_; }
    const caltable::Points& pickedY() const { return pickedY_; }
    const acquisition::Level& level(int percent) const;
    // The windows of the last load (or query), in channel order; closed ones are null.
    const QList<QPointer<DrawAndChoose>>& chooseWindows() const { return chooseWindows_; }
    CalibrationTableSender* reflectivitySender() const { return reflectivitySender_.get(); }

    // Reads a saved range table file and writes it to the lidar (no file is saved).
    void RangeLoadFromFile(QString path);
    // Reads a saved reflectivity table file and writes it (270-byte packets, or the PD
    // family's configuration packet).
    void writeReflectivityTableFromFile(QString path);
    void writeReflectivityTableFromFile_PD(QString path);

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
    // The program is quitting: a run on is stopped, the turntable let go (its sweep ends,
    // its way home included; a box says where it stands when that is not home) and released,
    // and the rail's port closed.
    void onApplicationQuit();

    // Table writes: clears, and the one send of a configuration packet.
    bool SendPacketToLidarClear();
    bool SendPacketToLidarReflectivityClear();
    bool SendPacketToLidar(unsigned char* packet, const char* ip_data, int datalen, int portdata);

    // Acquisition runs.
    void on_pbn_DistanceStart();
    void On_RangeStart_Circulation();
    void OnFixedPWTimeout();
    void OnBtnRotation();

    // Acquisition data, point picking and tables.
    bool on_pbn_loadData();
    void on_LoadRangeCalibrationData(QString fileName);
    void on_LoadReflectivityCalibrationData(QString fileName);
    void on_GetXY(QVector<QVector<double>>& X, QVector<QVector<double>>& Y, int currentMode);
    void on_pbn_DownLoadData();
    bool ReflectivityLoad(QString path);
    bool ReflectivityLoad_PD(QString path);
    bool RangeLoad(QString path);
    void on_btn_load2write();
    void on_btn_queryData();
    void on_btn_SingleRangeLoad(QVector<QVector<double>>& X, QVector<QVector<double>>& Y, int currentMode);
    void onWriteEXE_Data();

    // The external table tools of the Tool folder.
    void onRunEXE();

protected:
    // A language change: the form's texts again; the device and run buttons keep the
    // captions of their state.
    void changeEvent(QEvent* event) override;

private:
    void showCaptions();
    // Loading and picking. An acquisition file must name its kind and its reflectivity level
    // (a box names the file and the markers when it does not) and give at least one usable
    // row (a box again); false when it does not.
    bool hasAcquisitionMarkers(const QString& path);
    // The names chosen and the real path name different models or kinds (PathMarkers): a box
    // names both with `text` (%1 the path, %2 and %4 the markers, %3 the real path). True then.
    bool markersDisagree(const QString& path, const acquisition::PathMarkers& markers, const char* text);
    void resetLevels();
    bool loadAcquisitionFile(const QString& path, acquisition::Kind kind);
    DrawAndChoose* openChooseWindow(int channel, bool range);
    // Table writes.
    bool namesAreSafe();
    // A paced table run of this or another window is writing into the lidar: every write
    // waits for it to end (with a warning).
    bool tableWriteRefused();
    // The lidar's address for a write built on the device packet. Tested in turn, each with
    // its box: the flag; that no write of the process was counted since the packet came
    // (DevicePacketAge), said with `awaitedText`, or left to the caller when that is empty;
    // the address naming a single host. The flag is consumed, when asked, only after all.
    std::optional<std::string> takeDevicePacket(bool consume, const QString& awaitedText);
    // True, after a box with `awaitedText`, when a write was counted since the device packet
    // came: a packet built over it would put back what that write changed.
    bool awaitsNewerDevicePacket(const QString& awaitedText);
    // No device packet to build on or to show: the box that asks for the lidar's connection.
    void tellNoDevicePacket();
    bool saveTableText(const QString& path, const QString& text);
    // A chosen file opened to read; nothing, with a box, when it names no regular file or
    // cannot be opened.
    std::unique_ptr<QFile> openChosenOrReport(const QString& path);
    // An acquisition file's bytes; nothing, with a box, when it cannot be opened.
    std::optional<QByteArray> readFileOrReport(const QString& path);
    // A table file's bytes; nothing, with a box, when it cannot be read or is larger than any
    // table file.
    std::optional<QByteArray> readTableFileOrReport(const QString& path);
    // Every table file follows one rule: a file that yields no table row, or holds a line
    // that does not parse or does not fit its field, is refused with a box naming the file
    // and that line, and nothing is sent. True when refused.
    bool tableFileRefused(const QString& path, const std::optional<caltable::FileFault>& fault);
    // A table file that lacks rows the lidar's table needs (caltable::missingRows) is refused
    // with a box naming the file and what is missing, and nothing is sent. True when refused.
    bool tableIncomplete(const QString& path, const QString& missing);
    bool sendConfigurationPacket(const caltable::Packet& packet, const std::string& destination,
                                 const QString& doneText);
    bool sendReflectivityImage(const QByteArray& image, bool log, const QString& doneText, bool pauseAfterLast = true);
    void onReflectivitySent(bool allSent);
    void setSendingButtonsEnabled(bool enabled);
    QString dataLoadFolder(const QString& kindWord) const;

    // A refused start or move, in the bench's information box.
    void refuse(const QString& text);
    // The turn fields as moves the turntable can make.
    void checkTurnFields(StartChecks& checks) const;
    bool turn(bool left);
    // Refuses a run that would overlap the other one, or whose fields are missing or
    // malformed (the turn fields too when the run sweeps).
    bool runMayStart(bool sweeps);
    QString makeSaveFilePath(const QString& folder);
    QString runFolder(const QString& kindSuffix) const;
    float actualDistance() const;
    void emitRunStart(const QString& path);
    void emitRunStop();
    // Clears the turntable's position and reads it back into `position`: false, after a box,
    // unless it reads 0.
    bool turntableZeroed(float& position);
    // Starts a sweep by the turn fields on a thread of its own. It takes the turntable once
    // the sweep before it has ended, its way home included; `zeroFirst`: a run's start, which
    // clears the position counters first.
    void startSweep(bool zeroFirst);
    // The body of sweep number `generation`: it swings until the run stops or a newer sweep
    // starts, then goes home.
    void runTurntableSweep(int generation, bool zeroFirst, float step, float speed);
    // Says why a sweep does not swing, in the log and a box.
    void tellNoSwing(const QString& why);
    void joinSweep();
    void stopSweep();
    // The turntable's release, the bench's close and the quit: the turntable is told to stop,
    // the sweep's waits end at their next query, its way home is not waited for, and
    // MotorSDK::leave tells where the turntable stands (nothing else speaks of it); the window
    // is held about two seconds at most, whatever the line does.
    void releaseTurntable();
    void stopSweepAndTurntable();
    void showRailClosed();

    std::unique_ptr<Ui::CalibrationDig_NV> ui_;
    int channelCount_ = 4;
    std::array<unsigned char, kDevicePacketSize> devicePacket_{};
    bool devicePacketReceived_ = false;
    cw::DevicePacketAge devicePacketAge_;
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
    bool pulseWidthRunning_ = false;
    std::atomic<bool> sweepStop_{false};
    std::atomic<int> sweepGeneration_{0};  // of the newest sweep: an older one stops
    std::atomic<int> sweepsOn_{0};         // sweep threads not yet ended
    std::thread sweep_;  // the newest sweep; it joins the one before it
    // Where a sweep that the release stopped should have taken the turntable back to; written
    // by the sweeps (one after the other), read once they are joined.
    std::optional<float> sweepHome_;

    acquisition::Level level10_;
    acquisition::Level level70_;
    acquisition::Level level200_;
    int reflectivityMode_ = 3;  // picking mode of reflectivity windows: 3, or 0 for the PD family
    QPointer<DrawAndChoose> currentChooseWindow_;
    QList<QPointer<DrawAndChoose>> chooseWindows_;
    caltable::Points pickedX_;
    caltable::Points pickedY_;
    int pickedMode_ = 0;
    std::unique_ptr<CalibrationTableSender> reflectivitySender_;
    std::unique_ptr<QFile> reflectivityLog_;  // the packet log of the run on, when it has one
    QString reflectivityDoneText_;
};
