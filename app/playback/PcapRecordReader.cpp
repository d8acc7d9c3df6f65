/*
 * Opens a pcap file through stdio with a 1 MiB stream buffer, checks the 24-byte global header for
 * byte order, format and link type, and then hands out records one at a time. m_Position is the
 * offset of the next record header, and seek and next keep it in step with the stream. Each
 * record's bytes land in one reused buffer sized to the record limit, so a record's data pointer
 * stays valid only until the next read. A failure at open sets m_Error and closes the file; a
 * failure while reading is returned as a status, which describeReadStop turns into a message.
 */
#include "PcapRecordReader.h"

#include "LinkLayer.h"
#include "PcapFileLayout.h"

#include <ByteOrder.h>

#include <unistd.h>

namespace cw::playback {

namespace {
constexpr size_t kStreamBufferSize = 1 << 20;

// The reader's texts, in its context of the program's catalogue.
cw::UserText readerText(const char* source, std::vector<std::string> values = {})
{
    return {"PcapRecordReader", source, std::move(values)};
}
}

PcapRecordReader::~PcapRecordReader() { close(); }

void PcapRecordReader::close()
{
    if (m_File)
        std::fclose(m_File);
    m_File = nullptr;
    // Zeroing the size and position makes position() and endPosition() both 0, which ends the
    // playback loop's condition.
    m_FileSize = 0;
    m_Position = 0;
}

// The byte order is the one the magic number chose in adopt().
uint32_t PcapRecordReader::field32(const uint8_t* p) const { return m_BigEndian ? cw::be32(p) : cw::le32(p); }

uint64_t PcapRecordReader::firstRecordPosition() const { return pcap::kGlobalHeaderSize; }

bool PcapRecordReader::open(const std::string& path)
{
    close();
    // Cleared so that a message from an earlier file does not survive a successful open.
    m_Error = {};
    return adopt(std::fopen(path.c_str(), "rb"), path);
}

bool PcapRecordReader::open(int fd, const std::string& path)
{
    close();
    m_Error = {};
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    // The reader owns the descriptor, so it is closed when fdopen fails; a negative descriptor
    // reaches adopt as a null file.
    if (!file && fd >= 0)
        ::close(fd);
    return adopt(file, path);
}

bool PcapRecordReader::adopt(std::FILE* file, const std::string& path)
{
    m_File = file;
    if (!m_File) {
        m_Error = readerText(QT_TRANSLATE_NOOP("PcapRecordReader", "The file cannot be opened: %1"), {path});
        return false;
    }
    m_StreamBuffer.resize(kStreamBufferSize);
    // setvbuf must come before any other operation on the stream. The buffer is a member, so it is
    // still alive when the destructor closes the file.
    std::setvbuf(m_File, m_StreamBuffer.data(), _IOFBF, m_StreamBuffer.size());
    if (std::fseek(m_File, 0, SEEK_END) != 0) {
        m_Error = readerText(QT_TRANSLATE_NOOP("PcapRecordReader", "The file cannot be read: %1"), {path});
        close();
        return false;
    }
    // A failing ftell returns -1, which becomes size 0 and is refused below as shorter than the
    // header.
    const long size = std::ftell(m_File);
    std::rewind(m_File);
    m_FileSize = size > 0 ? uint64_t(size) : 0;

    uint8_t header[pcap::kGlobalHeaderSize];
    if (m_FileSize < sizeof header || std::fread(header, 1, sizeof header, m_File) != sizeof header) {
        m_Error = readerText(QT_TRANSLATE_NOOP("PcapRecordReader", "Not a pcap file: shorter than the pcap file header"));
        close();
        return false;
    }
    // Read little-endian, a big-endian file shows the byte-swapped constants.
    const uint32_t magic = cw::le32(header);
    if (magic == pcap::kMagicMicroLittle || magic == pcap::kMagicNanoLittle) {
        m_BigEndian = false;
    } else if (magic == pcap::kMagicMicroBig || magic == pcap::kMagicNanoBig) {
        m_BigEndian = true;
    } else if (magic == pcap::kPcapngSectionHeader) {
        m_Error = readerText(
            QT_TRANSLATE_NOOP("PcapRecordReader", "pcapng files are not supported: save the capture in the pcap format"));
        close();
        return false;
    } else {
        m_Error = readerText(QT_TRANSLATE_NOOP("PcapRecordReader", "Not a pcap file: unknown magic number"));
        close();
        return false;
    }
    // Only the low 16 bits name the link type.
    m_LinkType = field32(header + pcap::kLinkTypeOffset) & pcap::kLinkTypeMask;
    m_SnapLength = field32(header + pcap::kSnapLengthOffset);
    if (!isPlayableLinkType(m_LinkType)) {
        m_Error = readerText(QT_TRANSLATE_NOOP("PcapRecordReader",
                                               "This capture's link layer cannot be played: %1. Playback takes "
                                               "Ethernet, Linux cooked (SLL, SLL2), BSD loopback (NULL, LOOP) and "
                                               "raw IPv4 captures."),
                             {linkTypeText(m_LinkType)});
        close();
        return false;
    }
    m_RecordBuffer.resize(pcap::kMaxRecordLength);
    // The stream stands right after the global header, so the position starts there too.
    m_Position = pcap::kGlobalHeaderSize;
    return true;
}

bool PcapRecordReader::seek(uint64_t position)
{
    // The position may equal the file size; next() then returns End.
    if (!m_File || position < pcap::kGlobalHeaderSize || position > m_FileSize)
        return false;
    if (std::fseek(m_File, long(position), SEEK_SET) != 0)
        return false;
    m_Position = position;
    return true;
}

PcapReadStatus PcapRecordReader::next(PcapRecord& record)
{
    if (!m_File)
        return PcapReadStatus::IoError;
    // Safe from underflow because seek() and next() never move m_Position past m_FileSize.
    const uint64_t remaining = m_FileSize - m_Position;
    if (remaining == 0)
        return PcapReadStatus::End;
    if (remaining < pcap::kRecordHeaderSize)
        return PcapReadStatus::Truncated;

    uint8_t header[pcap::kRecordHeaderSize];
    if (std::fread(header, 1, sizeof header, m_File) != sizeof header)
        return PcapReadStatus::IoError;
    const uint32_t stored = field32(header + pcap::kRecordStoredLength);
    if (stored > pcap::kMaxRecordLength) {
        // The stream is rewound to the record header so it matches the unchanged m_Position; a
        // repeated next() gives the same status.
        std::fseek(m_File, long(m_Position), SEEK_SET);
        return PcapReadStatus::Oversized;
    }
    // Example: with 100 bytes remaining and a stored length of 90, the stored length exceeds 100 -
    // 16 = 84, so the status is Truncated.
    if (stored > remaining - pcap::kRecordHeaderSize) {
        std::fseek(m_File, long(m_Position), SEEK_SET);
        return PcapReadStatus::Truncated;
    }
    // A stored length of 0 gives an empty record without a read.
    if (stored > 0 && std::fread(m_RecordBuffer.data(), 1, stored, m_File) != stored)
        return PcapReadStatus::IoError;

    record.position = m_Position;
    record.capturedLength = stored;
    record.wireLength = field32(header + pcap::kRecordWireLength);
    record.data = m_RecordBuffer.data();
    record.linkType = m_LinkType;
    // Moves past the 16-byte header and the stored bytes.
    m_Position += pcap::kRecordHeaderSize + stored;
    return PcapReadStatus::Record;
}

cw::UserText describeReadStop(PcapReadStatus status)
{
    switch (status) {
    case PcapReadStatus::Truncated:
        return readerText(
            QT_TRANSLATE_NOOP("PcapRecordReader", "The pcap file ends inside a record: the last record was left out"));
    case PcapReadStatus::Oversized:
        return readerText(QT_TRANSLATE_NOOP("PcapRecordReader",
                                            "The pcap file holds a record longer than 262144 bytes: reading stopped "
                                            "there"));
    case PcapReadStatus::IoError:
        return readerText(QT_TRANSLATE_NOOP("PcapRecordReader", "The pcap file could not be read to its end"));
    // End and Record give an empty message.
    default:
        return {};
    }
}

}  // namespace cw::playback
