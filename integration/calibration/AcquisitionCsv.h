#pragma once
// The acquisition files of the calibration runs (CalibrationCsvFile) as the bench reads
// them: per row the channel (field 0), the measured distance (2), the distance difference (3)
// and the pulse width (4); the header row starts with "ID". The file's path says the kind
// (range or reflectivity) and the target's reflectivity level.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace acquisition {

constexpr int kChannels = 8;

enum class Kind { None, Range, Reflectivity };

// What a chosen file's path says by the bench's markers: its kind ("ReflectivityCalibration"
// before "RangeCalibration"), its model ("NV500W_", "PD_", "QD500_View_V1") and its
// reflectivity level ("_10%_", "_70%_", "_200%_").
//
// Which names count is decided by where they really lie (links, "." and ".." resolved, the
// result root as well): a file outside the result root counts by its whole path, so a table
// copied to a stick into "NV500W_tables/RangeCalibration/" keeps its model. Below the root
// only the names that lead below the root count, not the root's own folders, as the root is
// the user's place and a root named "/data/PD_line" says nothing of the files in it; unless
// none of them names a kind: then the root is a copied "<model>_<kind>_DataLoad" folder and
// its own name counts as well, but none of the folders above it.
//
// That rule is read twice: on the names as the user chose them, which count, and on the real
// path, which speaks for a group of markers (kind, model, level) only where the chosen names
// hold none of it. A folder reached through a link keeps the model its link's name gives, and
// a name that a link hides from the chosen spelling still counts by its real one: the file's
// own name too, when the chosen file is a link.
class PathMarkers {
public:
    explicit PathMarkers(const QString& path);

    Kind kind() const;
    // 10, 70 or 200 (the last marker found counts), else 0.
    int level() const;
    // A model marker such as "NV500W_", "PD_" or "QD500_View_V1", case-sensitive.
    bool holds(const QString& modelMarker) const;
    // The chosen names and the real path both name a kind, or a model, and not the same one:
    // the file cannot be told for what it is.
    bool disagree() const;
    // The kind and model markers each spelling names, for the user.
    QStringList chosenMarkers() const;
    QStringList realMarkers() const;
    // Where the file really lies.
    const QString& realPath() const { return m_realPath; }

private:
    QString m_chosen;  // the counted names, as chosen
    QString m_real;    // the counted names of the real path
    QString m_realPath;
};

// The same tests, one at a time.
Kind kindOfPath(const QString& path);
int levelOfPath(const QString& path);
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
