#pragma once
// The log list of a bench window: lines shown in a list view, scrolled to the last one,
// emptied before a new line once they exceed a cap.
#include <QString>
#include <QStringList>

class QListView;
class QStringListModel;

namespace bench {

class BenchLog {
public:
    // cap 0: the log keeps every line until cleared.
    BenchLog(QListView* view, int cap);
    void append(const QString& line);
    void clear();
    const QStringList& lines() const { return m_Lines; }

private:
    QListView* m_View;
    QStringListModel* m_Model;  // a child of the view
    QStringList m_Lines;
    int m_Cap;
};

}  // namespace bench
