#include "DimmingRecordFile.h"

namespace cw::dimming {

bool DimmingRecordFile::open(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    m_wholeFramesSize = 0;
    // Unbuffered: every write reaches the file at once and its result is the file's own.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

void DimmingRecordFile::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.close();
}

bool DimmingRecordFile::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.isOpen();
}

QString DimmingRecordFile::path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.fileName();
}

bool DimmingRecordFile::append(const QByteArray& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_file.isOpen())
        return true;
    // Each frame reaches the file at once: a tool that goes down loses nothing recorded.
    if (m_file.write(frame) == frame.size()) {
        m_wholeFramesSize += frame.size();
        return true;
    }
    // A torn frame would merge with the next one when the file is cut into frames.
    m_file.resize(m_wholeFramesSize);
    m_file.close();
    return false;
}

QVector<QByteArray> cutRecordedFrames(const QByteArray& data)
{
    static const QByteArray kNetStart = QByteArray::fromHex("A55A1122");
    static const QByteArray kNetEnd = QByteArray::fromHex("FAFB3344");
    static const QByteArray kSerialStart = QByteArray::fromHex("AA11BB");
    static const QByteArray kSerialEnd = QByteArray::fromHex("CC22DD");
    const bool network = data.contains(kNetStart) && data.contains(kNetEnd);
    const QByteArray& start = network ? kNetStart : kSerialStart;
    const QByteArray& end = network ? kNetEnd : kSerialEnd;

    QVector<QByteArray> frames;
    int from = 0;
    for (;;) {
        const int s = data.indexOf(start, from);
        if (s < 0)
            break;
        const int bodyStart = s + start.size();
        const int e = data.indexOf(end, bodyStart);
        if (e < 0)
            break;
        frames.append(data.mid(bodyStart, e - bodyStart));
        from = e + end.size();
    }
    return frames;
}

}  // namespace cw::dimming
