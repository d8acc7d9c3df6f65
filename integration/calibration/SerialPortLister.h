#pragma once
// The one list of serial ports that the benches offer: the name shown to the user and the
// device path to open. The system's ports come from QSerialPortInfo; tests install a list
// of pseudo-terminals instead.
#include <QList>
#include <QString>

#include <functional>

namespace cw {

struct SerialPortEntry {
    QString name;        // as shown, e.g. "ttyUSB0"
    QString devicePath;  // e.g. "/dev/ttyUSB0"
};

QList<SerialPortEntry> availableSerialPorts();

// The device path of the port listed under `name` (the name itself when none is).
QString serialPortPath(const QString& name);

using SerialPortListHook = std::function<QList<SerialPortEntry>()>;
// Installs a list source (an empty hook restores the system's); returns the previous one.
SerialPortListHook setSerialPortListHook(SerialPortListHook hook);

}  // namespace cw
