#pragma once
// Exported driver class of the RK1W_S lidars.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_RK1W_S : public GetLidarDataDll {
public:
    GetLidarDataDll_RK1W_S();
    std::string GetDllCurrentTypeVersionDate() override;
};
