#pragma once
// Reads the records of a pcap capture file one at a time, forward or from a remembered
// position. A record is handed out only when it lies whole inside the file and within the
// record length limit; the reader never reads or writes past its buffer. Files of a link
// type that playback cannot take apart are refused when they are opened.
#include <cstdint>
#include <UserText.h>

#include <cstdio>
#include <string>
#include <vector>

namespace cw::playback {

struct PcapRecord {
    uint64_t position = 0;        // file offset of the record header
    uint32_t capturedLength = 0;  // bytes stored in the file
    uint32_t wireLength = 0;      // bytes the frame had on the wire
    const uint8_t* data = nullptr;  // capturedLength bytes, valid until the next read
    uint32_t linkType = 1;        // the file's link type: what data starts with (1 Ethernet)
};

enum class PcapReadStatus {
    Record,     // a whole record was read
    End,        // the file ends at a record boundary
    Truncated,  // the file ends inside a record header or its stored bytes
    Oversized,  // a stored length beyond the record length limit: the rest cannot be trusted
    IoError,
};

class PcapRecordReader {
public:
    PcapRecordReader() = default;
    ~PcapRecordReader();
    PcapRecordReader(const PcapRecordReader&) = delete;
    PcapRecordReader& operator=(const PcapRecordReader&) = delete;

    // Opens and checks the global header. Little- and big-endian files with micro- or
    // nanosecond time stamps are read; pcapng and unknown files, and files of a link type
    // that playback cannot take apart, are refused, and errorMessage() says why.
    bool open(const std::string& path);
    // The same on a descriptor open for reading (a file the user chose, already checked),
    // which the reader takes over; path names it in the messages. -1: cannot be opened.
    bool open(int fd, const std::string& path);
    void close();
    bool isOpen() const { return m_File != nullptr; }
    // Why open() refused the file, for the user; errorMessage() is its English text.
    const cw::UserText& error() const { return m_Error; }
    std::string errorMessage() const { return m_Error.english(); }

    uint64_t firstRecordPosition() const;
    uint64_t endPosition() const { return m_FileSize; }
    uint64_t position() const { return m_Position; }
    uint32_t linkType() const { return m_LinkType; }
    uint32_t snapLength() const { return m_SnapLength; }
    bool seek(uint64_t position);

    // Reads the record at the current position and moves past it.
    PcapReadStatus next(PcapRecord& record);

private:
    // Checks the global header of the file just opened (nullptr: it could not be).
    bool adopt(std::FILE* file, const std::string& path);
    uint32_t field32(const uint8_t* p) const;

    std::FILE* m_File = nullptr;
    std::vector<char> m_StreamBuffer;
    std::vector<uint8_t> m_RecordBuffer;
    cw::UserText m_Error;
    uint64_t m_FileSize = 0;
    uint64_t m_Position = 0;
    uint32_t m_LinkType = 1;
    uint32_t m_SnapLength = 0;
    bool m_BigEndian = false;
};

// The message for a read that stopped before the end of the file, or empty.
cw::UserText describeReadStop(PcapReadStatus status);

}  // namespace cw::playback
