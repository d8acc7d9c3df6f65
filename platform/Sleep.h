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

}  // namespace cw
