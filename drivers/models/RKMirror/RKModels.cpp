// The RK mirror model table.
#include "RKModels.h"

namespace rk {

// Groups of 6 channels from -13 degrees in steps of 6 x 0.167; the mirror half-angle is
// (H - 0.767) / 2 on even groups and (H + 0.767) / 2 on odd ones. First three marker bytes.
constexpr RKGroupShiftModel kRK120{{{"LidarType_RK120", "v1.1.0", "2023/08/31", 46, 36, 112}, 120, 3},
                               6, -13.0, 0.167 * 6, {0, 0.12, 0.24, 0.36, 0.48, 0.60}, -0.767 / 2};

// Groups of 4 channels from -13.33 degrees in steps of 1.33; half-angle H / 2 + 1.05 on
// even groups and H / 2 - 1.05 on odd ones.
constexpr RKGroupShiftModel kRK64{{{"LidarType_RK64", "v1.1.0", "2023/08/31", 46, 36, 112}, 64, 5},
                              4, -13.33, 1.33, {0, 0.33, 0.67, 1.0}, 1.05};

constexpr RKModel kRK16{{"LidarType_RK16", "v3.1.0", "2023/08/31", 46, 36, 212}, 16, 5};

}  // namespace rk
