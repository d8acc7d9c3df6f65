#pragma once
// Engine of the PD06_C lidar: the PD06 mirror decoding with this model's mirror constant.
#include <LIDAR_PD06Family.h>

class LIDAR_PD06_C : public LIDAR_PD06Family {
public:
    static constexpr float kMirrorAngle = 9.292f;  // degrees
    LIDAR_PD06_C() : LIDAR_PD06Family(kMirrorAngle) {}
};
