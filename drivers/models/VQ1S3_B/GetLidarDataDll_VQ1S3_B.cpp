/*
 * Installs a new VQ1S3_B engine with the offsets from its family table entry and reports that
 * entry's version text.
 */
#include "GetLidarDataDll_VQ1S3_B.h"

#include "LIDAR_VQ1S3_B.h"

GetLidarDataDll_VQ1S3_B::GetLidarDataDll_VQ1S3_B()
{
    const ModelIdentity& id = vq::kVQ1S3_B.identity;
    InstallEngine(new LIDAR_VQ1S3_B, id.rotateStateOffset, id.gpsTimeOffset, id.gpsPositionOffset);
}

std::string GetLidarDataDll_VQ1S3_B::GetDllCurrentTypeVersionDate()
{
    return VersionText(vq::kVQ1S3_B.identity);
}
