#pragma once
// The message log of a dimming tool: lines shown in a list view through a string-list
// model, emptied at once when it already holds more than 5000 lines. The test benches of
// the main program keep their logs with it too, each with its own cap.
#include <QStringList>

class QListView;
class QStringListModel;

class DimmingMessageLog {
public:
    static constexpr int kLineCap = 5000;

    // lineCap 0: the log keeps every line until cleared.
    explicit DimmingMessageLog(QListView* view, int lineCap = kLineCap);
    ~DimmingMessageLog();
    DimmingMessageLog(const DimmingMessageLog&) = delete;
    DimmingMessageLog& operator=(const DimmingMessageLog&) = delete;

    void append(const QString& line);
    void clear();
    const QStringList& lines() const { return messages; }

private:
    QListView* view;
    QStringList messages;
    QStringListModel* messageModel;
    int lineCap;
};
