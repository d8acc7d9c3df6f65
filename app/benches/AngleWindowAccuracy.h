#pragma once
// The angle-window accuracy test's plain side: which points are samples, the statistics
// and verdicts of a sample set, its log lines and its result file. Distances in
// centimetres, tolerance S in whole centimetres.
#include "BenchFiles.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct PointInfo;

namespace anglewindow {

struct Window {
    float hMin = 0, hMax = 0, vMin = 0, vMax = 0;  // degrees, bounds inclusive
};

// A point with an echo whose angles lie in the window.
bool isSample(const PointInfo& point, const Window& window);

struct Evaluation {
    int n = 0;
    double min = 0, max = 0;
    double mean = 0;
    double sigma = 0;
    int k = 1;
    double halfWidth = 0;  // k sigma
    double lower = 0, upper = 0;  // mean -/+ halfWidth
    double accuracy = 0;  // mean - target
    QString repeatability;  // "合格" or "不合格"
    QString absolute;
};

// Over samples sorted in ascending order (at least one), summed in double.
Evaluation evaluate(const QVector<double>& sortedSamples, int k, double targetCm, int tolerance);

QStringList logLines(const Evaluation& e);

// AccuracyTestCsvFile: appended to, so two tests of one second share a file.
class AccuracyTestCsvFile {
public:
    bool open(const QString& path) { return m_File.open(path, true); }
    void close() { m_File.close(); }
    bool isOpen() const { return m_File.isOpen(); }
    // The text file underneath: whether a line failed, for the report.
    bench::BenchTextFile& file() { return m_File; }
    void writeTarget(float targetCm);
    // The samples, the statistics and both verdicts, which close the file on one line again.
    void writeResult(const QVector<double>& sortedSamples, const Evaluation& e);

private:
    bench::BenchTextFile m_File;
};

}  // namespace anglewindow
