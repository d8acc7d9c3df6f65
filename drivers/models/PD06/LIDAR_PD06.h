#pragma once
// Engine of the PD06 lidar: the PD06 mirror decoding with this model's mirror constant.
#include <LIDAR_PD06Family.h>

class LIDAR_PD06 : public LIDAR_PD06Family {
public:
    static constexpr float kMirrorAngle = 10.82f;  // degrees
    LIDAR_PD06() : LIDAR_PD06Family(kMirrorAngle) {}
};
