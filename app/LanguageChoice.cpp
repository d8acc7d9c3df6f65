/*
 * Maps between the language selector's entries, the configured catalogue file names and the
 * resource paths the catalogues load from. Selector entries are matched by exact text, while file
 * names are matched by substring. So any name holding "zh.qm" or "en.qm" maps back to an entry,
 * not only the two names languageFileForSelector produces.
 */
#include "LanguageChoice.h"

namespace {
const QString kChinese = QStringLiteral("中文");
const QString kEnglish = QStringLiteral("English");
}  // namespace

QString languageFileForSelector(const QString& selectorText, const QString& current)
{
    // Exact comparison: an entry with extra spaces or another spelling falls through and keeps the
    // current file.
    if (selectorText == kChinese)
        return QStringLiteral("language_zh.qm");
    if (selectorText == kEnglish)
        return QStringLiteral("language_en.qm");
    return current;
}

QString selectorTextForLanguageFile(const QString& fileName)
{
    // Substring test, so "language_zh.qm" and any other name ending that way both give the Chinese
    // entry; "language_ko.qm" holds neither text and gives a null string.
    if (fileName.contains(QLatin1String("zh.qm")))
        return kChinese;
    if (fileName.contains(QLatin1String("en.qm")))
        return kEnglish;
    return QString();
}

QString selectorTextForLanguageInUse(const QString& fileName, bool catalogueLoaded)
{
    const QString listed = selectorTextForLanguageFile(fileName);
    // Worked cases: "language_zh.qm" gives the Chinese entry whatever the flag; "language_ko.qm"
    // gives a null string when its catalogue loaded and "English" when it did not.
    if (!listed.isNull() || catalogueLoaded)
        return listed;
    return kEnglish;
}

QString qtCatalogueForLanguageFile(const QString& fileName)
{
    if (fileName.contains(QLatin1String("zh.qm")))
        return QStringLiteral("qtbase_zh_CN");
    if (fileName.contains(QLatin1String("ko.qm")))
        return QStringLiteral("qtbase_ko");
    return QString();
}

QString programCatalogue(const QString& fileName)
{
    // Plain concatenation with no existence check: "language_en.qm" becomes
    // ":/Language/Resources/Language/language_en.qm", and the integration path below adds "DLL_"
    // before the same name.
    return QStringLiteral(":/Language/Resources/Language/") + fileName;
}

QString integrationCatalogue(const QString& fileName)
{
    return QStringLiteral(":/Language/Resources/Language/DLL_") + fileName;
}
