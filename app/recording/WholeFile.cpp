/*
 * Writes a byte block to a file in one fopen, fwrite, fclose pass and turns errno values into
 * translatable error texts for the create and write steps.
 */
#include "WholeFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cw {

UserText fileErrorText(FileStep step, const std::string& path, int error)
{
    // The macro only marks both sources for extraction under the "WholeFile" context carried in
    // the text; nothing is translated here.
    const char* source = step == FileStep::Create
                             ? QT_TRANSLATE_NOOP("WholeFile", "Cannot create the file %1: %2")
                             : QT_TRANSLATE_NOOP("WholeFile", "Cannot write the file %1: %2");
    return {"WholeFile", source, {path, std::strerror(error)}};
}

UserText writeWholeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fileErrorText(FileStep::Create, path);
    const bool written = std::fwrite(data, 1, size, file) == size;
    UserText error = written ? UserText() : fileErrorText(FileStep::Write, path);
    // fclose flushes buffered bytes, so a failed write may only show up here; the first error
    // found is the one kept.
    if (std::fclose(file) != 0 && error.empty())
        error = fileErrorText(FileStep::Write, path);
    if (!error.empty())
        std::remove(path.c_str());
    return error;
}

}  // namespace cw
