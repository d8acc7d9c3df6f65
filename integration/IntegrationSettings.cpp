/*
 * Holds the library's switches as globals that start at the same defaults readIntegrationSettings
 * uses. Before the first read they therefore equal what reading a missing file gives, and each
 * read overwrites all ten from config.ini.
 */
#include "IntegrationSettings.h"

#include <Folders.h>

#include <QSettings>

bool g_bConfigShowBool = false;
bool g_bConfigOkBool = false;
float g_fConfigLdHpValue = 15.634146f;
bool g_bAdvancedWidgetShow1 = false;
bool g_bAdvancedWidgetShow2 = false;
int g_nControlDisplay = 0;
bool g_bNewShowLidarParamStatus = false;
int g_nUserPD06 = 0;
QString g_FactoryResetCode = QStringLiteral("806");
QString g_AdvancedSetCode = QStringLiteral("592");

QString integrationConfigPath()
{
    return QString::fromStdString(cw::joinPath(cw::programFolder(), "config.ini"));
}

void readIntegrationSettings()
{
    // The file is opened afresh on each call, so edits made since the previous read are picked up.
    // A key holding non-numeric text reads as 0 for the integer switches.
    QSettings ini(integrationConfigPath(), QSettings::IniFormat);
    g_bConfigShowBool = ini.value(QStringLiteral("Config_TQ_v4_0/ShowBool"), false).toBool();
    g_bConfigOkBool = ini.value(QStringLiteral("Config_TQ_v4_0/OkBool"), false).toBool();
    // The default is a double literal that toFloat narrows to the same value the global starts
    // with.
    g_fConfigLdHpValue = ini.value(QStringLiteral("Config_TQ_v4_0/LD_HP_Value"), 15.634146).toFloat();
    g_bAdvancedWidgetShow1 = ini.value(QStringLiteral("Config_TQ_v4_0/AdvancedWidgetShow1"), false).toBool();
    g_bAdvancedWidgetShow2 = ini.value(QStringLiteral("Config_TQ_v4_0/AdvancedWidgetShow2"), false).toBool();
    g_nControlDisplay = ini.value(QStringLiteral("Config/ControlDisplay"), 0).toInt();
    g_bNewShowLidarParamStatus = ini.value(QStringLiteral("SetD/isUserNewShowLidarParamStatus"), false).toBool();
    g_nUserPD06 = ini.value(QStringLiteral("PD06/isUserPD06"), 0).toInt();
    g_FactoryResetCode = ini.value(QStringLiteral("Config/FactoryResetCode"), QStringLiteral("806")).toString();
    g_AdvancedSetCode = ini.value(QStringLiteral("Config/AdvancedSetCode"), QStringLiteral("592")).toString();
}
