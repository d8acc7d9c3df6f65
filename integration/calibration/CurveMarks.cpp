#include "CurveMarks.h"

#include <cmath>

namespace curvemarks {
namespace {

int stampThreshold = 2000;

}  // namespace

int setStampAbove(int points)
{
    const int before = stampThreshold;
    stampThreshold = points;
    return before;
}

int stampAbove()
{
    return stampThreshold;
}

QCPScatterStyle stamped(const QCPScatterStyle& shape, const QPen& pen)
{
    // The mark reaches half its size plus half the pen from its centre, and the
    // antialiasing one pixel further. The plot puts the pixmap's middle on the point rounded
    // to a whole pixel; the antialiased painter draws the mark half a pixel further on, as
    // the plot's antialiased painter draws a stroked one.
    const int reach = int(std::ceil(shape.size() / 2 + pen.widthF() / 2)) + 1;
    const int side = 2 * reach;
    QPixmap stamp(side, side);
    stamp.fill(Qt::transparent);
    {
        QCPPainter painter(&stamp);
        painter.setAntialiasing(true);
        QCPScatterStyle mark(shape);
        mark.applyTo(&painter, pen);
        mark.drawShape(&painter, reach, reach);
    }
    return QCPScatterStyle(stamp);
}

void apply(QCPGraph* graph, const QCPScatterStyle& shape, const QPen& pen)
{
    graph->setPen(pen);
    QCPSelectionDecorator* selection = graph->selectionDecorator();
    const bool stamp = graph->dataCount() > stampThreshold;
    // A stamp carries its own antialiasing and goes onto whole pixels as it is.
    graph->setAntialiasedScatters(!stamp);
    if (!stamp) {
        graph->setScatterStyle(shape);
        if (selection)
            selection->setScatterStyle(QCPScatterStyle(), QCPScatterStyle::spPen);  // the shape in the selection's pen
        return;
    }
    graph->setScatterStyle(stamped(shape, pen));
    if (selection)
        selection->setScatterStyle(stamped(shape, selection->pen()), QCPScatterStyle::spAll);
}

}  // namespace curvemarks
