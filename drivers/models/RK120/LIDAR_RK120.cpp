/*
 * Binds the group-shift engine to the RK120 table, and inherits all of its decoding.
 */
#include "LIDAR_RK120.h"

LIDAR_RK120::LIDAR_RK120() : RKGroupShiftEngine(rk::kRK120) {}
