#include "DimmingRecordFile.h"

namespace cw::dimming {

bool DimmingRecordFile::open(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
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

void DimmingRecordFile::append(const QByteArray& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each frame reaches the file at once: a tool that goes down loses nothing recorded.
    if (m_file.isOpen() && m_file.write(frame) == frame.size())
        m_file.flush();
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
