#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cw {

const char* const kNotRegularFileContext = "ChosenFile";
const char* const kNotRegularFileSource = QT_TRANSLATE_NOOP(
    "ChosenFile", "%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.");

int openWithoutWaiting(const std::string& path, int flags, unsigned mode)
{
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode_t(mode));
    if (fd < 0)
        return -1;
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

RegularFileOpen openRegularFile(const std::string& path, int flags, unsigned mode)
{
    RegularFileOpen opened;
    const int fd = openWithoutWaiting(path, flags, mode);
    if (fd < 0) {
        opened.error = errno;
        // A folder opened to write (EISDIR) or a pipe without a reader (ENXIO) fails at once:
        // what stands at the path says why.
        struct stat info {};
        opened.notRegular = ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        opened.error = errno;
        ::close(fd);
        return opened;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        opened.notRegular = true;
        return opened;
    }
    opened.fd = fd;
    return opened;
}

UserText notRegularFileText(const std::string& shownName)
{
    return {kNotRegularFileContext, kNotRegularFileSource, {shownName}};
}

}  // namespace cw
