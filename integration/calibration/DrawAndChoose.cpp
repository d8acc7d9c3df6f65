/*
 * Lets an operator pick calibration points for one channel on a measured curve, on one of three
 * plot pages chosen by the mode, and hands them to the bench through the shared ChannelPicks
 * store. setCurveData must come first: it sets the active plot and its readout fields, resets the
 * PickSet and draws the curve; until then the mouse handlers do nothing. Left clicks add points,
 * with a rubber band from the last point to the cursor; a right click undoes; once all points are
 * in, a press near one lets a drag move it. Picks sit on a buffered layer that is redrawn alone,
 * while measured curves need full replots. Confirming stores the points under the channel named by
 * the window title and emits SendXY or SendSingleLoad.
 */
#include "DrawAndChoose.h"

#include "ChannelPicks.h"
#include "CurveMarks.h"
#include "PtkCustomPlot.h"
#include "ui_DrawAndChoose.h"

#include <IntegrationSeams.h>
#include <dialogs/FormSnapshot.h>

#include <QDebug>
#include <QEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Layer of graphs 1-4 (the three group graphs and the rubber band), so picking and dragging redraw
// only this layer and not the measured curves.
const QString kPicksLayer = QStringLiteral("picks");
// Each plot gets twelve graphs up front; curves address them by index (0, 5, 6, 11 and others),
// and graph() returns null past the last one.
constexpr int kGraphsPerPlot = 12;
// The band runs from the last picked point to the cursor while a group is unfinished.
constexpr int kRubberBandGraph = 2;
// Graph and colour of each group of picked points.
constexpr int kGroupGraphs[] = {1, 3, 4};
// One colour per pick group, indexed alike with kGroupGraphs; the rubber band borrows the colour
// of the group the next point would join.
const QColor kGroupColours[] = {QColor(108, 112, 255), QColor(255, 255, 255), QColor(0, 255, 0)};

// Six significant digits, so 12.3456789 shows as "12.3457" and 1234567 as "1.23457e+06".
QString readoutNumber(double value)
{
    return QString::number(value, 'g', 6);
}

QCPScatterStyle pickMarkers()
{
    return QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(QBrush(Qt::black), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                           QBrush(Qt::white), 8);
}

// A curve's points in key order, as a graph keeps them. Sorted here with an inlined
// comparison: the plot's own sort calls a function for each comparison, which makes it a
// good part of loading a large curve.
QVector<QCPGraphData> sortedPoints(const double* x, const double* y, size_t count)
{
    QVector<QCPGraphData> points(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i)
        points[static_cast<int>(i)] = QCPGraphData(x[i], y[i]);
    std::sort(points.begin(), points.end(),
              [](const QCPGraphData& a, const QCPGraphData& b) { return a.key < b.key; });
    return points;
}

// The points arrive sorted by key, so the graph is told to skip its own sort.
void setPoints(QCPGraph* graph, const double* x, const double* y, size_t count)
{
    graph->data()->set(sortedPoints(x, y, count), true);
}

// Every point of a measured curve is a small cross.
QCPScatterStyle measuredMarks()
{
    return QCPScatterStyle(QCPScatterStyle::ssCross, 2);
}

void showBox(QWidget* parent, cw::seam::BoxKind kind, const QString& title, const QString& text)
{
    cw::seam::showMessageBox(kind, title, text, parent);
}

}  // namespace

