#pragma once
// Points and clouds that the bench tests build their frames from.
#include <PointInfo.h>

#include <vector>

inline PointInfo pointAt(int channel, float hAngle, float vAngle, float distance)
{
    PointInfo p{};
    p.Channel = uint8_t(channel);
    p.H_angle = hAngle;
    p.V_angle = vAngle;
    p.Distance = distance;
    return p;
}

inline pcl::PointCloud<PointInfo>::Ptr cloudOf(const std::vector<PointInfo>& points)
{
    pcl::PointCloud<PointInfo>::Ptr cloud(new pcl::PointCloud<PointInfo>);
    for (const PointInfo& p : points)
        cloud->push_back(p);
    return cloud;
}
