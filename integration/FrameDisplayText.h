#pragma once
// The text that travels with each frame: the model variant and the echo mode, built from
// the type string and the frame's values. The main window reads "Double", "Single",
// "400" and "320" from it.
#include <QString>

QString frameDisplayText(const QString& typeName, int returnMode, int subType, int lineSetParam);
