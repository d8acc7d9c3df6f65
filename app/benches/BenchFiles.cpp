/*
 * Implements the result-file helpers. BenchTextFile gathers encoded text of the line under way and
 * hands each finished line to the WholeRecordFile in a single append. It records the first failure
 * so that reportFailedFiles() can name it exactly once.
 */
#include "BenchFiles.h"

#include "UiSeams.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextCodec>

#include <cstring>

#include <locale>
#include <sstream>

namespace bench {

QString streamNumber(double value)
{
    std::ostringstream stream;
    // The classic locale keeps "." as the decimal point whatever the global locale is; with the
    // default precision, 1234.5678 becomes "1234.57".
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
    // Closing first flushes a previous file's pending text before the state is reset for the new
    // path.
    close();
    m_Path = path;
    m_Line.clear();
    m_Failed = false;
    m_FailureTaken = false;
    using Mode = cw::WholeRecordFile::Mode;
    return m_File.open(QFile::encodeName(path).toStdString(), append ? Mode::Append : Mode::Truncate);
}

void BenchTextFile::close()
{
    // Text begun by write() without a line end still reaches the file, just without "\r\n".
    if (!m_Line.isEmpty())
        append(m_Line);
    m_Line.clear();
    if (!m_File.close())
        m_Failed = true;
}

void BenchTextFile::write(const QString& text)
{
    // The codec is looked up once; while the file is closed, text is dropped.
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    if (m_File.isOpen())
        m_Line += codec->fromUnicode(text);
}

void BenchTextFile::writeLine(const QString& text)
{
    if (!m_File.isOpen())
        return;
    write(text);
    m_Line += "\r\n";
    // One append per finished line, so the file receives whole lines only.
    append(m_Line);
    m_Line.clear();
}

void BenchTextFile::append(const QByteArray& bytes)
{
    if (!m_File.append(bytes.constData(), size_t(bytes.size())))
        m_Failed = true;
}

QString BenchTextFile::takeFailure()
{
    // The reason is reported once; later calls return an empty string even though failed() stays
    // true.
    if (!m_Failed || m_FailureTaken)
        return QString();
    m_FailureTaken = true;
    return m_Path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(m_File.error()));
}

bool reportFailedFiles(QWidget* parent, std::initializer_list<BenchTextFile*> files)
{
    QStringList failures;
    // Each takeFailure() marks its file as reported, so a second call of this function shows no
    // box for the same files.
    for (BenchTextFile* file : files)
        if (const QString failure = file->takeFailure(); !failure.isEmpty())
            failures << failure;
    if (failures.isEmpty())
        return false;
    cw::ui::showBox(cw::ui::BoxKind::Warning, parent, QCoreApplication::translate("BenchTextFile", "提示"),
                    QCoreApplication::translate("BenchTextFile",
                                                "结果文件写入失败，测试已结束；文件只保留此前完整写入的行：") +
                        QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
    return true;
}

}  // namespace bench
