#pragma once
// The mapping between the language selector's entries and the translation file names.
#include <QString>

// "中文" -> "language_zh.qm", "English" -> "language_en.qm", anything else keeps current.
QString languageFileForSelector(const QString& selectorText, const QString& current);

// The selector entry that matches a configured file name: "中文" for a name holding
// "zh.qm", "English" for one holding "en.qm", a null string otherwise.
QString selectorTextForLanguageFile(const QString& fileName);

// Resource paths of the program's and the integration library's catalogues.
QString programCatalogue(const QString& fileName);
QString integrationCatalogue(const QString& fileName);
