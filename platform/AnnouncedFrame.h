#pragma once
// The frame a window manager will put around a window, asked before the window is mapped.
// An X window manager that follows the desktop conventions (EWMH) announces the frame on
// request (_NET_REQUEST_FRAME_EXTENTS): it writes the frame's extents into the window's
// _NET_FRAME_EXTENTS property, usually within a millisecond. A window fitted to its screen
// with that frame lies inside the screen as it maps and needs no second fit once framed.
// No Qt: Xlib on a connection of its own, the window given by its X id.
#include <chrono>
#include <optional>

namespace cw {

struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame the window manager announces for the X window: none when there is no X display,
// no window manager that announces frames, or no answer within the bound (the window
// manager is busy or hangs; the caller then estimates). Waits for the answer itself, not for
// the bound.
std::optional<FrameExtents> announcedFrame(unsigned long window, std::chrono::milliseconds bound);

}  // namespace cw
