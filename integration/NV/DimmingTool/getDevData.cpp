#include "getDevData.h"

#include <QMetaObject>

#include <vector>

namespace {
constexpr int kReceiveBufferBytes = 8 * 1024 * 1024;  // about half a second at 10,000 frames/s
}  // namespace

getDevData::getDevData(int idleWaitMs) : m_idleWaitMs(idleWaitMs) {}

getDevData::~getDevData()
{
    requestStop();
    wait();
}

bool getDevData::InitClass(int Port)
{
    // A loop that still runs reads the socket: it ends before the socket changes.
    if (isRunning()) {
        requestStop();
        wait();
    }
    m_port = Port;
    m_socket.close();
    if (!m_socket.open() || !m_socket.setBlocking(false) || !m_socket.bind(INADDR_ANY, uint16_t(Port))) {
        m_socket.close();
        return false;
    }
    m_socket.setReceiveBufferSize(kReceiveBufferBytes);
    m_waiter.clear();
    m_stopRequested = false;
    return true;
}

void getDevData::requestStop()
{
    m_stopRequested = true;
    m_waiter.wake();
}

bool getDevData::setRecording(bool on, QString fileName)
{
    if (!on) {
        m_recordFile.close();
        return true;
    }
    return m_recordFile.open(fileName);
}

void getDevData::run()
{
    std::vector<uint8_t> buffer(65536);
    while (!m_stopRequested) {
        if (!m_socket.isOpen())
            return;  // nothing bound: nothing to receive
        const int fds[2] = {m_socket.fd(), -1};
        bool readable[2] = {false, false};
        const auto result = m_waiter.wait(fds, readable, m_idleWaitMs);
        if (result == cw::SocketWaiter::Result::Error)
            return;
        if (result != cw::SocketWaiter::Result::Readable)
            continue;
        // Every datagram waiting, then wait again.
        bool error = false;
        while (!m_stopRequested) {
            const auto got = m_socket.tryReceive(buffer.data(), buffer.size(), error);
            if (!got)
                break;
            const QByteArray datagram(reinterpret_cast<const char*>(buffer.data()), int(got->length));
            const uint64_t droppedBefore = m_assembler.dropped();
            m_assembler.add(datagram, {got->source, got->sourcePort}, [this](const char* frame, int size) {
                if (!m_recordFile.append(frame, size))
                    emit recordingFailed(m_recordFile.path());
                handOn(cw::dimming::WaveformDatagramAssembler::payloadOf(frame, size));
            });
            m_droppedDatagrams += m_assembler.dropped() - droppedBefore;
            ++m_receivedDatagrams;
        }
    }
}

void getDevData::handOn(QByteArray payload)
{
    std::lock_guard<std::mutex> lock(m_handOffMutex);
    if (m_handOff.size() >= kHandOffCapacity) {
        ++m_droppedPayloads;
        return;
    }
    m_handOff.push_back(std::move(payload));
    if (!m_deliveryPosted) {
        m_deliveryPosted = true;
        // This object lives in the window's thread: the delivery runs there.
        QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
    }
}

void getDevData::deliver()
{
    // What waits now; payloads that come meanwhile post the next delivery, so the window's
    // other events get their turn between batches.
    std::deque<QByteArray> batch;
    {
        std::lock_guard<std::mutex> lock(m_handOffMutex);
        batch.swap(m_handOff);
        m_deliveryPosted = false;
    }
    for (const QByteArray& payload : batch)
        emit sendShowData(payload);
}
