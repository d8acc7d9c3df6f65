/*
 * Builds the RK64 driver from the shared table identity: a new RK64 engine, three offsets and the
 * version text.
 */
#include "GetLidarDataDll_RK64.h"

#include "LIDAR_RK64.h"

GetLidarDataDll_RK64::GetLidarDataDll_RK64()
{
    const ModelIdentity& id = rk::kRK64.model.identity;
    InstallEngine(new LIDAR_RK64, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_RK64::GetDllCurrentTypeVersionDate()
{
    return VersionText(rk::kRK64.model.identity);
}
