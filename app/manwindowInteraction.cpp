// The main window's interaction with the 3D view: point picking and the distance
// measurement, the area pick with its crop box, angle window and tables, the range form,
// the measurement grid and the point-analysis mode. The geometry lives in PickGeometry and
// AreaPick; this file only moves their results into the view, the driver and the forms.
#include "manwindow.h"

#include "AccuracyTest_NV.h"
#include "AreaPick.h"
#include "BuildSwitches.h"
#include "CloudView.h"
#include "OffLineClass.h"
#include "PointAnalysisDlg.h"
#include "PointDetectioRate.h"
#include "PointTableModels.h"
#include "ProgramSettings.h"
#include "SelectPointRange.h"
#include "SetMeasurementGrid.h"
#include "ui_manwindow.h"

#include <InteractionMuchSetInit.h>
#include <LidarIntegration.h>

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardItemModel>
#include <QThread>

#include <thread>

namespace {
using V = CloudView::Vec3;
// The selection colour marks area-picked points and the measure colour marks measurement points,
// both in 0..255 channels; the V colours below use 0..1.
const CloudView::Colour kSelectionColour{196, 18, 205};
const CloudView::Colour kMeasureColour{255, 0, 0};
const V kRed{1, 0, 0};
const V kWhite{1, 1, 1};
const V kBlue{0, 0, 1};
const V kCircleGrey{0.5, 0.5, 0.5};
// kNvFamily is the g_LidarDataType value of the NV family. kKeyWaitMs is the pause before each
// simulated X key press.
constexpr int kNvFamily = 3;
constexpr int kKeyWaitMs = 20;

// Copies a pick point into the view's vector type, one member at a time.
V toVec(const pick::Point3& p)
{
    return V{p.x, p.y, p.z};
}
}  // namespace

// Must run before any pick, because it creates m_MeasureCloud, which addMeasurePoint and
// clearMeasurement use. Registering PointAsix by name lets Sig_PointAnalysis carry it over queued
// connections.
void manwindow::initViewInteraction()
{
    m_MeasureCloud.reset(new Cloud);
    qRegisterMetaType<PointAsix>("PointAsix");
    m_pView->setAreaPickHandler([this](const std::map<std::string, std::vector<int>>& picked) { onAreaPicked(picked); });
    m_pView->setPointPickHandler([this](int index, V p) { onPointPicked(index, p.x, p.y, p.z); });
    // Filtering both widgets lets eventFilter see Ctrl+F key presses and Alt-clicks on the view
    // before the widgets themselves handle them.
    ui->screen->installEventFilter(this);
    ui->centralWidget->installEventFilter(this);

    m_pPointAnalysisDlg = new PointAnalysisDlg();
    connect(this, &manwindow::Sig_PointAnalysis, m_pPointAnalysisDlg, &PointAnalysisDlg::onPointAnalysis);
    connect(m_pPointAnalysisDlg, &PointAnalysisDlg::Sig_QuitPointAnalysis, this, &manwindow::onQuitPointAnalysis);
    connect(ui->toolButton_measure, &QToolButton::clicked, this, &manwindow::onShowPointAnalysisDlg);

    m_pSelectPointRange = new SelectPointRange();
    connect(m_pSelectPointRange, &SelectPointRange::sendOkCliced, this, &manwindow::changeSelectPointRange,
            Qt::UniqueConnection);
    connect(ui->toolButton_select, &QToolButton::clicked, this, &manwindow::SelectPoints);
    connect(ui->toolButton_select_Range, &QToolButton::clicked, this, &manwindow::SelectPointsRange);

    m_pSetMeasurementGrid = new SetMeasurementGrid();
    connect(m_pSetMeasurementGrid, &SetMeasurementGrid::sendGridSetValue, this, &manwindow::getMeasurementGrid,
            Qt::UniqueConnection);
    connect(m_pSetMeasurementGrid, &SetMeasurementGrid::sendcloseGrid, this, &manwindow::closeGrid,
            Qt::UniqueConnection);
    connect(this, &manwindow::setGridText3D, m_pSetMeasurementGrid, &SetMeasurementGrid::showGridText3D);
    connect(ui->toolButton_MeaGrid, &QToolButton::clicked, this, &manwindow::MeasurementGrid);
    // Ctrl+Up and Ctrl+Down rotate the grid. Their slots return at once while no grid is shown.
    connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Up), this), &QShortcut::activated, this,
            &manwindow::rotatedGrid_UP);
    connect(new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Down), this), &QShortcut::activated, this,
            &manwindow::rotatedGrid_DW);
    // The forms live as long as the window but have no parent (they are top-level windows);
    // the window's destructor deletes them.
}

