/*
 * Keeps the current port and the keyed ports as shared SerialLine pointers behind one mutex. I/O
 * copies the current pointer and drops that mutex before touching the device, so a slow read holds
 * up no other port call, and the copy keeps the line alive if current_ is replaced meanwhile.
 * Closing goes through the SerialLine object, so every record holding it sees it closed. The first
 * successful open starts the traffic log.
 */
#include "SerialPorts.h"

#include "ComPortRegistry.h"
#include "LogFile.h"
#include "Status.h"

namespace motion {
namespace {

// A device that keeps accepting nothing must not hold the writer forever.
constexpr int kMaxEmptyWrites = 3;

}  // namespace

SerialPorts::SerialPorts(const ComPortRegistry& registry, LogFile& trafficLog)
    : registry_(registry)
    , trafficLog_(trafficLog)
{
}

std::shared_ptr<SerialLine> SerialPorts::openLine(int com)
{
    auto line = SerialLine::open(registry_.devicePath(com));
    if (line)
        trafficLog_.openIfClosed();  // the first port opened in the process starts the log
    return line;
}

int SerialPorts::openCurrent(int com)
{
    std::lock_guard<std::mutex> guard(mutex_);
    // The old line is closed only when no numbered entry holds the same object; otherwise that
    // entry keeps it open and current_ just lets go of it.
    bool sharedWithEntry = false;
    for (const auto& entry : numbered_)
        sharedWithEntry = sharedWithEntry || (current_.line && entry.second.line == current_.line);
    if (!sharedWithEntry && current_.isOpen())
        current_.line->close();
    current_.line = openLine(com);
    return current_.line ? status::kOk : status::kOpenFailed;
}

void SerialPorts::closeCurrent()
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Unlike openCurrent, this closes the line even when a numbered entry shares it, which closes
    // that entry too.
    if (current_.isOpen())
        current_.line->close();
    current_.line.reset();
}

int SerialPorts::openNumbered(int key, int com)
{
    std::lock_guard<std::mutex> guard(mutex_);
    const auto existing = numbered_.find(key);
    if (existing != numbered_.end()) {
        if (existing->second.isOpen())
            existing->second.line->close();
        // The old entry is erased before the reopen, so a failed open leaves the key absent.
        numbered_.erase(existing);
    }
    auto line = openLine(com);
    if (!line)
        return status::kOpenFailed;
    numbered_[key].line = std::move(line);
    return status::kOk;
}

int SerialPorts::selectNumbered(int key)
{
    std::lock_guard<std::mutex> guard(mutex_);
    const auto entry = numbered_.find(key);
    if (entry == numbered_.end())
        return status::kNoSuchKey;
    current_ = entry->second;
    return status::kOk;
}

int SerialPorts::closeNumbered(int key)
{
    std::lock_guard<std::mutex> guard(mutex_);
    const auto entry = numbered_.find(key);
    if (entry == numbered_.end())
        return status::kNoSuchKey;
    // Closing the shared line closes it for the current port as well.
    if (entry->second.isOpen())
        entry->second.line->close();
    // The key keeps its closed line: selecting it later still returns 0, but hasOpenPort is then
    // false.
    return status::kOk;
}

bool SerialPorts::hasOpenPort() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return current_.isOpen();
}

std::shared_ptr<SerialLine> SerialPorts::currentLine() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return current_.line;
}

bool SerialPorts::writeComData(const uint8_t* bytes, size_t length, Redaction masked)
{
    const auto line = currentLine();
    if (!line || !line->isOpen())
        return false;
    line->purgeInput();
    // One deadline covers every partial write, e.g. 8 bytes allow 8 × 10 + 10 = 90 ms in all.
    const auto deadline = SerialLine::Clock::now() + SerialLine::totalTimeout(length);
    size_t sent = 0;
    int emptyWrites = 0;
    while (sent < length) {
        const long written = line->writeSome(bytes + sent, length - sent, deadline);
        // A failed write stops at once; writes taking zero bytes stop on the fourth.
        if (written < 0 || (written == 0 && ++emptyWrites > kMaxEmptyWrites)) {
            // The bytes that did go out are logged; the line is left without its end.
            trafficLog_.write("SendData: " + hexBytes(bytes, sent, masked));
            return false;
        }
        sent += static_cast<size_t>(written);
    }
    trafficLog_.write("SendData: " + hexBytes(bytes, sent, masked) + "\n");
    return true;
}

size_t SerialPorts::read(uint8_t* buffer, size_t wanted)
{
    const auto line = currentLine();
    return line ? line->read(buffer, wanted) : 0;
}

size_t SerialPorts::read(uint8_t* buffer, size_t wanted, SerialLine::Clock::time_point deadline)
{
    const auto line = currentLine();
    return line ? line->read(buffer, wanted, deadline) : 0;
}

void SerialPorts::logReceived(const uint8_t* bytes, size_t length, Redaction masked)
{
    trafficLog_.write("ReceiveData: " + hexBytes(bytes, length, masked) + "\n");
}

}  // namespace motion
