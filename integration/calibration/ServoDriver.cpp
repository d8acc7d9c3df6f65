#include "ServoDriver.h"

#include "MoveLimits.h"
#include "RailServoFrame.h"

#include <IntegrationSeams.h>
#include <Sleep.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSerialPort>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace {
constexpr int kArrivalWindow = 50;  // rail units: closer than this counts as there
constexpr int kTimeoutsBeforeGivingUp = 5;

// Sees the application asked to quit while a wait runs the events: the main event loop
// cannot end before the wait returns, so the wait must end by itself.
class QuitRequestWatch : public QObject {
public:
    QuitRequestWatch()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (app && app->thread() == QThread::currentThread())
            app->installEventFilter(this);
    }
    bool requested() const { return requested_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Quit)
            requested_ = true;
        return false;
    }

private:
    bool requested_ = false;
};

}  // namespace

ServoDriver::ServoDriver(QObject* parent)
    : QObject(parent)
    , port_(new QSerialPort)
    , worker_(new QThread)
{
    // Handled where the port lives, as its replies are. A device that went away reads as
    // a resource error, or as a read error when the line hung up (the read finds the end).
    connect(
        port_, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError error) {
            if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || portFailed_)
                return;
            // Reported from inside the port's own read: the port closes once that has
            // returned (unless it was opened again meanwhile).
            portFailed_ = true;
            open_ = false;
            QMetaObject::invokeMethod(
                port_, [this] {
                    if (portFailed_)
                        closePort();
                },
                Qt::QueuedConnection);
            emit setMessageEventLog(tr("导轨串口已断开，请检查导轨串口连接！"), 0);
            emit portLost();
        },
        Qt::DirectConnection);
}

ServoDriver::~ServoDriver()
{
    Release();
}

bool ServoDriver::openPort(const QString& portName)
{
    if (!port_) {
        open_ = false;
        return false;
    }
    if (open_)
        return true;
    if (port_->isOpen()) {
        port_->clear(QSerialPort::AllDirections);
        port_->close();
    }
    port_->setPortName(portName);
    if (!port_->open(QIODevice::ReadWrite)) {
        portFailed_ = true;
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warring"), tr("the  port is in using！"),
                                 qobject_cast<QWidget*>(parent()));
        return false;
    }
    port_->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    portFailed_ = false;
    // A driver that belongs to a window stays in the window's thread (Qt moves no object
    // with a parent); replies then arrive with the events its waits let through.
    if (!parent())
        moveToThread(worker_);
    if (!worker_->isRunning())
        worker_->start(QThread::InheritPriority);
    connect(port_, &QSerialPort::readyRead, this, &ServoDriver::SimReadData,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    open_ = true;
    return true;
}

void ServoDriver::closePort()
{
    portFailed_ = true;  // a move waiting on this port ends
    if (!port_)
        return;
    disconnect(port_, &QSerialPort::readyRead, this, &ServoDriver::SimReadData);
    if (port_->isOpen()) {
        port_->clear(QSerialPort::AllDirections);
        port_->close();
    }
    open_ = false;
}

void ServoDriver::sendFrame(const QByteArray& frame)
{
    if (!port_)
        return;
    replyBuffer_.clear();
    QMutexLocker lock(&writeMutex_);
    port_->write(frame);
    port_->flush();
}

bool ServoDriver::valueFits(int value, const QString& what)
{
    if (movelimit::railPositionFits(value))
        return true;
    // Nothing is sent: the operator is told in a box, as for a form's refusal.
    emit setMessageEventLog(tr("%1超出导轨范围(0-65535)：%2").arg(what).arg(value), 1);
    return false;
}

bool ServoDriver::queryPosition(int* position)
{
    const QByteArray frame = rail::encodeFrame(rail::MoveForward, 0);
    replyBuffer_.clear();
    replied_ = false;
    sendFrame(frame);
    cw::sleepFor(std::chrono::milliseconds(500));
    if (position)
        *position = static_cast<int>(position_);
    return false;
}

bool ServoDriver::refuseWhileMoving()
{
    // A second relative move would start from the old position (the rail would travel the
    // distance twice), and a set would end the running wait as if the rail had arrived.
    if (!moving_)
        return false;
    emit setMessageEventLog(tr("导轨正在移动，请等待本次移动结束！"), 0);
    return true;
}

bool ServoDriver::setPosition(int value)
{
    if (refuseWhileMoving() || !valueFits(value, tr("导轨位置")))
        return false;
    replyBuffer_.clear();
    sendFrame(rail::encodeFrame(rail::SetPosition, value));
    cw::sleepFor(std::chrono::milliseconds(20));
    replied_ = true;
    return true;
}

bool ServoDriver::moveTo(int target)
{
    if (refuseWhileMoving() || !valueFits(target, tr("导轨目标位置")))
        return false;
    if (!positionKnown_) {
        emit setMessageEventLog(tr("导轨当前位置未知，请先打开导轨串口读取位置！"), 0);
        return false;
    }
    const int delta = static_cast<int>(static_cast<float>(target) - position_);
    const int distance = std::abs(delta);
    replyBuffer_.clear();
    replied_ = false;
    sendFrame(rail::encodeFrame(delta > 0 ? rail::MoveForward : rail::MoveBack, distance));
    cw::sleepFor(std::chrono::milliseconds(500));

    const auto timeLimit = std::chrono::milliseconds(100) * distance;
    int tries = 0;
    auto periodStart = cw::monotonicNow();
    const QPointer<ServoDriver> alive(this);
    const QuitRequestWatch quit;
    moving_ = true;
    while (!replied_ && static_cast<int>(std::fabs(position_ - static_cast<float>(target))) >= kArrivalWindow) {
        QCoreApplication::processEvents();
        if (!alive)
            return false;  // destroyed by those events: nothing of it may be touched
        if (portFailed_ || quit.requested()) {
            moving_ = false;
            emit setMessageEventLog(tr("导轨移动已中断，导轨未到达指定位置！"), 0);
            return false;
        }
        if (cw::monotonicNow() - periodStart > timeLimit) {
            ++tries;
            if (tries >= kTimeoutsBeforeGivingUp) {
                moving_ = false;
                emit setMessageEventLog(tr("导轨电机多次尝试没有响应！！！ 请检查电机！！"), 1);
                return false;
            }
            emit setMessageEventLog(tr("导轨电机等待超时%1次!").arg(tries), 0);
            cw::sleepFor(std::chrono::milliseconds(1000));
            periodStart = cw::monotonicNow();
        } else {
            cw::sleepFor(std::chrono::milliseconds(10));
        }
    }
    moving_ = false;
    emit setMessageEventLog(tr("绝对走位导轨到达指定位置，导轨距离为:%1").arg(double(position_)), 0);
    return true;
}

void ServoDriver::SimReadData()
{
    rail::CutReplies cut;
    {
        QMutexLocker lock(&writeMutex_);
        if (port_)
            replyBuffer_.append(port_->readAll());
        cut = rail::cutReplies(replyBuffer_);
    }
    if (cut.droppedBytes > 0)
        emit setMessageEventLog(tr("导轨距离读取出错，，，重新读取中......"), 0);
    for (int position : cut.positions) {
        position_ = static_cast<float>(position);
        positionKnown_ = true;
        emit setMessageEventLog(tr("导轨返回当前值为:") + QString::number(double(position_), 'g', 6), 0);
        replied_ = true;
    }
}

void ServoDriver::Release()
{
    portFailed_ = true;
    if (port_) {
        closePort();
        delete port_;
        port_ = nullptr;
    }
    open_ = false;
    if (worker_) {
        worker_->quit();
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
}
