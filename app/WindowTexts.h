#pragma once
// Texts the main window builds: the version in its title, the title of a running frame,
// and the echo selector's visibility.
#include <QString>

// "v2.5.6_202405", with a one-letter suffix in the unbranded build.
QString versionText(bool unbranded);

// base + " --" + type name + display text.
QString frameTitle(const QString& baseTitle, const QString& typeName, const QString& displayText);

// The echo selector shows for a "Double" text, hides for a "Single" one, shows otherwise.
bool echoSelectorShown(const QString& displayText);

