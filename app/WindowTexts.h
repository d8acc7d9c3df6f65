#pragma once
// Texts the main window builds: the version in its title, the title of a running frame,
// the echo selector's visibility and the file names of a PCD recording.
#include <QDateTime>
#include <QString>

// "v2.5.6_202405", with a one-letter suffix in the unbranded build.
QString versionText(bool unbranded);

// base + " --" + type name + display text.
QString frameTitle(const QString& baseTitle, const QString& typeName, const QString& displayText);

// The echo selector shows for a "Double" text, hides for a "Single" one, shows otherwise.
bool echoSelectorShown(const QString& displayText);

// folder/type_yyyy-MM-dd-hh-mm-ss-zzz[_n].pcd; the frame number (count + 1) only when more
// than one frame is recorded.
QString pcdRecordingFileName(const QString& folder, const QString& typeName, const QDateTime& time,
                             int frameTarget, int framesQueued);
