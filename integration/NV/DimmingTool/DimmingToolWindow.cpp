/*
 * Holds the shared half of a dimming tool window. setUpWaveformTest builds the waveform display,
 * message log, recording switch and dimming test from the form's widgets, and the slots pass form
 * events and link data on to them. Payloads on the first channel go to both the plot and the test;
 * the other two go only to the plot. On a language change the form and each state caption are read
 * again, and the stored status source is asked again so the status line follows the new language.
 * The slots use these objects without checks, so setUpWaveformTest must run before any of them
 * fires.
 */
#include "DimmingToolWindow.h"

#include "DimmingMessageLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

DimmingToolWindow::DimmingToolWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

DimmingToolWindow::~DimmingToolWindow() = default;

void DimmingToolWindow::setUpWaveformTest(const WaveformDisplay::Widgets& display, QListView* log,
                                          const DimmingTestRun::Widgets& testWidgets, QPushButton* recordButton,
                                          QByteArray liveEndMarker, DimmingTestRun::Hooks hooks,
                                          RecordingSwitch::Recorder recorder)
{
    waveform = std::make_unique<WaveformDisplay>(display);
    waveform->initWaveformPlot();
    messageLog = std::make_unique<DimmingMessageLog>(log);
    recording = std::make_unique<RecordingSwitch>(recordButton, this, std::move(recorder));
    // Unlike the display, log and switch, the test is kept as a plain pointer. It is given the
    // window and the message log, so it can only be made once the log exists.
    test = new DimmingTestRun(testWidgets, *messageLog, std::move(liveEndMarker), std::move(hooks), this);
    // The test's own timer drives the repeat: each timeout calls circulationTest, which begins
    // another run.
    testTimer = test->timer();
    connect(testTimer, &QTimer::timeout, this, &DimmingToolWindow::on_TimeDmmingTest_Timeout);
    // Sig_sendMessage is joined to this window's own getMessage, so any code that emits it, such
    // as a test hook, puts the line in the message log.
    connect(this, &DimmingToolWindow::Sig_sendMessage, this, &DimmingToolWindow::getMessage);
}

void DimmingToolWindow::changeEvent(QEvent* event)
{
    // Only a language change is handled here; every event, this one included, still goes on to
    // QMainWindow.
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        waveform->retranslate();
        recording->showCaption();
        test->showStartCaptions();
        // statusSource is empty until showStatus has been called, so the check keeps an unset
        // function from being called.
        if (statusSource)
            statusLabel->setText(statusSource());
    }
    QMainWindow::changeEvent(event);
}

void DimmingToolWindow::setUpStatusLine()
{
    statusLabel = new QLabel(this);
    statusLabel->setMinimumSize(150, 20);
    statusBar()->addWidget(statusLabel, 0);
}

void DimmingToolWindow::showStatus(std::function<QString()> text)
{
    statusSource = std::move(text);
    statusLabel->setText(statusSource());
}

QString DimmingToolWindow::linkText(const QString& report)
{
    return QCoreApplication::translate("SerialPort", report.toUtf8().constData());
}

QStringList DimmingToolWindow::messageLines() const
{
    return messageLog->lines();
}

void DimmingToolWindow::getShowData(QByteArray payload)
{
    const int firstKey = waveform->show(0, payload);
    test->addPayload(payload, firstKey);
}

void DimmingToolWindow::getShowData2(QByteArray payload)
{
    waveform->show(1, payload);
}

void DimmingToolWindow::getShowData3(QByteArray payload)
{
    waveform->show(2, payload);
}

void DimmingToolWindow::on_pushButton_clear_clicked()
{
    waveform->clearWaveform();
}

void DimmingToolWindow::on_pushButton_stop_clicked()
{
    waveform->togglePause();
}

void DimmingToolWindow::on_TimeDmmingTest_Timeout()
{
    circulationTest();
}

void DimmingToolWindow::circulationTest()
{
    test->beginRun();
}

void DimmingToolWindow::on_SingleEnd()
{
    test->endRun();
}

void DimmingToolWindow::on_pushButton_Clear_clicked()
{
    messageLog->clear();
    clearWidget();
}

void DimmingToolWindow::clearWidget()
{
    test->clearResults();
}

void DimmingToolWindow::getMessage(QString str)
{
    messageLog->append(str);
}

void DimmingToolWindow::on_pushButton_SaveData_clicked()
{
    recording->toggle();
}

void DimmingToolWindow::recordingWriteFailed(QString path)
{
    // A report that comes after the user switched recording off and on again belongs to the
    // earlier file: the link writes the new one.
    if (linkRecording())
        return;
    recording->writeFailed(path);
}
