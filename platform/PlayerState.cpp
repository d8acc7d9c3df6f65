/*
 * Turns the player's buttons into changes of the state it shares with the worker. The first play
 * press after an open or an end starts a worker. Later presses either pause it through the pause
 * request or release it at the gate. Steps set the direction and release one boundary, while stop
 * and finished return the player to a paused start.
 */
#include "PlayerState.h"

namespace cw::playback {

// Setting stopPlay tells a worker still running from the last file to end, and the press count of
// 0 makes the next play start a fresh worker.
void PlayerState::opened(int frameCount, bool pcdMode)
{
    m_FrameCount = frameCount;
    m_PcdMode = pcdMode;
    m_Control.stopPlay = true;
    m_PlayPressCount = 0;
    m_Paused = true;
}

PlayerState::PlayResult PlayerState::play(const std::function<void()>& startWorker)
{
    if (!m_PcdMode && m_FrameCount == 0)
        return PlayResult::EmptyFile;
    if (!m_Paused) {
        m_Paused = true;
        // The pause request is set only when a worker exists to see it and there are frames to
        // pause between.
        if (workerRuns() && m_FrameCount > 0)
            m_Control.pauseRequest = true;
        return PlayResult::Paused;
    }
    m_Paused = false;
    PlayResult result = PlayResult::Resumed;
    // A fresh start clears the requests and the gate first, so the new worker does not meet a
    // pause or release meant for an earlier run.
    if (m_PlayPressCount == 0) {
        m_Control.stopPlay = false;
        m_Control.pauseRequest = false;
        m_Control.gate.reset();
        startWorker();
        result = PlayResult::Started;
    } else if (m_FrameCount > 0) {
        m_Control.pauseRequest = false;
        m_Control.gate.release();
    }
    ++m_PlayPressCount;
    return result;
}

void PlayerState::step(int direction)
{
    m_Control.requestedDirection = direction;
    if (!m_Paused || !workerRuns())
        return;
    const int frame = m_Control.currentFrame;
    // With 10 frames the last is 10 under FromOne and 9 under FromZero; at the edge the pause
    // request is dropped, so the released worker runs on to the end instead of waiting again.
    const int lastFrame = m_Numbering == Numbering::FromOne ? m_FrameCount : m_FrameCount - 1;
    const bool atEdge = direction == 1 ? frame >= lastFrame : frame < 1;
    if (atEdge)
        m_Control.pauseRequest = false;  // run on to the end of the file (or its start)
    m_Control.gate.release();
}

void PlayerState::stepForward() { step(1); }

void PlayerState::stepBackward() { step(-1); }

void PlayerState::stop()
{
    m_Looping = false;
    m_Control.stopPlay = true;
    m_Control.pauseRequest = false;
    if (m_Paused)
        m_Control.gate.release();
    m_Paused = true;
}

void PlayerState::requestStop()
{
    m_Control.stopPlay = true;
    m_Control.pauseRequest = false;
    m_Control.gate.release();
}

bool PlayerState::finished()
{
    // Frame 0, forward direction and press count 0 make the next play start a new worker from the
    // beginning.
    m_Paused = true;
    m_PlayPressCount = 0;
    m_Control.requestedDirection = 1;
    m_Control.currentFrame = 0;
    return m_Looping;
}

}  // namespace cw::playback
