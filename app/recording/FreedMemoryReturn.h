#pragma once
// Gives the pages the allocator keeps free back to the system, on a thread of its own.
// A recorder behind a fast lidar holds hundreds of frames of several MB each: the driver's
// decoder thread makes them and the writer threads free them once written. glibc keeps
// such freed blocks in the decoder thread's arena (it returns only the free top of an
// arena, and frames still in use sit above them), so without a return the process stays at
// its highest level after every recording. Returning several hundred MB keeps the kernel
// busy for a good part of a second: no window's thread waits for it.
#include <mutex>
#include <thread>

namespace cw {

class FreedMemoryReturn {
public:
    FreedMemoryReturn() = default;
    // Waits for a return under way.
    ~FreedMemoryReturn();
    FreedMemoryReturn(const FreedMemoryReturn&) = delete;
    FreedMemoryReturn& operator=(const FreedMemoryReturn&) = delete;

    // Starts a return; during one under way, one more follows it, for what was freed since.
    void request();

private:
    void run();

    std::mutex m_mutex;
    bool m_pending = false;
    bool m_running = false;
    std::thread m_thread;
};

}  // namespace cw
