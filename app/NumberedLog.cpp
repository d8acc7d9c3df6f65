#include "NumberedLog.h"

void NumberedLog::restartIfFull()
{
    if (m_Lines.size() > kMaxLines)
        reset();
}

void NumberedLog::append(const QString& text)
{
    restartIfFull();
    ++m_Count;
    // Both parts in one arg() call, so a "%" in the text is never read as a placeholder.
    m_Lines.append(QStringLiteral("%1: %2").arg(QString::number(m_Count), text));
}

void NumberedLog::reset()
{
    m_Lines.clear();
    m_Count = 0;
}
