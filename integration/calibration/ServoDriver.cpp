#include "ServoDriver.h"

#include "RailServoFrame.h"

#include <IntegrationSeams.h>
#include <Sleep.h>

#include <QCoreApplication>
#include <QSerialPort>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace {
constexpr int kArrivalWindow = 50;  // rail units: closer than this counts as there
constexpr int kTimeoutsBeforeGivingUp = 5;
}  // namespace

ServoDriver::ServoDriver(QObject* parent)
    : QObject(parent)
    , port_(new QSerialPort)
    , worker_(new QThread)
{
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
    if (value >= 0 && value <= rail::kMaxValue)
        return true;
    emit setMessageEventLog(QStringLiteral("%1超出导轨范围(0-65535)：%2").arg(what).arg(value), 0);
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

void ServoDriver::setPosition(int value)
{
    if (!valueFits(value, QStringLiteral("导轨位置")))
        return;
    replyBuffer_.clear();
    sendFrame(rail::encodeFrame(rail::SetPosition, value));
    cw::sleepFor(std::chrono::milliseconds(20));
    replied_ = true;
}

bool ServoDriver::moveTo(int target)
{
    if (!valueFits(target, QStringLiteral("导轨目标位置")))
        return false;
    if (!positionKnown_) {
        emit setMessageEventLog(QStringLiteral("导轨当前位置未知，请先打开导轨串口读取位置！"), 0);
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
    while (!replied_ && static_cast<int>(std::fabs(position_ - static_cast<float>(target))) >= kArrivalWindow) {
        QCoreApplication::processEvents();
        if (portFailed_)
            return false;
        if (cw::monotonicNow() - periodStart > timeLimit) {
            ++tries;
            if (tries >= kTimeoutsBeforeGivingUp) {
                emit setMessageEventLog(QStringLiteral("导轨电机多次尝试没有响应！！！ 请检查电机！！"), 1);
                return false;
            }
            emit setMessageEventLog(QStringLiteral("导轨电机等待超时%1次!").arg(tries), 0);
            cw::sleepFor(std::chrono::milliseconds(1000));
            periodStart = cw::monotonicNow();
        } else {
            cw::sleepFor(std::chrono::milliseconds(10));
        }
    }
    emit setMessageEventLog(QStringLiteral("绝对走位导轨到达指定位置，导轨距离为:%1").arg(double(position_)), 0);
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
        emit setMessageEventLog(QStringLiteral("导轨距离读取出错，，，重新读取中......"), 0);
    for (int position : cut.positions) {
        position_ = static_cast<float>(position);
        positionKnown_ = true;
        emit setMessageEventLog(QStringLiteral("导轨返回当前值为:") + QString::number(double(position_), 'g', 6), 0);
        replied_ = true;
    }
}

void ServoDriver::Release()
{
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
