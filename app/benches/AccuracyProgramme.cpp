/*
 * Maps model codes to line counts and parameter-file groups, reads programme entries and vertical
 * angle tables from an INI file through QSettings, and rescales and writes back step values. Most
 * lookups go through constant tables keyed by exact code. The line counts instead match by
 * substring in a fixed order. The rescale functions fit together: rescalePlanFor names a
 * sub-model's source table and target group, and rescaledSteps scales such a table. firstNotFinite
 * and firstBeyondTravel locate bad values. writeSteps stores values under the same Vpos keys that
 * readProgramme reads.
 */
#include "AccuracyProgramme.h"

#include <MoveLimits.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace accuracy {

namespace {

QString& parameterPathOverride()
{
    // Empty means no override; setParameterFilePath sets it.
    static QString path;
    return path;
}

// The order in kFamilyCounts matters because the first contained part wins: "VQ1S3_3" and
// "VQ1S3_B" come before "VQ1S3", and "RK1W_B" comes before "RK1W".
struct CountRule {
    const char* part;
    int count;
};

// Of the RK, VQ and WD64S1 families: the first part found in the code gives the count.
constexpr CountRule kFamilyCounts[] = {
    {"VQ126S3", 42}, {"VQ1S3_3", 3}, {"VQ1S3_B", 1}, {"VQ1S3", 1}, {"VQ3S3", 1}, {"VQ6S3", 2},
    {"VQPD3", 12},   {"RK256", 64},  {"RK1W_B", 1},  {"RK1W", 2},  {"RK16", 4},  {"RK4", 1},
    {"RK32", 8},     {"64", 16},     {"RK120", 30},
};

// Maps a code, matched exactly, to its INI group and to the number of No/Vpos entries
// readProgramme reads.
struct ProgrammeGroup {
    const char* code;
    const char* group;
    int entries;
};

// TQ32W and TQ32WA read different groups, and RK32R reads TQ32R.
constexpr ProgrammeGroup kProgrammeGroups[] = {
    {"TQ16", "TQ16", 16},  {"TQ32", "TQ32", 32}, {"TQ32W", "TQ32W_N", 32}, {"TQ32WA", "TQ32W_P", 32},
    {"RK32R", "TQ32R", 32}, {"TQ8F", "TQ8F", 8}, {"TQ8S", "TQ8S", 8},       {"TQ1", "TQ1", 1},
};

// Where readFromFile finds a code's angles: the table it replaces, and a key prefix followed by
// the index 0 to entries-1.
struct AngleSource {
    const char* code;
    const char* table;
    const char* keyPrefix;
    int entries;
};

// TQ8S and TQ1 have no source, so their tables keep the constructor's values and angleKey gives
// them an empty key.
constexpr AngleSource kAngleSources[] = {
    {"TQ16", "TQ16", "/TQ16/theta16_", 16},          {"TQ32", "TQ32", "/TQ32/theta32_", 32},
    {"TQ32W", "TQ32W_N", "/TQ32W_N/theta70_", 32},   {"TQ32WA", "TQ32W_P", "/TQ32W_P/theta70_", 32},
    {"RK32R", "TQ32R", "/TQ32R/theta90_", 32},       {"TQ8F", "TQ8F", "/TQ8F/thetaTQ8F_", 8},
};

struct RescaleRule {
    const char* subModel;
    int entries;
    const char* table;
    const char* writeGroup;
};

// "TQ32WA" reads its programme from TQ32W_P but keeps its rescaled steps apart.
constexpr RescaleRule kRescaleRules[] = {
    {"TQ16", 16, "TQ16", "TQ16"},       {"TQ32", 32, "TQ32", "TQ32"},    {"TQ32W", 32, "TQ32W_N", "TQ32W_N"},
    {"TQ32WA", 32, "TQ32W_P", "TQ32_70P"}, {"RK32R", 32, "TQ32R", "TQ32R"}, {"TQ8F", 8, "TQ8F", "TQ8F"},
    {"TQ8S", 8, "TQ8S", "TQ8S"},
};

// Evenly spaced values starting at 0: steps(8, 2) gives 0, 2, ..., 14.
QVector<float> steps(int entries, float factor)
{
    QVector<float> table;
    for (int i = 0; i < entries; ++i)
        table.append(float(i) * factor);
    return table;
}

}  // namespace

