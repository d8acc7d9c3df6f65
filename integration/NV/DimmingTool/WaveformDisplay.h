#pragma once
// The waveform display both dimming tools share: the three graphs of their LGraphView, the
// running sample index of each, the range edits, the update/overlay mode and the pause.
// Every payload byte is one sample plotted against its running index.
#include <QByteArray>
#include <QVector>

#include <array>

class LGraphView;
class QComboBox;
class QLineEdit;
class QPushButton;

class WaveformDisplay {
public:
    struct Widgets {
        LGraphView* plot;
        QLineEdit* xMin;
        QLineEdit* xMax;
        QLineEdit* yMin;
        QLineEdit* yMax;
        QComboBox* showMode;  // 0 "更新": each payload anew; 1 "叠加": payloads one after another
        QPushButton* pauseButton;
    };

    static constexpr int kGraphCount = 3;
    static constexpr int kIndexLimit = 500000;

    explicit WaveformDisplay(const Widgets& widgets) : w(widgets) {}

    // The graphs "plot_waveform", "plot_rotate" and "plot_location", axes, style, interactions.
    void initWaveformPlot();

    // Plots one payload on the graph (unless paused) and returns the key of its first sample.
    int show(int graph, const QByteArray& payload);

    void clearWaveform();  // graph 0 only
    void togglePause();
    // A new connection: the indexes start again and a paused plot runs again.
    void restart();
    // Graph visibility of the layer chooser: 0 all, 1 waveform, 2 speed, 3 position.
    void showLayer(int index);

    bool isPaused() const { return plotPaused; }
    int sampleIndex(int graph) const { return sampleIndexes[size_t(graph)]; }

private:
    Widgets w;
    bool plotPaused = false;
    QVector<double> plotKeys;
    QVector<double> plotValues;
    std::array<int, kGraphCount> sampleIndexes{};
};
