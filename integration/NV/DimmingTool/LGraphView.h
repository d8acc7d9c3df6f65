#pragma once
// The waveform plot of both dimming tools: a QCustomPlot with a mouse read-out (a data-point
// tracer and cross lines that follow graph 0), a dark style and two range setters. The tools
// set up the graphs themselves.
#include <qcustomplot.h>

#include <memory>
#include <optional>

class PtkTracer;
class PtkTraceLine;

class LGraphView : public QCustomPlot {
    Q_OBJECT
public:
    explicit LGraphView(QWidget* parent = nullptr);
    ~LGraphView() override;

    void applyDarkStyle();
    void setXRange(double lower, double upper);
    void setYRange(double lower, double upper);
    // Shows or hides the tracer and both cross lines; a hidden tracer comes back at the
    // next read-out, the lines stay as set here.
    void setTracerVisible(bool visible);

    bool isTracerVisible() const { return tracerVisible; }
    PtkTracer* dataTracer() const { return tracer.get(); }
    PtkTraceLine* crossLines() const { return traceLine.get(); }

    // The value of graph 0 shown for a mouse at key x: that of the last point whose key is
    // below x, or of the first point when none is. Nothing when graph 0 holds no point.
    static std::optional<double> valueBefore(const QCPGraph* graph, double x);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool tracerVisible = false;
    QMargins laidOutMargins;  // of the axis rect at the last replot
    // Released before the plot's own destructor, so they remove their items from a live plot.
    std::unique_ptr<PtkTracer> tracer;
    std::unique_ptr<PtkTraceLine> traceLine;
};