pick::CropBounds manwindow::cropBox() const
{
    // Each bound is loaded on its own and packed in CropBounds order: min then max for x, y and z.
    return pick::CropBounds{m_CropBox.xMin.load(), m_CropBox.xMax.load(), m_CropBox.yMin.load(),
                            m_CropBox.yMax.load(), m_CropBox.zMin.load(), m_CropBox.zMax.load()};
}

bool manwindow::isDisplayFrozen() const
{
    // Frozen means the live pause button is checked or the replay is paused. m_pOffLine must
    // already exist.
    return ui->tolbtn_SuspendData->isChecked() || m_pOffLine->isPlaybackPaused();
}

// ---- distance measurement and hover read-out -------------------------------------------

void manwindow::clearMeasurement()
{
    // Removes the measurement overlays by the same ids that addMeasurePoint and drawMeasuredPair
    // use; a changed id would leave stale shapes in the view.
    m_MeasureCloud->clear();
    m_pView->removeShape("m_ranging_line");
    m_pView->removeText3D("m_ranging_text");
    m_pView->removeCloud("m_clickPointCloud");
}

// Redraws the whole point overlay under one id after each push. The point is also stored in slot
// m_MeasureCount, which callers keep at 0 or 1 so the array index stays in range.
void manwindow::addMeasurePoint(const pick::Point3& point, int pointSize)
{
    PointInfo p{};
    p.x = static_cast<float>(point.x);
    p.y = static_cast<float>(point.y);
    p.z = static_cast<float>(point.z);
    // Full alpha; every other field stays zero from the value-initialisation above.
    p.a = 255;
    m_MeasureCloud->push_back(p);
    m_pView->removeCloud("m_clickPointCloud");
    m_pView->addColourCloud("m_clickPointCloud", m_MeasureCloud, kMeasureColour, pointSize);
    m_MeasurePoints[static_cast<size_t>(m_MeasureCount)] = point;
}

void manwindow::drawMeasuredPair(double textScale)
{
    // pick::distanceLabel supplies both the text and its anchor point; the line and the label are
    // drawn in red.
    const pick::DistanceLabel label = pick::distanceLabel(m_MeasurePoints[0], m_MeasurePoints[1]);
    m_pView->addLine("m_ranging_line", toVec(m_MeasurePoints[0]), toVec(m_MeasurePoints[1]), kRed);
    m_pView->addText3D("m_ranging_text", label.text, toVec(label.position), textScale, kRed);
    m_pView->render();
}

void manwindow::onPointPicked(int index, double x, double y, double z)
{
    // Works only in point-analysis mode; an index of -1 means the pick hit no point.
    if (index == -1 || !m_bPointAnalysisMode)
        return;
    // The first point of a pair wipes the previous pair's line, label and points.
    if (m_MeasureCount == 0)
        clearMeasurement();
    if (!leaveAreaSelection())
        return;
    const pick::Point3 point{x, y, z};
    addMeasurePoint(point, 4);
    // The dialog receives the point's slot number (0 or 1) before the counter is incremented.
    emit Sig_PointAnalysis(PointAsix{x, y, z}, m_MeasureCount);
    // After the second point the counter returns to 0 and the label scale becomes distance/50. For
    // example, two points 5 m apart give a text scale of 0.1.
    if (++m_MeasureCount == 2) {
        m_MeasureCount = 0;
        drawMeasuredPair(pick::measuredDistance(m_MeasurePoints[0], m_MeasurePoints[1]) / 50.0);
    }
}

