#pragma once
// The detection-rate test: how many points a lidar returns from a rectangular board against
// the number its angular resolution promises. A run lets the main window count the points
// in its selection box over the chosen number of frames; the counts come back here, are
// written to a result file and evaluated on a joinable worker from copies taken at the
// delivery; the worker's log lines and its end come back queued.
#include <DimmingMessageLog.h>
#include "DetectionRate.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>
#include <thread>

namespace Ui {
class PointDetectioRate;
}

class PointDetectioRate : public QWidget {
    Q_OBJECT
public:
    explicit PointDetectioRate(QWidget* parent = nullptr);
    ~PointDetectioRate() override;

    int frameCount() const { return m_FrameCount; }  // of the current run
    // The mean distance of the last area pick, metres; the next setAngleRange shows it.
    void setBoardDistance(double metres) { m_PlateDistance = metres; }
    // The picked window in hundredths of a degree: H min, H max, V min, V max.
    void setAngleRange(QVector<int> angles);

    // Seen by tests.
    const QStringList& logLines() const { return m_Log->lines(); }
    bool running() const { return m_Running; }

signals:
    void sendOkSignal(bool start);
    void SendMessgeSignal(QString mess, int isMessggeBox = 0);

public slots:
    void getStartSaveDataSlot(QVector<int> PointCount, bool mIs400_Or_320);
    void onOK_Clicked();
    void onClear_Clicked();
    void OnCurrentIndexChanged(int index);
    void OnValueChanged(double value);
    void setMessageEventLogShow(QString str, int contrl = 0);

protected:
    // A language change: the form's texts again, the start button as the run stands.
    void changeEvent(QEvent* event) override;

private:
    struct Run {
        detection::RunParameters parameters;
        QVector<int> counts;
        bool pairs = false;
        double expected = 0;
    };
    detection::RunParameters parametersFromForm() const;
    // The first missing or malformed field of a start; empty when it may start.
    QString startRefusal() const;
    void computeDetectionRate(const Run& run);
    void onEvaluationEnded();
    void setInputsLocked(bool locked);

    int m_FrameCount = 1;
    float m_HMinAngle = 9999, m_HMaxAngle = -999, m_VMinAngle = 9999, m_VMaxAngle = -9999;
    double m_PlateDistance = -9999;  // metres
    std::unique_ptr<Ui::PointDetectioRate> ui;
    double m_ExpectedPoints = 0;
    bool m_Running = false;
    detection::DetectionRateCsvFile m_ResultFile;
    std::unique_ptr<DimmingMessageLog> m_Log;
    QVector<int> m_PointCounts;
    bool m_Is400Or320 = false;
    std::thread m_Worker;
};
