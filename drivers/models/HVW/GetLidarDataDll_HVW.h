#pragma once
// Exported driver class of the HVW lidars.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_HVW : public GetLidarDataDll {
public:
    GetLidarDataDll_HVW();
    std::string GetDllCurrentTypeVersionDate() override;
};
