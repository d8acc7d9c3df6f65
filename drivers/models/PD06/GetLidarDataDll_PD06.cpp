/*
 * Installs a LIDAR_PD06 engine in the base driver with this identity's device-packet offsets, and
 * reports the identity's joined version text.
 */
#include "GetLidarDataDll_PD06.h"

#include "LIDAR_PD06.h"

#include <ModelIdentity.h>

namespace {
constexpr ModelIdentity kIdentity{"LidarType_PD06", "v2.5.3", "2023/10/12", 40, 52, 58};
}

GetLidarDataDll_PD06::GetLidarDataDll_PD06()
{
    InstallEngine(new LIDAR_PD06, kIdentity.rotateStateOffset, kIdentity.gpsTimeOffset, kIdentity.gpsPositionOffset);
}

std::string GetLidarDataDll_PD06::GetDllCurrentTypeVersionDate()
{
    return VersionText(kIdentity);
}
