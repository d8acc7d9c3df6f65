#pragma once
// The dimming tools' recordings (.bin): whole received frames back to back, no header, no
// count, no time stamps. Serial frames are AA 11 BB body CC 22 DD, network frames
// A5 5A 11 22 body FA FB 33 44.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <mutex>

namespace cw::dimming {

// The file a receiving thread appends whole frames to. Switching and appending hold one
// lock, so the file is never closed under a write.
class DimmingRecordFile {
public:
    // Creates or truncates the file; false when it cannot be opened (nothing is recorded).
    bool open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const;
    // Appends one whole frame while the file is open; nothing otherwise. False when the
    // frame could not be written whole (a full disk): the file is cut back to its last whole
    // frame where it can be and closed, so a replay never meets a torn frame.
    bool append(const QByteArray& frame);

private:
    mutable std::mutex m_mutex;
    QFile m_file;
    qint64 m_wholeFramesSize = 0;
};

// The frames of a recording, each the body between its markers. The markers are those of
// the network tool when both of its markers occur in the data, else those of the serial
// tool. A frame begins at the first start marker after the previous frame and ends at the
// first end marker after its start; an end marker with no start before it and a start
// marker with no end after it are skipped.
QVector<QByteArray> cutRecordedFrames(const QByteArray& data);

}  // namespace cw::dimming
