/*
 * Sends a run's packets one per timer tick: start sends the first at once, each timeout of the
 * single-shot timer sends the next, and finish resets the run and reports how many went out. The
 * run, the index of the next packet and the busy flag are the state these share; a failed send
 * ends the run early.
 */
#include "ReflectivityImageSender.h"

#include <IntegrationSeams.h>

#include <QTextStream>

ReflectivityImageSender::ReflectivityImageSender(QObject* parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(kPacketPauseMs);
    connect(&timer_, &QTimer::timeout, this, &ReflectivityImageSender::sendNext);
}

void ReflectivityImageSender::setPacketPause(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

bool ReflectivityImageSender::start(Run run)
{
    if (busy_ || run.packets.empty())
        return false;
    run_ = std::move(run);
    next_ = 0;
    busy_ = true;
    if (!run_.logPath.isEmpty()) {
        // A log that cannot be opened costs the dumps, never the table.
        log_.setFileName(run_.logPath);
        log_.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    sendNext();
    return true;
}

void ReflectivityImageSender::sendNext()
{
    if (next_ >= run_.packets.size()) {
        finish(true);
        return;
    }
    const caltable::ReflectivityPacket& packet = run_.packets[next_];
    if (!cw::seam::sendDatagram(kDestination, kPort, packet.data(), packet.size())) {
        finish(false);
        return;
    }
    if (log_.isOpen())
        log_.write(caltable::reflectivityPacketDump(packet).toLatin1());
    ++next_;
    // With pauseAfterLast set, the timer runs once more and its timeout lands in the first branch,
    // finishing after the pause.
    if (next_ == run_.packets.size() && !run_.pauseAfterLast)
        finish(true);
    else
        timer_.start();
}

void ReflectivityImageSender::finish(bool allSent)
{
    timer_.stop();
    log_.close();
    busy_ = false;
    // Read before the run is reset: e.g. 2 when the third send fails.
    const int sent = int(next_);
    // Reset before the signal, with busy_ already false, so a slot may start a new run.
    run_ = Run();
    emit finished(allSent, sent);
}
