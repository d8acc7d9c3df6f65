/*
 * Installs a new VQ6S3A engine with its family table entry's offsets and reports that entry's
 * version text.
 */
#include "GetLidarDataDll_VQ6S3A.h"

#include "LIDAR_VQ6S3A.h"

GetLidarDataDll_VQ6S3A::GetLidarDataDll_VQ6S3A()
{
    const ModelIdentity& id = vq::kVQ6S3A.identity;
    InstallEngine(new LIDAR_VQ6S3A, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ6S3A::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ6S3A.identity);
}
