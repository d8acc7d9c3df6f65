/*
 * Keeps a process-wide atomic write counter and run flag, and a mutex-guarded map from each relay
 * copy's buffer to the count at its receipt; a DevicePacketAge takes that count when its window
 * handles the copy, and is current only while the counter has not moved and no run is on.
 */
#include "DevicePacketAge.h"

#include "IntegrationSeams.h"

#include <QCoreApplication>
#include <QHash>

#include <atomic>
#include <mutex>

namespace cw {
namespace {

std::atomic<uint64_t> writes{0};
std::atomic<bool> runOn{false};

// The relay's copies that the windows have not all had yet, with the writes counted when
// they were received.
std::mutex receiptsMutex;
QHash<const unsigned char*, uint64_t> receipts;

}  // namespace

uint64_t writesSoFar()
{
    return writes;
}

void countWrite()
{
    ++writes;
}

void startWriteRun()
{
    runOn = true;
}

void endWriteRun(bool anySent)
{
    runOn = false;
    if (anySent)
        countWrite();  // a device packet that came during the run may predate its end
}

void stampDevicePacketReceipt(const unsigned char* packet)
{
    const std::lock_guard<std::mutex> hold(receiptsMutex);
    receipts.insert(packet, writes);
}

void forgetDevicePacketReceipt(const unsigned char* packet)
{
    const std::lock_guard<std::mutex> hold(receiptsMutex);
    receipts.remove(packet);
}

void DevicePacketAge::reported(const unsigned char* packet)
{
    const std::lock_guard<std::mutex> hold(receiptsMutex);
    // A buffer that was never stamped or has been forgotten, including the default null, takes the
    // present count, so it shows every write so far.
    writesAtReport_ = receipts.value(packet, writes);
}

bool DevicePacketAge::current() const
{
    // Example: a copy is stamped at 5, then one write is counted and makes writes 6, so the copy
    // stays stale until a newer packet is reported.
    return !runOn && writesAtReport_ == writes;
}

void DevicePacketAge::countOwnWriteBuiltOn()
{
    countWrite();
    // Re-reading the count after its own write keeps this holder current, while other holders that
    // were current now lag by one.
    reported();
}

QString DevicePacketAge::awaitedText()
{
    if (runOn)
        return QCoreApplication::translate(
            "DevicePacketAge", "校准表正在写入雷达：表写完后收到雷达的下一个设备包才能写入，未写入！");
    return QCoreApplication::translate(
        "DevicePacketAge",
        "参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的值：收到雷达的下一个设备包后才能写入，未写入！");
}

QString DevicePacketAge::queryAwaitedText()
{
    if (runOn)
        return QCoreApplication::translate(
            "DevicePacketAge", "校准表正在写入雷达：表写完后收到雷达的下一个设备包才能显示雷达中的表，请稍后再查询！");
    return QCoreApplication::translate(
        "DevicePacketAge",
        "参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的表：收到雷达的下一个设备包后才能显示雷达中的表，请稍后再查询！");
}

bool DevicePacketAge::refusesWrite(QWidget* parent) const
{
    if (current())
        return false;
    seam::showMessageBox(seam::BoxKind::Warning, QCoreApplication::translate("DevicePacketAge", "警告"),
                         awaitedText(), parent);
    return true;
}

}  // namespace cw
