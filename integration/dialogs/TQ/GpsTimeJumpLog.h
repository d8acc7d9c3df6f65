#pragma once
// The two text files of a GPS time-jump test: a test log with one line per device packet
// (and a marker line per jump) and an error log with one line per jump. Labels are GB2312
// bytes, line ends CR LF, every line written as a whole when it is made, so a test that is
// cut short keeps every line up to then, and a full disk leaves both logs ending with a
// whole line.
#include <WholeRecordFile.h>

#include <QDateTime>
#include <QString>

class GpsTimeJumpLog {
public:
    // Opens (appends to) both files in <folder>/<start date>/ for the identification number
    // and writes the test log's first line. False when either cannot be opened or take it:
    // both are closed then (failure() tells which and why).
    bool open(const QString& folder, const QString& id, const QDateTime& start);
    void close();
    bool isOpen() const { return m_log.isOpen() || m_errors.isOpen(); }

    // False when a line could not be written whole: it is taken back and both files closed.
    bool packetLine(const QDateTime& local, const QString& gpsTime);
    bool jumpLines(const QDateTime& local, const QString& previousGpsTime, const QString& gpsTime);

    // "<path>: <reason>" of the file that failed last.
    QString failure() const { return m_failure; }

private:
    bool writeLine(cw::WholeRecordFile& file, const QByteArray& line);
    bool fail(const cw::WholeRecordFile& file);

    cw::WholeRecordFile m_log;
    cw::WholeRecordFile m_errors;
    QString m_failure;
};
