#include "Sleep.h"

#include <atomic>
#include <thread>

namespace cw {
namespace {
std::atomic<SleepHook> g_sleepHook{nullptr};
}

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

}  // namespace cw
