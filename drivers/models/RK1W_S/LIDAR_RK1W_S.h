#pragma once
// Engine of the RK1W_S lidar: the prism decoding with this model's channel angles.
#include <LIDAR_PrismFamily.h>

class LIDAR_RK1W_S : public LIDAR_PrismFamily {
public:
    static constexpr PrismModel kModel{{0.0f, 0.0f, 0.0f, 0.0f}, true};
    LIDAR_RK1W_S() : LIDAR_PrismFamily(kModel) {}
};