// Ctrl+F1..F3 are swallowed and only logged. An Alt+left-click on the screen while the live pause
// button is checked measures between world points under the pointer, without needing
// point-analysis mode.
bool manwindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2 || key->key() == Qt::Key_F3)) {
            // The key offset turns F1 into 1 and F3 into 3.
            qDebug() << "[manwindowInteraction.cpp]" << QStringLiteral("CTRL + F%1").arg(key->key() - Qt::Key_F1 + 1);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == ui->screen &&
               QApplication::keyboardModifiers() == Qt::AltModifier &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
               ui->tolbtn_SuspendData->isChecked()) {
        const V world = m_pView->worldPointAtEvent();
        if (m_MeasureCount == 0)
            m_MeasureCloud->clear();
        m_pView->removeCloud("m_boxPointCloud");
        addMeasurePoint(pick::Point3{world.x, world.y, world.z}, 5);
        // The second click draws the pair with a fixed text scale of 0.02, unlike onPointPicked,
        // whose scale grows with the distance.
        if (++m_MeasureCount == 2) {
            qDebug() << "[manwindowInteraction.cpp]" << world.x << world.y << world.z;
            m_MeasureCount = 0;
            m_pView->removeShape("m_ranging_line");
            m_pView->removeText3D("m_ranging_text");
            drawMeasuredPair(0.02);
        }
    }
    // Every other event, the Alt-click included, still goes on to the base class, so the view also
    // receives the click.
    return QMainWindow::eventFilter(watched, event);
}

void manwindow::showHoverReadout()
{
    const V world = m_pView->worldPointAtEvent();
    // The text depends on the model family in g_LidarDataType. It is shown under id "0", the same
    // id onAreaPicked uses for its selection count.
    const QString text = pick::hoverReadoutText(pick::Point3{world.x, world.y, world.z}, g_LidarDataType);
    m_pView->showText2D("0", text.toStdString(), 150, 0, 20, kBlue);
}

// ---- area selection ----------------------------------------------------------------------

void manwindow::toggleAreaSelectionKey()
{
    // PCL's interactor switches its rubber-band selection with the X key; the key goes to
    // our own view's interactor, so no keyboard layout is involved.
    QThread::msleep(kKeyWaitMs);
    // The same X key both enters and leaves rubber-band selection, so every caller must keep
    // m_bAreaSelectMode in step with it.
    m_pView->pressKey('x', "x");
}

bool manwindow::leaveAreaSelection()
{
    // Returns true on every path.
    if (!m_bAreaSelectMode)
        return true;
    toggleAreaSelectionKey();
    m_bAreaSelectMode = false;
    setCursor(Qt::ArrowCursor);
    return true;
}

void manwindow::rebuildMergedCloud()
{
    // With 0 or 1 stacked frames the shown cloud is ring entry 0; from 2 frames on,
    // merged(m_StackCount) builds one cloud out of the stack.
    m_MergedCloud = m_StackCount < 2 ? m_FrameRing[0] : m_FrameRing.merged(m_StackCount);
}

void manwindow::reshowFrame(bool full)
{
    rebuildMergedCloud();
    // Single-frame view: the "realTime_points" cloud is replaced only when full is set. The
    // stacked view always replaces its merged cloud and re-renders.
    if (m_StackCount < 2) {
        if (full) {
            m_pView->removeCloud("realTime_points");
            m_pView->addFrameCloud("realTime_points", m_MergedCloud, m_PointSize);
        }
        return;
    }
    for (const char* id : {"realTime_points_0", "realTime_points_1", "realTime_points_mPointShow"})
        m_pView->removeCloud(id);
    m_pView->addFrameCloud("realTime_points_mPointShow", m_MergedCloud, m_PointSize);
    m_pView->updateCamera();
    m_pView->render();
}

