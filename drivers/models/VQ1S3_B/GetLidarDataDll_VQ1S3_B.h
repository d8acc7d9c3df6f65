#pragma once
// Exported driver of the VQ1S3_B lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ1S3_B : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ1S3_B();
    std::string GetDllCurrentTypeVersionDate() override;
};
