#pragma once
// The user program the controller can be loaded with: up to 200 command frames.
#include "CommandFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motion {

class UserProgram {
public:
    static constexpr size_t kCapacity = 200;

    void clear() { count_ = 0; }
    // False, and nothing stored, when the program is full.
    bool append(const CommandFrame& line);
    // Replaces the program with `count` frames of ten bytes; false, and nothing changed,
    // when they do not fit.
    bool assign(const uint8_t* frames, size_t count);

    size_t size() const { return count_; }
    const CommandFrame& line(size_t index) const { return lines_.at(index); }

private:
    std::array<CommandFrame, kCapacity> lines_{};
    size_t count_ = 0;
};

}  // namespace motion
