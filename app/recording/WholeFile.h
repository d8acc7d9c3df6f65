#pragma once
// Creates (or truncates) a file and writes a block of bytes to it.
#include <UserText.h>
#include <WholeRecordFile.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace cw {

// Returns an empty text on success, else the reason; a file that could not be written
// completely is removed rather than left half-written.
UserText writeWholeFile(const std::string& path, const uint8_t* data, size_t size);

enum class FileStep { Create, Write };

// "Cannot create the file <path>: <reason>" (or "Cannot write ...") for the error number.
UserText fileErrorText(FileStep step, const std::string& path, int error = errno);

}  // namespace cw
