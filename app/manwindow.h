#pragma once
// The program's main window: owns the form, the 3D view, the one integration object, the
// dialogs and bench windows, the frame state shared with the worker threads and the two
// message logs.
#include "FrameRing.h"
#include "NumberedLog.h"
#include "PickGeometry.h"
#include "PointAsix.h"
#include "PointStatistics.h"
#include "SkippedFrameReport.h"
#include "StatisticsThread.h"
#include "UndrawnFrame.h"

#include <PointInfo.h>

#include <QMainWindow>
#include <QString>
#include <QVector>

#include <array>
#include <atomic>
#include <RepeatedFrameFilter.h>

#include <map>
#include <vector>
#include <memory>
#include <mutex>
#include <string>

namespace Ui {
class manwindowClass;
}
namespace cw {
class FreedMemoryReturn;
class LasFrameRecorder;
struct LasRecordingReport;
namespace playback {
class PcdFrameRecorder;
struct PcdRecordingReport;
}  // namespace playback
}  // namespace cw
class AccuracyTest;
class AccuracyTest_NV;
class AccuracyTest_TQ;
class CloudView;
class CsvRecordingSession;
class LidarIntegration;
class NetWorkAdapterView;
class OffLineClass;
class PointAnalysisDlg;
class PointDetectioRate;
class QLaserSelectionMuch;
class QLabel;
class QProgressDialog;
class QTimer;
class QSettings;
class QStringListModel;
class QStandardItemModel;
class QTranslator;
class RepAccuracy;
class SaveData;
class SelectLidar;
class SelectPointRange;
class SetMeasurementGrid;
class selectSaveDataPacket;

class manwindow : public QMainWindow {
    Q_OBJECT
public:
    using Cloud = pcl::PointCloud<PointInfo>;

    explicit manwindow(QWidget* parent = nullptr);
    ~manwindow() override;

    void appendTipsLine(QString text);
    // A driver's report of lost datagrams, in the user's language.
    void appendDatagramLossReport(const QString& report);

    // Read access for the program's checks of the view and the run.
    const CloudView& cloudView() const { return *m_pView; }
    CloudView& cloudView() { return *m_pView; }
    LidarIntegration* integration() const { return m_pIntegration; }
    const FrameRing& frameRing() const { return m_FrameRing; }
    int pointSize() const { return m_PointSize; }
    bool isLidarRunning() const { return m_bLidarRunning; }
    bool isCapturing() const { return m_bCapturing; }
    const NumberedLog& tipsLog() const { return m_TipsLog; }
    const NumberedLog& errorLog() const { return m_ErrorLog; }
    SelectLidar* modelChooser() const { return m_pSelectLidar; }

signals:
    void setTipsBar(bool Off, QString str = QString());
    void setGridText3D(int SelectShowXY);
    void SendSaveDataValueResult(bool, int);
    void sendGetData(QVector<double>&);
    void sendRepAClear();
    void SendAccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr, int);
    void sendStartSaveDataSignal(QVector<int> PointCount, bool mIs400_Or_320);
    void Sig_PointAnalysis(PointAsix point, int nPoint);

public slots:
    void onConnect();
    void onDisconnect();
    void getLidarType(QString typeName);
    void view();
    void clear();
    void onCoordinate();
    void onAbout();
    void onAboutQt();
    void onIsFilerDisZero(int state);
    void getOffLineFinish(bool finished);
    void getPointDetectioRateSolt(bool start);
    // Recording roads: pcap capture, PCD, LAS and CSV frame recording.
    void onRecordPacket();
    void onRecordPcap();
    void getSelectPacketType(int selectPacketType, int PCD_Number);
    void onRecordPCD();
    void onRecordLasFile();
    void getSaveDataOkSignal(bool finishFlag);
    void getSaveDataValueResult(bool finished, int value);
    void getSaveDataCancel();
    void toggleLeftPointList();
    void toggleRightPointList();
    // View interaction: area pick, range form, measurement grid, point analysis.
    void SelectPoints();
    void SelectPointsRange();
    void changeSelectPointRange();
    void MeasurementGrid();
    void getMeasurementGrid(float GridX, float GridY, float GridZ, int GridNumberValue, int UnitIntValue,
                            QString UnitStrValue, int ShowGridD);
    void closeGrid();
    void rotatedGrid_UP();
    void rotatedGrid_DW();
    void redrawGrid();
    void onShowPointAnalysisDlg(bool on);
    void onQuitPointAnalysis();
    // Rewrites the point-table rows near the scroll position with the picked points, so a
    // pick longer than the table is listed piecewise. Nothing connects it at start-up.
    void OnSlideAction();

