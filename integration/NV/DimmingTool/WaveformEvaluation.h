#pragma once
// The dimming test's evaluation of waveform payloads, without widgets: per payload the
// baseline ahead of the first echo and the first and second echo above a threshold; per run
// the averages of the per-payload results. One sample is one unsigned byte; the sample's key
// is its running index on the plot.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace cw::dimming {

struct Wave {
    std::optional<int> maximum;  // nothing when the wave did not occur
    std::optional<int> minimum;
    double sum = 0;
};

struct PayloadEvaluation {
    double baselineSum = 0;
    int baselineCount = 0;
    Wave first;
    Wave second;
    double baselineAverage() const;  // not a number without baseline samples
};

// Samples of a live payload that take part: all but its trailing end marker (a serial
// frame's CC 22 DD, a network frame's FA FB 33 44), which is drawn but is no waveform. A
// replayed payload has no marker and is evaluated whole.
int evaluatedLength(const QByteArray& payload, const QByteArray& liveEndMarker);

// Evaluates the first `length` samples of the payload; the first sample has key firstKey.
// Samples with a key up to xStart are skipped. Below the threshold before the first wave:
// baseline; at or above it: first wave; the samples below it after the first wave separate
// it from the second; a third wave is ignored.
PayloadEvaluation evaluatePayload(const QByteArray& payload, int length, int firstKey, int xStart, int threshold);

// The log line of one evaluated payload, runCount counting from 1.
QString payloadLogLine(int runCount, const PayloadEvaluation& evaluation);

// The per-payload results of one run and their averages.
class RunStatistics {
public:
    void clear();
    void add(const PayloadEvaluation& evaluation);

    struct Summary {
        double firstWaveMaximum;
        double firstWaveEnergy;
        double secondWaveMaximumMinusBaseline;
        double secondWaveEnergy;
        double baseline;
    };
    Summary summary() const;
    QStringList summaryLogLines() const;

    const QVector<int>& baselineAverages() const { return m_baselineAverages; }
    const QVector<int>& firstWaveMaxima() const { return m_firstWaveMaxima; }
    const QVector<int>& secondWaveMaxima() const { return m_secondWaveMaxima; }

private:
    QVector<int> m_baselineAverages;  // only those strictly between 10 and 60
    QVector<int> m_firstWaveMaxima;
    QVector<int> m_firstWaveSums;
    QVector<int> m_secondWaveMaxima;
    QVector<int> m_secondWaveSums;
};

// Six significant digits, "nan" for an average over nothing.
QString resultText(double value);

}  // namespace cw::dimming
