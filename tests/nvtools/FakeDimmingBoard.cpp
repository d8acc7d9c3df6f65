/*
 * Emulates the board on the far end of a pseudo-terminal. The constructor opens the pair and
 * starts a server thread. That thread polls the master end, cuts incoming bytes into frames with
 * length(), records them, and answers status queries with the configured reply. Tests read
 * frames() or block in waitForFrames(), which wakes on the condition variable notified after each
 * read batch. m_mutex guards the stop flag, the pending bytes, the recorded frames and the reply.
 * stream() writes to the master from the caller's thread, and hangUp() stops and joins the server
 * before closing the descriptors the thread reads.
 */
#include "FakeDimmingBoard.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <unistd.h>

namespace {

bool startsWith(const QByteArray& bytes, const char* hex)
{
    // The hex text is decoded on every call, so callers can name markers as readable hex literals.
    return bytes.startsWith(QByteArray::fromHex(hex));
}

}  // namespace

FakeDimmingBoard::FakeDimmingBoard()
{
    char name[256] = {};
    // openpty writes the slave's path into name; the tool opens that path while the fake keeps
    // both ends open.
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_devicePath = name;
    // A non-blocking master lets read in serve() and write in stream() return at once instead of
    // stalling; stream() retries after a short or failed write.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // The thread starts only after m_master and the path are set, because serve() reads m_master
    // immediately.
    m_server = std::thread([this] { serve(); });
}

FakeDimmingBoard::~FakeDimmingBoard()
{
    hangUp();
    if (m_slave >= 0)
        close(m_slave);
}

void FakeDimmingBoard::hangUp()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // serve() checks the flag once per pass, so the join below waits at most one 5 ms poll
        // plus the processing of one read.
        m_stop = true;
    }
    // After a first call the thread is no longer joinable and both descriptors are -1, so a second
    // hangUp(), such as the one from the destructor, does nothing.
    if (m_server.joinable())
        m_server.join();
    if (m_master >= 0)
        close(m_master);
    m_master = -1;
    // Without a holder of either end, the tool's writes to the line fail.
    if (m_slave >= 0)
        close(m_slave);
    m_slave = -1;
}

void FakeDimmingBoard::setStatusReply(const QByteArray& reply)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_statusReply = reply;
}

void FakeDimmingBoard::stream(const QByteArray& bytes, const QList<int>& pieces)
{
    int at = 0;
    auto send = [&](int size) {
        // A piece larger than what remains sends only the remainder. For example, with 10 bytes
        // and pieces {4, 20}, the calls send 4, then 6, then 0 for the rest.
        const int count = std::min(size, int(bytes.size()) - at);
        for (int done = 0; done < count;) {
            const ssize_t n = write(m_master, bytes.constData() + at + done, size_t(count - done));
            if (n > 0)
                done += int(n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        at += count;
        // Let the tool read this piece before the next one arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    for (int piece : pieces)
        send(piece);
    // Sends whatever the pieces left over; when they already covered everything, count is 0 and
    // only the pause runs.
    send(bytes.size() - at);
}

QList<QByteArray> FakeDimmingBoard::frames() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_frames;
}

bool FakeDimmingBoard::waitForFrames(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked under the lock first, so frames that arrived before the call count
    // at once; the result is false on timeout.
    return m_arrived.wait_for(lock, timeout, [&] { return m_frames.size() >= count; });
}

int FakeDimmingBoard::length(const QByteArray& pending)
{
    if (startsWith(pending, "A55A")) {  // control record (95) or calibration query (137)
        // A 95-byte record counts only if FAFB sits at offsets 93 and 94. Otherwise the front is
        // taken as a 137-byte query, and 0 (wait) is returned until 137 bytes are pending.
        if (pending.size() >= 95 && startsWith(pending.mid(93), "FAFB"))
            return 95;
        return pending.size() >= 137 ? 137 : 0;
    }
    if (startsWith(pending, "FFEE"))
        return 85;
    if (startsWith(pending, "FF11EE")) {
        // The search for the trailer starts after the 3-byte start marker, and the result includes
        // the trailer. For example, FF11EE 01 EE22DD gives an end of 4 and a length of 7.
        const int end = pending.indexOf(QByteArray::fromHex("EE22DD"), 3);
        return end < 0 ? 0 : end + 3;
    }
    // Taking an unknown leading byte alone lets parsing resynchronise on the next marker.
    return pending.isEmpty() ? 0 : 1;  // a stray byte, taken alone
}

void FakeDimmingBoard::serve()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (m_stop)
                return;
        }
        pollfd entry{m_master, POLLIN, 0};
        // The short timeout makes the loop recheck m_stop about every 5 ms while the line is idle.
        if (poll(&entry, 1, 5) <= 0)
            continue;
        char buffer[512];
        const ssize_t count = read(m_master, buffer, sizeof buffer);
        if (count <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        m_pending.append(buffer, int(count));
        // Extracts every complete frame now pending. The loop stops when the length is still
        // unknown (0) or larger than what has arrived, for example FFEE with only 10 bytes
        // pending.
        for (int n = length(m_pending); n > 0 && m_pending.size() >= n; n = length(m_pending)) {
            const QByteArray frame = m_pending.left(n);
            m_pending.remove(0, n);
            m_frames.append(frame);
            // A status query is a 95-byte record whose byte 6 is 2. The reply is written while the
            // mutex is held, before any later frame is parsed.
            const bool statusQuery = n == 95 && frame[6] == 2;
            if (statusQuery && !m_statusReply.isEmpty())
                (void)write(m_master, m_statusReply.constData(), size_t(m_statusReply.size()));
        }
        // One notification per read batch, after all frames it completed are recorded.
        m_arrived.notify_all();
    }
}
