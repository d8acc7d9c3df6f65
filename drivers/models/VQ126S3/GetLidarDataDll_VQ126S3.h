#pragma once
// Exported driver of the VQ126S3 lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ126S3 : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ126S3();
    std::string GetDllCurrentTypeVersionDate() override;
};
