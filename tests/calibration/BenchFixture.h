#pragma once
// The bench built alone for a test: fixed ports, answered boxes, a fixed clock (1 May 2024,
// 10:20:30), a temporary result root, waits that pass at once, its run signals recorded,
// and the file dialogs answered from a list.
#include "BenchFakes.h"
#include "IntegrationTestSupport.h"

#include <CalibrationDig_NV.h>
#include <DrawAndChoose.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

struct RunSignal {
    float distance;
    bool start;
    std::string path;
    bool finish;
};

class BenchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.now = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30));
        previousPathHook = cw::seam::setPathHook([this](QWidget*, const cw::seam::PathQuestion& question) {
            questions.push_back(question);
            return answers.isEmpty() ? QStringList() : answers.takeFirst();
        });
    }
    void TearDown() override
    {
        closeWindows();
        bench.reset();
        cw::seam::setPathHook(previousPathHook);
    }
    // The picking windows are top-level and live on their own.
    void closeWindows()
    {
        if (!bench)
            return;
        for (const auto& window : bench->chooseWindows())
            delete window.data();
    }

    // Builds the bench with the given ports in the list, and the machine code a run needs.
    void build(std::vector<FixedPorts::Port> list = {})
    {
        closeWindows();
        bench.reset();
        ports.reset();
        ports = std::make_unique<FixedPorts>(std::move(list));
        bench = std::make_unique<CalibrationDig_NV>();
        bench->findChild<QLineEdit*>(QStringLiteral("lineEdit_MachineCoding"))->setText(QStringLiteral("A01"));
        QObject::connect(bench.get(), &CalibrationDig_NV::sendStarOrStopCalibaration,
                         [this](float distance, bool start, std::string path, bool finish) {
                             runs.push_back({distance, start, path, finish});
                         });
    }

    template <typename T>
    T* child(const char* name) const
    {
        T* found = bench->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    QString text(const char* name) const
    {
        if (auto* button = bench->findChild<QAbstractButton*>(QString::fromLatin1(name)))
            return button->text();
        if (auto* edit = bench->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        if (auto* label = bench->findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
        if (auto* group = bench->findChild<QGroupBox*>(QString::fromLatin1(name)))
            return group->title();
        ADD_FAILURE() << name;
        return {};
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& box : boxes.boxes)
            texts << box.title + " " + box.text;
        return texts;
    }
    // Lets the lines that worker threads queued reach the log.
    void settle() { processEventsUntil([] { return false; }, 50); }

    FastWaits waits;
    BoxLog boxes;
    FakeClock clock;
    TempResultRoot root;
    std::unique_ptr<FixedPorts> ports;
    std::unique_ptr<CalibrationDig_NV> bench;
    std::vector<RunSignal> runs;
    QList<QStringList> answers;  // one per file dialog, in order; none left: cancelled
    std::vector<cw::seam::PathQuestion> questions;
    cw::seam::PathHook previousPathHook;
};
