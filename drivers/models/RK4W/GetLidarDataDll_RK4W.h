#pragma once
// Exported driver class of the RK4W lidars.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_RK4W : public GetLidarDataDll {
public:
    GetLidarDataDll_RK4W();
    std::string GetDllCurrentTypeVersionDate() override;
};
