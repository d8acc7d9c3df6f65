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

// Where a path really lies: its folders with links, "." and ".." resolved as the system
// resolves them, so that a file reached through a link to the lab folder lies below a root
// named without it (and the other way round). The last name stays as chosen: it is the name
// the file was picked by, and a link there is the chosen file's own affair (ChosenFile). A
// folder that does not exist stays as written, cleaned.
QString realPath(const QString& path)
{
    const QString absolute = QFileInfo(path).isAbsolute() ? path : QDir::currentPath() + QLatin1Char('/') + path;
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    QString folder = absolute.left(slash + 1);
    QString name = absolute.mid(slash + 1);
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        folder = absolute;  // a folder itself
        name.clear();
    }
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return QDir::cleanPath(absolute);
    return name.isEmpty() ? real : QDir::cleanPath(real + QLatin1Char('/') + name);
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

QString markedPart(const QString& path)
{
    const QString whole = realPath(path);
    // The root is a folder: resolved whole, a link in its last name as well.
    const QString rootPath = QFile::decodeName(cw::resultRoot().c_str());
    const QString canonicalRoot = QFileInfo(rootPath).canonicalFilePath();
    const QString root = canonicalRoot.isEmpty() ? realPath(rootPath) : canonicalRoot;
    const QString rootFolder = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!whole.startsWith(rootFolder))
        return whole;
    const QString below = whole.mid(rootFolder.size());
    if (below.contains(kReflectivityWord) || below.contains(kRangeWord))
        return below;
    // A root that is a copied "<model>_<kind>_DataLoad" folder: its own name, never the
    // folders it was copied into.
    return QFileInfo(root).fileName() + QLatin1Char('/') + below;
}

Kind kindOfPath(const QString& path)
{
    const QString marked = markedPart(path);
    if (marked.contains(kReflectivityWord))
        return Kind::Reflectivity;
    if (marked.contains(kRangeWord))
        return Kind::Range;
    return Kind::None;
}

int levelOfPath(const QString& path)
{
    const QString marked = markedPart(path);
    int level = 0;
    if (marked.contains(QStringLiteral("_10%_")))
        level = 10;
    if (marked.contains(QStringLiteral("_70%_")))
        level = 70;
    if (marked.contains(QStringLiteral("_200%_")))
        level = 200;
    return level;
}

bool pathHolds(const QString& path, const QString& marker)
{
    return markedPart(path).contains(marker);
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
