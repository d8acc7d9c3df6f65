#pragma once
// Exported driver class of the TQ_v3_0 lidars.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_TQ_v3_0 : public GetLidarDataDll {
public:
    GetLidarDataDll_TQ_v3_0();
    std::string GetDllCurrentTypeVersionDate() override;
};
