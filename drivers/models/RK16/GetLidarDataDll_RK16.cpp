/*
 * Builds the RK16 driver from its table identity: a new RK16 engine, three offsets and the version
 * text.
 */
#include "GetLidarDataDll_RK16.h"

#include "LIDAR_RK16.h"

GetLidarDataDll_RK16::GetLidarDataDll_RK16()
{
    const ModelIdentity& id = rk::kRK16.identity;
    InstallEngine(new LIDAR_RK16, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_RK16::GetDllCurrentTypeVersionDate()
{
    return VersionText(rk::kRK16.identity);
}
