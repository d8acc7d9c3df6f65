#pragma once
// Exported driver of the RK64 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_RK64 : public GetLidarDataDll {
public:
    GetLidarDataDll_RK64();
    std::string GetDllCurrentTypeVersionDate() override;
};
