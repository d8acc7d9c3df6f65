#include "PlaybackControl.h"

namespace cw::playback {

void PauseGate::hold() { m_Depth.fetch_add(1); }

void PauseGate::unhold() { m_Depth.fetch_sub(1); }

void PauseGate::waitAtBoundary()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Depth.fetch_add(1);
    m_Released.wait(lock, [this] { return m_PendingReleases > 0; });
    --m_PendingReleases;
}

bool PauseGate::release()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Depth.load() <= 1 || m_PendingReleases > 0)
        return false;
    m_Depth.fetch_sub(1);
    ++m_PendingReleases;
    m_Released.notify_all();
    return true;
}

void PauseGate::reset()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Depth = 0;
    m_PendingReleases = 0;
}

std::chrono::milliseconds frameDelay(int speedIndex)
{
    static constexpr int kDelays[] = {200, 150, 100, 75, 50};
    if (speedIndex < 0 || speedIndex > 4)
        speedIndex = 2;
    return std::chrono::milliseconds(kDelays[speedIndex]);
}

std::chrono::milliseconds standardFrameDelay(int speedIndex, const std::string& typeName)
{
    const auto delay = frameDelay(speedIndex);
    if (typeName == "GetLidarDataType_RK1W" || typeName == "GetLidarDataType_RK1W_B" ||
        typeName == "GetLidarDataType_RK4W")
        return delay / 4;
    return delay;
}

}  // namespace cw::playback
