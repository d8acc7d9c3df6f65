#pragma once
// One seam for the long waits of the system (the 2-s stop grace, 200-ms send pauses,
// 30- and 60-s bench rules), so a test can run them in milliseconds.
#include <chrono>

namespace cw {

using SleepHook = void (*)(std::chrono::milliseconds);

// Sleeps for the given time, or hands it to the hook when one is installed.
void sleepFor(std::chrono::milliseconds duration);

// Installs a hook (nullptr restores real sleeping); returns the previous one.
SleepHook setSleepHook(SleepHook hook);

// The clock of time limits that are measured across such waits (a device's 10-s arrival
// periods, a rail move's time limit): the steady clock plus whatever a test's sleep hook
// has added, so a limit passes as quickly as the hooked waits do.
std::chrono::steady_clock::time_point monotonicNow();
void advanceMonotonicClock(std::chrono::milliseconds by);
// Tests: while held, the clock no longer follows real time and moves only by
// advanceMonotonicClock, so a time limit measured on it passes when the test says so and
// never because a thread was slow to run. Released, it goes on from where it stood.
void holdMonotonicClock(bool held);

}  // namespace cw
