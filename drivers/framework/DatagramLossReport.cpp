#include "DatagramLossReport.h"

#include <algorithm>

namespace {

uint64_t Growth(uint64_t total, uint64_t reported)
{
    return total > reported ? total - reported : 0;
}

}  // namespace

std::optional<std::string> DatagramLossReport::Poll(const DatagramLosses& totals, Clock::time_point now)
{
    const DatagramLosses lost{Growth(totals.receiveBuffer, m_Reported.receiveBuffer),
                              Growth(totals.queue, m_Reported.queue), Growth(totals.tooShort, m_Reported.tooShort)};
    if (lost.Total() == 0 || (m_LastReport && now - *m_LastReport < m_Interval))
        return std::nullopt;
    m_Reported = {std::max(totals.receiveBuffer, m_Reported.receiveBuffer), std::max(totals.queue, m_Reported.queue),
                  std::max(totals.tooShort, m_Reported.tooShort)};
    m_LastReport = now;
    return Text(lost);
}

std::string DatagramLossReport::Text(const DatagramLosses& lost)
{
    std::string causes;
    const auto add = [&causes](uint64_t count, const char* cause) {
        if (count == 0)
            return;
        causes += causes.empty() ? ": " : ", ";
        causes += std::to_string(count) + cause;
    };
    add(lost.receiveBuffer, " overflowed the receive buffer");
    add(lost.queue, " overflowed the decoder queue");
    add(lost.tooShort, lost.tooShort == 1 ? " was shorter than this lidar's datagrams"
                                          : " were shorter than this lidar's datagrams");
    const uint64_t total = lost.Total();
    std::string text = "Lost " + std::to_string(total) + (total == 1 ? " datagram" : " datagrams") + causes + ".";
    if (lost.receiveBuffer > 0)
        text += " A larger receive buffer limit usually cures it (net.core.rmem_max, see README).";
    return text;
}
