#include "SerialPortComboBox.h"

#include "SerialDeviceClass.h"
#include "SerialPortLister.h"

#include <IntegrationSeams.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Why a typed path is no serial port to open; empty when it is one. The device's class is
// decided from its number before it is opened, and the open is checked to have reached
// that same device.
QString deviceProblem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return SerialPortComboBox::tr("串口“%1”不存在！").arg(path);
    const QString notSerial = SerialPortComboBox::tr("“%1”不是串口设备！").arg(path);
    if (!S_ISCHR(status.st_mode) || !cw::isSerialLineDevice(major(status.st_rdev), minor(status.st_rdev)))
        return notSerial;
    // Opened without becoming the controlling terminal and without waiting for a modem line.
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return SerialPortComboBox::tr("串口“%1”无法打开：%2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat opened {};
    const bool sameDevice = ::fstat(fd, &opened) == 0 && S_ISCHR(opened.st_mode) && opened.st_rdev == status.st_rdev;
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    return sameDevice && terminal ? QString() : notSerial;
}

}  // namespace

SerialPortComboBox::SerialPortComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);  // the list stays the system's
    setCompleter(nullptr);                 // a typed path is never completed into another port
}

void SerialPortComboBox::fillWithDefault(int defaultIndex)
{
    clear();
    for (const cw::SerialPortEntry& port : cw::availableSerialPorts())
        addItem(port.name, port.devicePath);
    setCurrentIndex(defaultIndex < count() ? defaultIndex : -1);
}

void SerialPortComboBox::refill()
{
    const QString chosen = currentText();
    const bool wasBlocked = blockSignals(true);
    clear();
    for (const cw::SerialPortEntry& port : cw::availableSerialPorts())
        addItem(port.name, port.devicePath);
    const int listed = findText(chosen);
    setCurrentIndex(listed);
    if (listed < 0)
        setEditText(chosen);  // typed, or a port that has gone: the user sees what they chose
    blockSignals(wasBlocked);
}

std::optional<QString> SerialPortComboBox::chosenDevicePath(QWidget* boxParent) const
{
    const QString text = currentText().trimmed();
    if (text.isEmpty())
        return QString();
    const int listed = findText(text);
    if (listed >= 0) {
        const QString path = itemData(listed).toString();
        return path.isEmpty() ? cw::serialPortPath(text) : path;
    }
    const QString path = text.startsWith(QLatin1Char('/')) ? text : QStringLiteral("/dev/") + text;
    const QString problem = deviceProblem(path);
    if (problem.isEmpty())
        return path;
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), problem, boxParent);
    return std::nullopt;
}

void SerialPortComboBox::showPopup()
{
    refill();
    emit refilledOnOpen();
    QComboBox::showPopup();
}
