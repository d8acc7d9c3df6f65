#include "Sleep.h"

#include <atomic>
#include <thread>

namespace cw {
namespace {
std::atomic<SleepHook> g_sleepHook{nullptr};
std::atomic<std::chrono::steady_clock::rep> g_monotonicOffset{0};
}  // namespace

void sleepFor(std::chrono::milliseconds duration)
{
    if (SleepHook hook = g_sleepHook.load())
        hook(duration);
    else
        std::this_thread::sleep_for(duration);
}

SleepHook setSleepHook(SleepHook hook)
{
    return g_sleepHook.exchange(hook);
}

std::chrono::steady_clock::time_point monotonicNow()
{
    return std::chrono::steady_clock::now() + std::chrono::steady_clock::duration(g_monotonicOffset.load());
}

void advanceMonotonicClock(std::chrono::milliseconds by)
{
    g_monotonicOffset += std::chrono::duration_cast<std::chrono::steady_clock::duration>(by).count();
}

}  // namespace cw
