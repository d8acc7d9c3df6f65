#pragma once
// The angle-window accuracy test: from a start until enough samples are in, every frame's
// points inside a horizontal and vertical angle window give one distance sample each; the
// samples are then judged for repeatability (k sigma) and absolute accuracy against a
// tolerance, logged and written to a result file. The main window hands the frames over
// between startTesting and endTesting and draws the sampled points it gets by setTestData.
// All of it runs in the GUI thread.
#include "AngleWindowAccuracy.h"
#include <DimmingMessageLog.h>

#include <PointInfo.h>

#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace Ui {
class AccuracyTest_TQ;
}

class AccuracyTest_TQ : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyTest_TQ(QWidget* parent = nullptr);
    ~AccuracyTest_TQ() override;

    void setLidarType(QString typeName);
    // One frame of all points, while a test collects.
    void processFrame(pcl::PointCloud<PointInfo>::Ptr cloud);
    bool openResultFile(QString folder);

    // Seen by tests.
    const QStringList& logLines() const { return m_Log->lines(); }
    bool testStarted() const { return m_TestStarted; }
    int sampleCount() const { return int(m_Samples.size()); }

signals:
    void startTesting();
    void endTesting();
    void setTestData(pcl::PointCloud<PointInfo>::Ptr m_LidarPointCloudPrt);

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_clear_clicked();
    void receiveTips(QString isPass);

protected:
    // A language change: the form's texts again, the start button as the test stands.
    void changeEvent(QEvent* event) override;

private:
    bool inputsAccepted();
    void start();
    void stop();
    void evaluate();

    std::unique_ptr<Ui::AccuracyTest_TQ> ui;
    QString m_ModelCode;
    bool m_TestStarted = false;  // collecting frames too
    anglewindow::Window m_Window;
    QVector<double> m_Samples;  // centimetres
    float m_TargetCm = 0;
    int m_SampleTarget = 0;
    pcl::PointCloud<PointInfo>::Ptr m_TestPoints;
    std::unique_ptr<DimmingMessageLog> m_Log;
    anglewindow::AccuracyTestCsvFile m_ResultFile;
};
