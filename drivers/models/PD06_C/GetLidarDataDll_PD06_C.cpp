/*
 * Installs a LIDAR_PD06_C engine in the base driver with this identity's device-packet offsets,
 * and reports the identity's joined version text.
 */
#include "GetLidarDataDll_PD06_C.h"

#include "LIDAR_PD06_C.h"

#include <ModelIdentity.h>

namespace {
constexpr ModelIdentity kIdentity{"LidarType_PD06_C", "v2.5.3", "2023/11/28", 40, 52, 58};
}

GetLidarDataDll_PD06_C::GetLidarDataDll_PD06_C()
{
    InstallEngine(new LIDAR_PD06_C, kIdentity.rotateStateOffset, kIdentity.gpsTimeOffset, kIdentity.gpsPositionOffset);
}

std::string GetLidarDataDll_PD06_C::GetDllCurrentTypeVersionDate()
{
    return VersionText(kIdentity);
}
