/*
 * Installs a new VQ128S2 engine with the offsets from its family table entry and reports that
 * entry's version text.
 */
#include "GetLidarDataDll_VQ128S2.h"

#include "LIDAR_VQ128S2.h"

GetLidarDataDll_VQ128S2::GetLidarDataDll_VQ128S2()
{
    const ModelIdentity& id = vq::kVQ128S2.identity;
    InstallEngine(new LIDAR_VQ128S2, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ128S2::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ128S2.identity);
}