void manwindow::SelectPoints()
{
    // A shown grid is removed first; MeasurementGrid also leaves area selection.
    if (m_bGridShown)
        MeasurementGrid();
    isRunPoint = false;
    m_bCropEnable = false;
    QToolButton* pause = ui->tolbtn_SuspendData;
    // Replay: a running replay, or a paused one whose button is checked, gets onPlay, and
    // isRunPoint asks onAreaPicked to resume afterwards.
    if (m_bOffLinePlay) {
        if (!m_pOffLine->isPaused()) {
            m_pOffLine->onPlay();
            pause->setChecked(true);
            isRunPoint = true;
        } else if (pause->isChecked()) {
            m_pOffLine->onPlay();
            pause->setChecked(false);
            isRunPoint = true;
        }
    } else if (!pause->isChecked()) {
        pause->setChecked(true);
        isRunPoint = true;
        m_bPickResumed = false;
    } else if (!m_bPickResumed) {
        pause->setChecked(false);
        isRunPoint = true;
        m_bPickResumed = true;
    }
    qDebug() << "[manwindowInteraction.cpp] isRunPoint = " << isRunPoint;

    // The merged cloud starts empty and is rebuilt by reshowFrame(false), which leaves a
    // single-frame view's clouds untouched.
    m_MergedCloud.reset(new Cloud);
    reshowFrame(false);
    // Min lies above max on every axis, so the crop box is empty. m_bCropEnable was cleared above,
    // so the driver gets cropping switched off.
    writeCropBox(pick::CropBounds{10000, -10000, 10000, -10000, 10000, -10000});
    if (m_pIntegration)
        m_pIntegration->onSelectRange(m_bCropEnable, 10000, 10000, 10000, -10000, -10000, -10000);
    m_bHoverReadout = false;
    ui->screen->setFocus();

    // Each call toggles rubber-band mode. The cursor is a cross while selecting and an arrow once
    // the toggle leaves it.
    toggleAreaSelectionKey();
    setCursor(m_bAreaSelectMode ? Qt::ArrowCursor : Qt::CrossCursor);
    m_bAreaSelectMode = !m_bAreaSelectMode;
    qDebug() << "[manwindowInteraction.cpp] isRunPoint = " << isRunPoint;
}

