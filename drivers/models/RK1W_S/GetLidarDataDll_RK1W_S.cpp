#include "GetLidarDataDll_RK1W_S.h"

#include "LIDAR_RK1W_S.h"

#include <ModelIdentity.h>

namespace {
// The type literal of this model ends in an underscore, so its version text has two in a row.
constexpr ModelIdentity kIdentity{"LidarType_RK1W_", "v1.1.0", "2023/08/31", 40, 52, 58};
}

GetLidarDataDll_RK1W_S::GetLidarDataDll_RK1W_S()
{
    InstallEngine(new LIDAR_RK1W_S, kIdentity.rotateStateOffset, kIdentity.gpsTimeOffset, kIdentity.gpsPositionOffset);
}

std::string GetLidarDataDll_RK1W_S::GetDllCurrentTypeVersionDate()
{
    return VersionText(kIdentity);
}
