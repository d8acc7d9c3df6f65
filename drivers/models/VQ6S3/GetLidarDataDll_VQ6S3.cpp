/*
 * Installs a new VQ6S3 engine with its family table entry's offsets and reports that entry's
 * version text.
 */
#include "GetLidarDataDll_VQ6S3.h"

#include "LIDAR_VQ6S3.h"

GetLidarDataDll_VQ6S3::GetLidarDataDll_VQ6S3()
{
    const ModelIdentity& id = vq::kVQ6S3.identity;
    InstallEngine(new LIDAR_VQ6S3, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ6S3::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ6S3.identity);
}
