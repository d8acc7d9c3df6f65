#include "AcquisitionCsv.h"

#include <Folders.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace acquisition {
namespace {

const QString kReflectivityWord = QStringLiteral("ReflectivityCalibration");
const QString kRangeWord = QStringLiteral("RangeCalibration");

const QString kModelMarkers[] = {QStringLiteral("NV500W_"), QStringLiteral("PD_"), QStringLiteral("QD500_View_V1")};

QString absoluteOf(const QString& path)
{
    return QFileInfo(path).isAbsolute() ? path : QDir::currentPath() + QLatin1Char('/') + path;
}

// A folder where it really lies; one that does not exist stays as written, cleaned.
QString resolvedFolder(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(folder) : real;
}

// Where a path really lies: its folders with links, "." and ".." resolved as the system
// resolves them, so that a file reached through a link to the lab folder lies below a root
// named without it (and the other way round). The last name stays as chosen: it is the name
// the file was picked by (PathMarkers follows a link there for the real path's markers).
QString realLocation(const QString& absolute)
{
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    QString folder = absolute.left(slash + 1);
    QString name = absolute.mid(slash + 1);
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        folder = absolute;  // a folder itself
        name.clear();
    }
    const QString real = resolvedFolder(folder);
    return name.isEmpty() ? real : QDir::cleanPath(real + QLatin1Char('/') + name);
}

// The result root where it really lies, a link in its last name resolved as well.
QString realRoot()
{
    const QString root = absoluteOf(QFile::decodeName(cw::resultRoot().c_str()));
    const QString real = QFileInfo(root).canonicalFilePath();
    return real.isEmpty() ? realLocation(root) : real;
}

QString asFolder(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

Kind kindIn(const QString& part)
{
    if (part.contains(kReflectivityWord))
        return Kind::Reflectivity;
    if (part.contains(kRangeWord))
        return Kind::Range;
    return Kind::None;
}

QStringList modelsIn(const QString& part)
{
    QStringList models;
    for (const QString& marker : kModelMarkers)
        if (part.contains(marker))
            models << marker;
    return models;
}

int levelIn(const QString& part)
{
    int level = 0;
    if (part.contains(QStringLiteral("_10%_")))
        level = 10;
    if (part.contains(QStringLiteral("_70%_")))
        level = 70;
    if (part.contains(QStringLiteral("_200%_")))
        level = 200;
    return level;
}

// The names below the root, with the root's own name in front when none of them names a
// kind (a copied DataLoad folder as the root).
QString withRootName(const QString& below, const QString& rootName)
{
    if (kindIn(below) != Kind::None || rootName.isEmpty())
        return below;
    return rootName + QLatin1Char('/') + below;
}

// The counted names of the real path.
QString realCounted(const QString& real, const QString& root)
{
    const QString rootFolder = asFolder(root);
    if (!real.startsWith(rootFolder))
        return real;
    return withRootName(real.mid(rootFolder.size()), QFileInfo(root).fileName());
}

// The counted names as the user chose them: each name counts when what it leads to lies
// below the root (a ".." takes back the name before it), and the name that leads to the root
// itself stands for the root's own name.
QString chosenCounted(const QString& absolute, const QString& real, const QString& root)
{
    const QString rootFolder = asFolder(root);
    if (!real.startsWith(rootFolder))
        return QDir::cleanPath(absolute);
    struct Name {
        QString name;
        QString leadsTo;
    };
    QVector<Name> names;
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix;
    for (int i = 0; i < parts.size(); ++i) {
        prefix += QLatin1Char('/') + parts[i];
        if (parts[i] == QLatin1String("."))
            continue;
        if (parts[i] == QLatin1String("..")) {
            if (!names.isEmpty())
                names.removeLast();
            continue;
        }
        names.append({parts[i], i + 1 == parts.size() ? real : resolvedFolder(prefix)});
    }
    QStringList below;
    QString rootName;
    for (const Name& name : names) {
        if (name.leadsTo.startsWith(rootFolder))
            below << name.name;
        else if (name.leadsTo == root)
            rootName = name.name;
    }
    return withRootName(below.join(QLatin1Char('/')), rootName);
}

QStringList markersIn(const QString& part)
{
    QStringList markers = modelsIn(part);
    const Kind kind = kindIn(part);
    if (kind != Kind::None)
        markers << (kind == Kind::Reflectivity ? kReflectivityWord : kRangeWord);
    return markers;
}

constexpr int kMaxFields = 5;  // fields 0-4 are the ones read

struct Field {
    const char* begin = nullptr;
    const char* end = nullptr;
};

// Single precision, widened: the files hold six significant digits. The whole field must be
// a finite number.
bool valueOf(const Field& field, double& value)
{
    float read = 0;
    const auto result = std::from_chars(field.begin, field.end, read);
    value = double(read);
    return result.ec == std::errc() && result.ptr == field.end && std::isfinite(read);
}

bool channelOf(const Field& field, int& channel)
{
    const auto result = std::from_chars(field.begin, field.end, channel);
    return result.ec == std::errc() && result.ptr == field.end && channel >= 0 && channel < kChannels;
}

}  // namespace