DrawAndChoose::DrawAndChoose(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::DrawAndChoose>())
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Done before any load or confirm, which index allChannelX and allChannelY by channel 0-7.
    ChannelPicks::shared().ensureChannels();

    // Each page has its own OK, clear and undo buttons; all three of each kind share one slot,
    // which acts on the active plot.
    for (QPushButton* button : {ui_->Btn_Ok, ui_->Btn_Ok_2, ui_->Btn_Ok_3})
        connect(button, &QPushButton::clicked, this, &DrawAndChoose::onBtnOk);
    for (QPushButton* button : {ui_->Btn_Pause, ui_->Btn_Pause_2, ui_->Btn_Pause_3})
        connect(button, &QPushButton::clicked, this, &DrawAndChoose::onBtnPause);
    for (QPushButton* button : {ui_->Btn_Pause_Revocation, ui_->Btn_Pause_Revocation_2, ui_->Btn_Pause_Revocation_3})
        connect(button, &QPushButton::clicked, this, &DrawAndChoose::onBtnPause_Revocation);
    connect(ui_->Btn_SingleLoad, &QPushButton::clicked, this, &DrawAndChoose::onBtnOk_SingleLoad);
    connect(ui_->lineEdit_VerticalMove, &QLineEdit::returnPressed, this, &DrawAndChoose::onRedrawImage);

    for (PtkCustomPlot* plot : {ui_->widget_Draw, ui_->widget_Draw_2, ui_->widget_Draw_3}) {
        connect(plot, &QCustomPlot::mouseRelease, this, &DrawAndChoose::slot_mouseRelese);
        connect(plot, &QCustomPlot::mouseMove, this, &DrawAndChoose::slot_mouseMove);
        connect(plot, &QCustomPlot::mousePress, this, &DrawAndChoose::slot_MousePressEvent);
        // Above the axes, right under the cursor's overlay: each buffered layer below others
        // splits them into one more window-sized buffer.
        plot->addLayer(kPicksLayer, plot->layer(QStringLiteral("legend")), QCustomPlot::limAbove);
        plot->layer(kPicksLayer)->setMode(QCPLayer::lmBuffered);
        for (int i = 0; i < kGraphsPerPlot; ++i)
            plot->addGraph();
        // Only the pick graphs and the band move to the buffered layer; measured curves stay on
        // "main".
        for (int i : {1, 2, 3, 4})
            plot->graph(i)->setLayer(kPicksLayer);
    }
}

DrawAndChoose::~DrawAndChoose() = default;

void DrawAndChoose::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const FormSnapshot typed(this);  // the title is the channel, not a text of the form
        ui_->retranslateUi(this);
        typed.restore();
        // retranslateUi does not know the axis titles, so each page's stored source texts are
        // passed through tr() again in the new language.
        for (int page = 0; page < int(axisTitles_.size()); ++page)
            showAxisTitles(page);
    }
    QWidget::changeEvent(event);
}

void DrawAndChoose::setAxisTitles(int page, const char* xTitle, const char* yTitle)
{
    // at() throws for a page outside the stored titles, so a wrong page fails here rather than
    // writing past the array.
    axisTitles_.at(size_t(page)) = {xTitle, yTitle};
    showAxisTitles(page);
}

void DrawAndChoose::showAxisTitles(int page)
{
    const auto& [xTitle, yTitle] = axisTitles_.at(size_t(page));
    PtkCustomPlot* plot = plotOfPage(page);
    // A page whose titles were never set holds a null x title and is skipped, as is a page number
    // with no plot.
    if (!xTitle || !plot)
        return;
    plot->xAxis->setLabel(tr(xTitle));
    plot->yAxis->setLabel(tr(yTitle));
    plot->queueReplot();
}

PtkCustomPlot* DrawAndChoose::plotOfPage(int page) const
{
    switch (page) {
    case 0:
        return ui_->widget_Draw;
    case 1:
        return ui_->widget_Draw_2;
    case 2:
        return ui_->widget_Draw_3;
    default:
        return nullptr;
    }
}

void DrawAndChoose::showPage(int page)
{
    ui_->stackedWidget->setCurrentIndex(page);
}

int DrawAndChoose::channel() const
{
    bool ok = false;
    // The window title is the channel number: "3" gives 3, while "8", "-1" or "Ch3" give -1, which
    // confirm and the mode-11 load refuse.
    const int number = windowTitle().toInt(&ok);
    return ok && number >= 0 && number < ChannelPicks::kChannels ? number : -1;
}

QCPGraph* DrawAndChoose::graph(int index) const
{
    return activePlot_ ? activePlot_->graph(index) : nullptr;
}

