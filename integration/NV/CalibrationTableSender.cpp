#include "CalibrationTableSender.h"

#include <IntegrationSeams.h>

#include <utility>

CalibrationTableSender::CalibrationTableSender(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kPacketPauseMs);
    connect(&m_timer, &QTimer::timeout, this, &CalibrationTableSender::sendNext);
}

void CalibrationTableSender::setPacketPause(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

bool CalibrationTableSender::start(Run run)
{
    if (m_busy || run.packets.empty())
        return false;
    m_run = std::move(run);
    m_next = 0;
    m_busy = true;
    sendNext();
    return true;
}

void CalibrationTableSender::stop()
{
    if (m_busy)
        finish(false);
}

void CalibrationTableSender::sendNext()
{
    if (m_next >= m_run.packets.size()) {  // the pause after the last datagram is over
        finish(true);
        return;
    }
    const QByteArray packet = m_run.packets[m_next];  // kept while a receiver stops the run
    if (!cw::seam::sendDatagram(kDestination, kPort, reinterpret_cast<const uint8_t*>(packet.constData()),
                                static_cast<size_t>(packet.size()))) {
        finish(false);
        return;
    }
    ++m_next;
    emit packetSent(static_cast<int>(m_next - 1), packet);
    if (!m_busy)  // stopped by a receiver
        return;
    if (m_next == m_run.packets.size() && !m_run.pauseAfterLast)
        finish(true);
    else
        m_timer.start();
}

void CalibrationTableSender::finish(bool allSent)
{
    m_timer.stop();
    m_busy = false;
    const int sent = static_cast<int>(m_next);
    m_run = Run();
    emit finished(allSent, sent);
}
