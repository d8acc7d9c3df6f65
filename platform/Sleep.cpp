/*
 * Routes every sleep through an optional hook and keeps a clock that reads the steady clock plus
 * an offset, with a hold mode that freezes its real-time base. All of this state sits in atomics
 * shared by the threads that sleep or read the clock.
 */
#include "Sleep.h"

#include <atomic>
#include <thread>

namespace cw {
namespace {
std::atomic<SleepHook> g_sleepHook{nullptr};
// Offset in steady_clock ticks; advanceMonotonicClock raises it, and a release lowers it by the
// real time spent held.
std::atomic<std::chrono::steady_clock::rep> g_monotonicOffset{0};
std::atomic<bool> g_held{false};
std::atomic<std::chrono::steady_clock::rep> g_heldAt{0};  // real time when held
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
    // While held, the base is the real time at the hold, so readings move only by the offset.
    const std::chrono::steady_clock::time_point base =
        g_held.load() ? std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(g_heldAt.load()))
                      : std::chrono::steady_clock::now();
    return base + std::chrono::steady_clock::duration(g_monotonicOffset.load());
}

void holdMonotonicClock(bool held)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (held && !g_held.load()) {
        g_heldAt = now;
        g_held = true;
    } else if (!held && g_held.load()) {
        // The real time that passed while held is taken off, so the clock does not jump.
        g_monotonicOffset -= now - g_heldAt.load();
        g_held = false;
    }
}

void advanceMonotonicClock(std::chrono::milliseconds by)
{
    g_monotonicOffset += std::chrono::duration_cast<std::chrono::steady_clock::duration>(by).count();
}

}  // namespace cw
