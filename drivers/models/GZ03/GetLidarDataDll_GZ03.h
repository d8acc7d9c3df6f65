#pragma once
// Exported driver of the GZ03 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_GZ03 : public GetLidarDataDll {
public:
    GetLidarDataDll_GZ03();
    std::string GetDllCurrentTypeVersionDate() override;
};
