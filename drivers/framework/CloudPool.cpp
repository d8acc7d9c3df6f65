#include "CloudPool.h"

CloudPool::Shelf::~Shelf()
{
    for (auto* cloud : clouds)
        delete cloud;
}

CloudPool::CloudPool(size_t keep) : m_Shelf(std::make_shared<Shelf>())
{
    m_Shelf->keep = keep;
}

pcl::PointCloud<PointInfo>::Ptr CloudPool::Acquire(size_t reserve)
{
    pcl::PointCloud<PointInfo>* cloud = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Shelf->mutex);
        if (!m_Shelf->clouds.empty()) {
            cloud = m_Shelf->clouds.back();
            m_Shelf->clouds.pop_back();
        }
    }
    if (!cloud)
        cloud = new pcl::PointCloud<PointInfo>();
    cloud->reserve(reserve);
    std::weak_ptr<Shelf> shelf = m_Shelf;
    return pcl::PointCloud<PointInfo>::Ptr(cloud, [shelf](pcl::PointCloud<PointInfo>* returned) {
        if (auto owner = shelf.lock()) {
            returned->clear();
            returned->header = pcl::PCLHeader();
            returned->sensor_origin_ = Eigen::Vector4f::Zero();
            returned->sensor_orientation_ = Eigen::Quaternionf::Identity();
            std::lock_guard<std::mutex> lock(owner->mutex);
            if (owner->clouds.size() < owner->keep) {
                owner->clouds.push_back(returned);
                return;
            }
        }
        delete returned;
    });
}
