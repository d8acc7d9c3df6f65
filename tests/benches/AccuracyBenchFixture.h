#pragma once
// The turntable accuracy bench built alone for a test: two turntables on fake motion
// controllers behind a fixed port list (up-down first, so each list's default choice is
// its own turntable), a temporary Parameter.ini and waits that pass at once, besides what
// every bench test has.
#include "BenchFakes.h"
#include "BenchFormTest.h"

#include <AccuracyTest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

class AccuracyBenchTest : public BenchFormTest {
protected:
    void SetUp() override
    {
        BenchFormTest::SetUp();
        accuracy::setParameterFilePath(parameterDir.filePath(QStringLiteral("Parameter.ini")));
    }
    void TearDown() override
    {
        bench.reset();
        ports.reset();
        accuracy::setParameterFilePath(QString());
        BenchFormTest::TearDown();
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
        return BenchFormTest::child<T>(*bench, name);
    }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    void setText(const char* edit, const QString& text) { child<QLineEdit>(edit)->setText(text); }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }
    void check(const char* box, bool checked) { child<QCheckBox>(box)->setChecked(checked); }

    bool logHas(const QString& line) const { return bench->logLines().contains(line); }

    QString writeParameterFile(const QString& text)
    {
        const QString path = parameterDir.filePath(QStringLiteral("Parameter.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
        return path;
    }

    // The result files of the turntable bench, under its folder.
    QStringList accuracyFiles() const
    {
        QStringList found;
        for (const QString& file : resultFiles())
            if (file.startsWith(QStringLiteral("LidarCalibrationData/")))
                found << file.mid(int(qstrlen("LidarCalibrationData/")));
        return found;
    }
    QString accuracyText(const QString& relative) const
    {
        return resultText(QStringLiteral("LidarCalibrationData/") + relative);
    }

    FastWaits waits;
    QTemporaryDir parameterDir;
    FakeTurntable leftRight;
    FakeTurntable upDown;
    std::unique_ptr<FixedPorts> ports;
    std::unique_ptr<AccuracyTest> bench;
};
