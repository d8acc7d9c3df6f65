#include "WholeFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cw {

UserText fileErrorText(FileStep step, const std::string& path)
{
    const char* source = step == FileStep::Create
                             ? QT_TRANSLATE_NOOP("WholeFile", "Cannot create the file %1: %2")
                             : QT_TRANSLATE_NOOP("WholeFile", "Cannot write the file %1: %2");
    return {"WholeFile", source, {path, std::strerror(errno)}};
}

bool writeAllBytes(int fd, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

UserText writeWholeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fileErrorText(FileStep::Create, path);
    const bool written = std::fwrite(data, 1, size, file) == size;
    UserText error = written ? UserText() : fileErrorText(FileStep::Write, path);
    if (std::fclose(file) != 0 && error.empty())
        error = fileErrorText(FileStep::Write, path);
    if (!error.empty())
        std::remove(path.c_str());
    return error;
}

}  // namespace cw
