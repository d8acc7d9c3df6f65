#pragma once
// The automatic dimming test both tools share: a start reads the test settings and locks
// the controls, a run begins 3 s later and evaluates collectionCount payloads, and its end
// logs the averages and writes them into a row of the result grid. What the tools do
// differently (which APD channel a run measures, which row it fills, what follows a run)
// comes in through Hooks.
#include "WaveformEvaluation.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>

class DimmingMessageLog;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

class DimmingTestRun : public QObject {
    Q_OBJECT
public:
    static constexpr int kRunDelayMs = 3000;
    static constexpr int kRows = 4;
    static constexpr int kColumns = 5;  // first max, first energy, second max - baseline, second energy, baseline

    struct Widgets {
        QWidget* window;  // parent of the boxes
        QLineEdit* xStart;
        QLineEdit* threshold;
        QLineEdit* collectionCount;
        QCheckBox* singleChannel;
        QPushButton* startButton;
        QPushButton* startButton2;
        QLineEdit* channelShown;  // the channel quoted when a run begins
        std::array<std::array<QLineEdit*, kColumns>, kRows> results;
        struct {
            QLabel* xStart;
            QLabel* threshold;
            QLabel* collectionCount;
        } labels;  // name the settings a start refuses
    };
    struct Hooks {
        std::function<void()> prepareChannels;          // a start without "单路测试"
        std::function<int()> channel;                   // the channel a run measured
        std::function<int(int channel)> resultRow;      // its row, or -1 for none
        std::function<void(int channel)> afterRun;      // release(), nextRun() or nothing
        std::function<void(bool locked)> lockChannel;   // the channel controls during a test
    };

    DimmingTestRun(const Widgets& widgets, DimmingMessageLog& log, QByteArray liveEndMarker, Hooks hooks,
                   QObject* parent = nullptr);

    QTimer* timer() const { return testTimer; }
    bool isCollecting() const { return testing; }
    bool isUnderWay() const { return underWay; }
    bool singleChannel() const { return single; }
    int runCount() const { return count; }
    const cw::dimming::RunStatistics& statistics() const { return stats; }

    // Both start buttons. False (with a box naming the field, nothing changed) for settings
    // that are no whole numbers, a count below 1 or a threshold outside the samples' 0-255.
    bool start();
    // The timer's end: a run begins.
    void beginRun();
    // One payload whose first sample has the key firstKey; evaluated while a run collects.
    void addPayload(const QByteArray& payload, int firstKey);
    // The run's end, after collectionCount payloads.
    void endRun();

    void clearResults();
    // Enables the start buttons, the settings edits, the check box and the channel controls.
    void release();
    void nextRun();
    // The start buttons' captions for the test's state, in the language now installed.
    void showStartCaptions();

private:
    Widgets w;
    DimmingMessageLog& log;
    QByteArray endMarker;
    Hooks hooks;
    QTimer* testTimer;
    bool testing = false;   // a run collects payloads
    bool underWay = false;  // from a start until the controls are released
    bool single = false;
    int count = 0;
    int collectionCount = 50;
    int xStart = 50;
    int threshold = 40;
    cw::dimming::RunStatistics stats;
};
