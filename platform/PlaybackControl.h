#pragma once
// The state that the GUI thread and a playback worker share: the pause gate, the stop and
// pause requests, the requested direction, the speed and the current frame.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace cw::playback {

// The gate at which a worker waits while paused. The worker holds it once while it handles
// a data datagram and a second time while it waits at a frame boundary; the GUI thread only
// releases a waiting worker, and each release lets it pass exactly one boundary.
class PauseGate {
public:
    void hold();             // worker: start of a datagram's handling
    void unhold();           // worker: end of it
    void waitAtBoundary();   // worker: second hold, returns when released
    bool release();          // GUI: lets a waiting worker go on; false when none waits
    bool isWaiting() const { return m_Depth.load() > 1; }
    int depth() const { return m_Depth.load(); }
    void reset();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Released;
    std::atomic<int> m_Depth{0};
    int m_PendingReleases = 0;
};

struct PlaybackControl {
    PauseGate gate;
    std::atomic<bool> stopPlay{false};
    std::atomic<bool> pauseRequest{false};
    std::atomic<int> requestedDirection{1};
    std::atomic<int> speedIndex{2};
    std::atomic<int> currentFrame{0};
};

// Milliseconds after each frame for the speed items "0.5x", "0.75x", "1.0x", "2.0x", "2.5x".
using SpeedTable = std::array<int, 5>;
constexpr SpeedTable kPcapSpeeds{200, 150, 100, 75, 50};

// Delay after each frame for the speed index 0..4; any other index plays at "1.0x".
std::chrono::milliseconds frameDelay(int speedIndex, const SpeedTable& delays = kPcapSpeeds);
// The three fast types pause a quarter of it (rounded down).
std::chrono::milliseconds standardFrameDelay(int speedIndex, const std::string& typeName);

// One run of a player of whole frames, on the worker's thread: hands on frame 0, 1, ...
// (handOn(i), then currentFrame = i), waits the frame's delay at the speed then chosen,
// waits at the gate after it while a pause is asked, then steps in the requested
// direction; ends after frame 0 going backward, after the last frame, or when told to stop.
// The delay runs through the sleep seam in short slices, so a stop never waits a whole one.
void playFrameSequence(PlaybackControl& control, int frameCount, const std::function<void(int)>& handOn,
                       const SpeedTable& delays);

}  // namespace cw::playback
