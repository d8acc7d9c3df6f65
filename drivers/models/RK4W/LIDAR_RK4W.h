#pragma once
// Engine of the RK4W lidar: the prism decoding with this model's channel angles.
#include <LIDAR_PrismFamily.h>

class LIDAR_RK4W : public LIDAR_PrismFamily {
public:
    static constexpr PrismModel kModel{{0.0f, 0.35f, 0.7f, 1.05f}, false};
    LIDAR_RK4W() : LIDAR_PrismFamily(kModel) {}
};
