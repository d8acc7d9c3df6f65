#pragma once
// Exported driver of the VQ6S3 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ6S3 : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ6S3();
    std::string GetDllCurrentTypeVersionDate() override;
};
