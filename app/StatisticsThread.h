#pragma once
// The worker that computes the point table and statistics of the frame the frame handler
// left for it. It polls every millisecond and is joined when its owner goes, so it never
// outlives the window whose data it reads.
#include <atomic>
#include <functional>
#include <thread>

class StatisticsThread {
public:
    using Pass = std::function<void()>;

    StatisticsThread() = default;
    ~StatisticsThread() { stop(); }
    StatisticsThread(const StatisticsThread&) = delete;
    StatisticsThread& operator=(const StatisticsThread&) = delete;

    // Runs pass() every millisecond until stop().
    void start(Pass pass);
    // Sets the stop flag and joins; safe to call twice.
    void stop();
    bool running() const { return m_Thread.joinable(); }

private:
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};
