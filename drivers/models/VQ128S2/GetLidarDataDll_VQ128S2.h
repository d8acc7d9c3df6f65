#pragma once
// Exported driver of the VQ128S2 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ128S2 : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ128S2();
    std::string GetDllCurrentTypeVersionDate() override;
};
