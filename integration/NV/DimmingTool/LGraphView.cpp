#include "LGraphView.h"

#include <PtkTraceLine.h>
#include <PtkTracer.h>

#include <algorithm>

LGraphView::LGraphView(QWidget* parent)
    : QCustomPlot(parent)
    , tracer(std::make_unique<PtkTracer>(this, PtkTracer::DataTracer))
    , traceLine(std::make_unique<PtkTraceLine>(this, PtkTraceLine::BothLines))
{
    selectionRect()->setPen(QPen(Qt::black, 1, Qt::DashLine));
    // A data area in which the value axis' tick labels stand one above the other, each with
    // the height of its text: a plot squeezed lower prints them on top of each other. The
    // ticker places about tickCount steps over the range, one label more than steps.
    const int labels = yAxis->ticker()->tickCount() + 1;
    const int labelHeight = QFontMetrics(yAxis->tickLabelFont()).height();
    axisRect()->setMinimumSize(axisRect()->minimumSize().width(), labels * labelHeight);
    // Above the data area only the top tick label's upper half stands out: the rest of
    // QCustomPlot's 15-px margin there is height the data area can have.
    QMargins margins = axisRect()->minimumMargins();
    margins.setTop(std::min(margins.top(), (labelHeight + 1) / 2 + 1));
    axisRect()->setMinimumMargins(margins);
    // The plot's minimum holds the axes' margins, known once it has been laid out.
    connect(this, &QCustomPlot::afterReplot, this, [this] {
        if (axisRect()->margins() != laidOutMargins) {
            laidOutMargins = axisRect()->margins();
            updateGeometry();
        }
    });
}

LGraphView::~LGraphView() = default;

void LGraphView::applyDarkStyle()
{
    setBackground(QBrush(QColor(51, 51, 51)));
    const QColor axisColour(81, 81, 81);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setSubTickPen(QPen(axisColour));
        axis->setBasePen(QPen(axisColour));
        axis->setTickPen(QPen(axisColour));
    }
    for (QCPAxis* axis : {xAxis, yAxis})
        axis->setLabelColor(Qt::white);
    for (QCPAxis* axis : {xAxis, yAxis})
        axis->setTickLabelColor(Qt::white);
}

void LGraphView::setXRange(double lower, double upper)
{
    xAxis->setRange(lower, upper);
}

void LGraphView::setYRange(double lower, double upper)
{
    yAxis->setRange(lower, upper);
}

void LGraphView::setTracerVisible(bool visible)
{
    tracerVisible = visible;
    if (tracer)
        tracer->setTracerVisible(visible);
    if (traceLine) {
        if (auto* line = traceLine->verticalLineItem())
            line->setVisible(visible);
        if (auto* line = traceLine->horizontalLineItem())
            line->setVisible(visible);
    }
}

std::optional<double> LGraphView::valueBefore(const QCPGraph* graph, double x)
{
    if (!graph || graph->data()->isEmpty())
        return std::nullopt;
    const auto data = graph->data();
    // findBegin gives the first point whose key is not below x: the one before it is wanted.
    auto it = data->findBegin(x, false);
    if (it != data->constBegin())
        --it;
    return it->value;
}

void LGraphView::mouseMoveEvent(QMouseEvent* event)
{
    QCustomPlot::mouseMoveEvent(event);
    if (!viewport().contains(event->pos()))
        return;
    const double x = xAxis->pixelToCoord(event->pos().x());
    const auto y = valueBefore(graphCount() > 0 ? graph(0) : nullptr, x);
    if (!y)
        return;
    tracer->updateTracer(x, *y);
    traceLine->updateTraceLine(x, *y);
    replot(rpRefreshHint);
}
