/*
 * Installs a new VQ126S3 engine with the offsets from its family table entry and reports that
 * entry's version text.
 */
#include "GetLidarDataDll_VQ126S3.h"

#include "LIDAR_VQ126S3.h"

GetLidarDataDll_VQ126S3::GetLidarDataDll_VQ126S3()
{
    const ModelIdentity& id = vq::kVQ126S3.identity;
    InstallEngine(new LIDAR_VQ126S3, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ126S3::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ126S3.identity);
}
