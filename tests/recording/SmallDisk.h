#pragma once
// A folder with little room, for the recorders' full-disk tests. Where this process may
// mount one, the folder is a small tmpfs (writes fail with "No space left on device");
// elsewhere a file-size limit (RLIMIT_FSIZE) in a child process plays the full disk
// ("File too large"). Either way the code under test runs in a child process and hands a
// text back through a pipe; the test then looks at the files it left behind. Setting
// CW_SMALL_DISK_NO_MOUNT=1 tries the file-size limit where a tmpfs could be mounted.
#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <functional>
#include <string>

class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& folder() const { return m_folder; }
    bool isTmpfs() const { return m_mounted; }

    // Runs body(folder) in a child process with the room limited and returns the text it
    // returned, or a text beginning "child process" when the child did not end normally.
    std::string run(const std::function<std::string(const std::string& folder)>& body) const;

private:
    std::string m_folder;
    size_t m_bytes;
    int m_rootFd = -1;  // the detached tmpfs
    bool m_mounted = false;
};

// While it lives, this process's writes past `bytes` into any file fail ("File too large")
// instead of ending the process: a full disk in place, for code that cannot leave its
// threads and windows for a child process. Nothing else may write a large file meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        limited.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};
