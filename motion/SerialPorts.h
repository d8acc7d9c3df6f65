#pragma once
// The library's serial ports: one current port, which every command, download and Modbus
// request uses, and further ports opened under caller-chosen keys that can be made current
// in turn. Writes are purged first and logged as hex dumps in the traffic log.
#include "CommandFrame.h"
#include "SerialLine.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace motion {

class ComPortRegistry;
class LogFile;

// A port as the current slot or a numbered entry sees it. Records that share one open
// line share the SerialLine object itself.
struct PortRecord {
    std::shared_ptr<SerialLine> line;
    bool isOpen() const { return line && line->isOpen(); }
};

class SerialPorts {
public:
    SerialPorts(const ComPortRegistry& registry, LogFile& trafficLog);

    // Closes and reopens the current port on COM `com`: 0 opened, 2 failed (no port is
    // current then). A numbered entry sharing the current line keeps it open.
    int openCurrent(int com);
    void closeCurrent();

    // Opens COM `com` under `key`, replacing an earlier entry: 0 opened, 2 failed (the key
    // is then absent). The current port is not changed.
    int openNumbered(int key, int com);
    // Makes the entry current: 0, or 1 when the key is absent.
    int selectNumbered(int key);
    // Closes the entry (and the current port when it shares the line); the key stays.
    // 0, or 1 when the key is absent.
    int closeNumbered(int key);

    bool hasOpenPort() const;

    // Purges the current port's input and writes all bytes, logging one "SendData: " line; false
    // when no port is open or a write failed (the log line then has no line end).
    bool writeComData(const uint8_t* bytes, size_t length, Redaction masked = {});
    // One read on the current port; a closed port reads as 0 bytes.
    size_t read(uint8_t* buffer, size_t wanted);
    // One read on the current port that ends at `deadline` at the latest.
    size_t read(uint8_t* buffer, size_t wanted, SerialLine::Clock::time_point deadline);
    // One "ReceiveData: " line.
    void logReceived(const uint8_t* bytes, size_t length, Redaction masked = {});

private:
    std::shared_ptr<SerialLine> openLine(int com);
    std::shared_ptr<SerialLine> currentLine() const;

    const ComPortRegistry& registry_;
    LogFile& trafficLog_;
    mutable std::mutex mutex_;  // guards the records, not the I/O
    PortRecord current_;
    std::map<int, PortRecord> numbered_;
};

}  // namespace motion
