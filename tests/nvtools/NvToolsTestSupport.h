#pragma once
// What the dimming tool tests share: a temporary working directory (the tools' settings
// files live there), a catcher of the frames a tool sends, widget lookup and waiting.
#include "IntegrationTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

template <class T>
T* child(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The working directory moves to a fresh folder for the fixture's life.
struct TempWorkingDir {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    TempWorkingDir() { QDir::setCurrent(dir.path()); }
    ~TempWorkingDir() { QDir::setCurrent(previous); }
    QString file(const QString& name) const { return dir.filePath(name); }
};

// Every byte array a tool emits through the given signal, in order. The frames are logged
// on the test's thread (through `receiver`), also when the sender emits on its own thread.
struct FrameLog {
    QList<QByteArray> frames;
    QObject receiver;
    template <class Sender, class Signal>
    FrameLog(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, &receiver, [this](const QByteArray& bytes) { frames << bytes; });
    }
    QList<QByteArray> take() { return std::exchange(frames, {}); }
};

// Answers every file dialog with the next of the given paths (empty: cancelled).
struct PathAnswers {
    QStringList answers;
    QList<cw::seam::PathQuestion> questions;
    cw::seam::PathHook previous;
    PathAnswers()
    {
        previous = cw::seam::setPathHook([this](QWidget*, const cw::seam::PathQuestion& question) {
            questions << question;
            return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
        });
    }
    ~PathAnswers() { cw::seam::setPathHook(previous); }
};
