#pragma once
// The acquisition files of the calibration runs (CalibrationCsvFile) as the bench reads
// them: per row the channel (field 0), the measured distance (2), the distance difference (3)
// and the pulse width (4); the header row starts with "ID". The file's path says the kind
// (range or reflectivity) and the target's reflectivity level.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace acquisition {

constexpr int kChannels = 8;

enum class Kind { None, Range, Reflectivity };

// The part of a chosen file's path whose names carry the bench's markers. Below the result
// root only: the root is the user's place, and a root named "/data/PD_line" says nothing of
// the files in it. From there, the first folder (or the file) whose name holds a kind word
// ("RangeCalibration", "ReflectivityCalibration") and all below it: the bench names a table's
// model and kind in its folder "<model>_<kind>_DataLoad/<date>/" and an acquisition file in
// its own name, so a file copied with its folders to a stick still routes alike, while the
// folders above (a mount point, say) do not count. No kind word: the file name.
QString markedPart(const QString& path);

// Tests on the marked part of the path:
// "ReflectivityCalibration" before "RangeCalibration"; None for neither.
Kind kindOfPath(const QString& path);
// 10, 70 or 200 by the markers "_10%_", "_70%_", "_200%_" (the last one found counts), else 0.
int levelOfPath(const QString& path);
// A model marker such as "NV500W_", "PD_" or "QD500_View_V1", case-sensitive.
bool pathHolds(const QString& path, const QString& marker);

// The samples of one reflectivity level, per channel.
struct Level {
    QVector<QVector<double>> x;
    QVector<QVector<double>> y;
    void reset();  // eight empty channels
};

struct ParseCount {
    int rows = 0;     // stored
    int skipped = 0;  // short rows, channels that are no number in 0-7, x or y no finite number
};

// Appends every data row of `bytes` (LF or CR LF lines) to `level`: x and y from the
// kind's columns (range: pulse width, difference; reflectivity: distance, pulse width).
ParseCount parseRows(const QByteArray& bytes, Kind kind, Level& level);

}  // namespace acquisition
