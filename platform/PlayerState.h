#pragma once
// The player's play, pause, step, reverse and stop logic, without widgets: what each
// control does to the state shared with the worker (PlaybackControl) and when a worker is
// started. The widget maps its buttons to these calls and shows the results.
#include "PlaybackControl.h"

#include <functional>

namespace cw::playback {

class PlayerState {
public:
    enum class PlayResult {
        EmptyFile,  // "The Pcap file is Empty": nothing starts
        Started,    // a worker was started
        Resumed,
        Paused,
    };

    // Where a forward step meets the end of the file: the pcap player counts the frame it
    // shows from 1, so its last frame is the frame count; a player of whole frames keeps
    // the index of the frame last handed on, so its last frame is the count less one.
    enum class Numbering { FromOne, FromZero };

    explicit PlayerState(PlaybackControl& control, Numbering numbering = Numbering::FromOne)
        : m_Control(control), m_Numbering(numbering)
    {
    }

    // A file or folder has been opened (or the open failed with frameCount 0).
    void opened(int frameCount, bool pcdMode);

    // Play/pause. startWorker starts the worker thread; it is called only when none runs.
    PlayResult play(const std::function<void()>& startWorker);
    void stepForward();
    void stepBackward();
    void stop();         // go to end: the worker ends at its next datagram
    void requestStop();  // a live run starts
    // The worker has ended; true when looping asks for the next run to start.
    bool finished();

    void setLooping(bool looping) { m_Looping = looping; }
    bool isPaused() const { return m_Paused; }
    bool isLooping() const { return m_Looping; }
    bool workerRuns() const { return m_PlayPressCount > 0; }
    int frameCount() const { return m_FrameCount; }

private:
    void step(int direction);

    PlaybackControl& m_Control;
    Numbering m_Numbering;
    int m_FrameCount = 0;
    int m_PlayPressCount = 0;
    bool m_Paused = true;
    bool m_PcdMode = false;
    bool m_Looping = false;
};

}  // namespace cw::playback