void DrawAndChoose::bindReadouts(int firstRow, int count)
{
    for (int row = firstRow; row < firstRow + count; ++row) {
        // Rows firstRow to firstRow + count - 1: mode 1 binds lineEdit_x_19 to lineEdit_x_24, and
        // readout index i maps to row firstRow + i.
        readoutsX_.append(findChild<QLineEdit*>(QStringLiteral("lineEdit_x_%1").arg(row)));
        readoutsY_.append(findChild<QLineEdit*>(QStringLiteral("lineEdit_y_%1").arg(row)));
    }
}

void DrawAndChoose::setCurveData(std::vector<double> x, std::vector<double> y, int mode, int graphIndex)
{
    currentMode_ = mode;
    readoutsX_.clear();
    readoutsY_.clear();
    // Mode 11 loads points from a file instead of having them picked, but is laid out like mode 1,
    // so the PickSet gets mode 1.
    picks_.reset(mode == 11 ? 1 : mode);

    // Mode 0 uses page 0 with readout rows 1-18, mode 3 page 2 with rows 34-51, and modes 1 and 11
    // page 1 with rows 19-24.
    switch (mode) {
    case 0:
        activePlot_ = ui_->widget_Draw;
        bindReadouts(1, 18);
        break;
    case 3:
        activePlot_ = ui_->widget_Draw_3;
        bindReadouts(34, 18);
        break;
    case 1:
    case 11:
        activePlot_ = ui_->widget_Draw_2;
        bindReadouts(19, 6);
        break;
    // Any other mode leaves the readouts unbound and the picks reset, draws nothing, and keeps the
    // previous active plot.
    default:
        return;
    }
    QCPGraph* curve = activePlot_->graph(graphIndex);
    // A graph index past the plot's twelve graphs gives null, and the curve is dropped.
    if (!curve)
        return;

    // The shorter of the two decides the number of points.
    const size_t count = std::min(x.size(), y.size());
    QColor colour;
    double penWidth = 2;
    // The 18-point pages draw translucent point clouds with no lines; the colour tells which graph
    // the curve went to.
    if (mode == 0 || mode == 3) {
        switch (graphIndex) {
        case 0:
            colour = QColor(220, 87, 18, 100);
            break;
        case 5:
            colour = QColor(244, 208, 0, 100);
            break;
        case 6:
            colour = QColor(229, 131, 8, 100);
            break;
        default:
            colour = Qt::black;
            break;
        }
        penWidth = 1;
        curve->setLineStyle(QCPGraph::lsNone);
    } else {
        colour = QColor(255, 0, 0);
        if (graphIndex == 4)
            colour = QColor(244, 208, 0);
        else if (graphIndex == 5)
            colour = QColor(0, 255, 0);
        else if (graphIndex == 11)
            colour = QColor(255, 255, 255);
        curve->setLineStyle(graphIndex == 11 ? QCPGraph::lsLine : QCPGraph::lsNone);
        // Graph 0 of the 6-point page is the reference curve: its points are kept so onRedrawImage
        // can redraw it shifted vertically.
        if (graphIndex == 0) {
            referenceX_ = QVector<double>(x.begin(), x.begin() + count);
            referenceY_ = QVector<double>(y.begin(), y.begin() + count);
        }
    }
    curve->setLayer(QStringLiteral("main"));  // a measured curve: drawn only by full replots
    setPoints(curve, x.data(), y.data(), count);
    // Must follow setPoints, because apply chooses stamped marks from the graph's point count.
    curvemarks::apply(curve, measuredMarks(), QPen(colour, penWidth));
    curve->rescaleAxes(false);
    replotWithCurves(curve);

    // In mode 11, curve 11 holds the saved points themselves: they become the picks, fill the
    // readouts and replace the channel's shared points, and SendXY carries mode 11.
    if (mode == 11 && graphIndex == 11) {
        picks_.load(QVector<double>(x.begin(), x.begin() + count), QVector<double>(y.begin(), y.begin() + count));
        for (int i = 0; i < picks_.count(); ++i)
            showReadout(i);
        const int ch = channel();
        if (ch >= 0) {
            ChannelPicks& shared = ChannelPicks::shared();
            // A repeated load replaces the channel's points instead of adding to them.
            shared.allChannelX[ch] = picks_.xs();
            shared.allChannelY[ch] = picks_.ys();
            emit SendXY(shared.allChannelX, shared.allChannelY, 11);
        }
    }
    // From here on the window behaves as a mode-1 picker, so later moves, drags and confirms take
    // the mode-1 paths.
    if (mode == 1 || mode == 11)
        currentMode_ = 1;
}

