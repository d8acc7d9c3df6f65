#include "BenchFiles.h"

#include <QTextCodec>

#include <locale>
#include <sstream>

namespace bench {

QString streamNumber(double value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return QString::fromStdString(stream.str());
}

QString logNumber(double value)
{
    return QString::number(value, 'g', 6);
}

QString namePart(const QString& typed)
{
    QString part = typed;
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    part.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // "." and ".." would name the folder itself or its parent.
    if (!part.isEmpty() && part.count(QLatin1Char('.')) == part.size())
        part.fill(QLatin1Char('_'));
    return part;
}

bool BenchTextFile::open(const QString& path, bool append)
{
    close();
    m_File.setFileName(path);
    return m_File.open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate));
}

void BenchTextFile::close()
{
    if (m_File.isOpen())
        m_File.close();
}

void BenchTextFile::write(const QString& text)
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    if (m_File.isOpen())
        m_File.write(codec->fromUnicode(text));
}

void BenchTextFile::writeLine(const QString& text)
{
    if (!m_File.isOpen())
        return;
    write(text);
    m_File.write("\r\n");
    m_File.flush();
}

}  // namespace bench
