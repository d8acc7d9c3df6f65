#pragma once
// Board accuracy form (stand-in: the interface the main window uses).
#include <PointInfo.h>

#include <QVector>
#include <QWidget>

class AccuracyTest_NV : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyTest_NV(QWidget* parent = nullptr) : QWidget(parent) {}
    bool isTesting() const { return m_bTesting; }  // set by the form's three test buttons
    void setAngleRange(QVector<int> angles) { m_Angles = angles; }

public slots:
    void AccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr LidarDataValue, int Control)
    {
        (void)Control;
        m_LastFrame = LidarDataValue;
    }

private:
    bool m_bTesting = false;
    QVector<int> m_Angles;
    pcl::PointCloud<PointInfo>::Ptr m_LastFrame;
};