void DrawAndChoose::replotWithCurves(QCPGraph* curve)
{
    // With Ctrl held, several data ranges of the curve can be selected together.
    curve->setSelectable(QCP::stMultipleDataRanges);
    activePlot_->setMultiSelectModifier(Qt::ControlModifier);
    activePlot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iMultiSelect | QCP::iSelectPlottables);
    // Queued: several curves set in a row cost one full redraw.
    activePlot_->queueReplot();
}

void DrawAndChoose::showReadout(int index)
{
    if (index < 0 || index >= readoutsX_.size() || index >= picks_.count())
        return;
    readoutsX_[index]->setText(QStringLiteral("X:%1").arg(readoutNumber(picks_.xs()[index])));
    readoutsY_[index]->setText(QStringLiteral("Y:%1").arg(readoutNumber(picks_.ys()[index])));
}

void DrawAndChoose::clearReadout(int index)
{
    if (index < 0 || index >= readoutsX_.size())
        return;
    readoutsX_[index]->clear();
    readoutsY_[index]->clear();
}

void DrawAndChoose::replotPicks()
{
    // Redraws only the picks layer from its buffer; the measured curves stay as last drawn.
    if (QCPLayer* layer = activePlot_->layer(kPicksLayer))
        layer->replot();
}

void DrawAndChoose::drawGroup(int group, int upTo, double penWidth)
{
    QCPGraph* target = graph(kGroupGraphs[group]);
    const int start = picks_.groupStart(group);
    // With a group starting at s, this draws points s up to min(upTo, s + groupSize) - 1, so a
    // half-filled group shows only the points picked so far.
    const int end = std::min(upTo, start + picks_.groupSize());
    QVector<double> xs, ys;
    for (int i = start; i < end; ++i) {
        xs.append(picks_.xs()[i]);
        ys.append(picks_.ys()[i]);
    }
    target->setPen(QPen(kGroupColours[group], penWidth));
    target->setLineStyle(QCPGraph::lsLine);
    target->setScatterStyle(pickMarkers());
    // Passing false lets the graph sort by x, so the group's line joins its points from left to
    // right, not in click order.
    target->setData(xs, ys, false);  // a graph keeps its points in x order
}

void DrawAndChoose::redrawPickedPoints()
{
    if (!picks_.hasMode())
        return;
    const int n = picks_.count();
    // With no points, group 0 is drawn empty, which blanks it after the last undo.
    const int group = n == 0 ? 0 : picks_.groupOf(n - 1);
    drawGroup(group, n, 3);
    // Groups past the last point (emptied by undo) are blanked at once.
    for (int later = group + 1; later < picks_.groupCount(); ++later)
        graph(kGroupGraphs[later])->data()->clear();
    replotPicks();
}

void DrawAndChoose::redrawDraggedGroup(double x, double y, int index)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    showReadout(index);
    // Thinner pen while dragging, and plot dragging comes back on, as the move handler had turned
    // it off.
    drawGroup(picks_.groupOf(index), picks_.count(), 2);
    activePlot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    replotPicks();
}

void DrawAndChoose::showDraggedPoint(double x, double y, int index)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    showReadout(index);
    redrawPickedPoints();
}

void DrawAndChoose::clearRubberBand()
{
    QCPGraph* band = graph(kRubberBandGraph);
    if (band && !band->data()->isEmpty()) {
        band->data()->clear();
        replotPicks();
    }
}

