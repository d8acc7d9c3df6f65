#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cw {

const char* const kNotRegularFileContext = "ChosenFile";
const char* const kNotRegularFileSource = QT_TRANSLATE_NOOP(
    "ChosenFile", "%1 is not a regular file (it is a folder, a device or a named pipe) and is not opened.");

const char* const kDanglingLinkSource = QT_TRANSLATE_NOOP(
    "ChosenFile", "%1 is a symbolic link that leads nowhere (what it points to does not exist) and is not opened.");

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

bool isDanglingLink(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return false;
    return ::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP);
}

namespace {

// What stands at the path (a link counts as what it leads to) is there and no regular file.
bool namesOtherThanRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Keeps the descriptor when it is open on a regular file, then empties that file when asked;
// closes it otherwise.
RegularFileOpen keepIfRegular(int fd, bool truncate)
{
    RegularFileOpen opened;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        opened.error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        opened.notRegular = true;
    } else if (truncate && ::ftruncate(fd, 0) != 0) {
        opened.error = errno;
    } else {
        opened.fd = fd;
        return opened;
    }
    ::close(fd);
    return opened;
}

}  // namespace

RegularFileOpen openRegularFile(const std::string& path, int flags, unsigned mode)
{
    // Opening a device is an act of its own (a serial port raises its modem lines, some boards
    // reset), so what is no regular file is refused by stat() before any open. The open after
    // it still does not wait and is checked on its descriptor, for a path swapped in between;
    // emptying the file waits for that check, and a file is created only where nothing, not
    // even a link, stood: creation never follows a link swapped in to a device or a pipe.
    const bool create = (flags & O_CREAT) != 0;
    const bool truncate = (flags & O_TRUNC) != 0;
    const int openFlags = flags & ~(O_CREAT | O_EXCL | O_TRUNC);
    // A path that keeps appearing and vanishing between the look and the open is given up.
    constexpr int kAttempts = 3;
    RegularFileOpen opened;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat info {};
        int fd = -1;
        if (::stat(path.c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode)) {
                opened.notRegular = true;
                return opened;
            }
            fd = openWithoutWaiting(path, openFlags);
            if (fd < 0 && errno == ENOENT && create)
                continue;  // removed since: created on the next round
        } else {
            const int lookError = errno;
            if (isDanglingLink(path)) {
                opened.danglingLink = true;
                return opened;
            }
            if (lookError != ENOENT || !create) {
                opened.error = lookError;
                return opened;
            }
            fd = openWithoutWaiting(path, openFlags | O_CREAT | O_EXCL, mode);
            if (fd < 0 && errno == EEXIST)
                continue;  // something came meanwhile: looked at again
        }
        if (fd >= 0)
            return keepIfRegular(fd, truncate);
        opened.error = errno;
        // A folder opened to write (EISDIR) or a pipe without a reader (ENXIO) swapped in
        // since the look fails at once: what stands at the path now says why.
        opened.notRegular = namesOtherThanRegularFile(path);
        return opened;
    }
    opened.error = errno;
    return opened;
}

UserText notRegularFileText(const std::string& shownName)
{
    return {kNotRegularFileContext, kNotRegularFileSource, {shownName}};
}

UserText danglingLinkText(const std::string& shownName)
{
    return {kNotRegularFileContext, kDanglingLinkSource, {shownName}};
}

}  // namespace cw