public:
    // The hover read-out of a replayed frame: distance and horizontal angle under the pointer.
    void showHoverReadout();
    bool isAreaSelectMode() const { return m_bAreaSelectMode; }
    bool isGridShown() const { return m_bGridShown; }
    int gridAngle() const { return m_GridAngle; }
    // The range form (a window of its own, without parent).
    SelectPointRange* selectPointRangeForm() const { return m_pSelectPointRange; }
    pick::CropBounds cropBox() const;
    bool isCropEnabled() const { return m_bCropEnable.load(); }
    const Cloud::Ptr& currentFrame() const { return m_CurrentFrame; }

private slots:
    void CalculateMuch(pcl::PointCloud<PointInfo>::Ptr all, pcl::PointCloud<PointInfo>::Ptr selection, int stackCount,
                       QString displayText);
    void CalculateMuch(pcl::PointCloud<PointInfo>::Ptr all, pcl::PointCloud<PointInfo>::Ptr model,
                       pcl::PointCloud<PointInfo>::Ptr selection, int stackCount, QString displayText);
    void showErrorTips(int value, int kind);
    void setMessageEventLog_SoftwareErrorCode(QString ErrorString, int ErrorCode, int controlCode);
    void showErrorMessage(std::string Mess, int g_Value);
    void stopLidarDemo();
    void LanguageSelection(const QString& typeName);
    // Bench launchers, settings windows and view settings forwarded to the driver.
    void OnSettingShow();
    void OnAdvancedParamSetShow();
    void OnRGB_Type();
    void OnColorbarFile_Type();
    void OnHangleRange();
    void OnChannelShow();
    void OnAirReturn_Mode();
    void OnCancelRecord();
    void OnSaveDataShow();
    void onChannelSelectValue(const int* values);
    void onGetPointCloutPlay_PCD(pcl::PointCloud<PointInfo>::Ptr mPointCloud);

