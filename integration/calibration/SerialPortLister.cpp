/*
 * Lists serial ports from an installed hook when one is set, otherwise from QSerialPortInfo, and
 * maps a shown name to its device path.
 */
#include "SerialPortLister.h"

#include <QMutex>
#include <QSerialPortInfo>

#include <utility>

namespace cw {
namespace {
QMutex g_hookMutex;
SerialPortListHook g_hook;
}  // namespace

QList<SerialPortEntry> availableSerialPorts()
{
    // The hook is copied under the lock and called outside it, so a hook may itself install
    // another without deadlock.
    SerialPortListHook hook;
    {
        QMutexLocker lock(&g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        return hook();
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation()});
    return ports;
}

QString serialPortPath(const QString& name)
{
    for (const SerialPortEntry& port : availableSerialPorts())
        if (port.name == name)
            return port.devicePath;
    // An unlisted name is handed back unchanged.
    return name;
}

SerialPortListHook setSerialPortListHook(SerialPortListHook hook)
{
    QMutexLocker lock(&g_hookMutex);
    // The previous hook is returned so a test can restore it.
    return std::exchange(g_hook, std::move(hook));
}

}  // namespace cw
