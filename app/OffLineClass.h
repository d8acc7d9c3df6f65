#pragma once
// Player widget of the main window: opens a pcap recording, counts its frames and plays it
// through the integration library on a worker thread, or loads a folder of PCD files and
// plays the clouds straight to the view; with pause, single steps, reversal, speeds,
// looping and a pcap-to-PCD conversion. The widget maps the player state to its
// controls; the reading, pacing and pause gate live in the playback core.
#include <PcapRecordReader.h>
#include <PlaybackControl.h>
#include <PlayerState.h>
#include <PointInfo.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class LidarIntegration;
class QProgressDialog;
class selectSaveDataPacket;

namespace Ui {
class OffLineClass;
}

class OffLineClass : public QWidget {
    Q_OBJECT
public:
    explicit OffLineClass(QWidget* parent = nullptr);
    ~OffLineClass() override;


    void setIntegration(LidarIntegration* integration) { m_Integration = integration; }
    void retranslate();
    // A live run owns the driver: the player stops and only Open follows the argument.
    void setPlayerLocked(bool openEnabled);
    void requestStop();
    void setPcapToPcdEnabled(bool enabled);
    // The main window's PCD recording start answers a conversion request through this.
    void setPcdRecordAccepted(bool accepted) { m_bPcdRecordAccepted = accepted; }
    bool isPcdRecordAccepted() const { return m_bPcdRecordAccepted; }

    QString filePath() const { return m_PcapFilePath; }
    // Frames of the open pcap; 0 when none is open or it holds none.
    int frameCount() const { return m_FrameCount; }
    // Not paused before the first open, as a live run expects.
    bool isPaused() const { return m_bOpenedOnce && m_Player.isPaused(); }
    // The paused flag stays set after a playback; a live run locks the player and its
    // frames are not frozen by it.
    bool isPlaybackPaused() const { return isPaused() && !m_bLocked; }
    bool isConverting() const { return m_bConverting; }
    // Ending a conversion gives the player back to the user.
    void setConverting(bool converting);
    bool isOpenEnabled() const;

public slots:
    void onOpenPacket();
    void getSelectPacketType(int selectPacketType, int PCD_Number);
    // Opens the next source; true when it can be played.
    bool OpenOffLine();
    void onPlay();
    void onSeekBackward();
    void onSeekForward();
    void onSeekGoToEnd();
    void onSeekRound(int state);
    void onPlaySpeed(int index);
    void onFinish(bool finished);
    void getTotleLength(long length);
    void updateProgress(int pos, int frameCount);
    void onTbn_PcapToPcd_Slot();
    void getReadPCD_Result(bool finished, int value, int code);
    void getProgDlgCanceled();

signals:
    void sendLidarStop();
    void SendSelectType(int selectPacketType, int PCD_Number);
    void SendLidarData_PCD(pcl::PointCloud<PointInfo>::Ptr mPointCloud);
    void sendFinish(bool);
    void SendLidarMessge(std::string strValue, int gValue);
    void SendFileTotleLength(long length);
    void SendProgressValue(int, int);
    // (finished, file index or file count, 0 or 99 when cancelled)
    void SendReadPCD_Result(bool, int, int);

private:
    bool openPcapFile();
    // A file of a PCD folder that was not read: named in the box at the end of the load.
    struct LeftOutPcdFile {
        QString path;
        bool notRegular;  // a folder, a device or a named pipe, never opened; else unreadable
    };
    enum class PcdLoad { Loaded, NotRegularFile, Unreadable };

    bool openPcdFolder();
    void loadPcdFilesThread(const QString& folder, const QStringList& names);
    PcdLoad loadPcdFile(const std::string& path);
    void showPcdLoadResult();
    void joinPcdLoader();
    void closePcdProgressDialog();
    void playPcdThread();
    void startWorker();
    void joinWorker();
    // Stops a running worker for good: no loop restarts it.
    void endPlayback();
    void setStepControlsEnabled(bool enabled);
    void showCount(int frame, int total);

    Ui::OffLineClass* ui;
    LidarIntegration* m_Integration = nullptr;
    selectSaveDataPacket* m_PacketChooser = nullptr;
    QString m_PcapFilePath;
    QString m_CutShortText;  // how many datagrams of the open file were cut short, or empty
    cw::playback::PcapRecordReader m_PcapReader;
    cw::playback::PlaybackControl m_Control;
    cw::playback::PlayerState m_Player{m_Control};
    std::thread m_Worker;
    QString m_PcdFolder;
    QStringList m_PcdFileNames;
    // Filled by the loader thread; read by the GUI only after the loader has been joined.
    std::vector<pcl::PointCloud<PointInfo>::Ptr> m_PcdClouds;
    // Filled by the listing, then by the loader thread; read by the GUI only after the loader
    // has been joined.
    std::vector<LeftOutPcdFile> m_PcdLeftOut;
    QProgressDialog* m_PcdProgressDialog = nullptr;
    std::atomic<bool> m_bPcdLoadCancelled{false};
    std::thread m_PcdLoader;
    int m_FrameCount = 0;
    int m_TotalLength = 0;
    bool m_bPcdMode = false;
    bool m_bConverting = false;
    bool m_bPcdRecordAccepted = false;
    bool m_bLocked = false;
    bool m_bOpenedOnce = false;
};
