#pragma once
// A cursor marker on a QCustomPlot: a small circle with a value label and an arrow, on the
// x axis (showing x), on the y axis (showing y) or at a data point (showing both). The plot
// owns the items; the tracer only points at them and removes them when it goes first.
#include <qcustomplot.h>

#include <QObject>
#include <QPointer>

class PtkTracer : public QObject {
    Q_OBJECT
public:
    enum TracerType { XAxisTracer = 0, YAxisTracer = 1, DataTracer = 2 };

    explicit PtkTracer(QCustomPlot* plot, int type = DataTracer, QObject* parent = nullptr);
    ~PtkTracer() override;

    void setTracerVisible(bool visible);
    // Moves the marker to (x, y) in plot coordinates, held at the top of the y range; the
    // caller replots.
    void updateTracer(double x, double y);

    bool isTracerVisible() const { return visible_; }
    int type() const { return type_; }
    QCPItemTracer* tracerItem() const { return tracerItem_; }
    QCPItemText* labelItem() const { return labelItem_; }
    QCPItemLine* arrowItem() const { return arrowItem_; }

private:
    bool visible_ = true;
    int type_;
    QPointer<QCustomPlot> plot_;
    // Guarded: the plot deletes its items with itself, possibly before this tracer.
    QPointer<QCPItemTracer> tracerItem_;
    QPointer<QCPItemText> labelItem_;
    QPointer<QCPItemLine> arrowItem_;
};
