/*
 * Builds the VQ family engine from the VQ6S3 table entry.
 */
#include "LIDAR_VQ6S3.h"

LIDAR_VQ6S3::LIDAR_VQ6S3() : VQMirrorEngine(vq::kVQ6S3) {}
