#pragma once
// Creates (or truncates) a file and writes a block of bytes to it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cw {

// Returns an empty text on success, else the reason; a file that could not be written
// completely is removed rather than left half-written.
std::string writeWholeFile(const std::string& path, const uint8_t* data, size_t size);

// "Cannot create the file <path>: <reason>" for the current errno.
std::string fileErrorText(const std::string& action, const std::string& path);

}  // namespace cw
