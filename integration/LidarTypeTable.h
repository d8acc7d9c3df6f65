#pragma once
// The 43 lidar model types the integration library knows: type string, driver library,
// window set and the type facts the main program reads after a model choice.
#include <map>
#include <string>

enum _NV_LIDAR_TYPE : int {
    GetLidarDataType_RK16x1 = 0,
    GetLidarDataType_RK128x1,
    GetLidarDataType_RK128S1,
    GetLidarDataType_RK256,
    GetLidarDataType_VQ128S2,
    GetLidarDataType_VQ128S2_R_300,
    GetLidarDataType_VQ126S3,
    GetLidarDataType_VQ12S3,
    GetLidarDataType_VQ1S3,
    GetLidarDataType_VQ1S3_B,
    GetLidarDataType_VQ1S3_3,
    GetLidarDataType_VQ3S3,
    GetLidarDataType_VQ6S3,
    GetLidarDataType_VQ6S3A,
    GetLidarDataType_VQPD3,
    GetLidarDataType_WD64S1,
    GetLidarDataType_WD64S1_A,
    GetLidarDataType_RK64W,
    GetLidarDataType_RK1W,
    GetLidarDataType_RK1W_B,
    GetLidarDataType_RK1W_C,
    GetLidarDataType_RK4W,
    GetLidarDataType_QD500_View_V1,
    GetLidarDataType_HRB500_S,
    GetLidarDataType_NV_S1S2,
    GetLidarDataType_NV_S3,
    GetLidarDataType_JF01,
    GetLidarDataType_PD06,
    GetLidarDataType_PD06_C,
    GetLidarDataType_NV500W,
    GetLidarDataType_NV51,
    GetLidarDataType_WNT4,
    GetLidarDataType_RK16,
    GetLidarDataType_RK32,
    GetLidarDataType_RK32_WideAngle,
    GetLidarDataType_RK64,
    GetLidarDataType_RK120,
    GetLidarDataType_RK128,
    GetLidarDataType_TQ_v3_0,
    GetLidarDataType_TQ_v4_0,
    GetLidarDataType_HVW,
    GetLidarDataType_GZ05,
    GetLidarDataType_GZ03,
};

constexpr int kLidarTypeCount = 43;

// Which family of settings, advanced and About windows a type gets.
enum class LidarWindowSet {
    RK128x1,   // types 0-14
    WD64S1,    // types 15-21
    NV,        // types 22-31 (advanced form only with the restricted setting off)
    RK16,      // types 32-34
    RK64,      // types 35-36
    RK128,     // type 37
    TQ_v3_0,   // type 38
    TQ_v4_0,   // type 39
    HVW,       // type 40 (no advanced window)
    GZ,        // types 41-42
};

// Facts of a type, with the defaults every model choice starts from.
struct LidarTypeFacts {
    int channelCount = 128;
    int channelGroupSize = 4;
    int hAngleMin = 0;         // degrees
    int hAngleMax = 180;       // degrees
    int dataFormatCode = 1;    // 0 TQ, 1 default, 3 NV family, 4 HVW, 5 JF01
    int selectShowXY = 0;      // 1 for the GZ types
    bool colorbarSupported = false;
};

struct LidarTypeRow {
    _NV_LIDAR_TYPE type;
    const char* typeString;     // "GetLidarDataType_" + model code
    const char* driverLibrary;  // "GetLidarDataDll_" + the library's model code
    LidarWindowSet windows;
    LidarTypeFacts facts;
};

// The row of a value, or nullptr for a value outside 0-42.
const LidarTypeRow* lidarTypeRow(int type);

// Type string to value; filled with the 43 pairs by LidarIntegration's constructor.
// Exact, case-sensitive lookup, no aliases.
extern std::map<std::string, _NV_LIDAR_TYPE> g_LidarTypeMap;
void fillLidarTypeMap();
