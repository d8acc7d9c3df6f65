#pragma once
// A text log next to the executable ("SericalComInfo.log", "Qmc_Debug.log"): replaced when
// it is opened, headed by a date line, written a whole line at a time so that threads
// sharing the serial line never split each other's lines.
#include "CommandFrame.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace motion {

class LogFile {
public:
    explicit LogFile(std::string fileName);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens the log in the program's folder, replacing an older file, and writes the date
    // header. Does nothing when already open. A log that cannot be opened stays closed.
    void openIfClosed();
    bool isOpen() const;
    void close();

    // Appends text when open; flushed at once so the log survives a crash of the caller.
    void write(const std::string& text);

    std::string path() const;

private:
    const std::string fileName_;
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

// "....27 dots....<y>年<m>月<d>日<h>时<min>分<s>秒....25 dots....\n", the Chinese characters
// in GBK bytes as the other tools reading these logs expect.
std::string dateHeaderLine(const std::tm& localTime);

// Each byte as two lower-case hex digits and a space; masked bytes as "** ".
std::string hexBytes(const uint8_t* bytes, size_t length, Redaction masked = {});

}  // namespace motion
