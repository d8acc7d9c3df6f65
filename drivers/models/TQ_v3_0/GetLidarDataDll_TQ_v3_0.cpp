/*
 * Builds the exported TQ_v3_0 driver: it installs a new TQ engine with the three offsets of its
 * identity and reports that identity's version text.
 */
#include "GetLidarDataDll_TQ_v3_0.h"

#include "LIDAR_TQ_v3_0.h"

#include <ModelIdentity.h>

namespace {
constexpr ModelIdentity kIdentity{"LidarType_TQ_v3_0", "v3.5.0", "2023/08/31", 40, 52, 58};
}

GetLidarDataDll_TQ_v3_0::GetLidarDataDll_TQ_v3_0()
{
    InstallEngine(new LIDAR_TQ_v3_0, kIdentity.rotateStateOffset, kIdentity.gpsTimeOffset,
                  kIdentity.gpsPositionOffset);
}

std::string GetLidarDataDll_TQ_v3_0::GetDllCurrentTypeVersionDate()
{
    return VersionText(kIdentity);
}
