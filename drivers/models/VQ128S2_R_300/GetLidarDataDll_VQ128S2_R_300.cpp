/*
 * Installs a new VQ128S2_R_300 engine with the offsets taken from its family table entry and
 * reports that entry's version text.
 */
#include "GetLidarDataDll_VQ128S2_R_300.h"

#include "LIDAR_VQ128S2_R_300.h"

GetLidarDataDll_VQ128S2_R_300::GetLidarDataDll_VQ128S2_R_300()
{
    const ModelIdentity& id = vq::kVQ128S2_R_300.identity;
    InstallEngine(new LIDAR_VQ128S2_R_300, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ128S2_R_300::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ128S2_R_300.identity);
}
