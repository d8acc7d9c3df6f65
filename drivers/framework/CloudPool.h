#pragma once
// Recycles frame clouds: a running lidar publishes frames at up to thousands a second, and
// fresh clouds every frame would cost an allocation each and page faults for their points.
// The pool keeps a few clouds; one that no holder of a published frame holds any more is
// handed out again, emptied but with its storage. When all kept clouds are held, a new cloud
// is made and simply deleted by its last holder. The pool belongs to the decoder thread; the
// holders may drop their clouds on any thread. A kept cloud outlives the pool while held.
#include "PointInfo.h"

#include <vector>

class CloudPool {
public:
    explicit CloudPool(size_t keep = 8);
    // An empty cloud with storage reserved for at least `reserve` points.
    pcl::PointCloud<PointInfo>::Ptr Acquire(size_t reserve);

private:
    size_t m_Keep;
    std::vector<pcl::PointCloud<PointInfo>::Ptr> m_Clouds;
};
