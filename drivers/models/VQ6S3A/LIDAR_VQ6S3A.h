#pragma once
// Engine of the VQ6S3A lidar: the VQ family engine with its member's table.
#include <VQMirrorEngine.h>

class LIDAR_VQ6S3A final : public VQMirrorEngine {
public:
    LIDAR_VQ6S3A();
};
