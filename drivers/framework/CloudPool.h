#pragma once
// Recycles published clouds: a frame's cloud returns here when its last holder lets go,
// keeping its storage, so a running lidar does not allocate (and page-fault in) fresh
// clouds every frame. A cloud that outlives its pool is simply deleted.
#include "PointInfo.h"

#include <memory>
#include <mutex>
#include <vector>

class CloudPool {
public:
    explicit CloudPool(size_t keep = 8);
    // An empty cloud, with storage reserved for at least `reserve` points.
    pcl::PointCloud<PointInfo>::Ptr Acquire(size_t reserve);

private:
    struct Shelf {
        std::mutex mutex;
        std::vector<pcl::PointCloud<PointInfo>*> clouds;
        size_t keep;
        ~Shelf();
    };
    std::shared_ptr<Shelf> m_Shelf;
};
