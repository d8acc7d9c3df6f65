#pragma once
// What the benches' result files share: text in the GB2312 code page with "\r\n" line
// ends, written line by line so a crash loses nothing already measured, and whole lines
// only, so a full disk leaves a file that ends with its last complete line and a report of
// it; numbers as the standard stream writes them; typed names that cannot lead a file out
// of its folder.
#include <WholeRecordFile.h>

#include <QByteArray>
#include <QString>

#include <initializer_list>

class QWidget;

namespace bench {

// General format with six significant digits, as the standard stream writes a number.
QString streamNumber(double value);
// General format with six significant digits, as the benches' log lines show a number.
QString logNumber(double value);

// A typed machine number, code or ID as one file-name part: "/" and "\" become "_".
QString namePart(const QString& typed);

class BenchTextFile {
public:
    // Creates a missing file; false when it cannot be opened.
    bool open(const QString& path, bool append);
    // Writes what write() began of a last line, then closes.
    void close();
    bool isOpen() const { return m_File.isOpen(); }
    QString path() const { return m_Path; }

    // Text of the line under way: it reaches the file together with its line end.
    void write(const QString& text);
    void writeLine(const QString& text = QString());

    // A line the file did not take (a full disk, a file-size limit): the file was cut back
    // to the line before and closed, and what follows is dropped.
    bool failed() const { return m_Failed; }
    // "<path>: <reason>" of that failure, the first time it is asked for; empty otherwise.
    QString takeFailure();

private:
    void append(const QByteArray& bytes);

    cw::WholeRecordFile m_File;
    QString m_Path;
    QByteArray m_Line;  // the line under way, encoded
    bool m_Failed = false;
    bool m_FailureTaken = false;
};

// One box that names every file whose failure has not been reported yet (their
// takeFailure()); nothing when there is none. True when a box was shown.
bool reportFailedFiles(QWidget* parent, std::initializer_list<BenchTextFile*> files);

}  // namespace bench
