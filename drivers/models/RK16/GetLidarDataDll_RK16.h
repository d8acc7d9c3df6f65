#pragma once
// Exported driver of the RK16 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_RK16 : public GetLidarDataDll {
public:
    GetLidarDataDll_RK16();
    std::string GetDllCurrentTypeVersionDate() override;
};
