/*
 * Writes records straight to a file descriptor so that the file always ends after its last whole
 * record. writeAllBytes loops over short writes. WholeRecordFile counts the bytes of complete
 * records in m_completeSize and, when a write fails, truncates the file back to that count and
 * closes it. open resets the error and the refusal flags first, so they describe only the latest
 * open.
 */
#include "WholeRecordFile.h"

#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cw {

bool writeAllBytes(int fd, const void* data, size_t size, size_t* written)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    bool complete = true;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        // An interrupted write is retried and does not count as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes would otherwise loop for ever, so it fails with EIO and the
            // caller still gets a nonzero errno.
            if (n == 0)
                errno = EIO;
            complete = false;
            break;
        }
        done += size_t(n);
    }
    if (written)
        *written = done;
    return complete;
}

bool WholeRecordFile::open(const std::string& path, Mode mode, Accept accept)
{
    close();
    m_path = path;
    m_error = 0;
    m_notRegular = false;
    m_danglingLink = false;
    m_completeSize = 0;
    // A named pipe without a reader would hold open() for ever: without waiting it fails at
    // once (ENXIO). The writes after it wait as usual.
    const int flags = O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    if (accept == Accept::RegularFile) {
        const RegularFileOpen opened = openRegularFile(path, flags);
        m_fd = opened.fd;
        m_error = opened.error;
        m_notRegular = opened.notRegular;
        m_danglingLink = opened.danglingLink;
    } else {
        m_fd = openWithoutWaiting(path, flags);
        if (m_fd < 0)
            m_error = errno;
    }
    if (m_fd < 0)
        return false;
    struct stat info {};
    // In Append mode the bytes already in the file count as complete, so a later cut back never
    // removes them.
    if (mode == Mode::Append && ::fstat(m_fd, &info) == 0)
        m_completeSize = uint64_t(info.st_size);
    return true;
}

bool WholeRecordFile::append(const void* data, size_t size)
{
    return write(data, size, -1);
}

bool WholeRecordFile::appendRecords(const void* data, size_t size, char recordEnd)
{
    return write(data, size, static_cast<unsigned char>(recordEnd));
}

bool WholeRecordFile::write(const void* data, size_t size, int recordEnd)
{
    // After a failure the file is closed, and every later write returns true without doing
    // anything; the earlier false already reported the error.
    if (m_fd < 0)
        return true;
    size_t written = 0;
    if (writeAllBytes(m_fd, data, size, &written)) {
        m_completeSize += size;
        return true;
    }
    // errno is saved before fstat, ftruncate or perror can change it.
    m_error = errno;
    if (recordEnd >= 0) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        // Only the bytes that reached the file are searched. For example, with the records
        // "ab\ncd\n" and 4 bytes written, the last end is at offset 2, so 3 bytes are kept and the
        // partial "c" is cut off.
        if (const void* lastEnd = ::memrchr(bytes, recordEnd, written))
            m_completeSize += size_t(static_cast<const uint8_t*>(lastEnd) - bytes) + 1;
    }
    // Whatever part of a record reached the disk is taken back. A device such as
    // /dev/full cannot be cut, and holds nothing to cut.
    struct stat info {};
    if (::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(m_fd, off_t(m_completeSize)) != 0)
        std::perror(("cannot cut back " + m_path).c_str());
    ::close(m_fd);
    m_fd = -1;
    return false;
}

bool WholeRecordFile::close()
{
    if (m_fd < 0)
        return true;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!closed)
        m_error = errno;
    return closed;
}

}  // namespace cw
