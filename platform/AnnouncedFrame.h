#pragma once
// The frame a window manager will put around a window, asked before the window is mapped.
// An X window manager that follows the desktop conventions (EWMH) and lists the request
// (_NET_REQUEST_FRAME_EXTENTS) among what it supports announces the frame on request: it
// writes the frame's extents into the window's _NET_FRAME_EXTENTS property, within a
// millisecond or two, a few tens on a loaded machine. Some list the request and never answer
// it for a window they have not mapped yet (fluxbox): asked at every show, each show would
// wait the whole bound. So a window manager that leaves an ask unanswered is not asked again
// while it runs; one started later (a check window of its own) is asked anew.
// No Qt: XCB on a connection of its own to the display named, the window given by its X id.
#include <chrono>
#include <optional>
#include <string>

namespace cw {

struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Whether the ask leaves out a window manager that left an ask unanswered (and remembers one
// that leaves this one unanswered), or asks it whatever it did before and remembers nothing.
enum class PastSilence { Skipped, Ignored };

// The frame the window manager of the X display (as named to the toolkit, ":1" or
// "host:0.0") announces for the X window: none when the display cannot be opened, no window
// manager there announces frames, one left an ask unanswered before, or none answers within
// the bound (the caller then estimates: a missing answer tells nothing of the frame). Waits
// for the answer itself, not for the bound.
std::optional<FrameExtents> announcedFrame(const std::string& display, unsigned long window,
                                           std::chrono::milliseconds bound,
                                           PastSilence pastSilence = PastSilence::Skipped);

}  // namespace cw
