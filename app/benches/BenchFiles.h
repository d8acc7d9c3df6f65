#pragma once
// What the benches' result files share: text in the GB2312 code page with "\r\n" line
// ends, flushed line by line so a crash loses nothing already measured; numbers as the
// standard stream writes them; typed names that cannot lead a file out of its folder.
#include <QFile>
#include <QString>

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
    void close();
    bool isOpen() const { return m_File.isOpen(); }
    QString path() const { return m_File.fileName(); }

    void write(const QString& text);
    void writeLine(const QString& text = QString());

private:
    QFile m_File;
};

}  // namespace bench
