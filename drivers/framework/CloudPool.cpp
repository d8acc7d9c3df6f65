#include "CloudPool.h"

#include <atomic>

CloudPool::CloudPool(size_t keep) : m_Keep(keep)
{
    m_Clouds.reserve(keep);
}

pcl::PointCloud<PointInfo>::Ptr CloudPool::Acquire(size_t reserve)
{
    // Of the free clouds the smallest that already holds `reserve` points, else the largest.
    pcl::PointCloud<PointInfo>::Ptr* best = nullptr;
    for (auto& cloud : m_Clouds) {
        if (cloud.use_count() != 1)
            continue;
        const size_t capacity = cloud->points.capacity();
        const size_t bestCapacity = best ? (*best)->points.capacity() : 0;
        if (!best || (capacity >= reserve ? bestCapacity < reserve || capacity < bestCapacity : capacity > bestCapacity))
            best = &cloud;
    }
    if (best) {
        // The last holder's release of the cloud happens before its reuse here.
        std::atomic_thread_fence(std::memory_order_acquire);
        PointCloudInfo& cloud = **best;
        cloud.clear();
        cloud.header = pcl::PCLHeader();
        cloud.sensor_origin_ = Eigen::Vector4f::Zero();
        cloud.sensor_orientation_ = Eigen::Quaternionf::Identity();
        cloud.reserve(reserve);
        return *best;
    }
    pcl::PointCloud<PointInfo>::Ptr cloud(new PointCloudInfo());
    cloud->reserve(reserve);
    if (m_Clouds.size() < m_Keep)
        m_Clouds.push_back(cloud);
    return cloud;
}
