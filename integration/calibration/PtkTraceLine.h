#pragma once
// Dashed cross-hair lines through a QCustomPlot: vertical, horizontal or both. The plot owns
// the line items; this object only points at them and removes them when it goes first.
#include <qcustomplot.h>

#include <QObject>
#include <QPointer>

class PtkTraceLine : public QObject {
public:
    enum LineType { VerticalLine = 0, HorizontalLine = 1, BothLines = 2 };

    explicit PtkTraceLine(QCustomPlot* plot, int type = VerticalLine, QObject* parent = nullptr);
    ~PtkTraceLine() override;

    // Puts the lines through (x, y) in plot coordinates; the caller replots.
    void updateTraceLine(double x, double y);

    int type() const { return type_; }
    QCPItemStraightLine* verticalLineItem() const { return verticalLineItem_; }
    QCPItemStraightLine* horizontalLineItem() const { return horizontalLineItem_; }

private:
    void initLine();
    QCPItemStraightLine* newLine(const QPen& pen);

    int type_;
    QPointer<QCustomPlot> plot_;
    QPointer<QCPItemStraightLine> verticalLineItem_;
    QPointer<QCPItemStraightLine> horizontalLineItem_;
};
