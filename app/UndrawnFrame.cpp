/*
 * Holds at most one frame. put counts each frame it replaces, and take empties the slot.
 */
#include "UndrawnFrame.h"

#include <utility>

bool UndrawnFrame::put(LiveFrame frame)
{
    const bool wasEmpty = !m_Frame.has_value();
    if (!wasEmpty)
        ++m_Skipped;
    m_Frame = std::move(frame);
    return wasEmpty;
}

std::optional<LiveFrame> UndrawnFrame::take()
{
    return std::exchange(m_Frame, std::nullopt);
}
