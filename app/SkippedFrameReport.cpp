/*
 * Limits how often a running skip total is reported; poll returns the increase since the last
 * report.
 */
#include "SkippedFrameReport.h"

std::optional<uint64_t> SkippedFrameReport::poll(uint64_t skippedTotal, Clock::time_point now)
{
    // Example: with 10 reported, a total of 15 and the last report 6 s ago, poll gives 5.
    if (skippedTotal <= m_Reported || (m_LastReport && now - *m_LastReport < kInterval))
        return std::nullopt;
    const uint64_t skipped = skippedTotal - m_Reported;
    m_Reported = skippedTotal;
    m_LastReport = now;
    return skipped;
}

void SkippedFrameReport::restart(uint64_t skippedTotal)
{
    m_Reported = skippedTotal;
    m_LastReport.reset();
}
