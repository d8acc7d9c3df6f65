#pragma once
// A file that grows by whole records (a line of a result file, a recorded frame). Each
// record goes to the file in one piece or not at all: a record that cannot be written whole
// (a full disk, a file-size limit) is cut off again and the file is closed, so the file
// always ends after its last complete record, and the reason is kept for the report.
// Unbuffered: a record is in the file (the kernel's) as soon as append returns true.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cw {

// Writes all bytes to the file descriptor, across short writes; false with errno set when
// a write fails (a full disk, a file-size limit). `written`, when given, receives the number
// of bytes that reached the file.
bool writeAllBytes(int fd, const void* data, size_t size, size_t* written = nullptr);

class WholeRecordFile {
public:
    enum class Mode { Truncate, Append };
    // What the path may name: any file (a result file the program names itself, also a
    // device such as /dev/full), or only a regular file (a file a user chose).
    enum class Accept { AnyFile, RegularFile };

    WholeRecordFile() = default;
    ~WholeRecordFile() { close(); }
    WholeRecordFile(const WholeRecordFile&) = delete;
    WholeRecordFile& operator=(const WholeRecordFile&) = delete;

    // Creates a missing file; Truncate empties an existing one, Append keeps what it holds.
    // False (with error(), notRegular() or danglingLink()) when it cannot be opened; never
    // waits (a named pipe without a reader fails at once). Closes a file open before.
    bool open(const std::string& path, Mode mode, Accept accept = Accept::AnyFile);
    // Appends one record. False when it could not be written whole: the file is then cut
    // back to its last complete record and closed. Nothing happens while the file is closed.
    bool append(const void* data, size_t size);
    bool append(const std::string& record) { return append(record.data(), record.size()); }
    // Appends several records at once, each ending with recordEnd, in one write. False when
    // they could not all be written: the file then keeps those that reached it whole, is cut
    // back after the last of them and closed.
    bool appendRecords(const void* data, size_t size, char recordEnd);
    bool appendRecords(const std::string& records, char recordEnd)
    {
        return appendRecords(records.data(), records.size(), recordEnd);
    }
    // False (with error()) when the system reports a failure as the file is closed.
    bool close();

    bool isOpen() const { return m_fd >= 0; }
    // The path of the last open, kept after a close for the report.
    const std::string& path() const { return m_path; }
    // The errno of the last failed open, append or close; 0 when none failed since the open.
    int error() const { return m_error; }
    // The last open refused a path that named no regular file (Accept::RegularFile).
    bool notRegular() const { return m_notRegular; }
    // The last open refused a path that is a link leading nowhere (Accept::RegularFile).
    bool danglingLink() const { return m_danglingLink; }
    // Bytes of complete records in the file.
    uint64_t size() const { return m_completeSize; }

private:
    // Appends the bytes; on a failure keeps the whole records that reached the file (none
    // when the bytes are one record, recordEnd < 0) and closes it.
    bool write(const void* data, size_t size, int recordEnd);

    int m_fd = -1;
    int m_error = 0;
    bool m_notRegular = false;
    bool m_danglingLink = false;
    uint64_t m_completeSize = 0;
    std::string m_path;
};

}  // namespace cw
