#pragma once
// Frames the 3D view skipped, told in the message log the way the drivers tell lost
// datagrams: what was skipped since the last report, the first time at once and then at
// most once per interval, so a lidar that keeps sending more than the view can draw does
// not flood the log.
#include <chrono>
#include <cstdint>
#include <optional>

class SkippedFrameReport {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{5000};

    // Given the running total of skipped frames: those skipped since the last report, when
    // there are any and the interval since the last report has passed; nothing otherwise.
    std::optional<uint64_t> poll(uint64_t skippedTotal, Clock::time_point now);
    // A new run: what was skipped so far is not reported, and the next skip is at once.
    void restart(uint64_t skippedTotal);

private:
    uint64_t m_Reported = 0;
    std::optional<Clock::time_point> m_LastReport;
};
