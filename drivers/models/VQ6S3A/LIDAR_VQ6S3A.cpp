/*
 * Builds the VQ family engine from the VQ6S3A table entry.
 */
#include "LIDAR_VQ6S3A.h"

LIDAR_VQ6S3A::LIDAR_VQ6S3A() : VQMirrorEngine(vq::kVQ6S3A) {}
