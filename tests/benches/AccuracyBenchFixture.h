#pragma once
// The turntable accuracy bench built alone for a test: two turntables on fake motion
// controllers behind a fixed port list (up-down first, so each list's default choice is
// its own turntable), answered boxes, a fixed clock (21 May 2024, 14:03:09), a temporary
// result root and Parameter.ini, and waits that pass at once.
#include "BenchFakes.h"
#include "IntegrationTestSupport.h"

#include <AccuracyTest.h>
#include <UiSeams.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>

#include <memory>
#include <vector>

struct ShownBox {
    cw::ui::BoxKind kind;
    QString title;
    QString text;
};

class AccuracyBenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.now = QDateTime(QDate(2024, 5, 21), QTime(14, 3, 9));
        previousBoxHook = cw::ui::setBoxHook(
            [this](cw::ui::BoxKind kind, QWidget*, const QString& title, const QString& text) {
                boxes.push_back({kind, title, text});
            });
        accuracy::setParameterFilePath(parameterDir.filePath(QStringLiteral("Parameter.ini")));
    }
    void TearDown() override
    {
        bench.reset();
        ports.reset();
        cw::ui::setBoxHook(previousBoxHook);
        accuracy::setParameterFilePath(QString());
    }

    void build(std::vector<FixedPorts::Port> list)
    {
        bench.reset();
        ports.reset();  // the list before it comes back first
        ports = std::make_unique<FixedPorts>(std::move(list));
        bench = std::make_unique<AccuracyTest>();
    }
    void build()
    {
        build({{QStringLiteral("ttyUD"), QString::fromStdString(upDown.devicePath())},
               {QStringLiteral("ttyLR"), QString::fromStdString(leftRight.devicePath())}});
    }
    // Both ports opened with their buttons; the commands of the opening forgotten.
    void buildOpen()
    {
        build();
        click("Btn_MotorOpen");
        click("Btn_MotorOpen_2");
        ASSERT_TRUE(bench->leftRightOpen());
        ASSERT_TRUE(bench->upDownOpen());
        leftRight.forgetCommands();
        upDown.forgetCommands();
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = bench->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    void setText(const char* edit, const QString& text) { child<QLineEdit>(edit)->setText(text); }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }
    void check(const char* box, bool checked) { child<QCheckBox>(box)->setChecked(checked); }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ShownBox& box : boxes)
            texts << box.title + " " + box.text;
        return texts;
    }
    // Lets the lines that worker threads queued reach the log.
    void settle() { processEventsUntil([] { return false; }, 30); }
    bool logHas(const QString& line) const { return bench->logLines().contains(line); }

    QString writeParameterFile(const QString& text)
    {
        const QString path = parameterDir.filePath(QStringLiteral("Parameter.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
        return path;
    }

    // The result files under the temporary root, by name.
    QStringList resultFiles() const
    {
        QStringList found;
        QDir root(root_.dir.path() + QStringLiteral("/LidarCalibrationData"));
        for (const QString& model : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& date : QDir(root.filePath(model)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                for (const QString& file : QDir(root.filePath(model + "/" + date)).entryList(QDir::Files))
                    found << model + "/" + date + "/" + file;
        return found;
    }
    QByteArray resultBytes(const QString& relative) const
    {
        QFile file(root_.dir.path() + QStringLiteral("/LidarCalibrationData/") + relative);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // A result file as text: decoded from GB2312, "\r\n" kept.
    QString resultText(const QString& relative) const
    {
        return QTextCodec::codecForName("GB2312")->toUnicode(resultBytes(relative));
    }
    QString resultRoot() const { return root_.dir.path(); }

    FastWaits waits;
    FakeClock clock;
    TempResultRoot root_;
    QTemporaryDir parameterDir;
    FakeTurntable leftRight;
    FakeTurntable upDown;
    std::unique_ptr<FixedPorts> ports;
    std::unique_ptr<AccuracyTest> bench;
    std::vector<ShownBox> boxes;
    cw::ui::BoxHook previousBoxHook;
};
