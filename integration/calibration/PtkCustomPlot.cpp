#include "PtkCustomPlot.h"

#include "PtkTraceLine.h"
#include "PtkTracer.h"

#include <QTimer>

PtkCustomPlot::PtkCustomPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    connect(this, &QCustomPlot::afterReplot, this, [this] { replotQueued_ = false; });
}

void PtkCustomPlot::queueReplot()
{
    if (replotQueued_)
        return;
    replotQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (replotQueued_)
            replot();
    });
}

PtkCustomPlot::~PtkCustomPlot() = default;

void PtkCustomPlot::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging, the selection rectangle and the plot's mouseMove signal first.
    QCustomPlot::mouseMoveEvent(event);
    if (!showTracer_)
        return;

    const double x = static_cast<float>(xAxis->pixelToCoord(event->pos().x()));
    const double y = static_cast<float>(yAxis->pixelToCoord(event->pos().y()));

    if (!xTracer_)
        xTracer_ = std::make_unique<PtkTracer>(this, PtkTracer::XAxisTracer);
    xTracer_->updateTracer(x, y);
    if (!yTracer_)
        yTracer_ = std::make_unique<PtkTracer>(this, PtkTracer::YAxisTracer);
    yTracer_->updateTracer(x, y);
    if (!traceLine_)
        traceLine_ = std::make_unique<PtkTraceLine>(this, PtkTraceLine::BothLines);
    traceLine_->updateTraceLine(x, y);

    // Only the overlay moved: repaint its buffer and let the widget compose the layers
    // (the layer falls back to a full replot while its buffers are not set up yet).
    if (QCPLayer* overlay = layer(QStringLiteral("overlay")))
        overlay->replot();
    else
        replot(rpRefreshHint);
}
