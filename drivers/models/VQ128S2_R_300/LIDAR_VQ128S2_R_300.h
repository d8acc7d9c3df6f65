#pragma once
// Engine of the VQ128S2_R_300 lidar: the VQ family engine with its member's table.
#include <VQMirrorEngine.h>

class LIDAR_VQ128S2_R_300 final : public VQMirrorEngine {
public:
    LIDAR_VQ128S2_R_300();
};
