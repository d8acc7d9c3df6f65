#pragma once
// A guard for tests of openers that must never wait on a named pipe: instead of hanging the
// test, an open that waits is freed and counted.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// How long an action may run before the watchdog takes it for one that waits on a pipe (a
// wait that never ends by itself): far longer than any action that does not wait takes, on a
// loaded machine too.
constexpr std::chrono::seconds kPipeWaitAfter{10};

// Runs the action while a watchdog looks on: an open that waits on a named pipe at one of
// pipePaths for longer than kPipeWaitAfter is freed (the watchdog opens the pipe's other end
// without waiting, holds it a moment and closes it, so the open returns and a read after it
// meets the pipe's end) and counted. beforeFreeing runs first (say, to stop what moves the
// pipe about). The number of pipes freed: 0 unless the action waited.
inline int openersFreedFromPipes(const std::function<void()>& action, const std::vector<std::string>& pipePaths,
                                 const std::function<void()>& beforeFreeing = {})
{
    std::atomic<bool> done{false};
    int freed = 0;
    // A writer freed this way may write into the pipe after its reader is gone.
    const auto previousPipeHandler = std::signal(SIGPIPE, SIG_IGN);
    std::thread watchdog([&] {
        auto since = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (std::chrono::steady_clock::now() - since < kPipeWaitAfter)
                continue;
            if (beforeFreeing)
                beforeFreeing();
            for (const std::string& path : pipePaths) {
                struct stat info {};
                if (::stat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode))
                    continue;
                const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
                if (fd < 0)
                    continue;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ::close(fd);
                ++freed;
            }
            since = std::chrono::steady_clock::now();
        }
    });
    action();
    done = true;
    watchdog.join();
    std::signal(SIGPIPE, previousPipeHandler);
    return freed;
}
