#pragma once
// Engine of the RK120 lidar: the RK group-shift engine with its model's table.
#include <RKModels.h>

class LIDAR_RK120 final : public RKGroupShiftEngine {
public:
    LIDAR_RK120();
};
