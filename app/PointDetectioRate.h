#pragma once
// Detection-rate form (stand-in: the interface the main window uses).
#include <QVector>
#include <QWidget>

class PointDetectioRate : public QWidget {
    Q_OBJECT
public:
    explicit PointDetectioRate(QWidget* parent = nullptr) : QWidget(parent) {}
    int frameCount() const { return m_FrameCount; }  // taken from the spin box at OK
    void setAngleRange(QVector<int> angles) { m_Angles = angles; }
    const QVector<int>& angleRange() const { return m_Angles; }
    // Distance of the test board in metres (the average of the picked points).
    void setBoardDistance(double metres) { m_BoardDistance = metres; }
    double boardDistance() const { return m_BoardDistance; }

public slots:
    void getStartSaveDataSlot(QVector<int> PointCount, bool mIs400_Or_320)
    {
        m_LastCounts = PointCount;
        m_bIs400Or320 = mIs400_Or_320;
    }

signals:
    void sendOkSignal(bool start);

private:
    int m_FrameCount = 0;
    QVector<int> m_Angles;
    double m_BoardDistance = 0;
    QVector<int> m_LastCounts;
    bool m_bIs400Or320 = false;
};
