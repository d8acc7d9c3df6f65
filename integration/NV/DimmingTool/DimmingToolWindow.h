#pragma once
// What both dimming tool windows are besides their own link: the waveform display, the
// message log, the recording switch and the dimming test, with the slots of their forms.
// Each tool gives its form's widgets, its live end marker, the receiver that records and
// the hooks in which its test differs.
#include "DimmingFormWidgets.h"
#include "RecordingSwitch.h"

#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class DimmingMessageLog;
class QLabel;
class QListView;
class QPushButton;
class QTimer;

class DimmingToolWindow : public QMainWindow {
    Q_OBJECT
public:
    ~DimmingToolWindow() override;

    // For the hosting form and the tests.
    const WaveformDisplay& display() const { return *waveform; }
    const DimmingTestRun& dimmingTest() const { return *test; }
    QStringList messageLines() const;
    bool isRecording() const { return recording->isOn(); }

signals:
    void Sig_sendMessage(QString line);

protected slots:
    void getShowData(QByteArray payload);
    void getShowData2(QByteArray payload);
    void getShowData3(QByteArray payload);
    void on_pushButton_clear_clicked();
    void on_pushButton_stop_clicked();
    void circulationTest();
    void on_SingleEnd();
    void on_pushButton_Clear_clicked();
    void getMessage(QString str);
    void clearWidget();
    void on_TimeDmmingTest_Timeout();
    void on_pushButton_SaveData_clicked();
    // The receiving side's report that the record file took a frame only in part.
    void recordingWriteFailed(QString path);

protected:
    explicit DimmingToolWindow(QWidget* parent);

    // A language change: the tool's form (retranslateForm), then every caption that follows
    // a state (pause, record, test, status line) in the language now installed.
    void changeEvent(QEvent* event) override;
    // The tool's own form texts again; what the user typed and chose stays.
    virtual void retranslateForm() = 0;

    // The status line in the window's status bar. It shows what `text` gives, asked again
    // after a language change.
    void setUpStatusLine();
    void showStatus(std::function<QString()> text);
    // The receiving side has a record file open.
    virtual bool linkRecording() const = 0;
    // A report of the link (the serial port or the receiver) as the user reads it.
    static QString linkText(const QString& report);

    // Sets up the plot, the log, the recording switch and the test on the form's widgets.
    template <class Form>
    void setUpWaveformTest(Form* ui, QByteArray liveEndMarker, DimmingTestRun::Hooks hooks,
                           RecordingSwitch::Recorder recorder)
    {
        setUpWaveformTest(waveformWidgetsOf(ui), ui->listView, dimmingTestWidgetsOf(this, ui), ui->pushButton_SaveData,
                          std::move(liveEndMarker), std::move(hooks), std::move(recorder));
    }

    std::unique_ptr<WaveformDisplay> waveform;
    std::unique_ptr<DimmingMessageLog> messageLog;
    std::unique_ptr<RecordingSwitch> recording;
    DimmingTestRun* test = nullptr;
    QTimer* testTimer = nullptr;
    QLabel* statusLabel = nullptr;
    std::function<QString()> statusSource;

private:
    void setUpWaveformTest(const WaveformDisplay::Widgets& display, QListView* log,
                           const DimmingTestRun::Widgets& testWidgets, QPushButton* recordButton,
                           QByteArray liveEndMarker, DimmingTestRun::Hooks hooks, RecordingSwitch::Recorder recorder);
};
