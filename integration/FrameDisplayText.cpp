/*
 * Builds a frame's variant and echo text from the model type string. Static tables map the frame's
 * integer fields to fixed texts, and a missing key gives an empty part. frameDisplayText picks
 * which tables apply by the type string and joins their parts, variant first and echo last.
 */
#include "FrameDisplayText.h"

#include <map>

namespace {

using TextTable = std::map<int, const char*>;

// Gives an empty string when the value has no entry, so the caller's concatenation simply leaves
// that part out.
QString lookup(const TextTable& table, int value)
{
    const auto it = table.find(value);
    return it == table.end() ? QString() : QString::fromUtf8(it->second);
}

// Unknown modes, 0 included, fall back to the plain single-echo text, so this part is never empty.
QString echoText(int returnMode)
{
    static const TextTable table = {
        {4, " --Single Echo Version -XYZI"},
        {18, " --Double_2 Echo Version"},
        {17, " --Single_2 Echo Version"},
        {2, " --Double Echo Version"},
    };
    const QString text = lookup(table, returnMode);
    return text.isEmpty() ? QStringLiteral(" --Single Echo Version") : text;
}

// Only 57 and 64 have their own texts; any other mode reads as single echo.
QString tqEchoText(int returnMode)
{
    if (returnMode == 57)
        return QStringLiteral(" --Double Echo Version");
    if (returnMode == 64)
        return QStringLiteral(" --Calibration Version");
    return QStringLiteral(" --Single Echo Version");
}

QString displayModeText(int mode)
{
    static const TextTable table = {
        {0, " -- 0 Single  frame display"},
        {1, " -- 1 Laminated display"},
        {2, " -- 2 Even-frame display"},
        {3, " -- 3 Odd-frame display"},
    };
    return lookup(table, mode);
}

// Subtypes 1 and 5 depend on the S3 flag, so they are handled before the table, which has no
// entries for them.
QString nvVariantText(int subType, bool nvS3)
{
    static const TextTable table = {
        {0, " --180-R"}, {2, " --180-S"}, {3, " --180-Q"}, {4, " --25D"},
        {64, " --400-Line"}, {65, " --320-Line"}, {70, " --200-Line"}, {71, " --160-Line"},
        {90, " --120"}, {91, " --140"}, {92, " --160"}, {93, " --180"}, {94, " --Calibration mode"},
        {128, " --RoadTest 3000 RPM"}, {129, " --RoadTest 4500 RPM"}, {130, " --RoadTest 6000 RPM"},
        {131, " --Custom Mode 1"}, {132, " --Custom Mode 2"}, {192, " --PD"},
    };
    // The S3 has 144 lines where the S1/S2 have 128.
    if (subType == 1)
        return nvS3 ? QStringLiteral(" --144-Q") : QStringLiteral(" --128-Q");
    if (subType == 5)
        return nvS3 ? QStringLiteral(" --144-R") : QStringLiteral(" --128-R");
    return lookup(table, subType);
}

QString tqVariantText(int subType)
{
    static const TextTable table = {
        {1, " --TQ1"}, {2, " --TQ1S"}, {3, " --TQ1P"}, {4, " --TQ4"}, {5, " --TQ200"}, {6, " --Z301"},
        {7, " --TQ8F"}, {8, " --TQ8"}, {9, " --TQ8S"}, {16, " --TQ16"}, {17, " --PD_TQ16"}, {18, " --TQ16_G"},
        {32, " --TQ32"}, {33, " --TQ32 3.3"}, {69, " --TQ32W_P"}, {70, " --TQ32W"}, {71, " --TQ32W_N"},
        {90, " --RK32R"}, {91, " --RK16R"}, {92, " --RK32R_40K"}, {93, " --RK32R_"},
    };
    return lookup(table, subType);
}

}  // namespace

QString frameDisplayText(const QString& typeName, int returnMode, int subType, int lineSetParam)
{
    // This test comes first; "GetLidarDataType_NV500W" has no "_NV_" and so reaches its own branch
    // below. For example, an "_NV_S3" type with subType 1, lineSetParam 2 and returnMode 2 gives "
    // --144-Q -- 2 Even-frame display --Double Echo Version".
    if (typeName.contains(QLatin1String("_NV_"))) {
        const bool nvS3 = typeName.contains(QLatin1String("_NV_S3"));
        QString text = nvVariantText(subType, nvS3);
        if (nvS3)
            text += displayModeText(lineSetParam);
        return text + echoText(returnMode);
    }
    // Here subType, not lineSetParam, picks the display mode text.
    if (typeName == QLatin1String("GetLidarDataType_NV500W") || typeName == QLatin1String("GetLidarDataType_PD06"))
        return displayModeText(subType) + echoText(returnMode);
    if (typeName == QLatin1String("GetLidarDataType_TQ_v3_0") || typeName == QLatin1String("GetLidarDataType_TQ_v4_0"))
        return tqVariantText(subType) + tqEchoText(returnMode);
    // Any other type name carries only the echo part.
    return echoText(returnMode);
}
