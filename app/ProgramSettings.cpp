/*
 * Holds the process-wide configuration globals with their defaults and fills them from the
 * "Config" group of an INI file. Every call to readProgramSettings overwrites the model lists, the
 * flags and the connection settings, each falling back to the value its global starts with; the
 * type name and data type are not read here. The config path can be redirected through a
 * function-local static, and allConfiguredTypes joins the model lists.
 */
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

QStringList g_LidarTypeList_RK;
QStringList g_LidarTypeList_oldRK;
QStringList g_LidarTypeList_VQ;
QStringList g_LidarTypeList_TQ;
QStringList g_LidarTypeList_Z301;
QStringList g_LidarTypeList_NV;
QStringList g_LidarTypeList_S;
bool g_bFilterDistanceZero = true;
int g_LidarTypeLineNumber = 256;
QString g_LidarDestIP = QStringLiteral("192.168.1.102");
QString g_LidarGroupIP = QStringLiteral("224.1.1.1");
QString g_LidarDataPort = QStringLiteral("2368");
QString g_LidarDevPort = QStringLiteral("2369");
QString g_LanguageType;
QString g_LidarTypeName;
int g_LidarDataType = 1;

namespace {
QString& configPathOverride()
{
    // A function-local static is built on first use, so no other global's start-up order matters.
    static QString path;
    return path;
}

// A value QSettings split at commas comes back as a list; join it so nothing is lost.
QString readText(const QSettings& settings, const char* key, const QString& defaultValue)
{
    const QVariant value = settings.value(QLatin1String(key), defaultValue);
    // In INI format QSettings splits an unquoted value with commas into a list, e.g. "RK1,RK2"
    // returns as two strings that are joined back to "RK1,RK2".
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
}  // namespace

QString programConfigPath()
{
    // An empty override means the default path beside the executable.
    if (!configPathOverride().isEmpty())
        return configPathOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini");
}

void setProgramConfigPath(const QString& path)
{
    configPathOverride() = path;
}

QStringList splitTypeList(const QString& text)
{
    // Splits only at whitespace, e.g. "  A  B\tC " gives A, B and C, while "A,B" stays one entry.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

void readProgramSettings(const QString& iniPath)
{
    const QSettings settings(iniPath, QSettings::IniFormat);
    g_LidarTypeList_RK = splitTypeList(readText(settings, "Config/LidarType_RK", QString()));
    g_LidarTypeList_oldRK = splitTypeList(readText(settings, "Config/LidarType_oldRK", QString()));
    g_LidarTypeList_VQ = splitTypeList(readText(settings, "Config/LidarType_VQ", QString()));
    g_LidarTypeList_TQ = splitTypeList(readText(settings, "Config/LidarType_TQ", QString()));
    g_LidarTypeList_Z301 = splitTypeList(readText(settings, "Config/LidarType_Z301", QString()));
    g_LidarTypeList_NV = splitTypeList(readText(settings, "Config/LidarType_NV", QString()));
    g_LidarTypeList_S = splitTypeList(readText(settings, "Config/LidarType_S", QString()));
    g_bFilterDistanceZero = settings.value(QStringLiteral("Config/isFilerDistanceZero"), true).toBool();
    // A value that is not a number reads as 0.
    g_LidarTypeLineNumber = settings.value(QStringLiteral("Config/LidarTypeLineNumber"), 256).toInt();
    g_LidarDestIP = readText(settings, "Config/LidarDestIP", QStringLiteral("192.168.1.102"));
    g_LidarGroupIP = readText(settings, "Config/LidarGroupIP", QStringLiteral("224.1.1.1"));
    g_LidarDataPort = readText(settings, "Config/LidarDataPort", QStringLiteral("2368"));
    g_LidarDevPort = readText(settings, "Config/LidarDevPort", QStringLiteral("2369"));
    g_LanguageType = readText(settings, "Config/LanguageType", QString());
}

QStringList allConfiguredTypes()
{
    // Duplicates across lists are kept.
    return g_LidarTypeList_RK + g_LidarTypeList_oldRK + g_LidarTypeList_VQ + g_LidarTypeList_NV +
           g_LidarTypeList_TQ + g_LidarTypeList_Z301 + g_LidarTypeList_S;
}
