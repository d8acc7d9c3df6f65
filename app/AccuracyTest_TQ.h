#pragma once
// Angle-window accuracy form (stand-in: the interface the main window uses).
#include <PointInfo.h>

#include <QString>
#include <QWidget>

class AccuracyTest_TQ : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyTest_TQ(QWidget* parent = nullptr) : QWidget(parent) {}
    void setLidarType(QString typeName) { m_ModelCode = typeName.mid(17); }
    // Each all-points cloud while the main window's test mode is 0.
    void processFrame(pcl::PointCloud<PointInfo>::Ptr cloud) { m_LastFrame = cloud; }
    pcl::PointCloud<PointInfo>::Ptr lastFrame() const { return m_LastFrame; }

signals:
    void startTesting();
    void endTesting();
    void setTestData(pcl::PointCloud<PointInfo>::Ptr m_LidarPointCloudPrt);

private:
    QString m_ModelCode;
    pcl::PointCloud<PointInfo>::Ptr m_LastFrame;
};
