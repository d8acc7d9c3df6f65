#pragma once
// Exported driver class of the PD06_C lidars.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_PD06_C : public GetLidarDataDll {
public:
    GetLidarDataDll_PD06_C();
    std::string GetDllCurrentTypeVersionDate() override;
};
