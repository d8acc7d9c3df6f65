#pragma once
// One of the main window's two logs: numbered lines "n: text" that start again from 1
// once the log has grown past 100 lines.
#include <QString>
#include <QStringList>

class NumberedLog {
public:
    static constexpr int kMaxLines = 100;

    // Empties the log and its counter when it holds more than kMaxLines lines.
    void restartIfFull();
    // restartIfFull, then the next numbered line.
    void append(const QString& text);
    // Lines and counter (a model choice, the clear action).
    void reset();
    // Lines only; the numbering goes on (every arriving frame empties the error log).
    void clearLines() { m_Lines.clear(); }

    const QStringList& lines() const { return m_Lines; }
    int count() const { return m_Count; }

private:
    QStringList m_Lines;
    int m_Count = 0;
};
