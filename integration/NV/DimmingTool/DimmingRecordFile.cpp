#include "DimmingRecordFile.h"

#include <QFile>

namespace cw::dimming {

bool DimmingRecordFile::open(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A chosen file: a path swapped for a pipe or a device since it was chosen is refused
    // at once rather than written into.
    return m_file.open(QFile::encodeName(path).toStdString(), WholeRecordFile::Mode::Truncate,
                       WholeRecordFile::Accept::RegularFile);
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
    return QFile::decodeName(QByteArray::fromStdString(m_file.path()));
}

bool DimmingRecordFile::append(const char* frame, int size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each frame reaches the file at once: a tool that goes down loses nothing recorded. A
    // torn frame would merge with the next one when the file is cut into frames: it is
    // taken back and the file closed.
    return m_file.append(frame, size_t(size));
}

RecordedFrames::RecordedFrames(QByteArray data) : m_data(std::move(data))
{
    static const QByteArray kNetStart = QByteArray::fromHex("A55A1122");
    static const QByteArray kNetEnd = QByteArray::fromHex("FAFB3344");
    static const QByteArray kSerialStart = QByteArray::fromHex("AA11BB");
    static const QByteArray kSerialEnd = QByteArray::fromHex("CC22DD");
    const bool network = m_data.contains(kNetStart) && m_data.contains(kNetEnd);
    const QByteArray& start = network ? kNetStart : kSerialStart;
    m_end = network ? kNetEnd : kSerialEnd;

    const auto eachBody = [&](const auto& take) {
        int from = 0;
        for (;;) {
            const int s = m_data.indexOf(start, from);
            if (s < 0)
                return;
            const int bodyStart = s + start.size();
            const int e = m_data.indexOf(m_end, bodyStart);
            if (e < 0)
                return;
            take(bodyStart);
            from = e + m_end.size();
        }
    };
    // Counted first: the index takes exactly its room, never twice that while it grows.
    size_t count = 0;
    eachBody([&](int) { ++count; });
    m_bodyStarts.reserve(count);
    eachBody([&](int bodyStart) { m_bodyStarts.push_back(uint32_t(bodyStart)); });
}

QByteArray RecordedFrames::frame(int index) const
{
    const int bodyStart = int(m_bodyStarts[size_t(index)]);
    // The cut found this end marker: the first after the body's start.
    return m_data.mid(bodyStart, m_data.indexOf(m_end, bodyStart) - bodyStart);
}

size_t RecordedFrames::heldBytes() const
{
    return size_t(m_data.capacity()) + m_bodyStarts.capacity() * sizeof(uint32_t);
}

}  // namespace cw::dimming