void manwindow::onAreaPicked(const std::map<std::string, std::vector<int>>& indicesByCloud)
{
    resetPointTables();
    m_PickedIndices.clear();
    // Only the frame cloud counts: its indices refer to m_MergedCloud (overlays are ignored).
    const auto shown = indicesByCloud.find(m_StackCount < 2 ? "realTime_points" : "realTime_points_mPointShow");
    if (shown == indicesByCloud.end() || shown->second.empty())
        return;
    m_PickedIndices = shown->second;

    // Held while m_ChannelStats and m_ShownPoints are rebuilt. The early return below releases it
    // through the lock's destructor, and it is released before the pause is undone.
    std::unique_lock<std::mutex> lock(m_TableMutex);
    InteractionMuchSetInit* advanced = m_pIntegration ? m_pIntegration->m_AdvancedWindow : nullptr;
    const bool nvFamily = g_LidarDataType == kNvFamily;
    // The collector's start resets the statistics; the pick below accumulates into them.
    PointTableCollector statistics(m_ChannelStats);
    if (advanced) {
        // The angle ranges are emptied first, so an empty merged cloud leaves the advanced window
        // with no angle window.
        advanced->selectAngleRange = pick::emptyAngleRange();
        if (nvFamily)
            advanced->channelAngleRanges.fill(pick::emptyChannelAngleRange());
    }
    if (m_MergedCloud->empty())
        return;
    // A new cloud, not a cleared one: the old selection may still be held by a recorder or bench.
    m_CurrentFrame.reset(new Cloud);

    const bool frozen = isDisplayFrozen();
    const AreaPickResult pick = runAreaPick(*m_MergedCloud, m_PickedIndices, cropBox(), nvFamily, frozen, m_ChannelStats);
    // The box fitted to the pick becomes the crop box and cropping turns on, both here and in the
    // driver, so later frames are cut to the picked region.
    writeCropBox(pick.box);
    if (advanced) {
        advanced->selectAngleRange = pick.angles;
        if (nvFamily)
            advanced->channelAngleRanges = pick.channelAngles;
    }
    m_bCropEnable = true;
    if (m_pIntegration)
        m_pIntegration->onSelectRange(true, pick.box.xMin, pick.box.yMin, pick.box.zMin, pick.box.xMax,
                                      pick.box.yMax, pick.box.zMax);
    ui->tableView->scrollToBottom();
    ui->tableView_R->scrollToBottom();
    if (frozen) {
        // The count text appears only on a frozen display.
        const std::string text = "Selection Number:" + std::to_string(pick.rows);
        m_pView->showText2D("0", text, 50, ui->screen->height() - 40, 20, kBlue);
    }
    // Removes every selection id in use, the per-frame ones included, before the new pick is drawn
    // at point size 5.
    for (const char* id : {"clicked_points_select_0", "clicked_points_select_1", "clicked_points_select",
                           "clicked_points"})
        m_pView->removeCloud(id);
    m_pView->addColourCloud("clicked_points", pick.picked, kSelectionColour, 5);
    m_pView->updateCamera();
    m_pView->render();

    // End the rubber band: the view goes back to turning the scene.
    toggleAreaSelectionKey();
    setCursor(Qt::ArrowCursor);
    m_bAreaSelectMode = false;

    // The tables, statistics and bench hand-over are skipped entirely in the alias build.
    if (!buildSwitches().alias) {
        PointTables tables = statistics.finish(g_LidarTypeLineNumber, m_SortKey.load());
        tables.points = pick.tablePoints;
        sortTablePoints(tables.points, m_SortKey.load());
        showPointRows(m_PointModel, tables.points);
        m_ShownPoints = tables.points;
        if (!ui->LidraDataDock->isVisible()) {
            ui->toolButton_LidarDataList->setChecked(true);
            ui->LidraDataDock->show();
        }
        if (frozen) {
            showStatisticsRows(m_StatsModel, tables);
            const int all = ChannelStatistics::kAll;
            // The mean is computed from sum and count here; with no point in the all-channels slot
            // the tips bar is cleared instead. For example, ySum 1.5 m over 3 points gives a 0.5 m
            // mean, shown as "50.00".
            if (m_ChannelStats.count[all] > 0) {
                m_ChannelStats.yMean[all] = m_ChannelStats.ySum[all] / m_ChannelStats.count[all];
                // Converts metres to centimetres with two decimals: 0.1234 becomes "12.34".
                const auto cm = [](float metres) { return QString::number(metres * 100, 'f', 2); };
                emit setTipsBar(true, tr("selectP:") + tr(" Y_max(cm):  ") + cm(m_ChannelStats.yMax[all]) +
                                          tr("\t\tY_min(cm):  ") + cm(m_ChannelStats.yMin[all]) +
                                          tr("\t\tY_diff(cm):  ") +
                                          cm(m_ChannelStats.yMax[all] - m_ChannelStats.yMin[all]) +
                                          tr("\t\tY_average(cm):  ") + cm(m_ChannelStats.yMean[all]));
            } else {
                emit setTipsBar(false, QString());
            }
        }
        // handAngleWindowToBenches uses the advanced window without a null check, which is why it
        // is called only when that window exists.
        if (advanced)
            handAngleWindowToBenches(pick.averageDistance);
    }
    lock.unlock();

    m_bHoverReadout = true;
    qDebug() << "[manwindowInteraction.cpp] isRunPoint = " << isRunPoint;
    // A pick that began by pausing a running view resumes it: a paused replay is unpaused and
    // played, and a checked live pause button is unchecked.
    if (isRunPoint) {
        m_bPickResumed = true;
        if (m_bOffLinePlay && m_pOffLine->isPaused()) {
            ui->tolbtn_SuspendData->setChecked(false);
            m_pOffLine->onPlay();
        } else if (!m_bOffLinePlay && ui->tolbtn_SuspendData->isChecked()) {
            ui->tolbtn_SuspendData->setChecked(false);
        }
        isRunPoint = false;
    }
}

