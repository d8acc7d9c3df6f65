/*
 * Keeps up to kCapacity frames in a fixed array, filled one frame at a time or replaced all at
 * once from packed frames.
 */
#include "UserProgram.h"

#include <cstring>

namespace motion {

bool UserProgram::append(const CommandFrame& line)
{
    if (count_ >= kCapacity)
        return false;
    lines_[count_++] = line;
    return true;
}

bool UserProgram::assign(const uint8_t* frames, size_t count)
{
    // The check runs before any copy, so a rejected call keeps the old frames and count; a null
    // pointer passes only with count 0.
    if (count > kCapacity || (count > 0 && !frames))
        return false;
    for (size_t i = 0; i < count; ++i)
        std::memcpy(lines_[i].data(), frames + i * kFrameSize, kFrameSize);
    count_ = count;
    return true;
}

}  // namespace motion
