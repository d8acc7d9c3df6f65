#pragma once
// CSV recording options form (stand-in: the interface the main window uses).
#include <QWidget>

class SaveData : public QWidget {
    Q_OBJECT
public:
    explicit SaveData(QWidget* parent = nullptr) : QWidget(parent) {}

    void setChannelCount(int count) { m_ChannelCount = count; }
    void setHAngleLimits(int min, int max)
    {
        m_HAngleMin = min;
        m_HAngleMax = max;
    }
    void setGroupSize(int size) { m_GroupSize = size; }
    int groupSize() const { return m_GroupSize; }
    int channelCount() const { return m_ChannelCount; }
    int frameCount() const { return m_FrameCount; }  // frames to record, taken at OK
    void retranslate() {}

signals:
    void sendOkSignal(bool finishFlag);
    void sendCancel();

private:
    int m_ChannelCount = 0;
    int m_HAngleMin = 0;
    int m_HAngleMax = 0;
    int m_GroupSize = 4;
    int m_FrameCount = 0;
};