void manwindow::OnSlideAction()
{
    // Acts only while the data stands still; the rows written depend on the table's current
    // vertical scroll value.
    const bool frozen = m_bOffLinePlay ? m_pOffLine->isPaused() : ui->tolbtn_SuspendData->isChecked();
    if (!frozen)
        return;
    rebuildMergedCloud();
    const QVector<PickedRow> rows =
        pickedRowsInWindow(*m_MergedCloud, m_PickedIndices, ui->tableView->verticalScrollBar()->value());
    std::lock_guard<std::mutex> lock(m_TableMutex);
    writePickedRows(m_PointModel, rows);
}

void manwindow::handAngleWindowToBenches(double averageDistance)
{
    InteractionMuchSetInit* advanced = m_pIntegration->m_AdvancedWindow;
    // Shows the pick's angle window in the advanced window, then hands the same window in
    // hundredths to the NV bench. The detection-rate bench, when present, also gets it together
    // with the mean pick distance as the board distance.
    advanced->showSelectAngleRange(1);
    const AngleRange& window = advanced->selectAngleRange;
    const QVector<int> hundredths = pick::angleWindowHundredths(window);
    m_pAccuracyTest_NV->setAngleRange(hundredths);
    if (m_pPointDetectioRate) {
        m_pPointDetectioRate->setBoardDistance(averageDistance);
        m_pPointDetectioRate->setAngleRange(hundredths);
    }
}

// ---- range form --------------------------------------------------------------------------

void manwindow::SelectPointsRange()
{
    // The form opens on the crop bounds in force.
    const pick::CropBounds box = cropBox();
    m_pSelectPointRange->xMin = box.xMin;
    m_pSelectPointRange->xMax = box.xMax;
    m_pSelectPointRange->yMin = box.yMin;
    m_pSelectPointRange->yMax = box.yMax;
    m_pSelectPointRange->zMin = box.zMin;
    m_pSelectPointRange->zMax = box.zMax;
    m_pSelectPointRange->showWithValues();
}

// The form's doubles are narrowed to float and become the crop box. The crop switch is sent as it
// stands, so editing the range alone never turns cropping on.
void manwindow::changeSelectPointRange()
{
    resetPointTables();
    const SelectPointRange& form = *m_pSelectPointRange;
    const auto narrow = [](double metres) { return static_cast<float>(metres); };
    const pick::CropBounds box{narrow(form.xMin), narrow(form.xMax), narrow(form.yMin),
                               narrow(form.yMax), narrow(form.zMin), narrow(form.zMax)};
    writeCropBox(box);
    if (m_pIntegration)
        m_pIntegration->onSelectRange(m_bCropEnable, box.xMin, box.yMin, box.zMin, box.xMax, box.yMax, box.zMax);
}

// ---- measurement grid ----------------------------------------------------------------------

void manwindow::removeGridAndReshow()
{
    // Clearing all actors and shapes removes the grid along with everything else, so only the
    // frame redrawn between the two removals survives. The merged cloud is then emptied.
    m_pView->removeAllActors();
    reshowFrame(true);
    m_pView->removeAllShapes();
    m_pView->render();
    m_MergedCloud.reset(new Cloud);
}