int lineCountForModel(const QString& code, int current)
{
    // For "RK64W" the loop stops at "64" with 16, and the RK64W check then sets 32. "RK16" gives
    // 4. A family code that matches no part keeps 32. The WD64S1 checks run after the loop and
    // override it.
    if (code.contains(QLatin1String("RK")) || code.contains(QLatin1String("VQ")) ||
        code.contains(QLatin1String("WD64S1"))) {
        int count = 32;
        for (const CountRule& rule : kFamilyCounts) {
            if (code.contains(QLatin1String(rule.part))) {
                count = rule.count;
                break;
            }
        }
        if (code.contains(QLatin1String("WD64S1_A")))
            count = 16;
        else if (code.contains(QLatin1String("WD64S1")) || code.contains(QLatin1String("RK64W")))
            count = 32;
        return count;
    }
    // Outside the families, NV, GZ05 and GZ03 have fixed counts, and any other code returns
    // current unchanged.
    if (code.contains(QLatin1String("NV")))
        return 1;
    if (code.contains(QLatin1String("GZ05")))
        return 5;
    if (code.contains(QLatin1String("GZ03")))
        return 3;
    return current;
}

int lineCountForSubModel(const QString& subModel, int current)
{
    // "TQ1" must match exactly, since "TQ16" contains it. TQ8 is checked before the digit checks,
    // so "TQ8F" gives 8, and "RK32R" gives 32.
    if (subModel == QLatin1String("TQ1"))
        return 1;
    if (subModel.contains(QLatin1String("TQ8")))
        return 8;
    if (subModel.contains(QLatin1String("16")))
        return 16;
    if (subModel.contains(QLatin1String("32")))
        return 32;
    return current;
}

QString parameterFilePath()
{
    // Setting the override to an empty string brings back Parameter.ini in the executable's
    // folder.
    if (!parameterPathOverride().isEmpty())
        return parameterPathOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Parameter.ini");
}

void setParameterFilePath(const QString& path)
{
    parameterPathOverride() = path;
}

std::optional<LoadedProgramme> readProgramme(const QString& path, const QString& code)
{
    for (const ProgrammeGroup& choice : kProgrammeGroups) {
        // A code not in kProgrammeGroups gives nullopt. A listed code always gives a programme,
        // even when the file or group is missing.
        if (code != QLatin1String(choice.code))
            continue;
        LoadedProgramme programme;
        programme.group = QLatin1String(choice.group);
        // fileFound and groupFound only report what was found. Missing keys are still read and
        // become 0 through QVariant's conversions.
        programme.fileFound = QFileInfo::exists(path);
        QSettings settings(path, QSettings::IniFormat);
        programme.groupFound = settings.childGroups().contains(programme.group);
        const QString prefix = QLatin1Char('/') + programme.group + QLatin1Char('/');
        const auto value = [&](const QString& key) { return settings.value(prefix + key); };
        // RoStart, RoEnd, speed and vspeed are read once per group and copied into every entry.
        const float roStart = value(QStringLiteral("RoStart")).toFloat();
        const float roEnd = value(QStringLiteral("RoEnd")).toFloat();
        const float speed = value(QStringLiteral("speed")).toFloat();
        const float vspeed = value(QStringLiteral("vspeed")).toFloat();
        programme.divmeter = value(QStringLiteral("Divmeter")).toInt();
        // The last No entry, read as a float: for TQ16 this is No15.
        programme.lowerSpot = value(QStringLiteral("No%1").arg(choice.entries - 1)).toFloat();
        for (int i = 0; i < choice.entries; ++i) {
            programme.entries.append({value(QStringLiteral("No%1").arg(i)).toInt(),
                                      value(QStringLiteral("Vpos%1").arg(i)).toFloat(), roStart, roEnd, speed,
                                      vspeed});
        }
        return programme;
    }
    return std::nullopt;
}

VerticalAngleTables::VerticalAngleTables()
{
    // Defaults used until readFromFile replaces a table: steps(16, 1) gives 0 to 15.
    m_Tables.insert(QStringLiteral("TQ16"), steps(16, 1));
    m_Tables.insert(QStringLiteral("TQ32"), steps(32, 1));
    m_Tables.insert(QStringLiteral("TQ32W_N"),
                    {0, 1.9f, 4, 5.8f, 7.5f, 8.8f, 10.5f, 11.8f, 13.4f, 14.85f, 16.3f, 17.8f, 19.5f, 20.9f, 22.5f, 24,
                     25.5f, 27, 30, 33.5f, 37.1f, 40.3f, 43.5f, 46.5f, 49.8f, 52.8f, 56, 59, 62.2f, 65, 67.4f, 70.1f});
    m_Tables.insert(QStringLiteral("TQ32W_P"),
                    {0, 2, 3.9f, 5.8f, 7.3f, 8.8f, 10.3f, 11.7f, 13.2f, 14.6f, 16.2f, 17.7f, 19.2f, 20.6f, 22, 23.4f,
                     24.9f, 26.4f, 29.6f, 33, 36.5f, 39.6f, 42.6f, 45.6f, 48.2f, 50.7f, 53.5f, 55.8f, 58.3f, 60.8f,
                     63.2f, 65.6f});
    m_Tables.insert(QStringLiteral("TQ32R"),
                    {0, 3.21f, 5.71f, 8.31f, 11.21f, 13.61f, 16.21f, 18.61f, 21.21f, 23.51f, 26.11f, 28.21f, 30.71f,
                     33.11f, 35.61f, 38.11f, 40.71f, 43.01f, 45.61f, 48.01f, 50.61f, 53.21f, 55.61f, 57.81f, 60.21f,
                     62.81f, 65.31f, 67.91f, 70.61f, 73.11f, 75.81f, 78.91f});
    m_Tables.insert(QStringLiteral("TQ8F"), steps(8, 2));
    // Never read from the file.
    m_Tables.insert(QStringLiteral("TQ8S"), {0, 4.5f, 9, 18, 27, 36, 45, 54});
    m_Tables.insert(QStringLiteral("TQ1"), {0});
}

