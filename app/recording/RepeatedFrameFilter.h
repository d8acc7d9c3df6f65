#pragma once
// Tells a frame from a repeat of the frame just before it. When a playback ends, the
// driver hands its last frame over once more so that the view shows it; that repeat is
// the very same frame object, and recorders must not save it a second time. Identity is
// kept through a weak pointer, so a later frame can never be mistaken for the last one
// even if it reuses the memory of a released frame.
#include <memory>

namespace cw {

class RepeatedFrameFilter {
public:
    // False when the frame is the one seen last; true (and remembered) otherwise.
    bool isNew(const std::shared_ptr<const void>& frame)
    {
        const bool repeat = frame && !m_last.owner_before(frame) && !frame.owner_before(m_last);
        m_last = frame;
        return !repeat;
    }

private:
    std::weak_ptr<const void> m_last;
};

}  // namespace cw
