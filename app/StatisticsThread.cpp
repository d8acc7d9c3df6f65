/*
 * Runs a caller-supplied pass on one worker thread until stopped.
 */
#include "StatisticsThread.h"

#include <chrono>
#include <utility>

void StatisticsThread::start(Pass pass)
{
    // Joins any earlier worker first, because assigning over a joinable std::thread terminates.
    stop();
    m_bStop = false;
    m_Thread = std::thread([this, pass = std::move(pass)] {
        while (!m_bStop.load()) {
            pass();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

void StatisticsThread::stop()
{
    m_bStop = true;
    if (m_Thread.joinable())
        m_Thread.join();
}
