#pragma once
// Creates (or truncates) a file and writes a block of bytes to it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cw {

// Returns an empty text on success, else the reason; a file that could not be written
// completely is removed rather than left half-written.
std::string writeWholeFile(const std::string& path, const uint8_t* data, size_t size);

// Writes all bytes to the file descriptor, across short writes; false with errno set when
// a write fails (a full disk, a file-size limit).
bool writeAllBytes(int fd, const void* data, size_t size);

// "Cannot create the file <path>: <reason>" for the current errno.
std::string fileErrorText(const std::string& action, const std::string& path);

}  // namespace cw
