/*
 * Writes the two GPS time-jump logs. open creates the dated folder, opens both files for appending
 * and writes the header. packetLine and jumpLines pass each line to writeLine, which adds CR LF
 * and appends it in one call. Any failure goes to fail, which records the file's path and error
 * text and closes both files, so every later write fails until open runs again.
 */
#include "GpsTimeJumpLog.h"

#include <ResultPaths.h>

#include <QDir>
#include <QFile>
#include <QTextCodec>

#include <cstring>

namespace {

QByteArray gb2312(const char* utf8)
{
    // Labels are encoded with the GBK codec, whose encoding of these characters matches GB2312.
    return QTextCodec::codecForName("GBK")->fromUnicode(QString::fromUtf8(utf8));
}

QByteArray localTimeText(const QDateTime& local)
{
    // Millisecond local time, e.g. 2000-01-02 03:04:05:678, written as Latin-1 bytes.
    return local.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")).toLatin1();
}

}  // namespace

bool GpsTimeJumpLog::open(const QString& folder, const QString& id, const QDateTime& start)
{
    // Closing first lets open be called again on a log that is already open.
    close();
    m_failure.clear();
    const QString day = cw::resultPath(folder)
        + start.toString(QStringLiteral("yyyy-MM-dd"));
    QDir().mkpath(day);
    const QString stamp = start.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    // The file names are encoded with the platform's file-name encoding before they reach the file
    // class.
    const auto path = [&](const QString& name) { return QFile::encodeName(day + QLatin1Char('/') + name).toStdString(); };
    using Mode = cw::WholeRecordFile::Mode;
    if (!m_log.open(path(QStringLiteral("NVT32-V3.0_%1_%2.txt").arg(id, stamp)), Mode::Append))
        return fail(m_log);
    if (!m_errors.open(path(QStringLiteral("NVT32-V3.0_%1_Error_%2.txt").arg(id, stamp)), Mode::Append))
        return fail(m_errors);
    return writeLine(m_log, "\t\t" + gb2312("本地时间") + "\t\t\t\t\t\t" + gb2312(" GPS时间"));
}

void GpsTimeJumpLog::close()
{
    m_log.close();
    m_errors.close();
}

bool GpsTimeJumpLog::packetLine(const QDateTime& local, const QString& gpsTime)
{
    return writeLine(m_log, localTimeText(local) + "\t\t\t" + gb2312("GPS时间 :") + gpsTime.toLatin1());
}

bool GpsTimeJumpLog::jumpLines(const QDateTime& local, const QString& previousGpsTime, const QString& gpsTime)
{
    const QByteArray step = previousGpsTime.toLatin1() + " -> " + gpsTime.toLatin1();
    // The marker goes to the test log first; if it fails, the short-circuit skips the error log,
    // which fail has already closed.
    return writeLine(m_log, gb2312("-------------- GPS时间发生跳变 : ") + step + "--------------")
        && writeLine(m_errors, localTimeText(local) + "\t\t\t" + gb2312("GPS时间发生跳变 :") + step);
}

bool GpsTimeJumpLog::writeLine(cw::WholeRecordFile& file, const QByteArray& line)
{
    const QByteArray bytes = line + "\r\n";
    // On a failed append, fail records the cause and the expression yields false.
    return file.append(bytes.constData(), size_t(bytes.size())) || fail(file);
}

bool GpsTimeJumpLog::fail(const cw::WholeRecordFile& file)
{
    m_failure = QFile::decodeName(QByteArray::fromStdString(file.path())) + QStringLiteral(": ")
        + QString::fromLocal8Bit(std::strerror(file.error()));
    // Both files are closed whichever one failed.
    close();
    return false;
}
