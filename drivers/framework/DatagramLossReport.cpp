/*
 * Turns running loss totals into user reports that are limited to one per interval, and reads such
 * reports back into counts. Poll subtracts what earlier reports covered, waits out the interval
 * and builds the text through Report, which joins the total, each non-zero cause and an optional
 * hint; Text is Report's English form. ReadText finds each cause's words, takes the number in
 * front of them, and proves the result by building the text again and comparing the two whole.
 */
#include "DatagramLossReport.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kContext = "DatagramLossReport";
// Each cause's words follow its count ("%1").
constexpr const char* kReceiveBufferCause = QT_TRANSLATE_NOOP("DatagramLossReport", "%1 overflowed the receive buffer");
constexpr const char* kQueueCause = QT_TRANSLATE_NOOP("DatagramLossReport", "%1 overflowed the decoder queue");
constexpr const char* kTooShortCause =
    QT_TRANSLATE_NOOP("DatagramLossReport", "%1 was shorter than this lidar's datagrams");
constexpr const char* kTooShortCauses =
    QT_TRANSLATE_NOOP("DatagramLossReport", "%1 were shorter than this lidar's datagrams");

// Zero when the total has not grown or has gone down, so a counter that restarted never yields a
// wrapped, huge count.
uint64_t Growth(uint64_t total, uint64_t reported)
{
    return total > reported ? total - reported : 0;
}

// The number written just before the first place where the cause's words stand in the text.
std::optional<uint64_t> CountBefore(const std::string& text, const char* cause)
{
    // The words keep their leading space, so in "12 overflowed the decoder queue" the match starts
    // right after the "12".
    const std::string words = std::string(cause).substr(2);  // without the "%1"
    const size_t at = text.find(words);
    if (at == std::string::npos)
        return std::nullopt;
    // Walks back over the digits just before the words. No digits, or more than 19, give nothing;
    // this keeps stoull below 20 digits, where the value could pass the 64-bit range.
    size_t digits = at;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1])))
        --digits;
    if (digits == at || at - digits > 19)
        return std::nullopt;
    return std::stoull(text.substr(digits, at - digits));
}

}  // namespace

std::optional<std::string> DatagramLossReport::Poll(const DatagramLosses& totals, Clock::time_point now)
{
    const DatagramLosses lost{Growth(totals.receiveBuffer, m_Reported.receiveBuffer),
                              Growth(totals.queue, m_Reported.queue), Growth(totals.tooShort, m_Reported.tooShort)};
    // Example: reported {10,0,0} and totals {4,0,0} give no growth, so nothing is sent; later
    // totals of {12,0,0} report 2.
    if (lost.Total() == 0 || (m_LastReport && now - *m_LastReport < m_Interval))
        return std::nullopt;
    // The max keeps a counter that went down from lowering the mark, so that counter must climb
    // past its old value before it reports again.
    m_Reported = {std::max(totals.receiveBuffer, m_Reported.receiveBuffer), std::max(totals.queue, m_Reported.queue),
                  std::max(totals.tooShort, m_Reported.tooShort)};
    m_LastReport = now;
    return Text(lost);
}

std::string DatagramLossReport::Text(const DatagramLosses& lost)
{
    return Report(lost).english();
}

cw::UserText DatagramLossReport::Report(const DatagramLosses& lost)
{
    const uint64_t total = lost.Total();
    cw::UserText text(kContext,
                      total == 1 ? QT_TRANSLATE_NOOP("DatagramLossReport", "Lost %1 datagram")
                                 : QT_TRANSLATE_NOOP("DatagramLossReport", "Lost %1 datagrams"),
                      {std::to_string(total)});
    // The first non-zero cause gets ": " and each later one ", ", as in "Lost 3 datagrams: 2
    // overflowed the receive buffer, 1 was shorter than this lidar's datagrams."
    bool first = true;
    const auto add = [&](uint64_t count, const char* cause) {
        if (count == 0)
            return;
        text += {kContext, first ? QT_TRANSLATE_NOOP("DatagramLossReport", ": ")
                                 : QT_TRANSLATE_NOOP("DatagramLossReport", ", ")};
        text += {kContext, cause, {std::to_string(count)}};
        first = false;
    };
    add(lost.receiveBuffer, kReceiveBufferCause);
    add(lost.queue, kQueueCause);
    add(lost.tooShort, lost.tooShort == 1 ? kTooShortCause : kTooShortCauses);
    text += {kContext, QT_TRANSLATE_NOOP("DatagramLossReport", ".")};
    if (lost.receiveBuffer > 0)
        text += {kContext, QT_TRANSLATE_NOOP("DatagramLossReport", " A larger receive buffer limit usually cures it "
                                                                   "(net.core.rmem_max, see README).")};
    return text;
}

std::optional<DatagramLosses> DatagramLossReport::ReadText(const std::string& text)
{
    DatagramLosses lost;
    lost.receiveBuffer = CountBefore(text, kReceiveBufferCause).value_or(0);
    lost.queue = CountBefore(text, kQueueCause).value_or(0);
    // The singular words are tried first; the plural words only when the singular are absent.
    lost.tooShort = CountBefore(text, kTooShortCause).value_or(CountBefore(text, kTooShortCauses).value_or(0));
    // Only a text that this report would have written, exactly, is one.
    if (lost.Total() == 0 || Text(lost) != text)
        return std::nullopt;
    return lost;
}
