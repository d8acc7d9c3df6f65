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
    const QVector<int>& angleRange() const { return m_Angles; }
    // The picked angle window in degrees, unrounded.
    void setAngleWindow(float hMin, float hMax, float vMin, float vMax) { m_AngleWindow = {hMin, hMax, vMin, vMax}; }
    const QVector<float>& angleWindow() const { return m_AngleWindow; }

public slots:
    void AccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr LidarDataValue, int Control)
    {
        (void)Control;
        m_LastFrame = LidarDataValue;
    }

private:
    bool m_bTesting = false;
    QVector<int> m_Angles;
    QVector<float> m_AngleWindow;
    pcl::PointCloud<PointInfo>::Ptr m_LastFrame;
};
