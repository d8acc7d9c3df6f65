#include "SerialPort.h"

#include <DebugLog.h>

#include <QMetaObject>
#include <QThread>
#include <QTimer>

// The link's reports are source texts of its context: the tools compare them as they are
// and show them translated.
namespace {
const QString kOpenFailed = QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "串口打开失败"));
const QString kSendFailed = QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "发送指令失败"));
const QString kLineLost = QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "串口连接中断，串口已关闭"));
}  // namespace

bool SerialPort::closesThePort(const QString& report)
{
    return report == kOpenFailed || report == kSendFailed || report == kLineLost;
}

SerialPort::SerialPort(QObject* parent)
    : QSerialPort(parent)
    , m_readTimer(new QTimer(this))  // a child: it moves to the link's thread with the link
{
    connect(m_readTimer, &QTimer::timeout, this, &SerialPort::readTimerSlot);
    connect(this, &QSerialPort::readyRead, this, &SerialPort::openReadTimer);
    connect(this, &QSerialPort::errorOccurred, this, &SerialPort::onPortError);
}

SerialPort::~SerialPort()
{
    if (isOpen()) {
        clear(QSerialPort::AllDirections);
        close();
    }
}

void SerialPort::getSerialPortInfo(QString portName)
{
    CW_DEBUG() << portName;
    m_settings = SerialPortSettings{};
    m_settings.name = portName;
    if (isOpen()) {
        clear(QSerialPort::AllDirections);
        close();
    }
    setPortName(portName);
    if (!open(QIODevice::ReadWrite)) {
        emit sendSerialPortError(kOpenFailed);
        CW_DEBUG() << kOpenFailed;
        return;
    }
    m_cutter.clear();
    setBaudRate(m_settings.baudRate, QSerialPort::AllDirections);
    setDataBits(QSerialPort::Data8);
    setParity(QSerialPort::NoParity);
    setStopBits(QSerialPort::OneStop);
    setFlowControl(QSerialPort::NoFlowControl);
    emit checkSerialPortConnect(true);
    emit sendSerialPortError(QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "串口打开成功")));
}

bool SerialPort::OffSerialPort()
{
    if (!isOpen())
        return false;
    clear(QSerialPort::AllDirections);
    close();
    return true;
}

void SerialPort::readTimerSlot()
{
    if (m_readTimer->isActive())
        m_readTimer->stop();
    const QString text = QString::fromUtf8(QT_TRANSLATE_NOOP("SerialPort", "查询超时"));
    CW_DEBUG() << text;
    emit sendSerialPortError(text);
}

void SerialPort::openReadTimer()
{
    using Kind = cw::dimming::SerialStreamCutter::Output::Kind;
    for (const auto& out : m_cutter.feed(readAll())) {
        switch (out.kind) {
        case Kind::ControlReply:
            m_readTimer->stop();
            emit sendGetData(out.bytes);
            break;
        case Kind::CalibrationReply:
            m_readTimer->stop();
            emit sendGetCalibrationData(out.bytes);
            break;
        case Kind::Waveform:
            if (!m_recordFile.append(out.bytes))
                emit recordingFailed(m_recordFile.path());
            emit sendShowData(out.payload());
            break;
        case Kind::Status:
            emit sendSerialPortError(out.text);
            break;
        }
    }
}

void SerialPort::OnSendToMachine(QByteArray sendData)
{
    if (sendData.isEmpty())
        return;
    if (!isOpen()) {
        // Nothing to report: the tool shows the closed port already.
        CW_DEBUG() << "发送指令失败,请检查串口！";
        return;
    }
    if (write(sendData) != sendData.size()) {
        CW_DEBUG() << "发送指令失败,请检查串口！";
        failLink(kSendFailed);
    }
}

void SerialPort::onPortError(QSerialPort::SerialPortError error)
{
    if (!isOpen())
        return;
    // A write that fails later in the port's buffer.
    if (error == QSerialPort::WriteError) {
        CW_DEBUG() << "发送指令失败,请检查串口！" << errorString();
        failLink(kSendFailed);
    }
    // A line that hung up or a port that went away: the port stays readable with nothing to
    // read, and would wake this thread again and again. It is closed at once.
    if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError) {
        CW_DEBUG() << kLineLost << errorString();
        failLink(kLineLost);
    }
}

void SerialPort::failLink(const QString& report)
{
    m_readTimer->stop();
    close();  // no purge: the port has failed
    emit sendSerialPortError(report);
}

bool SerialPort::setRecording(bool on, QString fileName)
{
    if (QThread::currentThread() == thread() || !thread()->isRunning())
        return applyRecording(on, fileName);
    bool applied = false;
    QMetaObject::invokeMethod(
        this, [&] { applied = applyRecording(on, fileName); }, Qt::BlockingQueuedConnection);
    return applied;
}

bool SerialPort::applyRecording(bool on, const QString& fileName)
{
    if (!on) {
        m_recordFile.close();
        return true;
    }
    return m_recordFile.open(fileName);
}
