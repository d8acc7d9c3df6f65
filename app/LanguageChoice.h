#pragma once
// The mapping between the language selector's entries and the translation file names.
#include <QString>

// "中文" -> "language_zh.qm", "English" -> "language_en.qm", anything else keeps current.
QString languageFileForSelector(const QString& selectorText, const QString& current);

// The selector entry that matches a configured file name: "中文" for a name holding
// "zh.qm", "English" for one holding "en.qm", a null string otherwise.
QString selectorTextForLanguageFile(const QString& fileName);

// The selector entry of the language the texts are shown in: the entry of the configured
// file; "English" when no catalogue loaded (the source texts show); a null string for a
// loaded catalogue that the selector does not list (Korean), which then shows no entry.
QString selectorTextForLanguageInUse(const QString& fileName, bool catalogueLoaded);

// The base name of Qt's own catalogue (file dialog, standard buttons) for a configured
// file: "qtbase_zh_CN" for Chinese, "qtbase_ko" for Korean, a null string for English
// and anything else, whose source texts Qt shows as they are.
QString qtCatalogueForLanguageFile(const QString& fileName);

// Resource paths of the program's and the integration library's catalogues.
QString programCatalogue(const QString& fileName);
QString integrationCatalogue(const QString& fileName);
