#pragma once
// Exported driver of the RK120 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_RK120 : public GetLidarDataDll {
public:
    GetLidarDataDll_RK120();
    std::string GetDllCurrentTypeVersionDate() override;
};
