#pragma once
// The result file of one target distance of a turntable accuracy run: a run header, one
// block per measured line (samples, statistics, verdicts), an optional stop line and the
// final per-line verdicts. Comma-separated text in the GB2312 code page, "\r\n" line ends,
// flushed line by line so a crash loses nothing already measured.
#include "AccuracyStatistics.h"
#include "BenchFiles.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace accuracy {

// <base><model>_RangeAccuracyCalibration/<yyyy-MM-dd>, base ending in "/".
QString resultFolder(const QString& base, const QString& model, const QDateTime& start);

// "<id>_距离<distance>_<reflectivity>_<yyyy-MM-dd-hh-mm-ss>.csv"; with a line text (a
// single-line run) "<id>_距离<distance>_线号<line>_<reflectivity>_...".
QString resultFileName(const QString& id, const QString& distanceText, const QString& reflectivity,
                       const QString& lineText, const QDateTime& start);

class RangeAccuracyCsvFile {
public:
    // Truncates; false when the file cannot be opened.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_File.isOpen(); }
    // The text file underneath: whether a line failed, for the report.
    bench::BenchTextFile& file() { return m_File; }

    void writeRunHeader(const QString& model, const QString& id, int sampleCount, float actualDistance,
                        float angle1, float angle2);
    // tolerance in centimetres, as typed.
    void writeLineBlock(int line, const QVector<double>& samples, float actualDistance, const LineQuantities& q,
                        float tolerance);
    void writeStopLine();
    void writeVerdicts(int line, float difference, bool accurate, float repeatability, bool repeatable);

private:
    void writeLine(const QString& text) { m_File.writeLine(text); }

    bench::BenchTextFile m_File;
};

}  // namespace accuracy
