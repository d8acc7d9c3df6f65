#pragma once
// Process-wide switches of the integration library, read from config.ini in the program
// folder each time a per-model window is built (so they follow the file as it stood at the
// last construction).
#include <QString>

extern bool g_bConfigShowBool;             // Config_TQ_v4_0/ShowBool
extern bool g_bConfigOkBool;               // Config_TQ_v4_0/OkBool
extern float g_fConfigLdHpValue;           // Config_TQ_v4_0/LD_HP_Value
extern bool g_bAdvancedWidgetShow1;        // Config_TQ_v4_0/AdvancedWidgetShow1
extern bool g_bAdvancedWidgetShow2;        // Config_TQ_v4_0/AdvancedWidgetShow2
extern int g_nControlDisplay;              // Config/ControlDisplay
extern bool g_bNewShowLidarParamStatus;    // SetD/isUserNewShowLidarParamStatus
extern int g_nUserPD06;                    // PD06/isUserPD06
// Access codes the settings windows compare a typed code with. Kept out of every log.
extern QString g_FactoryResetCode;         // Config/FactoryResetCode, unlocks the factory-reset group
extern QString g_AdvancedSetCode;          // Config/AdvancedSetCode, unlocks the advanced group

// Path of config.ini in the program folder.
QString integrationConfigPath();
// Reads every switch above; a missing file or key gives the default.
void readIntegrationSettings();
