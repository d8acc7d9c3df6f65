/*
 * Draws waveform samples in a plot of three graphs. initWaveformPlot creates the graphs in the
 * order that gives them indexes 0, 1 and 2, which show and showLayer use. show turns each payload
 * byte into a point with the graph's own running x index and either replaces or extends that
 * graph, depending on the display mode. The pause flag stops drawing but not counting, and restart
 * resets the counters and the flag.
 */
#include "WaveformDisplay.h"

#include "DimmingProtocol.h"
#include "LGraphView.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void WaveformDisplay::initWaveformPlot()
{
    LGraphView* plot = w.plot;
    plot->setTracerVisible(true);
    plot->applyDarkStyle();
    const struct {
        const char* name;
        QColor colour;
    } graphs[kGraphCount] = {{"plot_waveform", QColor(9, 138, 247)},
                             {"plot_rotate", QColor(138, 247, 9)},
                             {"plot_location", QColor(247, 9, 138)}};
    for (const auto& g : graphs) {
        QCPGraph* graph = plot->addGraph();
        graph->setPen(QPen(g.colour, 3));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 2));
        graph->setName(QString::fromLatin1(g.name));
    }
    // The vertical range 0..255 matches samples taken as unsigned bytes.
    plot->yAxis->setRange(0, 255);
    plot->xAxis->setRange(0, 2500);
    plot->yAxis->setNumberFormat(QStringLiteral("gbc"));
    plot->yAxis->setNumberPrecision(10);
    plot->xAxis->setTickLabels(true);
    plot->yAxis->setTickLabels(true);
    plot->yAxis->setLabel(QStringLiteral("Value"));
    plot->xAxis->setLabel(QStringLiteral("Numbers"));
    plot->legend->setVisible(false);
    plot->legend->setIconSize(20, 15);
    plot->legend->setBrush(QColor(255, 255, 255, 100));
    plot->legend->setBorderPen(Qt::NoPen);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes |
                          QCP::iSelectLegend);
}

int WaveformDisplay::show(int graph, const QByteArray& payload)
{
    using cw::dimming::editInteger;
    // The axis limits are read from the edit fields on every call, so edits apply with the next
    // payload.
    const int xMin = editInteger(w.xMin->text());
    const int xMax = editInteger(w.xMax->text());
    const int yMin = editInteger(w.yMin->text());
    const int yMax = editInteger(w.yMax->text());
    int& index = sampleIndexes[size_t(graph)];
    // Keys start one past the graph's last index; with index 0 and three bytes the keys are 1, 2
    // and 3, and 1 is returned.
    const int firstKey = index + 1;
    plotKeys.reserve(payload.size());
    plotValues.reserve(payload.size());
    for (char sample : payload) {
        ++index;
        plotKeys.append(index);
        // Cast through unsigned char so that bytes above 127 plot as 128..255 and not as negative
        // values.
        plotValues.append(static_cast<unsigned char>(sample));
    }
    const bool update = w.showMode->currentIndex() == 0;
    // While paused the index still advances, so after resuming the keys continue where they would
    // have been.
    if (!plotPaused) {
        QCPGraph* target = w.plot->graph(graph);
        if (update)
            target->setData(plotKeys, plotValues, true);
        else
            target->addData(plotKeys, plotValues, true);
        w.plot->setXRange(xMin, xMax);
        w.plot->setYRange(yMin, yMax);
        w.plot->replot(QCustomPlot::rpRefreshHint);
    }
    // Both buffers are emptied on each call, so each payload's points are the only ones handed to
    // the graph.
    plotKeys.clear();
    plotValues.clear();
    // In replace mode each payload starts again at key 1; in append mode the index wraps to 0 only
    // past kIndexLimit.
    if (update || index > kIndexLimit)
        index = 0;
    return firstKey;
}

void WaveformDisplay::clearWaveform()
{
    // Only graph 0 is emptied; the other two keep their data.
    w.plot->graph(0)->data()->clear();
    w.plot->replot(QCustomPlot::rpRefreshHint);
}

void WaveformDisplay::togglePause()
{
    plotPaused = !plotPaused;
    w.pauseButton->setText(plotPaused ? QCoreApplication::translate("DimmingToolWindow", "继续") : QCoreApplication::translate("DimmingToolWindow", "暂停"));
}

void WaveformDisplay::restart()
{
    sampleIndexes.fill(0);
    plotPaused = false;
    w.pauseButton->setText(QCoreApplication::translate("DimmingToolWindow", "暂停"));
}

void WaveformDisplay::showLayer(int index)
{
    // Row 0 shows all three graphs, and rows 1 to 3 show only graph 0, 1 or 2.
    static constexpr bool kVisible[4][kGraphCount] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
    if (index < 0 || index > 3)
        return;
    // Bounded by the plot's graph count as well, so fewer graphs than kGraphCount do no harm.
    for (int g = 0; g < kGraphCount && g < w.plot->graphCount(); ++g)
        w.plot->graph(g)->setVisible(kVisible[index][g]);
}
