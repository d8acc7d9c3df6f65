#pragma once
// Lost datagrams, told to the user. A lidar stream that loses datagrams shows holes in its
// frames; the user needs to hear how many went and why, but not once per datagram: the
// report sums up what went since the last one, at most once per interval. The report
// travels as its English text (the drivers' messages are texts); the program reads the
// counts back from it and shows the report in the user's language.
#include <UserText.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Datagrams that never reached a decoder, by cause; running totals.
struct DatagramLosses {
    uint64_t receiveBuffer = 0;  // dropped by the kernel: a socket's receive buffer was full
    uint64_t queue = 0;          // dropped by the packet queue: the decoder had fallen behind
    uint64_t tooShort = 0;       // data datagrams shorter than the model's datagram
    uint64_t Total() const { return receiveBuffer + queue + tooShort; }
};

class DatagramLossReport {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kDefaultInterval{5000};

    explicit DatagramLossReport(std::chrono::milliseconds interval = kDefaultInterval) : m_Interval(interval) {}
    void SetInterval(std::chrono::milliseconds interval) { m_Interval = interval; }

    // The report of what was lost since the last report, when something was and the
    // interval since the last report has passed; nothing otherwise. The first loss is
    // reported at once. A total that goes down (a counter starting again) reports nothing.
    std::optional<std::string> Poll(const DatagramLosses& totals, Clock::time_point now);

    // Losses covered by the reports so far.
    uint64_t ReportedTotal() const { return m_Reported.Total(); }

    // The text of one report, starting with "Lost <total> datagram(s)".
    static std::string Text(const DatagramLosses& lost);
    // The same report as pieces for translation (context "DatagramLossReport").
    static cw::UserText Report(const DatagramLosses& lost);
    // The counts of a report's text; nothing for any other text.
    static std::optional<DatagramLosses> ReadText(const std::string& text);

private:
    std::chrono::milliseconds m_Interval;
    DatagramLosses m_Reported;
    std::optional<Clock::time_point> m_LastReport;
};