void DrawAndChoose::slot_MousePressEvent(QMouseEvent* event)
{
    // A press matters only once every point is picked: it chooses the point a drag will move.
    if (!activePlot_ || !picks_.hasMode() || event->button() != Qt::LeftButton || !picks_.isComplete())
        return;
    // Rounded to float precision, as the move handler does before moving a point.
    const double x = static_cast<float>(activePlot_->xAxis->pixelToCoord(event->pos().x()));
    const double y = static_cast<float>(activePlot_->yAxis->pixelToCoord(event->pos().y()));
    const int near = picks_.pointNear(x, y);
    // With no point near the press, nothing is selected and a drag moves the plot.
    if (near >= 0)
        selectedIndex_ = near;
}

void DrawAndChoose::slot_mouseMove(QMouseEvent* event)
{
    if (!activePlot_ || !picks_.hasMode())
        return;
    if (picks_.isComplete()) {
        // Nothing selected: the move neither drags a point nor draws a band.
        if (selectedIndex_ >= 0) {
            activePlot_->setInteractions(QCP::iRangeZoom);  // the drag moves the point, not the plot
            const double x = static_cast<float>(activePlot_->xAxis->pixelToCoord(event->pos().x()));
            const double y = static_cast<float>(activePlot_->yAxis->pixelToCoord(event->pos().y()));
            picks_.move(selectedIndex_, x, y);
            if (currentMode_ == 1)
                showDraggedPoint(x, y, selectedIndex_);
            else
                redrawDraggedGroup(x, y, selectedIndex_);
        }
        clearRubberBand();
        return;
    }
    // No band before the first point or right after the last point of a group, since the next
    // point starts a new line.
    if (picks_.isEmpty() || picks_.endsAGroup()) {
        clearRubberBand();
        return;
    }
    // Outside the plot area the band keeps its last end.
    if (!activePlot_->viewport().contains(event->pos()))
        return;

    const int last = picks_.count() - 1;
    const double x = activePlot_->xAxis->pixelToCoord(event->pos().x());
    const double y = activePlot_->yAxis->pixelToCoord(event->pos().y());
    QCPGraph* band = graph(kRubberBandGraph);
    // Two points, the last pick and the cursor, drawn as a plain line without marks.
    band->setData({picks_.xs()[last], x}, {picks_.ys()[last], y}, true);
    band->setLineStyle(QCPGraph::lsLine);
    band->setScatterStyle(QCPScatterStyle());
    // groupOf(count()) is the group of the point not yet picked, so the band shows the colour it
    // will get.
    band->setPen(QPen(kGroupColours[picks_.groupOf(picks_.count())], 1));
    replotPicks();
}

void DrawAndChoose::slot_mouseRelese(QMouseEvent* event)
{
    if (!activePlot_ || !picks_.hasMode())
        return;
    // A right click undoes the last point, whatever state the picking is in.
    if (event->button() == Qt::RightButton) {
        onBtnPause_Revocation();
        return;
    }
    // Ends any point drag: plot dragging comes back on and the selected point is dropped.
    activePlot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    selectedIndex_ = -1;
    if (picks_.isComplete() || event->button() != Qt::LeftButton)
        return;
    if (!activePlot_->viewport().contains(event->pos()))
        return;

    const double x = activePlot_->xAxis->pixelToCoord(event->pos().x());
    const double y = activePlot_->yAxis->pixelToCoord(event->pos().y());
    QToolTip::showText(event->globalPos(),
                       QStringLiteral("X:%1").arg(readoutNumber(x)) + QStringLiteral("Y:%1").arg(readoutNumber(y)),
                       activePlot_);

    // add can append more than one point, so every new index from here gets its readout.
    const int before = picks_.count();
    // The eight-channel model flag from the last data load is passed on to the pick rules.
    const PickSet::Added added = picks_.add(x, y, ChannelPicks::shared().isNV500W);
    if (added == PickSet::Added::XBelowTen) {
        showBox(this, cw::seam::BoxKind::Warning, tr("提示："),
                tr("错误 选点的横坐标不能小于10 ，当前选的点横坐标为：%1 , ").arg(readoutNumber(x)));
        return;
    }
    // Any other result added nothing, so readouts and graphs stay as they are.
    if (added != PickSet::Added::Point)
        return;
    if (currentMode_ == 3)
        qDebug().noquote() << channel() << " : isNV500W = " << ChannelPicks::shared().isNV500W;
    for (int i = before; i < picks_.count(); ++i)
        showReadout(i);
    redrawPickedPoints();
}

