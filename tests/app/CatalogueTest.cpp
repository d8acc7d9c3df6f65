// The translation catalogues against the sources: lupdate, run as the update_catalogues
// target runs it, over a copy of each catalogue must find every text already there, with a
// finished translation that keeps the text's %n arguments and its leading and trailing
// tabs, and must leave the file as it was (nothing stale, lupdate's own order and format,
// so merges resolve by rerunning the target).
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Entry {
    QString translation;
    bool finished = true;
};

// Key: context, source and disambiguation, as lupdate tells entries apart.
using Entries = QMap<QString, Entry>;

QString readableKey(QString key)
{
    return key.replace(QChar(4), QLatin1String(" | "));
}

Entries readCatalogue(const QByteArray& xml)
{
    Entries entries;
    QXmlStreamReader reader(xml);
    QString context;
    QString source;
    QString comment;
    Entry entry;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            source.clear();
            comment.clear();
        } else if (name == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            // "unfinished" marks a new or unchecked entry, "vanished" and "obsolete" one
            // whose text the sources no longer have.
            entry.finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            entry.translation = reader.readElementText();
            entries.insert(context + QChar(4) + source + QChar(4) + comment, entry);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return entries;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// "%1" to "%99" of a text, in order of appearance sorted.
QStringList arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        found << it.next().captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

// The tab characters a text starts and ends with: the logs line their texts up by them.
QString edgeTabs(const QString& text)
{
    int head = 0;
    while (head < text.size() && text[head] == QLatin1Char('\t'))
        ++head;
    int tail = 0;
    while (tail < text.size() - head && text[text.size() - 1 - tail] == QLatin1Char('\t'))
        ++tail;
    return QStringLiteral("%1/%2").arg(head).arg(tail);
}

std::string listed(const QStringList& keys)
{
    constexpr int kShown = 40;
    std::string text;
    for (const QString& key : keys.mid(0, kShown))
        text += "\n  " + readableKey(key).toStdString();
    if (keys.size() > kShown)
        text += "\n  ... and " + std::to_string(keys.size() - kShown) + " more";
    return text;
}

struct Catalogue {
    const char* file;     // under resources/Language
    const char* sources;  // the folders and files lupdate scans, apart by "|"
};

void PrintTo(const Catalogue& catalogue, std::ostream* out)
{
    *out << catalogue.file;
}

class CatalogueTest : public ::testing::TestWithParam<Catalogue> {};

TEST_P(CatalogueTest, HoldsAFinishedEntryForEverySourceTextAndNothingElse)
{
    const Catalogue catalogue = GetParam();
    const QString committedPath = QStringLiteral(CW_CATALOGUE_DIR "/") + QLatin1String(catalogue.file);
    const QByteArray committed = readFile(committedPath);
    ASSERT_FALSE(committed.isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QLatin1String(catalogue.file));
    ASSERT_TRUE(QFile::copy(committedPath, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    const QStringList options = QStringLiteral(CW_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList sources = QString::fromUtf8(catalogue.sources).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    lupdate.start(QStringLiteral(CW_LUPDATE), options + sources + QStringList{"-ts", copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000)) << "lupdate did not run: " << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QByteArray updated = readFile(copy);
    const Entries before = readCatalogue(committed);
    const Entries after = readCatalogue(updated);

    QStringList missing;
    QStringList unfinished;
    QStringList formatLost;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString source = it.key().section(QChar(4), 1, 1);
        if (!before.contains(it.key()))
            missing << it.key();
        else if (!it->finished || it->translation.isEmpty())
            unfinished << it.key();
        else if (arguments(it->translation) != arguments(source) || edgeTabs(it->translation) != edgeTabs(source))
            formatLost << it.key() + QChar(4) + it->translation;
    }
    QStringList stale;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            stale << it.key();

    EXPECT_TRUE(missing.empty()) << catalogue.file << ": texts of the sources without an entry "
                                 << "(build the update_catalogues target, then translate them):" << listed(missing);
    EXPECT_TRUE(unfinished.empty()) << catalogue.file << ": unfinished or empty entries:" << listed(unfinished);
    EXPECT_TRUE(formatLost.empty()) << catalogue.file
                                    << ": translations whose %n arguments or edge tabs differ from the source's:"
                                    << listed(formatLost);
    EXPECT_TRUE(stale.empty()) << catalogue.file << ": entries no source text has any more:" << listed(stale);
    if (missing.empty() && stale.empty())
        EXPECT_TRUE(updated == committed)
            << catalogue.file << " is not in lupdate's order and format: build the update_catalogues target";
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, CatalogueTest,
    ::testing::Values(Catalogue{"language_zh.ts", CW_PROGRAM_SOURCES}, Catalogue{"language_en.ts", CW_PROGRAM_SOURCES},
                      Catalogue{"language_ko.ts", CW_PROGRAM_SOURCES},
                      Catalogue{"DLL_language_zh.ts", CW_INTEGRATION_SOURCES},
                      Catalogue{"DLL_language_en.ts", CW_INTEGRATION_SOURCES},
                      Catalogue{"DLL_language_ko.ts", CW_INTEGRATION_SOURCES}),
    [](const ::testing::TestParamInfo<Catalogue>& info) {
        return QString::fromLatin1(info.param.file).section(QLatin1Char('.'), 0, 0).toStdString();
    });

}  // namespace
