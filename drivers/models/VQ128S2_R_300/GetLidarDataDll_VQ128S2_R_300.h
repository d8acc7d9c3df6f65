#pragma once
// Exported driver of the VQ128S2_R_300 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ128S2_R_300 : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ128S2_R_300();
    std::string GetDllCurrentTypeVersionDate() override;
};
