#pragma once
// A QCustomPlot with a cross-hair: every mouse move puts an x-axis tracer, a y-axis tracer
// and a pair of dashed lines at the pointer. The cursor lives on the plot's buffered overlay
// layer, so following the mouse repaints that layer alone, however many points the curves
// hold.
#include <qcustomplot.h>

#include <memory>

class PtkTracer;
class PtkTraceLine;

class PtkCustomPlot : public QCustomPlot {
    Q_OBJECT
public:
    explicit PtkCustomPlot(QWidget* parent = nullptr);
    ~PtkCustomPlot() override;

    // A full replot at the next turn of the event loop, once however often it is asked for,
    // and dropped when the plot is replotted before (showing or resizing a plot replots it
    // at once): a curve set just before its window is shown is drawn once, not twice.
    void queueReplot();

    bool showTracer() const { return showTracer_; }
    // Null until the mouse first moves over the plot.
    PtkTracer* xTracer() const { return xTracer_.get(); }
    PtkTracer* yTracer() const { return yTracer_.get(); }
    PtkTraceLine* traceLine() const { return traceLine_.get(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool replotQueued_ = false;
    bool showTracer_ = true;
    // Released before the plot's own destructor runs, so they remove their items while the
    // plot still exists.
    std::unique_ptr<PtkTracer> xTracer_;
    std::unique_ptr<PtkTracer> yTracer_;
    std::unique_ptr<PtkTraceLine> traceLine_;
};
