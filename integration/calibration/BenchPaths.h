#pragma once
// Where the calibration bench's files go, and what a typed name part may hold.
#include <ResultPaths.h>

#include <QString>

namespace benchpath {

// The base folder of run, table and log files; "D:/" names the result root.
inline const QString kDataFolder = QStringLiteral("D:/LidarCalibrationData");

using cw::resultPath;

// A machine code or distance that becomes part of a file name must not lead out of the
// folder the name goes in.
inline bool leavesItsFolder(const QString& namePart)
{
    return namePart.contains(QLatin1Char('/')) || namePart.contains(QLatin1Char('\\')) ||
           namePart.contains(QStringLiteral(".."));
}

}  // namespace benchpath