PathMarkers::PathMarkers(const QString& path)
{
    const QString absolute = absoluteOf(path);
    const QString location = realLocation(absolute);
    // A chosen file that is itself a link lies where it leads: its real name's markers count
    // as those of the folders do. Whether the chosen names lie below the root stays a matter
    // of the folder the user chose the file in.
    const QFileInfo chosenFile(location);
    const QString target = chosenFile.isSymLink() ? chosenFile.canonicalFilePath() : QString();
    m_realPath = target.isEmpty() ? location : target;
    const QString root = realRoot();
    m_chosen = chosenCounted(absolute, location, root);
    m_real = realCounted(m_realPath, root);
}

Kind PathMarkers::kind() const
{
    const Kind chosen = kindIn(m_chosen);
    return chosen != Kind::None ? chosen : kindIn(m_real);
}

int PathMarkers::level() const
{
    const int chosen = levelIn(m_chosen);
    return chosen != 0 ? chosen : levelIn(m_real);
}

bool PathMarkers::holds(const QString& modelMarker) const
{
    return (modelsIn(m_chosen).isEmpty() ? m_real : m_chosen).contains(modelMarker);
}

bool PathMarkers::disagree() const
{
    const Kind chosenKind = kindIn(m_chosen);
    const Kind realKind = kindIn(m_real);
    const QStringList chosenModels = modelsIn(m_chosen);
    const QStringList realModels = modelsIn(m_real);
    return (chosenKind != Kind::None && realKind != Kind::None && chosenKind != realKind) ||
           (!chosenModels.isEmpty() && !realModels.isEmpty() && chosenModels != realModels);
}

QStringList PathMarkers::chosenMarkers() const
{
    return markersIn(m_chosen);
}

QStringList PathMarkers::realMarkers() const
{
    return markersIn(m_real);
}

Kind kindOfPath(const QString& path)
{
    return PathMarkers(path).kind();
}

int levelOfPath(const QString& path)
{
    return PathMarkers(path).level();
}

bool pathHolds(const QString& path, const QString& marker)
{
    return PathMarkers(path).holds(marker);
}

void Level::reset()
{
    x = QVector<QVector<double>>(kChannels);
    y = QVector<QVector<double>>(kChannels);
}

ParseCount parseRows(const QByteArray& bytes, Kind kind, Level& level)
{
    ParseCount count;
    if (kind == Kind::None)
        return count;
    if (level.x.size() < kChannels || level.y.size() < kChannels) {
        level.x.resize(kChannels);
        level.y.resize(kChannels);
    }
    const int xColumn = kind == Kind::Range ? 4 : 2;
    const int yColumn = kind == Kind::Range ? 3 : 4;

    const char* at = bytes.constData();
    const char* const end = at + bytes.size();
    while (at < end) {
        const char* lineEnd = static_cast<const char*>(memchr(at, '\n', size_t(end - at)));
        if (!lineEnd)
            lineEnd = end;
        const char* contentEnd = lineEnd;
        if (contentEnd > at && contentEnd[-1] == '\r')
            --contentEnd;

        // Fields split at commas, empty ones dropped.
        Field fields[kMaxFields];
        int found = 0;
        for (const char* field = at; field <= contentEnd && found < kMaxFields;) {
            const char* comma = static_cast<const char*>(memchr(field, ',', size_t(contentEnd - field)));
            const char* fieldEnd = comma ? comma : contentEnd;
            if (fieldEnd > field)
                fields[found++] = {field, fieldEnd};
            if (!comma)
                break;
            field = comma + 1;
        }
        at = lineEnd + 1;

        if (found == 0)
            continue;  // a blank line
        if (fields[0].end - fields[0].begin == 2 && fields[0].begin[0] == 'I' && fields[0].begin[1] == 'D')
            continue;  // a header, also one written again mid-file
        int channel = 0;
        double x = 0;
        double y = 0;
        if (found < kMaxFields || !channelOf(fields[0], channel) || !valueOf(fields[xColumn], x) ||
            !valueOf(fields[yColumn], y)) {
            ++count.skipped;
            continue;
        }
        level.x[channel].append(x);
        level.y[channel].append(y);
        ++count.rows;
    }
    return count;
}

}  // namespace acquisition
