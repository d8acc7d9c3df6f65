#pragma once
// Paths that are no regular file, as a user may pick them in a file dialog, each under a
// name the test chooses (so that a reader routing by names takes it): a named pipe, whose
// open() waits for a writer (or a reader, to write); a folder; and a link to /dev/zero, a
// device that never ends. Every place that opens a chosen file refuses each at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <vector>

struct NotRegularFile {
    const char* kind;
    QString path;
};

class NotRegularFiles {
public:
    // The three, each named relativeName (which may hold folders) in a folder of its own.
    std::vector<NotRegularFile> named(const QString& relativeName)
    {
        const QString base = m_dir.path() + "/" + QString::number(++m_calls) + "/";
        const QString pipe = base + "pipe/" + relativeName;
        const QString folder = base + "folder/" + relativeName;
        const QString device = base + "device/" + relativeName;
        for (const QString& path : {pipe, folder, device})
            EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << pipe.toStdString();
        EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device)) << device.toStdString();
        return {{"named pipe", pipe}, {"folder", folder}, {"endless device", device}};
    }

    // The refusal every place shows, naming the path as given.
    static QString refusal(const QString& shownName)
    {
        return shownName + " is not a regular file (it is a folder, a device or a named pipe) and is not opened.";
    }

private:
    QTemporaryDir m_dir;
    int m_calls = 0;
};

// Milliseconds an action took: a refusal comes at once, an open that waits on a pipe never.
inline qint64 millisecondsOf(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.elapsed();
}
