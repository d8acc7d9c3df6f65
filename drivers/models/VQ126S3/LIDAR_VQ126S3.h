#pragma once
// Engine of the VQ126S3 lidar: the VQ family engine with its member's table.
#include <VQMirrorEngine.h>

class LIDAR_VQ126S3 final : public VQMirrorEngine {
public:
    LIDAR_VQ126S3();
};
