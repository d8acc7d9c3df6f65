#pragma once
// Process-wide settings of the main program: the group "Config" of config.ini in the
// program folder, read once at start-up, and the selections each model choice writes.
#include <QString>
#include <QStringList>

extern QStringList g_LidarTypeList_RK;
extern QStringList g_LidarTypeList_oldRK;
extern QStringList g_LidarTypeList_VQ;
extern QStringList g_LidarTypeList_TQ;
extern QStringList g_LidarTypeList_Z301;
extern QStringList g_LidarTypeList_NV;
extern QStringList g_LidarTypeList_S;
extern bool g_bFilterDistanceZero;
extern int g_LidarTypeLineNumber;  // channel count until a model choice sets the type's
extern QString g_LidarDestIP;
extern QString g_LidarGroupIP;
extern QString g_LidarDataPort;
extern QString g_LidarDevPort;
extern QString g_LanguageType;     // translation file name, e.g. "language_en.qm"

// Written by every model choice.
extern QString g_LidarTypeName;    // "GetLidarDataType_" + model code
extern int g_LidarDataType;        // packet-format family of the type

// config.ini in the program folder; a test may point it elsewhere (empty restores it).
QString programConfigPath();
void setProgramConfigPath(const QString& path);

// Reads the keys of the group "Config" into the settings above, each with its default
// when the file or the key is missing.
void readProgramSettings(const QString& iniPath);

// A model list as written: split at blanks, empty parts dropped.
QStringList splitTypeList(const QString& text);

// All model lists in the chooser's order: RK, oldRK, VQ, NV, TQ, Z301, S.
QStringList allConfiguredTypes();
