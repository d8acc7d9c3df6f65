/*
 * Builds window title texts and decides from a display text whether the echo selector shows.
 */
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
    // Checked first, so a text that has both words shows the selector.
    if (displayText.contains(QLatin1String("Double")))
        return true;
    return !displayText.contains(QLatin1String("Single"));
}
