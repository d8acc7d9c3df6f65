#include "DimmingMessageLog.h"

#include <QListView>
#include <QStringListModel>

DimmingMessageLog::DimmingMessageLog(QListView* listView, int cap)
    : view(listView)
    , messageModel(new QStringListModel(messages))
    , lineCap(cap)
{
    view->setModel(messageModel);
    // One-line rows: the view need not measure thousands of them after every append.
    view->setUniformItemSizes(true);
    view->scrollToBottom();
}

DimmingMessageLog::~DimmingMessageLog()
{
    view->setModel(nullptr);
    delete messageModel;
}

void DimmingMessageLog::append(const QString& line)
{
    if (lineCap > 0 && messages.size() > lineCap)
        clear();
    // One row more rather than the whole list again: a test run logs a line per payload.
    messages.append(line);
    const int row = messageModel->rowCount();
    messageModel->insertRows(row, 1);
    messageModel->setData(messageModel->index(row), line);
    view->scrollToBottom();
}

void DimmingMessageLog::clear()
{
    messages.clear();
    messageModel->setStringList(messages);
}
