#pragma once
// The serial dimming tool: sets up the lasers, scanning axes, mirrors and APD receivers of
// a scanning lidar prototype over one serial line, polls and shows its status, steps the
// mirror, sends calibration parameters (kept in Calibrationconfig.ini, power modes from
// dBmconfig.ini), shows and records the received waveforms, replays recordings and runs the
// automatic dimming test. The serial link runs on a thread of its own.
#include "DimmingProtocol.h"
#include "DimmingToolWindow.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

class QLineEdit;
class QComboBox;
class QThread;
class QTimer;
class SerialPort;

namespace Ui {
class DimmingTool_NV;
}

class DimmingTool_NV : public DimmingToolWindow {
    Q_OBJECT
public:
    explicit DimmingTool_NV(QWidget* parent = nullptr);
    ~DimmingTool_NV() override;

    // A picked angle window, 0.01 degree: horizontal min, max, vertical max, min. Writes the
    // four angle edits and sends one calibration frame; fewer than four values do nothing.
    void setAngleRange(QVector<int> angles);

    // For the hosting form and the tests.
    SerialPort* link() const { return serialPort; }
    const cw::dimming::NV21AControlInfo_2& controlRecord() const { return controlInfo; }
    const QMap<int, int>& powerModeTable() const { return powerModes; }
    bool isPortOpen() const { return portOpen; }

signals:
    void sendPortInfo(QString portName);
    void sendCloseSerial();
    void Sig_SendToMachine(QByteArray bytes);

private slots:
    void getGetData(QByteArray reply);
    void serialPortErrorSlot(QString str);
    void waitTimerOutSlot();
    void all_comboBox_change(int);
    void on_pushButton_Open_clicked();
    void on_pushButton_Open_2_clicked();
    void on_pushButton_Set_clicked();
    void on_pushButton_query_clicked();
    void on_CBox_Layer_Change(int index);
    void on_lineEdit_SlowAxis_Speed_Set_editingFinished();
    void on_CBox_ChangeSpeedMode_currentIndexChanged(int index);
    void on_CBox_LD_OFF_currentIndexChanged(int index);
    void on_CBox_LD2_OFF_currentIndexChanged(int index);
    void on_comboBox_multiFrequency_currentIndexChanged(int index);
    void on_comboBox_pulseNum_currentIndexChanged(int index);
    void on_CBox_EnergyMode_OFF_currentIndexChanged(int index);
    void on_CBox_dBm_currentIndexChanged(int index);
    void on_lineEdit_PW_editingFinished();
    void on_checkBox_FastAxis_Start_clicked(bool);
    void on_checkBox_SlowAxis_Start_clicked(bool);
    void on_CBox_Points_Color_currentIndexChanged(int index);
    void on_comboBox_APD_oc_currentIndexChanged(int index);
    void on_lineEdit_APD_channel_editingFinished();
    void on_comboBox_APD_oc_2_currentIndexChanged(int index);
    void on_lineEdit_APD_channel_2_editingFinished();
    void onHVSetEditingFinished();
    void on_Btn_Stepping_Clicked();
    void On_TimePlay();
    void on_CBox_bombard_Change(int state);
    void On_currentIndexChanged(int index);
    void SendSettingInfo(cw::dimming::NV21AControlInfo_2 pNV21AInfo);
    void on_Btn_Calibration_query_clicked();
    void on_Btn_Calibration_Set_clicked();
    void on_Edit_CalibrationEditingFinished();
    void AddCalibrationDada(QVector<QLineEdit*> vEdit, QByteArray& paramData);
    void GetCalibrationData(QByteArray reply);
    void on_Btn_SaveConfig_clicked();
    void on_pushButton_startTest_clicked();
    void on_pushButton_startTest_2_clicked();
    void on_lineEdit_Parameter_17_2_editingFinished();
    void on_lineEdit_Parameter_18_2_editingFinished();
    void on_lineEdit_Parameter_19_2_editingFinished();
    void on_lineEdit_Parameter_20_2_editingFinished();

protected:
    void retranslateForm() override;
    bool linkRecording() const override;

private:
    void initControls();
    void initWaveformTest();
    void fillPortLists();
    void connectSignals();
    void loadPowerModes();
    void loadCalibrationConfig();
    void saveCalibrationConfig();

    void togglePort();
    void closePortControls();
    void showPortCaptions();
    void showSteppingCaption();
    void sendStatusQuery();
    void sendMirrorStep();
    void sendControl();  // SendSettingInfo with the current record
    // One byte of a control into the record, sent at once; nothing while a reply is shown.
    void writeAndSend(int offset, int value);
    bool applyHvSetpoint(QLineEdit* edit, int offset);
    bool applyPowerMode();
    void applyPulseWidth();
    void writeLaserSwitches();
    void writeAxisEnables();
    void showReply();
    void selectPowerModeOf(int powerValue);
    void copyTwinAndSendCalibration(QLineEdit* twin, QLineEdit* primary);
    void applyApdChannel();
    void startTest();
    // Return finishes an edit, and so does the focus leaving it afterwards (a box opened for it
    // takes the focus at once). Only text the user typed since the edit last acted counts, and
    // the mark goes before any box or send: one change acts once, an untouched edit never.
    static bool takeTypedChange(QLineEdit* edit);
    void refuse(const QString& text);

    Ui::DimmingTool_NV* ui;
    SerialPort* serialPort = nullptr;
    QThread* serialThread = nullptr;
    bool portOpen = false;
    bool updatingFromReply = false;
    bool loadingPowerModes = false;  // a power value that does not fit is refused silently
    QTimer* pollTimer = nullptr;
    bool pollingQuery = false;
    QVector<QLineEdit*> calibrationEdits;
    QVector<QLineEdit*> leftStartEdits;
    QVector<QLineEdit*> rightStartEdits;
    // The channel the dimming test measures now: its own, as a status reply may rewrite the
    // channel edit while the test runs.
    int testChannel = 0;
    bool continuousStep = false;
    QTimer* stepTimer = nullptr;
    QString powerConfigPath = QStringLiteral("./dBmconfig.ini");
    QString calibrationConfigPath = QStringLiteral("./Calibrationconfig.ini");
    QMap<int, int> powerModes;
    cw::dimming::NV21AControlInfo_2 controlInfo = cw::dimming::NV21AControlInfo_2::initial();
};
