#include "GpsTimeJumpLog.h"

#include <ResultPaths.h>

#include <QDir>
#include <QTextCodec>

namespace {

QByteArray gb2312(const char* utf8)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8(utf8));
}

QByteArray localTimeText(const QDateTime& local)
{
    return local.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")).toLatin1();
}

}  // namespace

void GpsTimeJumpLog::open(const QString& folder, const QString& id, const QDateTime& start)
{
    close();
    const QString day = cw::resultPath(folder)
        + start.toString(QStringLiteral("yyyy-MM-dd"));
    QDir().mkpath(day);
    const QString stamp = start.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    m_log.setFileName(day + QStringLiteral("/NVT32-V3.0_%1_%2.txt").arg(id, stamp));
    m_errors.setFileName(day + QStringLiteral("/NVT32-V3.0_%1_Error_%2.txt").arg(id, stamp));
    m_log.open(QIODevice::WriteOnly | QIODevice::Append);
    m_errors.open(QIODevice::WriteOnly | QIODevice::Append);
    writeLine(m_log, "\t\t" + gb2312("本地时间") + "\t\t\t\t\t\t" + gb2312(" GPS时间"));
}

void GpsTimeJumpLog::close()
{
    m_log.close();
    m_errors.close();
}

void GpsTimeJumpLog::packetLine(const QDateTime& local, const QString& gpsTime)
{
    writeLine(m_log, localTimeText(local) + "\t\t\t" + gb2312("GPS时间 :") + gpsTime.toLatin1());
}

void GpsTimeJumpLog::jumpLines(const QDateTime& local, const QString& previousGpsTime, const QString& gpsTime)
{
    const QByteArray step = previousGpsTime.toLatin1() + " -> " + gpsTime.toLatin1();
    writeLine(m_log, gb2312("-------------- GPS时间发生跳变 : ") + step + "--------------");
    writeLine(m_errors, localTimeText(local) + "\t\t\t" + gb2312("GPS时间发生跳变 :") + step);
}

void GpsTimeJumpLog::writeLine(QFile& file, const QByteArray& line)
{
    if (!file.isOpen())
        return;
    file.write(line + "\r\n");
    file.flush();
}
