#pragma once
// The two text files of a GPS time-jump test: a test log with one line per device packet
// (and a marker line per jump) and an error log with one line per jump. Labels are GB2312
// bytes, line ends CR LF, every line flushed as it is written, so a test that is cut short
// keeps every line up to then.
#include <QDateTime>
#include <QFile>
#include <QString>

class GpsTimeJumpLog {
public:
    // Opens (appends to) both files in <folder>/<start date>/ for the identification number
    // and writes the test log's first line. A file that cannot be opened drops its lines.
    void open(const QString& folder, const QString& id, const QDateTime& start);
    void close();
    bool isOpen() const { return m_log.isOpen() || m_errors.isOpen(); }

    void packetLine(const QDateTime& local, const QString& gpsTime);
    void jumpLines(const QDateTime& local, const QString& previousGpsTime, const QString& gpsTime);

private:
    static void writeLine(QFile& file, const QByteArray& line);

    QFile m_log;
    QFile m_errors;
};
