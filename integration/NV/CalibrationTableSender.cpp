#include "CalibrationTableSender.h"

#include <DevicePacketAge.h>

#include <IntegrationSeams.h>

#include <utility>

namespace {

// The sender whose run is on; GUI thread only.
const CalibrationTableSender* runningSender = nullptr;

}  // namespace

bool CalibrationTableSender::isBusy() const
{
    return runningSender == this;
}

CalibrationTableSender::CalibrationTableSender(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kPacketPauseMs);
    connect(&m_timer, &QTimer::timeout, this, &CalibrationTableSender::sendNext);
}

CalibrationTableSender::~CalibrationTableSender()
{
    // A run ends with its sender; its owner is going, so nobody is told.
    endRun();
}

void CalibrationTableSender::endRun()
{
    if (runningSender != this)
        return;
    runningSender = nullptr;
    cw::endWriteRun(m_next > 0);
}

bool CalibrationTableSender::anyBusy()
{
    return runningSender != nullptr;
}

QString CalibrationTableSender::busyText()
{
    return tr("校准表正在写入雷达，请等待当前写入完成！");
}

void CalibrationTableSender::setPacketPause(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

bool CalibrationTableSender::start(Run run)
{
    if (anyBusy() || run.packets.empty())
        return false;
    m_run = std::move(run);
    m_next = 0;
    runningSender = this;
    cw::startWriteRun();
    sendNext();
    return true;
}

void CalibrationTableSender::stop()
{
    if (isBusy())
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
    if (!isBusy())  // stopped by a receiver
        return;
    if (m_next == m_run.packets.size() && !m_run.pauseAfterLast)
        finish(true);
    else
        m_timer.start();
}

void CalibrationTableSender::finish(bool allSent)
{
    m_timer.stop();
    endRun();
    const int sent = static_cast<int>(m_next);
    m_run = Run();
    emit finished(allSent, sent);
}