void DrawAndChoose::onBtnPause()
{
    // Clears every bound readout, not only the filled ones, then drops all picks.
    for (int i = 0; i < readoutsX_.size(); ++i)
        clearReadout(i);
    picks_.clear();
    if (!activePlot_)
        return;
    // Graph 1 and the band are emptied always, graph 3 on the 18-point pages and graph 4 only in
    // mode 0.
    QVector<int> emptied{1, kRubberBandGraph};
    if (currentMode_ == 0 || currentMode_ == 3)
        emptied << 3;
    if (currentMode_ == 0)
        emptied << 4;
    for (int index : emptied)
        graph(index)->data()->clear();
    replotPicks();
}

void DrawAndChoose::onBtnPause_Revocation()
{
    const int n = picks_.count();
    if (n < 1) {
        showBox(this, cw::seam::BoxKind::Information, tr("提示："), tr("请先选点！"));
        return;
    }
    // The removed point was index n - 1, so its readout is blanked after the graphs are redrawn.
    picks_.undo();
    redrawPickedPoints();
    clearReadout(n - 1);
}

bool DrawAndChoose::confirm()
{
    // Completeness is the number of points: a readout the operator emptied by hand does
    // not make a point missing, nor does a filled one make a point present.
    if (!picks_.isComplete()) {
        showBox(this, cw::seam::BoxKind::Information, tr("提示："), tr("点数未选够！"));
        return false;
    }
    const int ch = channel();
    if (ch < 0) {
        qWarning().noquote() << "Point picking: the window" << windowTitle() << "names no channel 0-7; nothing sent";
        return false;
    }
    // Mode 0's groups are sorted before they are stored and sent.
    if (currentMode_ == 0)
        picks_.sortGroups();
    ChannelPicks& shared = ChannelPicks::shared();
    shared.allChannelX[ch] = picks_.xs();
    shared.allChannelY[ch] = picks_.ys();
    // Every channel's arrays are sent, with this channel's points now replaced.
    emit SendXY(shared.allChannelX, shared.allChannelY, currentMode_);
    showBox(this, cw::seam::BoxKind::Information, QStringLiteral("Tips"), tr("Setup completed"));
    return true;
}

void DrawAndChoose::onBtnOk()
{
    // A confirm that fails keeps the window open; it also stays open while a single-channel load's
    // confirm is in progress.
    if (confirm() && !singleLoadActive_)
        close();
}

void DrawAndChoose::onBtnOk_SingleLoad()
{
    // The channel is read before confirm, and SendSingleLoad goes out only if confirm stored the
    // points.
    const int ch = channel();
    singleLoadActive_ = true;
    const bool sent = confirm();
    singleLoadActive_ = false;
    if (!sent)
        return;
    ChannelPicks& shared = ChannelPicks::shared();
    emit SendSingleLoad(shared.allChannelX, shared.allChannelY, ch);
}

void DrawAndChoose::onRedrawImage()
{
    if (!activePlot_)
        return;
    bool ok = false;
    // Text that does not parse as a number counts as 0, which shows the reference unshifted.
    float shift = ui_->lineEdit_VerticalMove->text().toFloat(&ok);
    if (!ok)
        shift = 0;
    QCPGraph* reference = graph(0);
    reference->setLineStyle(QCPGraph::lsNone);
    // The shift is applied to the saved copy each time, so shifts do not add up: entering 5 and
    // then 3 leaves the curve 3 above the original, not 8.
    QVector<double> shifted = referenceY_;
    if (shift != 0)
        for (double& value : shifted)
            value += shift;
    setPoints(reference, referenceX_.constData(), shifted.constData(), size_t(std::min(referenceX_.size(), shifted.size())));
    curvemarks::apply(reference, measuredMarks(), QPen(QColor(255, 0, 0), 2));
    replotWithCurves(reference);
}