private:
    // Connect may be pressed: no live run, and no stop still under way.
    bool connectAvailable() const;
    void applyBuildSwitches();
    void applyPalette();
    void setupViewer();
    void createChildren();
    void applyUiDefaults();
    void initUiConnections();
    void retranslateAll();
    void retranslateMainForm();
    void loadCatalogues();
    // Puts the language in use into the language selector (signals as the caller set them).
    void showLanguageInSelector();
    void applyTitle();
    void showLog(const NumberedLog& log, QStringListModel* model, class QListView* view);
    void resetLogs();
    void onViewerKey(char key);
    // View interaction (picking, area selection, grid); defined in manwindowInteraction.cpp.
    void initViewInteraction();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onAreaPicked(const std::map<std::string, std::vector<int>>& indicesByCloud);
    void onPointPicked(int index, double x, double y, double z);
    bool leaveAreaSelection();
    void toggleAreaSelectionKey();
    bool isDisplayFrozen() const;
    void reshowFrame(bool full);
    // m_MergedCloud becomes the shown frame: ring entry 0, or the stack as one new cloud.
    void rebuildMergedCloud();
    void clearMeasurement();
    void addMeasurePoint(const pick::Point3& point, int pointSize);
    void drawMeasuredPair(double textScale);
    void removeGridAndReshow();
    void drawGrid();
    void handAngleWindowToBenches(double averageDistance);
    // Point table and statistics: the thread's pass and its hand-over to the GUI thread.
    void resetPointTables();
    // After a model choice: no frame, selection, table row or statistic of the previous
    // lidar is shown until the new lidar's first frame.
    void showNoFrame();
    void statisticsPass();
    void showPointTables(const PointTables& tables);
    void sortShownPoints(int sortKey);
    void onReflectivityParam(float minHangle, float maxHangle, int id, int count);
    void connectPointTables();
    // Launchers of the benches and the small slots; benches stay in their own windows.
    void setupBenchControls();
    void writeCropBox(const pick::CropBounds& box);
    void onRepAccuracyShow();
    void onTestFormsShow();
    void onRepAccuracyFinish();
    // Recording roads; defined in manwindowRecording.cpp.
    void setupRecorders();
    // Offers the frame to the running recorders; true when it was the last of a PCD recording.
    bool offerFrameToRecorders(const Cloud::Ptr& all, int stackCount);
    void uncheckRecordButton();
    void uncheckLasButton();
    // A running CSV recording writes this file already.
    bool isCsvFileBeingWritten(const QString& path) const;
    void onPcdRecordProgress(int written);
    void onPcdRecordFinished(const cw::playback::PcdRecordingReport& report);
    void onLasRecordFinished(const cw::LasRecordingReport& report);
    // Once no recording runs, the memory their frames took goes back to the system.
    void returnMemoryWhenRecordingsEnded();
    void offerFrameToCsvRecordings(const Cloud::Ptr& frame);
    void endCsvRecordings();
    void endConversionInputWhenDecoded();
    // The steps every frame handler starts with; false when the frame is dropped.
    bool admitFrame();
    // The frame (or the merged stack of the ring's latest frames) for the PCD and CSV
    // recorders; a new merged cloud afterwards.
    Cloud::Ptr frameToRecord(const FrameRing& ring, const Cloud::Ptr& all, int stackCount);
    // The view draws the newest frame once the window's thread is free; a frame replaced
    // before then is skipped and counted.
    void queueDraw(LiveFrame frame);
    void drawUndrawnFrame();
    void reportSkippedFrames();
    void drawTwoCloudFrame(const LiveFrame& frame);
    void drawThreeCloudFrame(const LiveFrame& frame);
    void drawFrame(const Cloud::Ptr& all, int stackCount);
    void drawAccuracyCloud();
    void runChoice(const QString& typeName);
    void chooseOrShowChooser();
    // Connect, model choice and closing while a driver stops: they wait for runStopped.
    bool deferUntilDriverStopped(const QString& typeName);
    void onRunStopped();
    void endFailedStart(const QString& reason);
    void closeEvent(QCloseEvent* event) override;

    std::unique_ptr<Ui::manwindowClass> ui;
    std::unique_ptr<CloudView> m_pView;
    std::unique_ptr<QSettings> m_pSettings;
    QString m_BaseTitle;
    QString m_TitleSuffix;  // " --type" + display text of the running model
    QString m_VersionText;
    LidarIntegration* m_pIntegration = nullptr;

    NumberedLog m_TipsLog;
    NumberedLog m_ErrorLog;
    QStringListModel* m_TipsModel = nullptr;
    QStringListModel* m_ErrorModel = nullptr;
    QStandardItemModel* m_PointModel = nullptr;
    QStandardItemModel* m_StatsModel = nullptr;
    QLabel* m_StatusLabel = nullptr;
    QLabel* m_MakerLink = nullptr;  // none in the unbranded build
    QLabel* m_TipLabel = nullptr;
    QTranslator* m_pQtTranslator = nullptr;  // Qt's own texts, for Chinese and Korean only
    QTranslator* m_pAppTranslator = nullptr;
    QTranslator* m_pDllTranslator = nullptr;

    SelectLidar* m_pSelectLidar = nullptr;
    SaveData* m_pSaveData = nullptr;
    selectSaveDataPacket* m_pSelectSaveDataPacket = nullptr;
    OffLineClass* m_pOffLine = nullptr;
    NetWorkAdapterView* m_pNetWorkAdapterView = nullptr;
    AccuracyTest_NV* m_pAccuracyTest_NV = nullptr;
    AccuracyTest_TQ* m_pAccuracyTest_TQ = nullptr;
    AccuracyTest* m_pAccuracyTest = nullptr;
    RepAccuracy* m_pRepAccuracy = nullptr;
    PointDetectioRate* m_pPointDetectioRate = nullptr;
    QLaserSelectionMuch* m_pLaserSelection = nullptr;
    int m_EchoMode = 0;

    // Frame state (GUI thread, except where atomic). The view's state follows the frames it
    // draws; the recorders' stack follows every frame.
    Cloud::Ptr m_CurrentFrame;
    FrameRing m_FrameRing;
    FrameRing m_RecordRing;
    UndrawnFrame m_UndrawnFrame;
    SkippedFrameReport m_SkippedFrameReport;
    int m_StackCount = 0;
    bool m_bRingFilled = false;
    Cloud::Ptr m_MergedCloud;
    int m_PointSize = 1;
    std::mutex m_TableMutex;
    int m_TableGeneration = 0;  // guarded by m_TableMutex; each model choice starts a new one
    std::atomic<bool> m_bTableFrameReady{false};
    Cloud::Ptr m_TableFrame;
    std::atomic<bool> m_bCropEnable{false};
    struct CropBox {  // metres; min above max is an empty box
        std::atomic<float> xMin{1000}, xMax{-1000}, yMin{1000}, yMax{-1000}, zMin{1000}, zMax{-1000};
    } m_CropBox;
    std::atomic<int> m_TestMode{-1};
    Cloud::Ptr m_AccuracyCloud;
    // Guarded by m_TableMutex: the statistics of the last pass, the listed points and the
    // reflectivity collection's parameters and values.
    ChannelStatistics m_ChannelStats;
    QVector<PointInfo> m_ShownPoints;
    ReflectivityCollection m_Reflectivity;
    std::atomic<int> m_SortKey{SortByHAngle};
    StatisticsThread m_StatisticsThread;

    // View interaction state (GUI thread).
    bool m_bAreaSelectMode = false;
    std::vector<int> m_PickedIndices;
    bool isRunPoint = false;       // the view ran when the selection began; the pick resumes it
    bool m_bPickResumed = false;
    bool m_bHoverReadout = false;
    bool m_bPointAnalysisMode = false;
    Cloud::Ptr m_MeasureCloud;
    std::array<pick::Point3, 2> m_MeasurePoints;
    int m_MeasureCount = 0;
    bool m_bGridShown = false;
    int m_GridAngle = 0;
    pick::GridParameters m_Grid;
    PointAnalysisDlg* m_pPointAnalysisDlg = nullptr;
    SelectPointRange* m_pSelectPointRange = nullptr;
    SetMeasurementGrid* m_pSetMeasurementGrid = nullptr;

    // Recording roads (manwindowRecording.cpp). Each recorder has its own queue, writer
    // thread, stop flag and progress, so no recording takes or ends another's frames.
    bool m_bCapturing = false;  // a pcap capture runs or is being set up
    int m_PcdTargetCount = 0;
    std::unique_ptr<cw::playback::PcdFrameRecorder> m_PcdRecorder;
    std::unique_ptr<cw::LasFrameRecorder> m_LasRecorder;
    std::unique_ptr<cw::FreedMemoryReturn> m_FreedMemoryReturn;
    std::vector<CsvRecordingSession*> m_CsvRecordings;  // children of the window, one per start
    cw::RepeatedFrameFilter m_RecorderRepeats;  // the end-of-playback repeat is for the view only
    std::unique_ptr<QProgressDialog> m_PcdProgressDialog;
    QTimer* m_ConversionEndTimer = nullptr;

    // Detection-rate counting.
    bool m_bCountDetection = false;
    int m_DetectionFrames = 0;
    QVector<int> m_DetectionCounts;
    bool m_bDetection400or320 = false;

    bool m_bOffLinePlay = false;
    bool m_bLidarRunning = false;
    // False from Disconnect until the next start: frames the stopped driver queued before
    // it ended are dropped instead of bringing the run's title back.
    bool m_bAcceptFrames = true;
    bool m_bCoordinateShown = false;
    QString m_PendingChoice;  // a model choice made while the driver stopped
    bool m_bCloseWhenStopped = false;
};
