#include "BenchLog.h"

#include <QListView>
#include <QStringListModel>

namespace bench {

BenchLog::BenchLog(QListView* view, int cap)
    : m_View(view)
    , m_Model(new QStringListModel(view))
    , m_Cap(cap)
{
    m_View->setModel(m_Model);
    m_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One-line rows: without this the view measures every row of a long log at each line.
    m_View->setUniformItemSizes(true);
    m_View->scrollToBottom();
}

void BenchLog::append(const QString& line)
{
    if (m_Cap > 0 && m_Lines.size() > m_Cap)
        clear();
    m_Lines.append(line);
    // One row more, not the whole list again: a reset per line grows with the log.
    const int row = m_Model->rowCount();
    m_Model->insertRows(row, 1);
    m_Model->setData(m_Model->index(row), line);
    m_View->scrollToBottom();
}

void BenchLog::clear()
{
    m_Lines.clear();
    m_Model->setStringList(m_Lines);
    m_View->scrollToBottom();
}

}  // namespace bench
