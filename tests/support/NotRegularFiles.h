#pragma once
// Paths that are no regular file, as a user may pick them in a file dialog, each under a
// name the test chooses (so that a reader routing by names takes it): a named pipe, whose
// open() waits for a writer (or a reader, to write); a folder; a link to /dev/zero, a
// device that never ends; and a link to a terminal device (a pseudo-terminal), which
// stands for a serial port, whose open raises its modem lines. Every place that opens a
// chosen file refuses each at once without opening it: when the fixture goes it checks
// that none of the pipes, folders and terminals was ever opened.
#include "NodeOpenWatch.h"
#include "PipeWatchdog.h"
#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

struct NotRegularFile {
    const char* kind;
    QString path;
    bool leadsNowhere = false;  // a link to a path where nothing is
};

class NotRegularFiles {
public:
    ~NotRegularFiles()
    {
        EXPECT_EQ(m_watch.opens(), 0) << "a pipe, folder or terminal that is no regular file was opened";
        for (const QString& target : m_nowhere)
            EXPECT_FALSE(QFileInfo::exists(target)) << "a file was made through a link: " << target.toStdString();
    }

    // The four, each named relativeName (which may hold folders) in a folder of its own.
    std::vector<NotRegularFile> named(const QString& relativeName)
    {
        const QString base = m_dir.path() + "/" + QString::number(++m_calls) + "/";
        const QString pipe = base + "pipe/" + relativeName;
        const QString folder = base + "folder/" + relativeName;
        const QString device = base + "device/" + relativeName;
        const QString terminal = base + "terminal/" + relativeName;
        for (const QString& path : {pipe, folder, device, terminal})
            EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << pipe.toStdString();
        EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device)) << device.toStdString();
        EXPECT_TRUE(QFile::link(newTerminal(), terminal)) << terminal.toStdString();
        // /dev/zero is everybody's: only the nodes of this fixture are watched.
        for (const QString& path : {pipe, folder, terminal})
            EXPECT_TRUE(m_watch.watch(QFile::encodeName(path).toStdString())) << path.toStdString();
        return {{"named pipe", pipe}, {"folder", folder}, {"endless device", device}, {"terminal device", terminal}};
    }

    // The four, and a link named relativeName that leads nowhere: every place refuses it as
    // such, and nothing is made where it points.
    std::vector<NotRegularFile> withDanglingLink(const QString& relativeName)
    {
        std::vector<NotRegularFile> files = named(relativeName);
        const QString base = m_dir.path() + "/" + QString::number(++m_calls) + "/";
        const QString link = base + "dangling/" + relativeName;
        m_nowhere << base + "nowhere/" + QFileInfo(relativeName).fileName();
        EXPECT_TRUE(QDir().mkpath(QFileInfo(link).path())) << link.toStdString();
        EXPECT_TRUE(QDir().mkpath(base + "nowhere"));  // a file could be made there
        EXPECT_TRUE(QFile::link(m_nowhere.last(), link)) << link.toStdString();
        files.push_back({"link that leads nowhere", link, true});
        return files;
    }

    // The refusal every place shows, naming the path as given.
    static QString refusal(const QString& shownName)
    {
        return shownName + " is not a regular file (it is a folder, a device or a named pipe) and is not opened.";
    }
    static QString refusal(const NotRegularFile& file, const QString& shownName)
    {
        return file.leadsNowhere ? shownName +
                                       " is a symbolic link that leads nowhere (what it points to does not exist) and "
                                       "is not opened."
                                 : refusal(shownName);
    }

private:
    // The device of a new pseudo-terminal, kept until the fixture goes.
    QString newTerminal()
    {
        m_terminals.push_back(std::make_unique<PseudoTerminal>());
        EXPECT_FALSE(m_terminals.back()->device().empty()) << "no pseudo-terminal";
        return QFile::decodeName(QByteArray::fromStdString(m_terminals.back()->device()));
    }

    QTemporaryDir m_dir;
    int m_calls = 0;
    QStringList m_nowhere;  // where the dangling links point
    NodeOpenWatch m_watch;
    std::vector<std::unique_ptr<PseudoTerminal>> m_terminals;
};

// Milliseconds an action took: a refusal comes at once, an open that waits on a pipe never.
// A refusal takes less than kAtOnceMs, however loaded the machine.
constexpr qint64 kAtOnceMs = std::chrono::milliseconds(kPipeWaitAfter).count();
inline qint64 millisecondsOf(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.elapsed();
}

// A chosen path that keeps changing what it names: a regular file (with the bytes given) and
// a named pipe exchange places without pause, so that a look at the path and an open after it
// may meet different things, as when a file is swapped for a pipe after it was checked.
class SwappingPath {
public:
    SwappingPath(const QString& path, const QByteArray& content) : m_path(path), m_other(path + ".swap")
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        file.close();
        EXPECT_EQ(::mkfifo(QFile::encodeName(m_other).constData(), 0600), 0) << m_other.toStdString();
    }
    ~SwappingPath() { stopSwapping(); }

    // Runs the action `times` times while the path keeps swapping, and stops at the first run
    // that waited on the pipe. The number of such runs: 0, or 1 for the fault.
    int runsThatWaited(const std::function<void()>& action, int times)
    {
        for (int run = 0; run < times; ++run) {
            startSwapping();
            const int freed = openersFreedFromPipes(
                action, {QFile::encodeName(m_path).toStdString(), QFile::encodeName(m_other).toStdString()},
                [this] { stopSwapping(); });
            stopSwapping();
            if (freed > 0)
                return 1;
        }
        return 0;
    }

private:
    void exchange() const
    {
        ::renameat2(AT_FDCWD, QFile::encodeName(m_path).constData(), AT_FDCWD, QFile::encodeName(m_other).constData(),
                    RENAME_EXCHANGE);
    }
    void startSwapping()
    {
        m_stop = false;
        m_swapper = std::thread([this] {
            while (!m_stop)
                exchange();
        });
    }
    // Leaves the regular file at the path.
    void stopSwapping()
    {
        m_stop = true;
        if (m_swapper.joinable() && m_swapper.get_id() != std::this_thread::get_id())
            m_swapper.join();
        struct stat info {};
        if (::stat(QFile::encodeName(m_path).constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            exchange();
    }

    QString m_path;
    QString m_other;
    std::atomic<bool> m_stop{true};
    std::thread m_swapper;
};
