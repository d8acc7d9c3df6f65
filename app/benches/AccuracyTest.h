#pragma once
// The turntable distance-accuracy bench. The lidar under test stands on a left-right and
// an up-down turntable, each on its own motion controller. A run steps the lidar line by
// line with the up-down turntable (by half the typed spot gap, or by the per-model
// programme of Parameter.ini for TQ_v4_0 lidars), measures each line's distances against
// up to three targets from the frames the main window hands over, writes one result file
// per target and ends with the per-line verdicts and both turntables back at their start.
//
// Threads: the form lives in the GUI thread. A run's lines are measured on one joinable
// worker that works from a copy of the form's values and reports lines, log texts and the
// shown line by queued calls; the final verdicts are written on a second joinable worker.
// Neither touches a widget.
#include "AccuracyProgramme.h"
#include <DimmingMessageLog.h>
#include "AccuracySampleCollector.h"
#include "RangeAccuracyCsvFile.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <thread>

class MotorSDK;
class QComboBox;
class QPushButton;

namespace Ui {
class AccuracyTest;
}

class AccuracyTest : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTargets = 3;
    static constexpr int kMaxLines = 256;

    explicit AccuracyTest(QWidget* parent = nullptr);
    ~AccuracyTest() override;

    // The model's type name, "GetLidarDataType_" + model code; sets the lines a run visits.
    void setLidarType(QString typeName);

    // A frame of all points: its distances go to the sample collection when one is on.
    void offerFrame(const pcl::PointCloud<PointInfo>& frame);

    // Seen by tests.
    int channelCount() const { return m_ChannelCount; }
    const QString& lidarType() const { return m_LidarType; }
    const QString& subModel() const { return m_SubModel; }
    const QStringList& logLines() const { return m_Log->lines(); }
    const QVector<accuracy::MovParameter>& programme() const { return m_MovParameters; }
    int divmeter() const { return m_Divmeter; }
    float upperSpot() const { return m_UpperSpotPos; }
    float lowerSpot() const { return m_LowerSpotPos; }
    bool leftRightOpen() const { return m_LeftRightOpen.load(); }
    bool upDownOpen() const { return m_UpDownOpen.load(); }
    // A run, its return or its evaluation is under way.
    bool busy() const;
    // The step of the last start, signed, up-down turntable units.
    float runStep() const { return m_Step; }
    bool collecting() const { return m_Collector.collecting(); }

signals:
    void SendMessgeSignal(QString str, int isMessggeBox = 0);
    // Start (true) or stop (false) the sample collection of target distance 1, 2, 3.
    void isStart1(bool value, int line, double angle1, double angle2, int num);
    void isStart2(bool value, int line, double angle1, double angle2, int num);
    void isStart3(bool value, int line, double angle1, double angle2, int num);

public slots:
    void on_pbn_openMotorSerial();
    void on_pbn_openMotorSerial_2();
    void getMessage(QString str, int contrl);
    bool turn_left();
    bool turn_right();
    bool turn_up();
    bool turn_down();
    void on_pbn_VHome();
    void on_btn_v_startconfirm();
    void on_btn_v_endconfirm();
    void LongitudinalSpotsConfirm();
    void LoadMovParameter();
    void ObtainAngleParameter();
    bool saveValue(QString& path);
    void onStartTest();
    void onStopTest();
    void dataProcessing();

protected:
    void changeEvent(QEvent* event) override;

