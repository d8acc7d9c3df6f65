#pragma once
// The network dimming tool: receives the prototype's waveforms as UDP frames (getDevData),
// shows and records them, replays recordings and runs the dimming test on them. It shares
// the display, the evaluation and the test run with the serial tool; what differs here is
// the receiver and that every run measures channel 0 and, unless single, repeats.
#include "DimmingToolWindow.h"

#include <QByteArray>
#include <QString>

#include <memory>

class getDevData;

namespace Ui {
class DimmingTool_NV_Net;
}

class DimmingTool_NV_Net : public DimmingToolWindow {
    Q_OBJECT
public:
    static constexpr int kReceivePort = 1234;

    explicit DimmingTool_NV_Net(QWidget* parent = nullptr);
    ~DimmingTool_NV_Net() override;

    // For the tests.
    getDevData* receiver() const { return devData.get(); }
    bool isOpen() const { return netOpen; }

signals:
    void sendPortInfo(QString text);
    void sendCloseSerial();
    void Sig_SendToMachine(QByteArray bytes);  // declared for the hosting form; never emitted

private slots:
    void serialPortErrorSlot(QString str);
    void all_comboBox_change(int);
    void on_pushButton_Open_clicked();
    void on_pushButton_startTest_clicked();
    void on_pushButton_startTest_2_clicked();

protected:
    void retranslateForm() override;
    bool linkRecording() const override;

private:
    void startOrStopTest();
    void showOpenCaption();
    void afterRun();

    Ui::DimmingTool_NV_Net* ui;
    std::unique_ptr<getDevData> devData;
    bool netOpen = false;
    bool stopAfterRun = false;  // a start button pressed while the test repeats
};
