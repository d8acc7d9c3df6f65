#pragma once
// Whether anything opened a node of the file system (a named pipe, a device, a folder): the
// kernel reports every open of a watched node to inotify as it happens, one that does not
// wait, one through a link, one closed again at once; looking at the node with stat() is
// no open. So a test proves that a node was never opened without tracing system calls.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <string>

class NodeOpenWatch {
public:
    NodeOpenWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~NodeOpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    NodeOpenWatch(const NodeOpenWatch&) = delete;
    NodeOpenWatch& operator=(const NodeOpenWatch&) = delete;

    // Watches the node the path leads to (a link is followed). False when it cannot.
    bool watch(const std::string& path)
    {
        return m_fd >= 0 && ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN) >= 0;
    }

    // Opens of the watched nodes since the last call (the opens are queued as they happen).
    int opens()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return count;
            for (const char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & IN_OPEN)
                    ++count;
                p += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    int m_fd;
};
