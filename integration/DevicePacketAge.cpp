#include "DevicePacketAge.h"

#include "IntegrationSeams.h"

#include <QCoreApplication>

namespace cw {
namespace {

uint64_t writes = 0;
bool runOn = false;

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

void DevicePacketAge::reported()
{
    writesAtReport_ = writes;
}

bool DevicePacketAge::current() const
{
    return !runOn && writesAtReport_ == writes;
}

void DevicePacketAge::countOwnWriteBuiltOn()
{
    countWrite();
    reported();
}

QString DevicePacketAge::awaitedText()
{
    return QCoreApplication::translate(
        "DevicePacketAge",
        "参数或校准表已写入雷达，雷达尚未在设备包中报告写入后的值：收到雷达的下一个设备包后才能写入，未写入！");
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
