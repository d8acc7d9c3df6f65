/*
 * Drives the shared dimming test through its stages. start() checks the settings, locks the
 * controls and arms the single-shot timer; beginRun() then opens a run. addPayload() evaluates
 * payloads until collectionCount have come, then endRun() logs the averages, fills a result row
 * and hands over to hooks.afterRun, which can release the controls or start another delay through
 * nextRun(). underWay covers the span from start to release, and testing covers a single run.
 */
#include "DimmingTestRun.h"

#include "DimmingMessageLog.h"
#include "DimmingProtocol.h"

#include <IntegrationSeams.h>
#include <StartChecks.h>

#include <QCoreApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using cw::dimming::editInteger;

// The log is held by reference and must outlive this object; the timer is parented to this object
// and goes with it.
DimmingTestRun::DimmingTestRun(const Widgets& widgets, DimmingMessageLog& messageLog, QByteArray liveEndMarker,
                               Hooks testHooks, QObject* parent)
    : QObject(parent)
    , w(widgets)
    , log(messageLog)
    , endMarker(std::move(liveEndMarker))
    , hooks(std::move(testHooks))
    , testTimer(new QTimer(this))
{
    testTimer->setObjectName(QStringLiteral("testTimer"));
    // Single-shot, so each start() or nextRun() gives exactly one 3-second delay.
    testTimer->setInterval(kRunDelayMs);
    testTimer->setSingleShot(true);
}

bool DimmingTestRun::start()
{
    // A run of no payloads would never end; samples are 0-255.
    StartChecks checks;
    // Each failed check is reported under the name of its label, so the refusal box names the
    // field.
    checks
        .whole(StartChecks::nameOf(w.labels.collectionCount), w.collectionCount->text(), 1, StartChecks::kLargestInt,
               QCoreApplication::translate("DimmingToolWindow", "采集次数必须大于0！"))
        .whole(StartChecks::nameOf(w.labels.xStart), w.xStart->text(), 0, StartChecks::kLargestInt)
        .whole(StartChecks::nameOf(w.labels.threshold), w.threshold->text(), 0, 255);
    if (!checks.passed()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information,
                                 QCoreApplication::translate("DimmingToolWindow", "提示"), checks.refusal(), w.window);
        return false;
    }
    log.clear();
    // The checks have passed, so these edits hold whole numbers and editInteger's fallback of 0
    // does not apply.
    xStart = editInteger(w.xStart->text());
    threshold = editInteger(w.threshold->text());
    collectionCount = editInteger(w.collectionCount->text());
    // The start buttons are disabled as well, so no second start can come before release().
    for (QWidget* widget : {static_cast<QWidget*>(w.xStart), static_cast<QWidget*>(w.threshold),
                            static_cast<QWidget*>(w.collectionCount), static_cast<QWidget*>(w.singleChannel),
                            static_cast<QWidget*>(w.startButton), static_cast<QWidget*>(w.startButton2)})
        widget->setEnabled(false);
    single = w.singleChannel->isChecked();
    underWay = true;
    showStartCaptions();
    if (hooks.lockChannel)
        hooks.lockChannel(true);
    // A single-channel test keeps the grid's earlier rows; a full test clears them and lets the
    // tool prepare its channels.
    if (!single) {
        clearResults();
        if (hooks.prepareChannels)
            hooks.prepareChannels();
    }
    testTimer->start();
    return true;
}

void DimmingTestRun::beginRun()
{
    log.append(QCoreApplication::translate("DimmingToolWindow",
                                           "开始测试: 当前采集的APD 通道为:   %1;\t\t 从x轴 %2 开始采集; 阈值为：%3")
                   .arg(w.channelShown->text())
                   .arg(xStart)
                   .arg(threshold));
    // Statistics reset for each run, so every row holds only its own channel's averages.
    stats.clear();
    testing = true;
    count = 0;
}

void DimmingTestRun::addPayload(const QByteArray& payload, int firstKey)
{
    // Payloads arriving while the timer is pending or after endRun are dropped.
    if (!testing)
        return;
    const auto evaluation = cw::dimming::evaluatePayload(
        payload, cw::dimming::evaluatedLength(payload, endMarker), firstKey, xStart, threshold);
    ++count;
    stats.add(evaluation);
    log.append(cw::dimming::payloadLogLine(count, evaluation));
    // count rises by one from 0 and collectionCount is at least 1, so equality is met exactly:
    // with 50, the 50th payload ends the run.
    if (count == collectionCount)
        endRun();
}

void DimmingTestRun::endRun()
{
    for (const QString& line : stats.summaryLogLines())
        log.append(line);
    testing = false;
    count = 0;
    const int channel = hooks.channel ? hooks.channel() : 0;
    log.append(QCoreApplication::translate("DimmingToolWindow", "ADP 通道： %1 ;\t结束测试").arg(channel));
    log.append(QString());
    log.append(QString());
    // Without hooks the channel is 0 and the row is -1, so the grid stays untouched.
    const int row = hooks.resultRow ? hooks.resultRow(channel) : -1;
    if (row >= 0 && row < kRows) {
        const auto s = stats.summary();
        // This order matches the grid's columns as listed at kColumns.
        const double values[kColumns] = {s.firstWaveMaximum, s.firstWaveEnergy, s.secondWaveMaximumMinusBaseline,
                                         s.secondWaveEnergy, s.baseline};
        for (int c = 0; c < kColumns; ++c)
            w.results[size_t(row)][size_t(c)]->setText(cw::dimming::resultText(values[c]));
    }
    // Called last, so the row is filled and the log complete before the tool releases the controls
    // or schedules the next channel.
    if (hooks.afterRun)
        hooks.afterRun(channel);
}

void DimmingTestRun::clearResults()
{
    for (const auto& row : w.results)
        for (QLineEdit* field : row)
            field->clear();
}

void DimmingTestRun::release()
{
    // Cleared before the captions are set, so they show the idle text.
    underWay = false;
    for (QPushButton* button : {w.startButton, w.startButton2})
        button->setEnabled(true);
    showStartCaptions();
    for (QWidget* widget : {static_cast<QWidget*>(w.xStart), static_cast<QWidget*>(w.threshold),
                            static_cast<QWidget*>(w.collectionCount), static_cast<QWidget*>(w.singleChannel)})
        widget->setEnabled(true);
    if (hooks.lockChannel)
        hooks.lockChannel(false);
}

void DimmingTestRun::showStartCaptions()
{
    // The text is translated on every call, so calling this after a language change relabels the
    // buttons.
    if (!underWay) {
        for (QPushButton* button : {w.startButton, w.startButton2})
            button->setText(QCoreApplication::translate("DimmingToolWindow", "开始调光测试"));
        return;
    }
    w.startButton->setText(QCoreApplication::translate("DimmingToolWindow", "正在测试采集数据, 请等待..."));
    w.startButton2->setText(QCoreApplication::translate("DimmingToolWindow", "正在测试采集数据，请等待..."));
}

void DimmingTestRun::nextRun()
{
    // The settings and the locked controls stay as they are; only a new delay starts before the
    // next beginRun.
    testTimer->start();
}
