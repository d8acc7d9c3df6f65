/*
 * Builds the RK120 driver from the shared model table: its engine, the identity's three offsets
 * and its version text.
 */
#include "GetLidarDataDll_RK120.h"

#include "LIDAR_RK120.h"

GetLidarDataDll_RK120::GetLidarDataDll_RK120()
{
    const ModelIdentity& id = rk::kRK120.model.identity;
    InstallEngine(new LIDAR_RK120, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_RK120::GetDllCurrentTypeVersionDate()
{
    return VersionText(rk::kRK120.model.identity);
}
