/*
 * Builds the RK4W driver from a file-local identity: a new RK4W prism engine, the identity's three
 * offsets and its version text.
 */
#include "GetLidarDataDll_RK4W.h"

#include "LIDAR_RK4W.h"

#include <ModelIdentity.h>

namespace {
constexpr ModelIdentity kIdentity{"LidarType_RK4W", "v1.1.0", "2023/08/31", 40, 52, 58};
}

GetLidarDataDll_RK4W::GetLidarDataDll_RK4W()
{
    InstallEngine(new LIDAR_RK4W, kIdentity.rotateStateOffset, kIdentity.gpsTimeOffset, kIdentity.gpsPositionOffset);
}

std::string GetLidarDataDll_RK4W::GetDllCurrentTypeVersionDate()
{
    return VersionText(kIdentity);
}