private:
    // What a run works from, taken from the form at its start.
    struct RunPlan {
        std::array<bool, kTargets> enabled{};
        std::array<float, kTargets> actual{};  // metres
        std::array<float, kTargets> angle1{};  // degrees, as typed
        std::array<float, kTargets> angle2{};
        float tolerance = 0;  // centimetres
        int sampleCount = 0;
        int startLine = 0;
        int lineCount = 0;
        bool singleLine = false;
        bool descending = false;
        float step = 0;  // up-down turntable units, signed
        QString lidarType;
        QVector<float> programmeSteps;  // Vpos of the programme entries
        bool upPositive = false;
        QString model;
        QString id;
    };
    // Per line, per target: what the run measured.
    struct LineResults {
        std::array<std::array<float, kMaxLines>, kTargets> difference{};
        std::array<std::array<float, kMaxLines>, kTargets> repeatability{};
        std::array<bool, kMaxLines> measured{};
    };
    enum class RunEnd { Finished, Stopped, StepFailed, WriteFailed };

    struct PortControls;
    PortControls portControls(bool leftRight);
    // The form's texts in the language now installed; the port and run captions follow
    // their state.
    void retranslate();
    void fillSerialPortLists();
    void initConnections();
    void togglePort(const PortControls& port);
    bool jog(bool leftRight, bool negativeWhenChecked);
    void confirmSpot(float& spot, const QString& confirmation);

    QString modelCode() const;
    bool namesAreSafe();
    // The first missing or malformed value of the run's fields, and of the programme's steps.
    QString fieldRefusal() const;
    QString programmeRefusal() const;
    // Why the turntables' start positions are not known; empty once both are read.
    QString startPositionRefusal();
    void stepFromForm(int line);
    RunPlan planFromForm(int line) const;
    // False (after the box) when a file did not take its header.
    bool writeRunHeader();
    // A result file has not taken a line: the run ends.
    bool resultFileFailed();
    // One box for the result files that failed since the last report.
    bool reportFailedResultFiles();
    void log(const QString& text);

    // Run worker.
    void startCollection(int line);
    RunEnd measureLines();
    void processLine(int line, const accuracy::AccuracySampleCollector::Samples& samples);
    bool verticalStep(int lineBefore, int lineAfter);
    bool moveUpDown(float length);
    void returnToStartPositions();
    // Turns one turntable back to `start`; false (after a box that says why, unless the
    // bench goes) when it is not back.
    bool returnTurntable(MotorSDK& motor, float start, double stepped, const QString& name);
    // False after a box when the position did not answer.
    bool readReturnPosition(MotorSDK& motor, float& position, const QString& name);
    void evaluateResults();
    void onLinesEnded();
    void onWorkerLeft();
    void onEvaluationEnded();
    void stopThreads();
    // Close or quit: waits end, the run stops, its files are closed, the turntables are
    // stopped and released; all within a second, whatever the controllers do.
    void shutDown();

    std::unique_ptr<Ui::AccuracyTest> ui;
    std::unique_ptr<MotorSDK> m_LeftRightMotor;  // kind 0
    std::unique_ptr<MotorSDK> m_UpDownMotor;     // kind 1
    std::atomic<bool> m_LeftRightOpen{false};
    std::atomic<bool> m_UpDownOpen{false};
    float m_LeftRightStartPos = 0;
    float m_UpDownStartPos = 0;
    double m_UpDownStepped = 0;  // up-down turntable units the run's moves sent, summed
    std::atomic<bool> m_StopRequested{false};
    std::atomic<bool> m_Closing{false};            // the bench goes: no return moves
    std::atomic<bool> m_EvaluationPending{false};  // a run ended and its verdicts wait
    int m_ChannelCount = 64;
    QString m_LidarType;
    QString m_SubModel;
    float m_Step = 0;  // signed step of the last start; 0 before the first
    bool m_Descending = false;

    QVector<accuracy::MovParameter> m_MovParameters;
    QString m_ProgrammeGroup;  // the Parameter.ini group the programme's steps stand in
    int m_Divmeter = 4;
    float m_UpperSpotPos = 0;
    float m_LowerSpotPos = 0;
    accuracy::VerticalAngleTables m_AngleTables;

    std::unique_ptr<DimmingMessageLog> m_Log;

    accuracy::AccuracySampleCollector m_Collector;
    std::array<accuracy::RangeAccuracyCsvFile, kTargets> m_ResultFiles;
    RunPlan m_Plan;
    LineResults m_Results;
    std::thread m_Worker;
    std::thread m_Evaluation;
};
