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

// The part of a chosen file's path whose names carry the bench's markers, taken from the real
// paths of the file and the result root (links, "." and ".." resolved), so a link on the way
// changes nothing. A file outside the result root: its whole path, so a table copied to a
// stick into "NV500W_tables/RangeCalibration/" keeps its model. Below the root: every folder
// below the root and the file name, but not the root's own folders, as the root is the
// user's place and a root named "/data/PD_line" says nothing of the files in it; unless
// nothing below the root names a kind ("RangeCalibration", "ReflectivityCalibration"): then
// the root itself is a copied "<model>_<kind>_DataLoad" folder and its own name counts as
// well, but none of the folders above it.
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
