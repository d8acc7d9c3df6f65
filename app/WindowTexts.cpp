#include "WindowTexts.h"

QString versionText(bool unbranded)
{
    QString text = QStringLiteral("v2.5.6_202405");
    if (unbranded)
        text += QLatin1Char('U');
    return text;
}

QString frameTitle(const QString& baseTitle, const QString& typeName, const QString& displayText)
{
    return baseTitle + QStringLiteral(" --") + typeName + displayText;
}

bool echoSelectorShown(const QString& displayText)
{
    if (displayText.contains(QLatin1String("Double")))
        return true;
    return !displayText.contains(QLatin1String("Single"));
}

QString pcdRecordingFileName(const QString& folder, const QString& typeName, const QDateTime& time,
                             int frameTarget, int framesQueued)
{
    QString name = folder + QLatin1Char('/') + typeName + QLatin1Char('_') +
                   time.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss-zzz"));
    if (frameTarget > 1)
        name += QLatin1Char('_') + QString::number(framesQueued + 1);
    return name + QStringLiteral(".pcd");
}
