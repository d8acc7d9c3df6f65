#pragma once
// One open serial device on termios, standing in for a Win32 COM handle: 9600 8N1 in raw
// byte mode, the controller's read and write time-outs, purge. The descriptor belongs to
// this object alone: every record that shares the line shares the object, so closing it
// once closes it for all of them and no stale descriptor number is ever used again after
// the system hands the number to another file.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace motion {

class SerialLine {
public:
    using Clock = std::chrono::steady_clock;

    // Read time-outs as the controller needs them: at most 30 ms between two bytes once the
    // first has come, and 10 ms per byte plus 10 ms for the whole read. Writes get the same
    // total allowance.
    static constexpr std::chrono::milliseconds kInterByteTimeout{30};
    static constexpr std::chrono::milliseconds kPerByteTimeout{10};
    static constexpr std::chrono::milliseconds kConstantTimeout{10};
    static std::chrono::milliseconds totalTimeout(size_t length);
    // How long one wait for the first byte lasts before the time limit is looked at again.
    static constexpr std::chrono::milliseconds kWaitSlice{10};

    // Opens an existing terminal device for this process alone and sets the line up; empty
    // when the device is absent, in use or not a terminal.
    static std::shared_ptr<SerialLine> open(const std::string& devicePath);

    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    bool isOpen() const;
    // Waits for an I/O call in progress on another thread, then closes the descriptor.
    void close();

    // Discards received bytes nobody has read: a late reply to an earlier request must not
    // be taken for the reply to the next. Bytes already written are left to go out, so a
    // frame reported as written (a download's end frame) is never lost to the next write.
    void purgeInput();

    // One write: the number of bytes the device took (possibly fewer than asked), or -1
    // when the write failed or found no room before the deadline.
    long writeSome(const uint8_t* bytes, size_t length, Clock::time_point deadline);

    // One read of up to `wanted` bytes bounded by the time-outs above; returns how many
    // arrived. A closed line or a hung-up device reads as 0 bytes.
    size_t read(uint8_t* buffer, size_t wanted);
    // The same, with the whole read bounded by `deadline` on cw::monotonicNow()'s clock
    // instead: reads that share one time-out.
    size_t read(uint8_t* buffer, size_t wanted, Clock::time_point deadline);

private:
    explicit SerialLine(int descriptor);

    mutable std::mutex mutex_;  // held for every call on the descriptor, and by close()
    int descriptor_;
};

}  // namespace motion
