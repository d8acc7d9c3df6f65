#pragma once
// The marks of the measured curves in the picking windows. A curve of an acquisition holds
// up to hundreds of thousands of points, each drawn as a small cross; stroking every cross
// with an antialiased pen is most of what a window's draw costs. A curve above a point
// count has its mark drawn once into a pixmap and stamped at each point the plot's adaptive
// sampling keeps: the same mark in the same colour, a copy of a few pixels instead of a
// stroke each. Smaller curves keep stroked marks.
#include <qcustomplot.h>

namespace curvemarks {

// Curves with more points than this are stamped; returns the count before. (The load
// benchmark sets it out of reach to draw every curve stroked.)
int setStampAbove(int points);
int stampAbove();

// `shape` stroked with `pen`, drawn once into a pixmap centred on the point.
QCPScatterStyle stamped(const QCPScatterStyle& shape, const QPen& pen);

// Gives `graph` marks of `shape` in `pen`, stamped (also when selected, in the selection's
// pen) when the graph holds more than stampAbove() points. Call after its data is set.
void apply(QCPGraph* graph, const QCPScatterStyle& shape, const QPen& pen);

}  // namespace curvemarks
