#pragma once
// The detection-rate test's plain side: the resolutions of the models, the expected points
// per frame on a board, the per-frame values of a run, their totals, and the lines of the
// result file and the log.
#include "BenchFiles.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace detection {

struct Resolution {
    double horizontal;  // degrees
    double vertical;
};
// By the model list's index ("144-Q", "128-Q", "180-Q", "400-Q", "PD06").
Resolution resolutionForModel(int index);

// Points per frame that a board of width and length (m) at distance (m) should return;
// 0 unless distance and both resolutions exceed 1e-6; halved for the "400-Q" (index 3).
double expectedPoints(double distance, double length, double width, double horizontal, double vertical,
                      int modelIndex);

// The value of each of `frames` frames from the m + 1 delivered counts: a count, or with
// `pairs` the sum of it and the next.
QVector<double> frameValues(const QVector<int>& counts, int frames, bool pairs);

struct Totals {
    double total = 0;
    double average = 0;
    double rate = 0;  // percent
};
Totals totals(const QVector<double>& values, double expected);

// The frame values as log lines of ten, each value followed by a tab.
QStringList valueLogLines(const QVector<double>& values);

// The run's inputs as the form held them at the delivery.
struct RunParameters {
    QString model;
    QString machineCode;
    int frames = 0;
    double distance = 0, length = 0, width = 0, horizontal = 0, vertical = 0;
    QString hMin, hMax, vMin, vMax;  // texts of the picked window
    QString expectedText;
};
// The log entry that sums a run up: eleven lines, each ended by "\n".
QString summary(const RunParameters& run);

// DetectionRateCsvFile.
class DetectionRateCsvFile {
public:
    bool open(const QString& path) { return m_File.open(path, false); }
    void close() { m_File.close(); }
    bool isOpen() const { return m_File.isOpen(); }
    // The text file underneath: whether a line failed, for the report.
    bench::BenchTextFile& file() { return m_File; }
    void writeHeader(const RunParameters& run);
    void writeValues(const QVector<double>& values);
    void writeTotals(const Totals& totals);

private:
    bench::BenchTextFile m_File;
};

}  // namespace detection
