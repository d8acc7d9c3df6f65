/*
 * Holds one row per model type in the enum's own order, so a type value indexes its row directly.
 * lidarTypeRow reads this array by index after a bounds check, and fillLidarTypeMap walks every
 * row into the string lookup.
 */
#include "LidarTypeTable.h"

// Starts empty. A second fill writes the same 43 keys again, so it adds nothing.
std::map<std::string, _NV_LIDAR_TYPE> g_LidarTypeMap;

namespace {

using W = LidarWindowSet;

// channels, group, hAngleMin, hAngleMax, format family, XY mode, colour tables
constexpr LidarTypeFacts facts(int channels, int group, int hMin = 0, int hMax = 180, int family = 1, int xy = 0,
                               bool colour = false)
{
    // The brace order follows the fields of LidarTypeFacts, so the arguments land as channels,
    // group size, both angles, format code, XY mode and colour flag.
    return {channels, group, hMin, hMax, family, xy, colour};
}
// Defaults for the NV family are -60 to 60 degrees, format code 3 and colour tables on. JF01
// overrides these to 0-360 and code 5.
constexpr LidarTypeFacts nvFacts(int channels, int group, int hMin = -60, int hMax = 60, int family = 3)
{
    return facts(channels, group, hMin, hMax, family, 0, true);
}

// Token pasting builds the enumerator, the type string and the library name from the codes, so a
// string always matches its enumerator. A row such as RK64W with library WD64S1 shares another
// model's driver library.
#define CW_ROW(code, library, windows, facts) \
    {GetLidarDataType_##code, "GetLidarDataType_" #code, "GetLidarDataDll_" #library, windows, facts}

// Rows must stay in enum order, because lidarTypeRow returns kRows[type] without searching.
const LidarTypeRow kRows[kLidarTypeCount] = {
    CW_ROW(RK16x1, RK16x1, W::RK128x1, facts(16, 4)),
    CW_ROW(RK128x1, RK128x1, W::RK128x1, facts(128, 4)),
    CW_ROW(RK128S1, RK128S1, W::RK128x1, facts(128, 4)),
    CW_ROW(RK256, RK256, W::RK128x1, facts(256, 4)),
    CW_ROW(VQ128S2, VQ128S2, W::RK128x1, facts(128, 4, 0, 180, 1, 0, true)),
    CW_ROW(VQ128S2_R_300, VQ128S2_R_300, W::RK128x1, facts(128, 4, 0, 180, 1, 0, true)),
    CW_ROW(VQ126S3, VQ126S3, W::RK128x1, facts(126, 3)),
    CW_ROW(VQ12S3, VQ12S3, W::RK128x1, facts(12, 3)),
    CW_ROW(VQ1S3, VQ1S3, W::RK128x1, facts(1, 1)),
    CW_ROW(VQ1S3_B, VQ1S3_B, W::RK128x1, facts(1, 1)),
    CW_ROW(VQ1S3_3, VQ1S3_3, W::RK128x1, facts(3, 3)),
    CW_ROW(VQ3S3, VQ3S3, W::RK128x1, facts(3, 3)),
    CW_ROW(VQ6S3, VQ6S3, W::RK128x1, facts(6, 3)),
    CW_ROW(VQ6S3A, VQ6S3A, W::RK128x1, facts(6, 3)),
    CW_ROW(VQPD3, VQPD3, W::RK128x1, facts(36, 3)),
    CW_ROW(WD64S1, WD64S1, W::WD64S1, facts(128, 4)),
    CW_ROW(WD64S1_A, WD64S1_A, W::WD64S1, facts(64, 4)),
    CW_ROW(RK64W, WD64S1, W::WD64S1, facts(128, 4)),
    CW_ROW(RK1W, RK1W_S, W::WD64S1, facts(8, 4)),
    CW_ROW(RK1W_B, RK1W_B, W::WD64S1, facts(1, 1)),
    CW_ROW(RK1W_C, RK1W, W::WD64S1, facts(1, 1)),
    CW_ROW(RK4W, RK4W, W::WD64S1, facts(4, 4)),
    CW_ROW(QD500_View_V1, NV128, W::NV, nvFacts(4, 4)),
    CW_ROW(HRB500_S, NV128, W::NV, nvFacts(4, 4)),
    CW_ROW(NV_S1S2, NV128, W::NV, nvFacts(4, 4)),
    CW_ROW(NV_S3, NV_S3, W::NV, nvFacts(4, 4)),
    CW_ROW(JF01, JF01, W::NV, nvFacts(4, 4, 0, 360, 5)),
    CW_ROW(PD06, PD06, W::NV, nvFacts(4, 4)),
    CW_ROW(PD06_C, PD06_C, W::NV, nvFacts(4, 4)),
    CW_ROW(NV500W, NV500, W::NV, nvFacts(8, 4)),
    CW_ROW(NV51, NV51, W::NV, nvFacts(8, 4)),
    CW_ROW(WNT4, WNT4, W::NV, nvFacts(8, 1)),
    CW_ROW(RK16, RK16, W::RK16, facts(16, 4)),
    CW_ROW(RK32, RK32, W::RK16, facts(32, 4)),
    CW_ROW(RK32_WideAngle, RK32_WideAngle, W::RK16, facts(32, 4)),
    CW_ROW(RK64, RK64, W::RK64, facts(64, 4)),
    CW_ROW(RK120, RK120, W::RK64, facts(120, 4)),
    CW_ROW(RK128, RK128, W::RK128, facts(128, 4)),
    CW_ROW(TQ_v3_0, TQ_v3_0, W::TQ_v3_0, facts(32, 4, 0, 360, 0)),
    CW_ROW(TQ_v4_0, TQ_v4_0, W::TQ_v4_0, facts(32, 4, 0, 360, 0)),
    CW_ROW(HVW, HVW, W::HVW, facts(32, 4, 0, 360, 4)),
    CW_ROW(GZ05, GZ05, W::GZ, facts(5, 1, -10, 10, 1, 1)),
    CW_ROW(GZ03, GZ03, W::GZ, facts(3, 1, -10, 10, 1, 1)),
};

#undef CW_ROW

}  // namespace

const LidarTypeRow* lidarTypeRow(int type)
{
    // Rejects negatives and anything from 43 up; for example, 43 gives nullptr.
    if (type < 0 || type >= kLidarTypeCount)
        return nullptr;
    return &kRows[type];
}

void fillLidarTypeMap()
{
    for (const LidarTypeRow& row : kRows)
        g_LidarTypeMap[row.typeString] = row.type;
}
