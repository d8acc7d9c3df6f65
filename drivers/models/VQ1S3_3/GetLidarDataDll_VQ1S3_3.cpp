/*
 * Installs a new VQ1S3_3 engine with the offsets from its family table entry and reports that
 * entry's version text.
 */
#include "GetLidarDataDll_VQ1S3_3.h"

#include "LIDAR_VQ1S3_3.h"

GetLidarDataDll_VQ1S3_3::GetLidarDataDll_VQ1S3_3()
{
    const ModelIdentity& id = vq::kVQ1S3_3.identity;
    InstallEngine(new LIDAR_VQ1S3_3, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ1S3_3::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ1S3_3.identity);
}
