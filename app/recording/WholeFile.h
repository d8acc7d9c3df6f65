#pragma once
// Creates (or truncates) a file and writes a block of bytes to it.
#include <UserText.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace cw {

// Returns an empty text on success, else the reason; a file that could not be written
// completely is removed rather than left half-written.
UserText writeWholeFile(const std::string& path, const uint8_t* data, size_t size);

// Writes all bytes to the file descriptor, across short writes; false with errno set when
// a write fails (a full disk, a file-size limit).
bool writeAllBytes(int fd, const void* data, size_t size);

enum class FileStep { Create, Write };

// "Cannot create the file <path>: <reason>" (or "Cannot write ...") for the current errno.
UserText fileErrorText(FileStep step, const std::string& path);

}  // namespace cw
