#pragma once
// The player of the dimming tools' recordings: reads a whole record file, cuts it into
// frames and hands them on one at a time through sendShowData, paced by the chosen speed,
// from a play thread of its own. Play/pause, step backward and forward (one frame while
// paused), go to end and looping.
#include "DimmingRecordFile.h"

#include <PlaybackControl.h>
#include <PlayerState.h>

#include <QByteArray>
#include <QWidget>

#include <atomic>
#include <thread>

namespace Ui {
class SaveAndPlay;
}

class SaveAndPlay : public QWidget {
    Q_OBJECT
public:
    explicit SaveAndPlay(QWidget* parent = nullptr);
    ~SaveAndPlay() override;

    // Milliseconds between frames for "0.5x" ... "2.5x".
    static constexpr cw::playback::SpeedTable kSpeeds{2000, 1500, 1000, 500, 250};

    int frameCount() const { return m_frames.size(); }
    bool isPaused() const { return m_state.isPaused(); }
    // The play thread waits at the pause for Play or a step.
    bool isWaitingAtPause() const { return m_control.gate.isWaiting(); }

signals:
    void sendFinish(bool finished);
    void sendShowData(QByteArray frame);

private slots:
    void onOpenFileData();
    void onPlay();
    void onSeekBackward();
    void onSeekForward();
    void onSeekGoToEnd();
    void onSeekRound(int state);
    void onPlaySpeed(int index);
    void onFinish(bool finished);

protected:
    // A language change: the form's texts again; the speed, the looping choice and the
    // position stay.
    void changeEvent(QEvent* event) override;

private:
    void startRun();
    void playLoop();
    void showPosition(int index);
    void setPlayIcon(bool playing);

    Ui::SaveAndPlay* ui;
    cw::dimming::RecordedFrames m_frames;  // written only while no run is under way
    cw::playback::PlaybackControl m_control;
    cw::playback::PlayerState m_state{m_control, cw::playback::PlayerState::Numbering::FromZero};
    std::thread m_playThread;
    std::atomic<bool> m_runEnded{true};
};
