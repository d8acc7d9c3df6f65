#pragma once
// Threads a test starts, stopped and joined however the test ends: a failed ASSERT returns
// at once, and a std::thread that is still joinable when it goes ends the whole test binary.
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

class JoinOnExit {
public:
    // stop tells the threads to end (it may be empty for threads that end by themselves);
    // it runs only when one of them has not been joined yet.
    JoinOnExit(std::function<void()> stop, std::initializer_list<std::thread*> threads)
        : m_stop(std::move(stop)), m_threads(threads)
    {
    }
    ~JoinOnExit()
    {
        bool running = false;
        for (std::thread* thread : m_threads)
            running = running || thread->joinable();
        if (!running)
            return;
        if (m_stop)
            m_stop();
        for (std::thread* thread : m_threads)
            if (thread->joinable())
                thread->join();
    }
    JoinOnExit(const JoinOnExit&) = delete;
    JoinOnExit& operator=(const JoinOnExit&) = delete;

private:
    std::function<void()> m_stop;
    std::vector<std::thread*> m_threads;
};
