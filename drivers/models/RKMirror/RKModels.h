#pragma once
// The RK mirror models as data.
#include "RKGroupShiftEngine.h"

namespace rk {
extern const RKGroupShiftModel kRK120;
extern const RKGroupShiftModel kRK64;
extern const RKModel kRK16;
}  // namespace rk
