#pragma once
// Exported driver class of the PD06 lidars.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_PD06 : public GetLidarDataDll {
public:
    GetLidarDataDll_PD06();
    std::string GetDllCurrentTypeVersionDate() override;
};