// Toggles the grid. With no grid shown it opens the settings form, and the grid appears when the
// form sends its values; with a grid shown it removes the grid. The angle resets to 0 in both
// cases.
void manwindow::MeasurementGrid()
{
    m_GridAngle = 0;
    if (!m_bGridShown) {
        m_pSetMeasurementGrid->setWindowFlags(Qt::WindowFlags());
        m_pSetMeasurementGrid->show();
        return;
    }
    m_bGridShown = false;
    removeGridAndReshow();
    leaveAreaSelection();
}

void manwindow::getMeasurementGrid(float GridX, float GridY, float GridZ, int GridNumberValue, int UnitIntValue,
                                   QString UnitStrValue, int ShowGridD)
{
    // Kept so that rotation can redraw the grid from the same parameters.
    m_Grid = pick::GridParameters{GridX, GridY, GridZ, GridNumberValue, UnitIntValue, UnitStrValue, ShowGridD};
    if (!leaveAreaSelection())
        return;
    drawGrid();
}

void manwindow::drawGrid()
{
    m_bGridShown = true;
    // The geometry is computed off the GUI thread as plain data; only this thread touches
    // the viewer, after the worker is joined.
    pick::GridGeometry geometry;
    const pick::GridParameters grid = m_Grid;
    const int angle = m_GridAngle;
    // The worker is joined at once, so the GUI thread waits for it; that wait is what keeps the
    // lambda's reference to geometry valid.
    std::thread worker([&geometry, grid, angle] { geometry = pick::buildGrid(grid, angle); });
    worker.join();
    for (const pick::GridLine& line : geometry.lines)
        m_pView->addLine(line.id, toVec(line.from), toVec(line.to), kWhite, 0.2);
    for (const pick::GridCircle& circle : geometry.circles)
        m_pView->addCircle(circle.radius, toVec(circle.centre), kCircleGrey);
    for (const pick::GridLabel& label : geometry.labels)
        m_pView->addText3D(label.id, label.text, toVec(label.position), label.scale, kWhite);
    m_pView->render();
}

void manwindow::closeGrid()
{
    // Only unchecks the button. setChecked emits no clicked signal, so MeasurementGrid does not
    // run and the grid stays drawn.
    ui->toolButton_MeaGrid->setChecked(false);
}

void manwindow::rotatedGrid_UP()
{
    if (!m_bGridShown)
        return;
    // The grid is rebuilt whole at the new angle rather than turned in place.
    m_GridAngle = pick::gridAngleUp(m_GridAngle);
    redrawGrid();
}

void manwindow::rotatedGrid_DW()
{
    if (!m_bGridShown)
        return;
    m_GridAngle = pick::gridAngleDown(m_GridAngle);
    redrawGrid();
}

void manwindow::redrawGrid()
{
    removeGridAndReshow();
    if (!leaveAreaSelection())
        return;
    QThread::msleep(100);
    drawGrid();
}

// ---- point-analysis mode -------------------------------------------------------------------

void manwindow::onShowPointAnalysisDlg(bool on)
{
    // Turning the mode on switches to parallel projection and stops the hover read-out; turning it
    // off also clears any measurement. The dialog is hidden either way.
    m_bPointAnalysisMode = on;
    m_pView->setParallelProjection(on);
    m_pPointAnalysisDlg->hide();
    m_bHoverReadout = !on;
    if (on)
        ui->screen->setFocus(Qt::OtherFocusReason);
    else
        clearMeasurement();
}

void manwindow::onQuitPointAnalysis()
{
    m_pView->setParallelProjection(false);
    m_bPointAnalysisMode = false;
    clearMeasurement();
    m_bHoverReadout = true;
    // Signals are blocked while the button is unchecked so no listener hears the change; the
    // earlier blocking state is restored afterwards.
    const bool wasBlocked = ui->toolButton_measure->blockSignals(true);
    ui->toolButton_measure->setChecked(false);
    ui->toolButton_measure->blockSignals(wasBlocked);
}
