// The main window's point table and statistics: the statistics thread's pass, the hand-over
// of its results to the GUI thread, the sort buttons, the reflectivity collection's start
// and the frames of the PCD player, which are tabulated here in the GUI thread.
#include "manwindow.h"

#include "BuildSwitches.h"
#include "CloudView.h"
#include "OffLineClass.h"
#include "PointTableModels.h"
#include "ProgramSettings.h"
#include "RepAccuracy.h"
#include "SaveData.h"
#include "ui_manwindow.h"

#include <CsvFrameRecorder.h>

#include <QStandardItemModel>
#include <QStringListModel>

namespace {
constexpr int kHvwFamily = 4;
const CloudView::Colour kPlayedSelectionColour{196, 18, 205};
constexpr int kPlayedSelectionPointSize = 5;
}  // namespace

void manwindow::connectPointTables()
{
    connect(ui->pushButton_ID_Sort, &QPushButton::clicked, this, [this] { sortShownPoints(SortByChannel); },
            Qt::UniqueConnection);
    connect(ui->pushButton_H_angle_Sort, &QPushButton::clicked, this, [this] { sortShownPoints(SortByHAngle); },
            Qt::UniqueConnection);
    connect(ui->pushButton_Distance_Sort, &QPushButton::clicked, this,
            [this] { sortShownPoints(SortByDistance); }, Qt::UniqueConnection);
    connect(ui->pushButton_V_angle_Sort, &QPushButton::clicked, this, [this] { sortShownPoints(SortByVAngle); },
            Qt::UniqueConnection);
    connect(m_pRepAccuracy, &RepAccuracy::setRefParam, this,
            [this](float minHangle, float maxHangle, int id, int count) {
                onReflectivityParam(minHangle, maxHangle, id, count);
            });
    connect(m_pOffLine, SIGNAL(SendLidarData_PCD(pcl::PointCloud<PointInfo>::Ptr)), this,
            SLOT(onGetPointCloutPlay_PCD(pcl::PointCloud<PointInfo>::Ptr)), Qt::UniqueConnection);
}

void manwindow::resetPointTables()
{
    if (buildSwitches().alias)
        return;
    std::lock_guard<std::mutex> lock(m_TableMutex);
    setupPointTable(m_PointModel, ui->tableView, g_LidarDataType == kHvwFamily);
    setupStatisticsTable(m_StatsModel, ui->tableView_R);
}

void manwindow::showNoFrame()
{
    m_UndrawnFrame.discard();
    m_FrameRing.resetClouds();
    m_RecordRing.resetClouds();
    m_StackCount = 0;
    m_bRingFilled = false;
    // New clouds, not cleared ones: a recorder or bench may still hold the old ones.
    m_CurrentFrame.reset(new Cloud);
    m_MergedCloud.reset(new Cloud);
    {
        std::lock_guard<std::mutex> lock(m_TableMutex);
        ++m_TableGeneration;  // a pass over the previous lidar's frame no longer shows
        m_TableFrame.reset();
        m_bTableFrameReady.store(false);
        m_AccuracyCloud.reset(new Cloud);
        m_PointModel->removeRows(0, m_PointModel->rowCount());
        m_StatsModel->removeRows(0, m_StatsModel->rowCount());
        m_ShownPoints.clear();
    }
    for (const char* id : {"realTime_points", "realTime_points_mPointShow", "clicked_points", "clicked_points_select",
                           "mPointCloud", "accuracy_test_points"})
        m_pView->removeCloud(id);
    for (int slot = 0; slot < FrameRing::kSlots; ++slot) {
        m_pView->removeCloud("realTime_points_" + std::to_string(slot));
        m_pView->removeCloud("clicked_points_select_" + std::to_string(slot));
    }
    m_pView->removeShape("0");  // the selection's point count
    emit setTipsBar(false, QString());  // the selection's statistics
    m_pView->render();
}

