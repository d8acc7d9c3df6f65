/*
 * Builds the small-room folder and runs test code against it in a forked child. The constructor
 * picks the mode. As root, unless the environment opts out, it mounts a tmpfs of the given size
 * and keeps only a descriptor to it. Otherwise it leaves a plain temp folder, and run() caps the
 * child's file size instead. run() pipes the child's text back and reports abnormal ends, and the
 * destructor releases whichever of the two was set up.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {
// Counts the disks made in this process, so that two alive at once get different folders.
std::atomic<int> g_Disks{0};
}

SmallDisk::SmallDisk(size_t bytes) : m_bytes(bytes)
{
    m_folder = (std::filesystem::temp_directory_path() /
                ("cw-small-disk-" + std::to_string(::getpid()) + "-" + std::to_string(g_Disks++)))
                   .string();
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    // Mounting needs root. Without it, or when the environment variable is set, the folder stays
    // plain and m_mounted stays false.
    if (::geteuid() != 0 || std::getenv("CW_SMALL_DISK_NO_MOUNT"))
        return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    // A failed mount also falls back to the file-size limit.
    if (::mount("cw-small-disk", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) != 0)
        return;
    // Detached at once and reached through an open descriptor: the tmpfs lives exactly as
    // long as this process holds it, and a test that crashes leaves no mount behind.
    m_rootFd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::umount2(m_folder.c_str(), MNT_DETACH);
    // After the detach the mount point is an empty folder again, so it can be removed.
    std::filesystem::remove(m_folder);
    if (m_rootFd < 0)
        return;
    // The child inherits this descriptor through fork under the same number, so the path reaches
    // the same tmpfs there too.
    m_folder = "/proc/self/fd/" + std::to_string(m_rootFd);
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Closing the only descriptor frees the tmpfs and everything written to it.
    if (m_mounted) {
        ::close(m_rootFd);
        return;
    }
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(m_folder, error);
}

std::string SmallDisk::run(const std::function<std::string(const std::string& folder)>& body) const
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "child process: no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "child process: fork failed";
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (!m_mounted) {
            // A write past the limit then fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes. With SmallDisk(4096), a write that takes any one file
            // past 4096 bytes fails.
            limit.rlim_cur = m_bytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const std::string text = body(m_folder);
        size_t sent = 0;
        // write may send fewer bytes than asked, so it loops until all are sent or the pipe fails.
        while (sent < text.size()) {
            const ssize_t n = ::write(pipeEnds[1], text.data() + sent, text.size() - sent);
            if (n <= 0)
                break;
            sent += size_t(n);
        }
        ::close(pipeEnds[1]);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    // The parent closed its write end first, so read returns 0 once the child has closed its own.
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Text the child sent before ending abnormally is kept after the reason.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child process ended abnormally (status " + std::to_string(status) + "): " + text;
    return text;
}
