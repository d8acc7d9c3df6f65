#pragma once
// The serial line of the dimming tool: opens the chosen port at 115200 baud 8N1, writes the
// tool's frames as they are, cuts the received stream into replies and waveform frames
// (SerialStreamCutter) and hands each on as a signal carrying its own copy. While recording
// is on, every whole waveform frame is appended to the record file. Lives on a thread of
// its own; the tool reaches it through queued signals and setRecording.
#include "DimmingRecordFile.h"
#include "SerialStreamCutter.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>

class QTimer;

struct SerialPortSettings {
    QString name;
    int baudRate = 115200;
    int dataBits = 8;
    int parity = 0;  // none
    int stopBits = 1;
};

class SerialPort : public QSerialPort {
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // Switches recording on the link's thread (waiting for it when called from another):
    // on opens (truncates) fileName first, off clears the switch and closes the file. False
    // when the file cannot be opened; recording then stays off.
    bool setRecording(bool on, QString fileName);
    bool isRecording() const { return m_recordFile.isOpen(); }

    // A report of the link's that means it has closed the port (or never opened it): the
    // tools close their controls and tell the user with a box.
    static bool closesThePort(const QString& report);

signals:
    void checkSerialPortConnect(bool connected);
    void sendSerialPortError(QString text);
    void sendGetData(QByteArray reply);
    void sendShowData(QByteArray payload);
    void sendShowData2(QByteArray payload);
    void sendShowData3(QByteArray payload);
    void sendGetCalibrationData(QByteArray reply);
    // The record file at path took a frame only in part: it is closed, recording has ended.
    void recordingFailed(QString path);

public slots:
    void getSerialPortInfo(QString portName);
    bool OffSerialPort();

private slots:
    void readTimerSlot();
    void openReadTimer();
    void OnSendToMachine(QByteArray sendData);

private:
    bool applyRecording(bool on, const QString& fileName);
    void onPortError(QSerialPort::SerialPortError error);
    // Closes the failed port and reports why.
    void failLink(const QString& report);

    QTimer* m_readTimer;
    cw::dimming::SerialStreamCutter m_cutter;
    SerialPortSettings m_settings;
    cw::dimming::DimmingRecordFile m_recordFile;
};
