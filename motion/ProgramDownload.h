#pragma once
// Loads the user program into the controller line by line in work mode 3, letting the
// controller ask for a line again, and keeps "Qmc_Debug.log" of the exchange.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace motion {

struct MotionLibrary;

// A controller may ask for lines again, but not forever: the exchange is given up after
// this many sends per line of the program.
constexpr size_t kMaxSendsPerLine = 10;

// Lets the controller settle after the work-mode switch before the first line.
constexpr std::chrono::milliseconds kDownloadSettle{800};

int downloadProgram(MotionLibrary& library, uint8_t address, uint8_t param);

}  // namespace motion
