/*
 * PauseGate stops the playback loop at a frame boundary until another thread releases it. m_Depth
 * counts the loop's hold plus a waiting pause. playFrameSequence hands each frame on, sleeps the
 * speed's delay in slices that notice stopPlay, and then steps forward or backward.
 */
#include "PlaybackControl.h"

#include "Sleep.h"

#include <algorithm>

namespace cw::playback {

void PauseGate::hold() { m_Depth.fetch_add(1); }

void PauseGate::unhold() { m_Depth.fetch_sub(1); }

void PauseGate::waitAtBoundary()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Adding one on top of the loop's hold brings the depth to at least 2 while paused, which
    // release() tests.
    m_Depth.fetch_add(1);
    m_Released.wait(lock, [this] { return m_PendingReleases > 0; });
    --m_PendingReleases;
}

bool PauseGate::release()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Refuses when no pause waits (depth at most 1) or a release is still unconsumed, so one
    // release frees one wait.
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

std::chrono::milliseconds frameDelay(int speedIndex, const SpeedTable& delays)
{
    // An index outside the table falls back to entry 2.
    if (speedIndex < 0 || speedIndex >= int(delays.size()))
        speedIndex = 2;
    return std::chrono::milliseconds(delays[size_t(speedIndex)]);
}

std::chrono::milliseconds standardFrameDelay(int speedIndex, const std::string& typeName)
{
    const auto delay = frameDelay(speedIndex);
    if (typeName == "GetLidarDataType_RK1W" || typeName == "GetLidarDataType_RK1W_B" ||
        typeName == "GetLidarDataType_RK4W")
        return delay / 4;
    return delay;
}

namespace {

void sleepUnlessStopped(const PlaybackControl& control, std::chrono::milliseconds delay)
{
    constexpr std::chrono::milliseconds kSlice{50};
    // Slices let a stop take effect within about 50 ms instead of after the whole delay.
    while (delay.count() > 0 && !control.stopPlay) {
        const auto slice = std::min(delay, kSlice);
        cw::sleepFor(slice);
        delay -= slice;
    }
}

}  // namespace

void playFrameSequence(PlaybackControl& control, int frameCount, const std::function<void(int)>& handOn,
                       const SpeedTable& delays)
{
    for (int i = 0; i < frameCount && !control.stopPlay;) {
        control.gate.hold();
        handOn(i);
        control.currentFrame = i;
        sleepUnlessStopped(control, frameDelay(control.speedIndex, delays));
        if (control.pauseRequest)
            control.gate.waitAtBoundary();
        // The direction is read after any pause, so a change made while paused applies to this
        // step.
        const int direction = control.requestedDirection >= 0 ? 1 : -1;
        control.gate.unhold();
        // Playback ends at either edge instead of wrapping: going backward at frame 0, or in any
        // direction at the last frame.
        if ((i == 0 && direction < 0) || i == frameCount - 1)
            break;
        i += direction;
    }
}

}  // namespace cw::playback
