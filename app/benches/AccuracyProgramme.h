#pragma once
// The per-model programme of the turntable accuracy bench and its file Parameter.ini
// beside the program: the groups each model code selects, the vertical angle tables that
// spread the programme's steps between the two confirmed laser spots, and the reads and
// writes of the file. Each operation opens the file afresh, so what it wrote is on disk
// when it returns.
#include <QMap>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

namespace accuracy {

// Lines a run may visit for a model code (the type name without "GetLidarDataType_");
// `current` when the code names no count.
int lineCountForModel(const QString& code, int current);
// Lines of a TQ_v4_0 sub-model; `current` when it names none.
int lineCountForSubModel(const QString& subModel, int current);

// Parameter.ini in the program folder; a test may point it elsewhere (empty restores it).
QString parameterFilePath();
void setParameterFilePath(const QString& path);

// One programme entry; of these only Vpos drives the bench (an up-down step, turntable
// units, relative to the upper spot).
struct MovParameter {
    int32_t No = 0;
    float Vpos = 0;
    float RoStart = 0;
    float RoEnd = 0;
    float speed = 0;
    float vspeed = 0;
};

struct LoadedProgramme {
    QString group;
    QVector<MovParameter> entries;
    int divmeter = 0;
    float lowerSpot = 0;  // the last entry's No, read as a float
    bool fileFound = false;
    bool groupFound = false;
};

// The programme of the group that `code` selects (exact, case-sensitive); nothing when the
// code selects none. Missing keys and texts that are not numbers read as 0.
std::optional<LoadedProgramme> readProgramme(const QString& path, const QString& code);

// The vertical angle tables, built in until a model's keys are read from the file. Only
// each entry's ratio to the table's last entry is used.
class VerticalAngleTables {
public:
    VerticalAngleTables();
    const QVector<float>& table(const QString& name) const;
    // Reads the table of model `code` from the file (missing keys as 0); false when the code
    // has no table in the file.
    bool readFromFile(const QString& path, const QString& code);

private:
    QMap<QString, QVector<float>> m_Tables;
};

// How the spots' span is spread for a sub-model: n entries by table `table`, written back
// to `writeGroup`.
struct RescalePlan {
    int entries = 0;
    QString table;
    QString writeGroup;
};
std::optional<RescalePlan> rescalePlanFor(const QString& subModel);

// Vpos of entry i: 0 for the first, T[i] x span / T[n-1] for the others (single precision).
QVector<float> rescaledSteps(const QVector<float>& table, int entries, float span);

// Writes "/<group>/Vpos<i>" for every value, as six significant digits.
void writeSteps(const QString& path, const QString& group, const QVector<float>& values);

// The keys of the file that a step and an angle table entry come from: "/TQ16/Vpos3",
// "/TQ16/theta16_3"; an empty key for a table that is built in only.
QString stepKey(const QString& group, int index);
QString angleKey(const QString& table, int index);

// The first of the first `count` values that is not finite, or that no turntable can step
// by (MoveLimits.h); -1 when there is none.
int firstNotFinite(const QVector<float>& values, int count);
int firstBeyondTravel(const QVector<float>& values, int count = -1);

}  // namespace accuracy
