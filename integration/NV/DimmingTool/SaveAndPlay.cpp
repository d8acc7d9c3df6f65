/*
 * Plays a recording held in memory: onOpenFileData reads the whole file into m_frames, and onPlay
 * lets m_state start a run on a play thread that walks the frames through playFrameSequence,
 * sharing m_control (gate, current frame, speed index) with the widget. Each frame leaves through
 * sendShowData from that thread, while slider and counter updates are queued back to the widget's
 * thread. The run's end returns as sendFinish to onFinish, which resets the controls and may start
 * the next run.
 */
#include "SaveAndPlay.h"

#include "DimmingRecordFile.h"

#include "ui_SaveAndPlay.h"

#include <ChosenFile.h>
#include <IntegrationSeams.h>
#include <dialogs/FormSnapshot.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <chrono>
#include <memory>

constexpr cw::playback::SpeedTable SaveAndPlay::kSpeeds;

SaveAndPlay::SaveAndPlay(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SaveAndPlay)
{
    ui->setupUi(this);
    connect(this, &SaveAndPlay::sendFinish, this, &SaveAndPlay::onFinish);
    connect(ui->toolButton_OpenPacket, &QToolButton::clicked, this, &SaveAndPlay::onOpenFileData);
    connect(ui->toolButton_Play, &QToolButton::clicked, this, &SaveAndPlay::onPlay);
    connect(ui->toolButton_SeekBackward, &QToolButton::clicked, this, &SaveAndPlay::onSeekBackward);
    connect(ui->toolButton_SeekForward, &QToolButton::clicked, this, &SaveAndPlay::onSeekForward);
    connect(ui->toolButton_GoToEnd, &QToolButton::clicked, this, &SaveAndPlay::onSeekGoToEnd);
    connect(ui->checkBox_round, &QCheckBox::stateChanged, this, &SaveAndPlay::onSeekRound);
    connect(ui->comboBox_PlaySpeed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SaveAndPlay::onPlaySpeed);
    // Until a file is open only Open works; onOpenFileData enables Play, and onPlay enables the
    // step and go-to-end buttons.
    for (QToolButton* button :
         {ui->toolButton_Play, ui->toolButton_SeekBackward, ui->toolButton_SeekForward, ui->toolButton_GoToEnd})
        button->setEnabled(false);
}

SaveAndPlay::~SaveAndPlay()
{
    // The run ends before the frames it reads go: stop it, and release it from a pause
    // until it has left (a release can miss a thread that is just about to wait).
    m_state.stop();
    // m_runEnded starts true and is set only at the very end of playLoop, so with no run this loop
    // is skipped; otherwise the gate is released every millisecond until the thread is out of the
    // frames.
    while (!m_runEnded) {
        m_control.gate.release();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (m_playThread.joinable())
        m_playThread.join();
    delete ui;
}

void SaveAndPlay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own text back into label_Count, so the position is kept
        // aside and restored afterwards; the snapshot is taken before retranslating so the other
        // choices come back too.
        const QString position = ui->label_Count->text();
        const FormSnapshot chosen(this);
        ui->retranslateUi(this);
        chosen.restore();
        ui->label_Count->setText(position);
    }
    QWidget::changeEvent(event);
}

void SaveAndPlay::onOpenFileData()
{
    cw::seam::PathQuestion question;
    question.kind = cw::seam::PathKind::OpenFile;
    question.caption = tr("WireSharkCaptureFile");
    question.filter = QStringLiteral("Supported Files (*.bin)");
    question.qtDialog = true;
    const QString path = cw::seam::askPath(this, question);
    QCoreApplication::processEvents();
    if (path.isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("Hint"),
                                 tr("The path of opening the file is incorrect!"), this);
        return;
    }
    // Refused before the frames held so far go: the player keeps them.
    cw::ChosenFile chosen(path, cw::ChosenFile::Use::Read);
    // A refused file leaves m_frames untouched, so a recording loaded earlier can still be played.
    if (!chosen.refusal().isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("Hint"), chosen.refusal(), this);
        return;
    }
    // The frames held so far go first: never two recordings in memory at once.
    m_frames = cw::dimming::RecordedFrames();
    const std::unique_ptr<QFile> file = chosen.takeFile();
    m_frames = cw::dimming::RecordedFrames(file ? file->readAll() : QByteArray());
    // An unreadable or empty file still leaves the state opened with zero frames, so a later Play
    // reports EmptyFile.
    if (m_frames.isEmpty()) {
        m_state.opened(0, false);
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("Hint"), tr("File data error!"), this);
        return;
    }
    m_state.opened(m_frames.size(), false);
    m_control.currentFrame = 0;
    // One slider step per frame; with 10 frames the range is 0..9 and the counter reads "0/9".
    ui->Slider_Frame->setRange(0, m_frames.size() - 1);
    ui->Slider_Frame->setPageStep(1);
    showPosition(0);
    ui->toolButton_Play->setEnabled(true);
}

