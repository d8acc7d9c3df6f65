/*
 * Keeps one text log under a mutex and formats its date header and hex dumps. Every member takes
 * the same mutex, so a write never interleaves with another write, an open or a close, and each
 * write is flushed at once.
 */
#include "LogFile.h"

#include "Folders.h"

#include <utility>

namespace motion {

LogFile::LogFile(std::string fileName)
    : fileName_(std::move(fileName))
{
}

LogFile::~LogFile()
{
    close();
}

std::string LogFile::path() const
{
    return cw::joinPath(cw::programFolder(), fileName_);
}

void LogFile::openIfClosed()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (file_)
        return;
    // Mode "wb" truncates an older log; if the open fails, file_ stays null and later writes do
    // nothing.
    file_ = std::fopen(path().c_str(), "wb");
    if (!file_)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string header = dateHeaderLine(local);
    std::fwrite(header.data(), 1, header.size(), file_);
    std::fflush(file_);
}

bool LogFile::isOpen() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return file_ != nullptr;
}

void LogFile::close()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

void LogFile::write(const std::string& text)
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (!file_)
        return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

std::string dateHeaderLine(const std::tm& localTime)
{
    // 年 月 日 时 分 秒 in GBK.
    static const char* const kUnits[] = {"\xC4\xEA", "\xD4\xC2", "\xC8\xD5", "\xCA\xB1", "\xB7\xD6", "\xC3\xEB"};
    // tm_year counts from 1900 and tm_mon from 0, so January prints as month 1.
    const int fields[] = {localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                          localTime.tm_hour, localTime.tm_min, localTime.tm_sec};
    std::string line(27, '.');
    for (size_t i = 0; i < 6; ++i)
        line += std::to_string(fields[i]) + kUnits[i];
    line += std::string(25, '.') + "\n";
    return line;
}

std::string hexBytes(const uint8_t* bytes, size_t length, Redaction masked)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 3);
    for (size_t i = 0; i < length; ++i) {
        // A masked byte still takes three characters, so the dump keeps its byte columns.
        if (masked.covers(i)) {
            text += "** ";
            continue;
        }
        // High nibble then low, e.g. 0xA5 becomes "a5 ".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
        text += ' ';
    }
    return text;
}

}  // namespace motion
