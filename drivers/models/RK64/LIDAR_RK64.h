#pragma once
// Engine of the RK64 lidar: the RK group-shift engine with its model's table.
#include <RKModels.h>

class LIDAR_RK64 final : public RKGroupShiftEngine {
public:
    LIDAR_RK64();
};
