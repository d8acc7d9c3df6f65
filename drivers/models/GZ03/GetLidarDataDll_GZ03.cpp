/*
 * Exports the GZ03 driver, installing a new GZ03 engine with its identity's offsets and reporting
 * that identity's version text.
 */
#include "GetLidarDataDll_GZ03.h"

#include "LIDAR_GZ03.h"

GetLidarDataDll_GZ03::GetLidarDataDll_GZ03()
{
    const ModelIdentity& id = LIDAR_GZ03::kIdentity;
    InstallEngine(new LIDAR_GZ03, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_GZ03::GetDllCurrentTypeVersionDate()
{
    return VersionText(LIDAR_GZ03::kIdentity);
}
