#pragma once
// The texts of the main window's logs, translated in the context "manwindow":
// hardware status bits and fault codes from the advanced window (message log) and the
// drivers' software error codes (error log).
#include <LidarIntegration.h>

#include <QString>
#include <QStringList>

#include <cstdint>

// One line per set bit 0-7 of the value's low byte, lowest bit first.
QStringList statusBitTexts(int value);

// The text of a hardware fault code; a null string for a code without one.
QString faultCodeText(int code);

// The error-log text of a software error code (10001-10026); a null string otherwise.
QString softwareErrorText(int code);

// The message-log report of frames the 3D view skipped to show the newest one.
QString skippedFramesText(uint64_t frames);

// Why a live Connect could not open the lidar's ports (the receiver tells which fault it
// met); a null string when the run started.
QString runStartFailureText(LidarIntegration::RunStart start, const QString& computerIP, unsigned dataPort,
                            unsigned devPort);
