#pragma once
// Engine of the VQ1S3_3 lidar: the VQ family engine with its member's table.
#include <VQMirrorEngine.h>

class LIDAR_VQ1S3_3 final : public VQMirrorEngine {
public:
    LIDAR_VQ1S3_3();
};
