#pragma once
// Gathers the distance samples of one line for the turntable accuracy bench from the
// frames the main window hands over. Each target distance k (0, 1, 2) is started with its
// line, angle range and sample count; from then on every frame adds the distances of the
// points of that line whose horizontal angle lies in the range, until every started k holds
// its count. Frames come from the GUI thread, the run worker waits for the samples: all
// calls are thread-safe.
#include <QVector>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>

struct PointInfo;
namespace pcl {
template <typename PointT>
class PointCloud;
}

namespace accuracy {

class AccuracySampleCollector {
public:
    static constexpr int kTargets = 3;
    using Samples = std::array<QVector<double>, kTargets>;

    // start true: empties k's samples and collects for it; false: forgets k.
    void setCollection(int k, bool start, int line, double angle1, double angle2, int count);
    // Nothing to do (and cheap) when no collection is on.
    void addFrame(const pcl::PointCloud<PointInfo>& frame);
    bool collecting() const { return m_Collecting.load(); }

    // Waits until every started k holds its count or `cancelled` is set (then false).
    bool waitForSamples(Samples& samples, const std::atomic<bool>& cancelled);
    // Wakes a waiter so it looks at its cancel flag.
    void interrupt();

private:
    struct Target {
        bool active = false;
        int line = 0;
        double low = 0;   // degrees, inclusive
        double high = 0;
        int count = 0;
        QVector<double> samples;
        bool complete() const { return samples.size() >= count; }
    };
    bool readyLocked() const;
    void updateCollectingLocked();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::array<Target, kTargets> m_Targets;
    std::atomic<bool> m_Collecting{false};
};

}  // namespace accuracy
