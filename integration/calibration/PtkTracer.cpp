/*
 * Draws a red circle marker, a text label and an arrow on the plot's overlay layer and moves them
 * together as a cursor. The constructor anchors the label and the arrow's end to the marker, so
 * updateTracer only sets the marker's coordinates and pixel offsets. The type chosen at
 * construction decides which axes use plot coordinates and which value the label shows. The items
 * start hidden, and any updateTracer shows them; the destructor removes them unless the plot is
 * already gone.
 */
#include "PtkTracer.h"

namespace {
// Cursor items go on the buffered overlay layer: moving them repaints that layer alone,
// never the (possibly huge) curves underneath.
const QString kOverlayLayer = QStringLiteral("overlay");
}  // namespace

PtkTracer::PtkTracer(QCustomPlot* plot, int type, QObject* parent)
    : QObject(parent)
    , type_(type)
    , plot_(plot)
{
    // Without a plot no items are made; every item pointer stays null and the other methods skip
    // their work.
    if (!plot)
        return;

    const QColor colour(Qt::red);
    QPen pen(colour);
    pen.setWidthF(0.5);
    const QBrush brush(Qt::NoBrush);

    tracerItem_ = new QCPItemTracer(plot);
    tracerItem_->setLayer(kOverlayLayer);
    tracerItem_->setStyle(QCPItemTracer::tsCircle);
    tracerItem_->setPen(pen);
    tracerItem_->setBrush(brush);

    labelItem_ = new QCPItemText(plot);
    labelItem_->setLayer(kOverlayLayer);
    labelItem_->setClipToAxisRect(false);
    labelItem_->setPadding(QMargins(5, 5, 5, 5));
    labelItem_->setBrush(brush);
    labelItem_->setPen(pen);
    // Anchored to the marker, the label's coordinates become pixel offsets from it, which
    // updateTracer sets for each type.
    labelItem_->position->setParentAnchor(tracerItem_->position);
    labelItem_->setFont(QFont(QStringLiteral("Arial"), 8));
    labelItem_->setColor(colour);
    labelItem_->setText(QString());

    arrowItem_ = new QCPItemLine(plot);
    arrowItem_->setPen(pen);
    arrowItem_->setLayer(kOverlayLayer);
    arrowItem_->setClipToAxisRect(false);
    arrowItem_->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));

    switch (type_) {
    case XAxisTracer:
        // Y as an axis-rect ratio: updateTracer puts it at 1.0, the bottom edge of the axis rect,
        // while x follows the data.
        tracerItem_->position->setTypeX(QCPItemPosition::ptPlotCoords);
        tracerItem_->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        tracerItem_->setSize(7);
        labelItem_->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
        arrowItem_->end->setParentAnchor(tracerItem_->position);
        arrowItem_->start->setParentAnchor(arrowItem_->end);
        // Pixel y grows downwards, so the start hangs 20 px below the end and the arrow points up
        // at the marker.
        arrowItem_->start->setCoords(0, 20);
        break;
    case YAxisTracer:
        tracerItem_->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        tracerItem_->position->setTypeY(QCPItemPosition::ptPlotCoords);
        tracerItem_->setSize(7);
        labelItem_->setPositionAlignment(Qt::AlignRight | Qt::AlignHCenter);
        arrowItem_->end->setParentAnchor(tracerItem_->position);
        arrowItem_->start->setParentAnchor(labelItem_->position);
        arrowItem_->start->setCoords(-20, 0);
        break;
    case DataTracer:
    default:
        tracerItem_->position->setTypeX(QCPItemPosition::ptPlotCoords);
        tracerItem_->position->setTypeY(QCPItemPosition::ptPlotCoords);
        tracerItem_->setSize(5);
        labelItem_->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        arrowItem_->end->setParentAnchor(tracerItem_->position);
        arrowItem_->start->setParentAnchor(arrowItem_->end);
        arrowItem_->start->setCoords(20, 0);
        break;
    }
    // Hidden until the first updateTracer, so a new tracer shows nothing at an unset position.
    setTracerVisible(false);
}

PtkTracer::~PtkTracer()
{
    if (!plot_)
        return;
    // The label and the arrow hang on the marker's anchors: remove them first.
    if (arrowItem_)
        plot_->removeItem(arrowItem_);
    if (labelItem_)
        plot_->removeItem(labelItem_);
    if (tracerItem_)
        plot_->removeItem(tracerItem_);
}

void PtkTracer::setTracerVisible(bool visible)
{
    visible_ = visible;
    if (tracerItem_)
        tracerItem_->setVisible(visible);
    if (labelItem_)
        labelItem_->setVisible(visible);
    if (arrowItem_)
        arrowItem_->setVisible(visible);
}

void PtkTracer::updateTracer(double x, double y)
{
    // Any move shows the tracer again, even after setTracerVisible(false).
    if (!visible_)
        setTracerVisible(true);
    if (!plot_ || !tracerItem_ || !labelItem_ || !arrowItem_)
        return;

    // Only the top is held, so a label never leaves the plot upwards.
    const double top = plot_->yAxis->range().upper;
    // E.g. with a y range of 0..100, y = 130 draws at 100, and the y and data labels read 100.
    if (y > top)
        y = top;

    switch (type_) {
    case XAxisTracer:
        // Ratio 1.0 keeps the marker on the bottom edge of the axis rect; the label sits 15 px
        // below it and the arrow runs from there up to it.
        tracerItem_->position->setCoords(x, 1.0);
        labelItem_->position->setCoords(0, 15);
        arrowItem_->start->setCoords(0, 15);
        arrowItem_->end->setCoords(0, 0);
        // Six significant digits: 1234567 shows as 1.23457e+06.
        labelItem_->setText(QString::number(x, 'g', 6));
        break;
    case YAxisTracer:
        // X is an axis-rect ratio here, so 0 puts the marker on the left edge; the label sits 20
        // px to its left.
        tracerItem_->position->setCoords(0, y);
        labelItem_->position->setCoords(-20, 0);
        labelItem_->setText(QString::number(y, 'g', 6));
        break;
    case DataTracer:
    default:
        tracerItem_->position->setCoords(x, y);
        // The label sits 20 px to the right of the marker, left-aligned, showing both values.
        labelItem_->position->setCoords(20, 0);
        labelItem_->setText(QStringLiteral("x:%1,y:%2").arg(x).arg(y));
        break;
    }
}
