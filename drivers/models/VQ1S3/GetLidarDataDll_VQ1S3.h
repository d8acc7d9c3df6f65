#pragma once
// Exported driver of the VQ1S3 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ1S3 : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ1S3();
    std::string GetDllCurrentTypeVersionDate() override;
};
