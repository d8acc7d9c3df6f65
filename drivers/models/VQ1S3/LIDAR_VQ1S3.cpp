/*
 * Builds the VQ family engine from the VQ1S3 table entry.
 */
#include "LIDAR_VQ1S3.h"

LIDAR_VQ1S3::LIDAR_VQ1S3() : VQMirrorEngine(vq::kVQ1S3) {}
