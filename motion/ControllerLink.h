#pragma once
// One command transaction with the controller, and what changes it: the execute switch,
// the recording switch and the user program that recording fills. Every transaction
// runs under the process-wide library lock.
#include "CommandFrame.h"
#include "UserProgram.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace motion {

class SerialPorts;

class ControllerLink {
public:
    // Spaces consecutive commands: after every successful transaction, and in place of
    // one while the execute switch is off.
    static constexpr std::chrono::milliseconds kCommandPause{15};

    explicit ControllerLink(SerialPorts& ports);

    // The library lock. Recursive: a download holds it and runs commands of its own.
    // It lives as long as the process, so no caller can ever find it deleted or replaced
    // while another thread holds it.
    std::recursive_mutex& lock() { return lock_; }

    // Receives the result byte and the 32-bit result of a full reply with status 0.
    using ResultSink = std::function<void(uint8_t resultByte, uint32_t resultValue)>;

    // Sends bytes 0..8 of `request` with its checksum and reads the reply; `onResult` runs
    // only when a full reply with status 0 came.
    int transact(const CommandFrame& request, const ResultSink& onResult = {});

    void setExecute(bool on) { execute_ = on; }
    void beginRecording();
    void endRecording() { recording_ = false; }

    // Replaces the program; status::kProgramTooLong leaves it as it was.
    int setProgram(const uint8_t* frames, size_t count);
    // The caller holds lock().
    const UserProgram& program() const { return program_; }

private:
    // Reads the reply to `request`: a complete frame that answers another command (a reply
    // that came after its own transaction had given up) is logged and discarded, and the
    // read goes on, within the one read time-out of the reply: frames of other commands
    // never prolong the wait. false, with what came of a short reply, when no complete
    // answer came.
    bool readReply(const CommandFrame& request, CommandFrame& reply);

    SerialPorts& ports_;
    std::recursive_mutex lock_;
    std::atomic<bool> execute_{true};
    std::atomic<bool> recording_{false};
    UserProgram program_;  // guarded by lock_
};

}  // namespace motion
