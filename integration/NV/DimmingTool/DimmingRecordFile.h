#pragma once
// The dimming tools' recordings (.bin): whole received frames back to back, no header, no
// count, no time stamps. Serial frames are AA 11 BB body CC 22 DD, network frames
// A5 5A 11 22 body FA FB 33 44.
#include <WholeRecordFile.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <mutex>
#include <vector>

namespace cw::dimming {

// The file a receiving thread appends whole frames to. Switching and appending hold one
// lock, so the file is never closed under a write.
class DimmingRecordFile {
public:
    // Creates or truncates the file; false when it cannot be opened or names no regular
    // file (nothing is recorded).
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const;
    // Appends one whole frame while the file is open; nothing otherwise. False when the
    // frame could not be written whole (a full disk): the file is cut back to its last whole
    // frame where it can be and closed, so a replay never meets a torn frame.
    bool append(const char* frame, int size);
    bool append(const QByteArray& frame) { return append(frame.constData(), frame.size()); }

private:
    mutable std::mutex m_mutex;
    WholeRecordFile m_file;
};

// The frames of a recording, each the body between its markers. The markers are those of
// the network tool when both of its markers occur in the data, else those of the serial
// tool. A frame begins at the first start marker after the previous frame and ends at the
// first end marker after its start; an end marker with no start before it and a start
// marker with no end after it are skipped.
// The recording's bytes are kept as they are, and each frame is found again by where its
// body starts: four bytes of index per frame, however small the frames, so a recording
// takes less than twice its size in memory.
class RecordedFrames {
public:
    RecordedFrames() = default;
    explicit RecordedFrames(QByteArray data);

    int size() const { return int(m_bodyStarts.size()); }
    bool isEmpty() const { return m_bodyStarts.empty(); }
    // A copy of frame index's body (0 <= index < size()).
    QByteArray frame(int index) const;
    // The memory the frames take: the recording's bytes and the index.
    size_t heldBytes() const;
    size_t indexBytes() const { return m_bodyStarts.capacity() * sizeof(uint32_t); }

private:
    QByteArray m_data;
    QByteArray m_end;                   // the end marker of the recording's kind
    std::vector<uint32_t> m_bodyStarts; // a QByteArray holds less than 2 GB
};

}  // namespace cw::dimming
