#pragma once
// What the bench window tests share: answered boxes, a fixed clock (21 May 2024, 14:03:09),
// a temporary result root, and the files the benches leave under it.
#include "IntegrationTestSupport.h"

#include <UiSeams.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTextCodec>
#include <QWidget>

#include <vector>

struct ShownBox {
    cw::ui::BoxKind kind;
    QString title;
    QString text;
};

class BenchFormTest : public ::testing::Test {
public:
    template <typename T>
    static T* child(const QWidget& form, const char* name)
    {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

protected:
    void SetUp() override
    {
        clock.now = QDateTime(QDate(2024, 5, 21), QTime(14, 3, 9));
        previousBoxHook = cw::ui::setBoxHook(
            [this](cw::ui::BoxKind kind, QWidget*, const QString& title, const QString& text) {
                boxes.push_back({kind, title, text});
            });
    }
    void TearDown() override { cw::ui::setBoxHook(previousBoxHook); }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ShownBox& box : boxes)
            texts << box.title + " " + box.text;
        return texts;
    }
    // Lets lines and calls that worker threads queued arrive.
    void settle() { processEventsUntil([] { return false; }, 30); }

    QString resultRoot() const { return root_.dir.path(); }
    // Every file under the result root, relative to it, in name order.
    QStringList resultFiles() const
    {
        QStringList found;
        QDirIterator files(resultRoot(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found << files.next().mid(resultRoot().size() + 1);
        found.sort();
        return found;
    }
    QByteArray resultBytes(const QString& relative) const
    {
        QFile file(resultRoot() + QLatin1Char('/') + relative);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // A result file as text: decoded from GB2312, "\r\n" kept.
    QString resultText(const QString& relative) const
    {
        return QTextCodec::codecForName("GB2312")->toUnicode(resultBytes(relative));
    }
    static QByteArray gb2312(const QString& text) { return QTextCodec::codecForName("GB2312")->fromUnicode(text); }

    FakeClock clock;
    TempResultRoot root_;
    std::vector<ShownBox> boxes;
    cw::ui::BoxHook previousBoxHook;
};
