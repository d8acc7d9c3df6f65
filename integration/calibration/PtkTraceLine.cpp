/*
 * Creates one or two red dashed straight-line items on the plot for the cross-hair, as the type
 * asks, moves them through (x, y) on each update, and removes them from the plot when destroyed.
 * Every method checks plot_ first, so a trace line made without a plot holds no items and does
 * nothing.
 */
#include "PtkTraceLine.h"

PtkTraceLine::PtkTraceLine(QCustomPlot* plot, int type, QObject* parent)
    : QObject(parent)
    , type_(type)
    , plot_(plot)
{
    if (plot)
        initLine();
}

PtkTraceLine::~PtkTraceLine()
{
    if (!plot_)
        return;
    if (verticalLineItem_)
        plot_->removeItem(verticalLineItem_);
    if (horizontalLineItem_)
        plot_->removeItem(horizontalLineItem_);
}

void PtkTraceLine::initLine()
{
    const QPen pen(QBrush(Qt::red), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    if (type_ == VerticalLine || type_ == BothLines)
        verticalLineItem_ = newLine(pen);
    if (type_ == HorizontalLine || type_ == BothLines)
        horizontalLineItem_ = newLine(pen);
}

QCPItemStraightLine* PtkTraceLine::newLine(const QPen& pen)
{
    auto* line = new QCPItemStraightLine(plot_);
    line->setLayer(QStringLiteral("overlay"));  // buffered: the curves are not redrawn for it
    line->setPen(pen);
    line->setClipToAxisRect(true);
    line->point1->setCoords(0, 0);
    line->point2->setCoords(0, 0);
    return line;
}

void PtkTraceLine::updateTraceLine(double x, double y)
{
    if (!plot_)
        return;
    if (verticalLineItem_) {
        // The vertical line is set through x from the y axis's current lower bound to its upper
        // bound, and the horizontal one through y across the x range.
        const QCPRange range = plot_->yAxis->range();
        verticalLineItem_->point1->setCoords(x, range.lower);
        verticalLineItem_->point2->setCoords(x, range.upper);
    }
    if (horizontalLineItem_) {
        const QCPRange range = plot_->xAxis->range();
        horizontalLineItem_->point1->setCoords(range.lower, y);
        horizontalLineItem_->point2->setCoords(range.upper, y);
    }
}