void manwindow::statisticsPass()
{
    if (!(m_bCropEnable.load() || m_TestMode.load() != AngleWindowTest) || !m_bTableFrameReady.load())
        return;
    StatisticsPassResult result;
    int generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_TableMutex);
        if (!m_bTableFrameReady.load())
            return;  // a model choice took the frame back
        generation = m_TableGeneration;
        StatisticsPassState state{m_TestMode, m_bCropEnable, m_Reflectivity, m_ChannelStats};
        const Cloud::Ptr frame = m_TableFrame ? m_TableFrame : Cloud::Ptr(new Cloud);
        result = runStatisticsPass(*frame, state, g_LidarTypeLineNumber, m_SortKey.load());
        m_AccuracyCloud = result.testPoints;
        m_TableFrame.reset();
        m_bTableFrameReady.store(false);
    }

    // Models and widgets belong to the GUI thread: the rows travel there as values. A result
    // still queued when the window goes is dropped with it, and one of a lidar chosen away
    // since is not shown.
    QMetaObject::invokeMethod(
        this,
        [this, generation, tables = std::move(result.tables),
         finished = std::move(result.finishedCollection)]() mutable {
            if (generation == m_TableGeneration)
                showPointTables(tables);
            if (finished)
                emit sendGetData(*finished);
        },
        Qt::QueuedConnection);
}

void manwindow::showPointTables(const PointTables& tables)
{
    std::lock_guard<std::mutex> lock(m_TableMutex);
    if (g_LidarTypeName.contains(QLatin1String("QD500_View_V1"))) {
        for (int column : {0, 2, 3, 6, 7, 8})
            ui->tableView->setColumnHidden(column, true);
    }
    showPointRows(m_PointModel, tables.points);
    m_ShownPoints = tables.points;
    showStatisticsRows(m_StatsModel, tables);
}

void manwindow::sortShownPoints(int sortKey)
{
    m_SortKey.store(sortKey);
    const bool frozen = isDisplayFrozen();
    if (!frozen)
        return;  // the next pass lists in the new order
    std::lock_guard<std::mutex> lock(m_TableMutex);
    sortTablePoints(m_ShownPoints, sortKey);
    showPointRows(m_PointModel, m_ShownPoints);
}

void manwindow::onReflectivityParam(float minHangle, float maxHangle, int id, int count)
{
    // Under the table lock: a pass running now finishes with the old collection.
    std::lock_guard<std::mutex> lock(m_TableMutex);
    m_Reflectivity.minHAngle = minHangle;
    m_Reflectivity.maxHAngle = maxHangle;
    m_Reflectivity.channelGroup = id;
    m_Reflectivity.frameTarget = count;
    m_Reflectivity.values.clear();
    m_Reflectivity.frameCount.store(0);
    m_TestMode.store(ReflectivityTest);
}

void manwindow::onGetPointCloutPlay_PCD(pcl::PointCloud<PointInfo>::Ptr mPointCloud)
{
    // Played clouds come from no driver, so a Disconnect does not stop them; the error log
    // is emptied by every arriving cloud, paused or not.
    m_ErrorLog.clearLines();
    showLog(m_ErrorLog, m_ErrorModel, ui->listView_tips_Error);
    if (ui->tolbtn_SuspendData->isChecked())
        return;
    if (!mPointCloud)
        mPointCloud.reset(new Cloud);

    offerFrameToCsvRecordings(mPointCloud);
    m_FrameRing[0] = mPointCloud;

    const pick::CropBounds box{m_CropBox.xMin.load(), m_CropBox.xMax.load(), m_CropBox.yMin.load(),
                               m_CropBox.yMax.load(), m_CropBox.zMin.load(), m_CropBox.zMax.load()};
    PlayedFrameTables played;
    {
        std::lock_guard<std::mutex> lock(m_TableMutex);
        played = tabulatePlayedFrame(*mPointCloud, m_bCropEnable.load(), box, m_ChannelStats, g_LidarTypeLineNumber,
                                     m_SortKey.load());
    }
    // A new cloud: the previous one may still be held by the view or the statistics thread.
    m_CurrentFrame = played.inside;
    showPointTables(played.tables);

    for (const char* id : {"realTime_points", "mPointCloud"})
        m_pView->removeCloud(id);
    m_pView->addFrameCloud("mPointCloud", mPointCloud, m_PointSize);
    for (const char* id : {"clicked_points", "clicked_points_select"})
        m_pView->removeCloud(id);
    m_pView->addColourCloud("clicked_points_select", m_CurrentFrame, kPlayedSelectionColour,
                            kPlayedSelectionPointSize);
    m_pView->updateCamera();
    m_pView->render();
    if (m_bHoverReadout)
        showHoverReadout();
}
