#pragma once
// The network dimming tool: receives the prototype's waveforms as UDP frames (getDevData),
// shows and records them, replays recordings and runs the dimming test on them. It shares
// the display, the evaluation and the test run with the serial tool; what differs here is
// the receiver and that every run measures channel 0 and, unless single, repeats.
#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <memory>

class DimmingMessageLog;
class DimmingTestRun;
class QLabel;
class QTimer;
class RecordingSwitch;
class WaveformDisplay;
class getDevData;

namespace Ui {
class DimmingTool_NV_Net;
}

class DimmingTool_NV_Net : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kReceivePort = 1234;

    explicit DimmingTool_NV_Net(QWidget* parent = nullptr);
    ~DimmingTool_NV_Net() override;

    // For the tests.
    getDevData* receiver() const { return devData.get(); }
    const WaveformDisplay& display() const { return *waveform; }
    QStringList messageLines() const;
    bool isOpen() const { return netOpen; }
    bool isRecording() const;

signals:
    void sendPortInfo(QString text);
    void sendCloseSerial();
    void Sig_SendToMachine(QByteArray bytes);  // declared for the hosting form; never emitted
    void Sig_sendMessage(QString line);

private slots:
    void getShowData(QByteArray payload);
    void getShowData2(QByteArray payload);
    void getShowData3(QByteArray payload);
    void serialPortErrorSlot(QString str);
    void all_comboBox_change(int);
    void on_pushButton_Open_clicked();
    void on_pushButton_clear_clicked();
    void on_pushButton_stop_clicked();
    void circulationTest();
    void on_SingleEnd();
    void on_pushButton_startTest_clicked();
    void on_pushButton_startTest_2_clicked();
    void on_pushButton_Clear_clicked();
    void getMessage(QString str);
    void clearWidget();
    void on_TimeDmmingTest_Timeout();
    void on_pushButton_SaveData_clicked();

private:
    void startOrStopTest();
    void afterRun();

    Ui::DimmingTool_NV_Net* ui;
    std::unique_ptr<getDevData> devData;
    bool netOpen = false;
    bool stopAfterRun = false;  // a start button pressed while the test repeats
    QLabel* statusLabel = nullptr;
    std::unique_ptr<WaveformDisplay> waveform;
    std::unique_ptr<DimmingMessageLog> messageLog;
    std::unique_ptr<RecordingSwitch> recording;
    DimmingTestRun* test = nullptr;
    QTimer* testTimer = nullptr;
};
