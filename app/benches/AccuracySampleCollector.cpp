/*
 * Keeps three collection targets behind one mutex. setCollection resets a target and arms it.
 * addFrame appends matching distances while any armed target is short of its count. waitForSamples
 * blocks on the condition variable, hands the samples over and disarms every target. The atomic
 * m_Collecting mirrors whether any armed target is still short, so addFrame can skip the lock when
 * none is; it is recomputed under the lock after each change.
 */
#include "AccuracySampleCollector.h"

#include <PointInfo.h>

#include <algorithm>
#include <cmath>

namespace accuracy {

void AccuracySampleCollector::setCollection(int k, bool start, int line, double angle1, double angle2, int count)
{
    // An index outside 0..2 changes nothing and wakes no one.
    if (k < 0 || k >= kTargets)
        return;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        Target& target = m_Targets[size_t(k)];
        // Reset first: a stop leaves the target inactive, and a start drops samples an earlier
        // start gathered.
        target = Target();
        if (start) {
            target.active = true;
            target.line = line;
            target.low = std::min(angle1, angle2);
            target.high = std::max(angle1, angle2);
            target.count = count;
            // With a count of 0 or less the target is complete at once.
            target.samples.reserve(std::max(count, 0));
        }
        updateCollectingLocked();
    }
    m_Changed.notify_all();
}

void AccuracySampleCollector::addFrame(const pcl::PointCloud<PointInfo>& frame)
{
    // This look takes no lock, so frames cost nothing while no target collects.
    if (!m_Collecting.load())
        return;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (Target& target : m_Targets) {
            if (!target.active)
                continue;
            for (const PointInfo& point : frame.points) {
                // Taking points stops at the count, so a target ends with exactly count samples
                // even when a frame holds more.
                if (target.complete())
                    break;
                // A point without an echo carries distance 0: it measured nothing.
                if (point.Channel != target.line || !(point.Distance > 0) || !std::isfinite(point.Distance))
                    continue;
                if (point.H_angle >= target.low && point.H_angle <= target.high)
                    target.samples.append(double(point.Distance));
            }
        }
        updateCollectingLocked();
    }
    m_Changed.notify_all();
}

bool AccuracySampleCollector::readyLocked() const
{
    // False when no target is active, so a wait with nothing started lasts until it is cancelled.
    bool any = false;
    for (const Target& target : m_Targets) {
        if (!target.active)
            continue;
        if (!target.complete())
            return false;
        any = true;
    }
    return any;
}

void AccuracySampleCollector::updateCollectingLocked()
{
    bool collecting = false;
    for (const Target& target : m_Targets)
        collecting = collecting || (target.active && !target.complete());
    m_Collecting.store(collecting);
}

bool AccuracySampleCollector::waitForSamples(Samples& samples, const std::atomic<bool>& cancelled)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Changed.wait(lock, [&] { return cancelled.load() || readyLocked(); });
    if (cancelled.load())
        return false;
    for (int k = 0; k < kTargets; ++k) {
        Target& target = m_Targets[size_t(k)];
        samples[size_t(k)] = target.active ? target.samples : QVector<double>();
        target = Target();  // taken: the next line starts afresh
    }
    updateCollectingLocked();
    return true;
}

void AccuracySampleCollector::interrupt()
{
    // Taking the lock orders the caller's flag before the waiter's next look at it.
    { std::lock_guard<std::mutex> lock(m_Mutex); }
    m_Changed.notify_all();
}

}  // namespace accuracy