const QVector<float>& VerticalAngleTables::table(const QString& name) const
{
    // An unknown name gets a reference to one static empty vector, so the returned reference stays
    // valid.
    static const QVector<float> none;
    const auto found = m_Tables.constFind(name);
    return found == m_Tables.constEnd() ? none : *found;
}

bool VerticalAngleTables::readFromFile(const QString& path, const QString& code)
{
    for (const AngleSource& source : kAngleSources) {
        if (code != QLatin1String(source.code))
            continue;
        // The table is replaced whole, and a missing key gives 0 in its place. Only the six codes
        // in kAngleSources read anything.
        QSettings settings(path, QSettings::IniFormat);
        QVector<float> table;
        for (int i = 0; i < source.entries; ++i)
            table.append(settings.value(QLatin1String(source.keyPrefix) + QString::number(i)).toFloat());
        m_Tables.insert(QLatin1String(source.table), table);
        return true;
    }
    return false;
}

std::optional<RescalePlan> rescalePlanFor(const QString& subModel)
{
    for (const RescaleRule& rule : kRescaleRules)
        if (subModel == QLatin1String(rule.subModel))
            return RescalePlan{rule.entries, QLatin1String(rule.table), QLatin1String(rule.writeGroup)};
    return std::nullopt;
}

QVector<float> rescaledSteps(const QVector<float>& table, int entries, float span)
{
    QVector<float> values(entries, 0.0f);
    // With fewer than one entry, or a table shorter than entries, this returns zeros without
    // reading the table.
    if (entries < 1 || table.size() < entries)
        return values;
    // Scales so that entry entries-1 becomes span and entry 0 stays 0. For example, steps(16, 1)
    // with span 30 gives 2i for i up to 15. A last value of 0 makes the results non-finite, which
    // firstNotFinite finds.
    const float last = table[entries - 1];
    for (int i = 1; i < entries; ++i)
        values[i] = (table[i] * span) / last;
    return values;
}

void writeSteps(const QString& path, const QString& group, const QVector<float>& values)
{
    QSettings settings(path, QSettings::IniFormat);
    // Values are stored as text with 6 significant digits, and sync writes them to the file before
    // returning.
    for (int i = 0; i < values.size(); ++i)
        settings.setValue(stepKey(group, i), QString::number(double(values[i]), 'g', 6));
    settings.sync();
}

QString stepKey(const QString& group, int index)
{
    // Uses the same /group/VposN form that readProgramme reads: stepKey("TQ16", 3) gives
    // "/TQ16/Vpos3".
    return QStringLiteral("/%1/Vpos%2").arg(group).arg(index);
}

QString angleKey(const QString& table, int index)
{
    for (const AngleSource& source : kAngleSources)
        if (table == QLatin1String(source.table))
            return QLatin1String(source.keyPrefix) + QString::number(index);
    return QString();
}

int firstNotFinite(const QVector<float>& values, int count)
{
    // Checks at most count values, and returns -1 when every checked value is finite.
    for (int i = 0; i < count && i < values.size(); ++i)
        if (!std::isfinite(values[i]))
            return i;
    return -1;
}

int firstBeyondTravel(const QVector<float>& values, int count)
{
    // A negative count checks every value. Returns the index of the first value that
    // movelimit::turntableTravelFits rejects, or -1.
    const int checked = count < 0 ? values.size() : std::min(count, int(values.size()));
    for (int i = 0; i < checked; ++i)
        if (!movelimit::turntableTravelFits(values[i]))
            return i;
    return -1;
}

}  // namespace accuracy
