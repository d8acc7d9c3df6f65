/*
 * Installs a new VQ1S3 engine with its family table entry's offsets and reports that entry's
 * version text.
 */
#include "GetLidarDataDll_VQ1S3.h"

#include "LIDAR_VQ1S3.h"

GetLidarDataDll_VQ1S3::GetLidarDataDll_VQ1S3()
{
    const ModelIdentity& id = vq::kVQ1S3.identity;
    InstallEngine(new LIDAR_VQ1S3, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ1S3::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ1S3.identity);
}
