#pragma once
// Exported driver of the VQ6S3A lidar.
#include <GetLidarDataDll.h>

class LIDAR_DRIVER_API GetLidarDataDll_VQ6S3A : public GetLidarDataDll {
public:
    GetLidarDataDll_VQ6S3A();
    std::string GetDllCurrentTypeVersionDate() override;
};
