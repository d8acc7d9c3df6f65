/*
 * Binds the group-shift engine to the RK64 table, and inherits all of its decoding.
 */
#include "LIDAR_RK64.h"

LIDAR_RK64::LIDAR_RK64() : RKGroupShiftEngine(rk::kRK64) {}
