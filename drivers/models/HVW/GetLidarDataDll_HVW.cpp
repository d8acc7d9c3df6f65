/*
 * Exports the HVW driver, installing a new HVW engine with the offsets of a locally kept identity
 * and reporting that identity's version text.
 */
#include "GetLidarDataDll_HVW.h"

#include "LIDAR_HVW.h"

#include <ModelIdentity.h>

namespace {
constexpr ModelIdentity kIdentity{"LidarType_HVW", "v1.0.0", "2023/10/24", 40, 52, 58};
}

GetLidarDataDll_HVW::GetLidarDataDll_HVW()
{
    InstallEngine(new LIDAR_HVW, kIdentity.rotateStateOffset, kIdentity.gpsTimeOffset, kIdentity.gpsPositionOffset);
}

std::string GetLidarDataDll_HVW::GetDllCurrentTypeVersionDate()
{
    return VersionText(kIdentity);
}
