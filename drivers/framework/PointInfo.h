#pragma once
// The one point record of every cloud: drivers, integration library and program share
// this declaration, because clouds cross between them by shared pointer.
#define PCL_NO_PRECOMPILE
#include <pcl/point_cloud.h>
#include <pcl/point_types.h>
#include <pcl/register_point_struct.h>

#include <cstdint>

struct EIGEN_ALIGN16 PointInfo {
    PCL_ADD_POINT4D;        // x, y, z in metres; the fourth float carries no data
    PCL_ADD_UNION_RGB;      // b, g, r, a bytes; also readable as rgba (uint32) and rgb (float)
    uint8_t Channel;        // laser channel (line) number
    float H_angle;          // horizontal angle, degrees
    float V_angle;          // vertical angle, degrees
    float Distance;         // first (or only) echo, metres
    uint8_t Intensity;      // first echo
    float Distance2;        // second echo in metres; radial velocity for the HVW lidar
    uint8_t Intensity2;     // second echo; 0 where there is none
    double Mtimestamp_nsce; // seconds since 1970-01-01 UTC, sub-second part as the fraction
    PCL_MAKE_ALIGNED_OPERATOR_NEW
};

// The field list fixes the PCD layout: fifteen fields in this order, 46 bytes a record.
POINT_CLOUD_REGISTER_POINT_STRUCT(PointInfo,
    (float, x, x)
    (float, y, y)
    (float, z, z)
    (uint8_t, r, r)
    (uint8_t, g, g)
    (uint8_t, b, b)
    (float, rgb, rgb)
    (uint8_t, Channel, Channel)
    (float, H_angle, H_angle)
    (float, V_angle, V_angle)
    (float, Distance, Distance)
    (uint8_t, Intensity, Intensity)
    (float, Distance2, Distance2)
    (uint8_t, Intensity2, Intensity2)
    (double, Mtimestamp_nsce, Mtimestamp_nsce))

using PointCloudInfo = pcl::PointCloud<PointInfo>;
