#pragma once
// Playback widget: opens pcap files and PCD folders and plays them through the integration
// library. This stand-in carries the interface the main window uses; it opens nothing.
#include <PointInfo.h>

#include <QString>
#include <QWidget>

#include <atomic>
#include <string>

class LidarIntegration;

class OffLineClass : public QWidget {
    Q_OBJECT
public:
    explicit OffLineClass(QWidget* parent = nullptr) : QWidget(parent) {}

    void setIntegration(LidarIntegration* integration) { m_pIntegration = integration; }
    // Asks for a recording; true when one was opened. The stand-in has none to offer.
    bool OpenOffLine()
    {
        m_bPaused = true;
        return false;
    }
    void requestStop() { m_bStop = true; }
    void setPlayerLocked(bool openEnabled)
    {
        m_bStop = true;
        m_bOpenEnabled = openEnabled;
    }
    void retranslate() {}

    QString filePath() const { return m_FilePath; }
    bool isPaused() const { return m_bPaused; }
    bool isConverting() const { return m_bConverting; }
    void setConverting(bool converting) { m_bConverting = converting; }
    bool isOpenEnabled() const { return m_bOpenEnabled; }

public slots:
    void onPlay() { m_bPaused = !m_bPaused; }

signals:
    void sendLidarStop();
    void SendSelectType(int selectPacketType, int PCD_Number);
    void SendLidarData_PCD(pcl::PointCloud<PointInfo>::Ptr mPointCloud);
    void sendFinish(bool);
    void SendLidarMessge(std::string strValue, int gValue);

private:
    LidarIntegration* m_pIntegration = nullptr;
    QString m_FilePath;
    std::atomic<bool> m_bStop{false};
    bool m_bPaused = false;
    bool m_bConverting = false;
    bool m_bOpenEnabled = true;
};
