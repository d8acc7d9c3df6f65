#pragma once
// The product line and the driver-version line of an About window: the form's caption with
// the version after it. A version is replaced, not appended, however often it is set (the
// driver's text comes with every run start), and survives a language change.
#include <QString>

class QLabel;

class AboutVersionLabels {
public:
    AboutVersionLabels(QLabel* product, QLabel* dll);

    void setSoftwareVersion(const QString& version);
    void setDllVersion(const QString& version);
    // Takes the captions again after the form's retranslation and puts the versions back.
    void captionsChanged();

private:
    void show();

    QLabel* m_product;
    QLabel* m_dll;
    QString m_productCaption;
    QString m_dllCaption;
    QString m_softwareVersion;
    QString m_dllVersion;
};
