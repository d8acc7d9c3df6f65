#pragma once
// The board accuracy bench of the NV family: a 10 % or 70 % board at a known distance; per
// channel the bench collects a required number of the points that hit the board and judges
// the distance accuracy and the 95 % repeatability against one criterion in millimetres.
//
// Threads: the form lives in the GUI thread. While a test runs, each frame handed over
// waits, with a copy of the form's inputs, in a one-frame slot (a newer frame replaces it)
// for the test's one joinable worker, which filters it, counts, checks completion and
// evaluates. Counts, log lines, button texts and the completion box go back queued; a stop
// joins the worker, so it waits for a pass in flight.
#include <DimmingMessageLog.h>
#include "BoardAccuracy.h"

#include <PointInfo.h>

#include <QMetaType>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The counts of channels 0 to 7.
struct MyStruct_NumberFrames {
    std::array<int, board::kChannels> counts{};
};
Q_DECLARE_METATYPE(MyStruct_NumberFrames)

class QPushButton;
class StartChecks;

namespace Ui {
class AccuracyTest_NV;
}

class AccuracyTest_NV : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyTest_NV(QWidget* parent = nullptr);
    ~AccuracyTest_NV() override;

    // The main window hands frames over while this holds.
    bool isTesting() const { return testRunning.load(); }
    // The picked angle window in hundredths of a degree: H min, H max, V min, V max.
    void setAngleRange(QVector<int> angles);
    // Opens the test's result file in `folder`; returns its path.
    QString openResultFile(QString folder);
    void writeReportHeader(const QString& path);

    // Seen by tests.
    const QStringList& logLines() const { return m_Log->lines(); }

signals:
    void sendtoui(MyStruct_NumberFrames getNumberFrames);
    void SendMessgeSignal(QString mess, int isMessggeBox = 0);

public slots:
    void on_pbn_AccuracyTest_10();
    void on_pbn_AccuracyTest_70();
    void on_pbn_LienAccuracyTest();
    void on_pbn_Clear();
    void setMessageEventLogShow(QString str, int contrl = 0);
    void getfromuiset(MyStruct_NumberFrames getNumberFrames);
    void AccuracyTestbegin(pcl::PointCloud<PointInfo>::Ptr LidarDataValue, int Control);

protected:
    // A language change: the form's texts again, the test buttons as their test stands.
    void changeEvent(QEvent* event) override;

private:
    enum class Test { None, Board10, Board70, SingleChannel };

    void onBoardButton(board::Board board);
    // What a start takes from the form: the board's target (the form's own refusal covers
    // 0 and text that is no number), the point count, and the machine code, criterion and
    // angle window of the board.
    void checkTarget(StartChecks& checks, board::Board which) const;
    void checkCount(StartChecks& checks) const;
    void checkBoard(StartChecks& checks, board::Board which) const;
    void refuse(const QString& text);
    QPushButton* buttonOf(Test test) const;
    QString startTextOf(Test test) const;
    QString stopTextOf(Test test) const;
    void startTest(Test test);
    void stopTest();
    void resetCounts();
    board::FormInputs formInputs() const;
    void workerLoop(Test test);
    void evaluate(Test test, const board::FormInputs& inputs);
    void onTestCompleted();

    std::unique_ptr<Ui::AccuracyTest_NV> ui;
    std::unique_ptr<DimmingMessageLog> m_Log;
    std::atomic<bool> testRunning{false};
    QString boardUnderTest;
    bool boardTestStarted = false;
    int requiredPoints = 0;
    std::array<board::Collection, 2> m_Collections;  // 10 %, 70 %
    board::Counts channelCounts{};
    board::AccuracyCalibrationCsvFile resultFile;
    Test m_Running = Test::None;  // GUI thread

    // The one-frame slot between the GUI thread and the worker.
    std::mutex frameMutex;
    std::condition_variable m_FrameArrived;
    pcl::PointCloud<PointInfo>::Ptr pendingFrame;
    board::FormInputs m_PendingInputs;
    bool m_StopWorker = false;
    std::atomic<bool> acceptFrames{false};
    std::thread m_Worker;
};