void SaveAndPlay::onPlay()
{
    using Result = cw::playback::PlayerState::PlayResult;
    // m_state calls startRun only when a new run has to begin; resuming or pausing an existing run
    // only returns the result.
    const Result result = m_state.play([this] { startRun(); });
    if (result == Result::EmptyFile) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("warning"), tr("The open file is Empty!"), this);
        return;
    }
    // The icon shows what a press would do next: Pause while playing, Play once paused.
    setPlayIcon(result != Result::Paused);
    for (QToolButton* button :
         {ui->toolButton_Play, ui->toolButton_SeekBackward, ui->toolButton_SeekForward, ui->toolButton_GoToEnd})
        button->setEnabled(true);
    // Open stays disabled until onFinish, which keeps m_frames unchanged while a run reads it.
    ui->toolButton_OpenPacket->setEnabled(false);
}

void SaveAndPlay::startRun()
{
    // The previous run has handed on its end already; its thread is leaving.
    if (m_playThread.joinable())
        m_playThread.join();
    m_control.speedIndex = ui->comboBox_PlaySpeed->currentIndex();
    // Cleared before the thread exists, so the destructor cannot find it true while a run is
    // starting.
    m_runEnded = false;
    m_playThread = std::thread([this] { playLoop(); });
}

void SaveAndPlay::playLoop()
{
    cw::playback::playFrameSequence(
        m_control, m_frames.size(),
        [this](int index) {
            emit sendShowData(m_frames.frame(index));
            // Widgets are touched only on their own thread, so the position update is queued there
            // and not run on the play thread.
            QMetaObject::invokeMethod(this, [this, index] { showPosition(index); }, Qt::QueuedConnection);
        },
        kSpeeds);
    // sendFinish is emitted on the play thread and connected to this widget, so onFinish runs
    // later on the widget's thread.
    emit sendFinish(true);
    m_runEnded = true;
}

void SaveAndPlay::onSeekBackward()
{
    m_state.stepBackward();
}

void SaveAndPlay::onSeekForward()
{
    m_state.stepForward();
}

void SaveAndPlay::onSeekGoToEnd()
{
    m_state.stop();
    // Unchecking the box also turns looping off in m_state through onSeekRound.
    ui->checkBox_round->setChecked(false);
}

void SaveAndPlay::onSeekRound(int state)
{
    m_state.setLooping(state != 0);
}

void SaveAndPlay::onPlaySpeed(int)
{
    // The running thread reads m_control.speedIndex, so a new speed applies to the run under way.
    m_control.speedIndex = ui->comboBox_PlaySpeed->currentIndex();
}

void SaveAndPlay::onFinish(bool finished)
{
    if (!finished)
        return;
    // Taken from m_state before the reset, because it decides whether the run starts again, as
    // looping would.
    const bool again = m_state.finished();
    for (QToolButton* button : {ui->toolButton_SeekForward, ui->toolButton_SeekBackward, ui->toolButton_GoToEnd})
        button->setEnabled(false);
    setPlayIcon(false);
    showPosition(0);
    ui->toolButton_OpenPacket->setEnabled(true);
    // onPlay goes through startRun, which joins the thread that has just finished.
    if (again)
        onPlay();
}

void SaveAndPlay::showPosition(int index)
{
    ui->Slider_Frame->setValue(index);
    // The counter shows the zero-based index over the last index, e.g. frame 4 of 10 is "4/9".
    ui->label_Count->setText(QStringLiteral("%1/%2").arg(index).arg(m_frames.size() - 1));
}

void SaveAndPlay::setPlayIcon(bool playing)
{
    ui->toolButton_Play->setIcon(QIcon(playing ? QStringLiteral(":/image/Resources/images/Pause.png")
                                               : QStringLiteral(":/image/Resources/images/Play.png")));
}
