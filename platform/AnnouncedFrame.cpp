#include "AnnouncedFrame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <mutex>

namespace cw {
namespace {

// One connection for the process, opened at the first question; none without a display.
Display* connection()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

std::mutex& connectionLock()
{
    static std::mutex lock;
    return lock;
}

// True when the running window manager lists the request among what it supports.
bool announcesFrames(Display* display)
{
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", True);
    if (supported == None || request == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                                          &type, &format, &count, &remaining, &data);
    bool found = false;
    if (status == Success && data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        found = std::find(atoms, atoms + count, request) != atoms + count;
    }
    if (data)
        XFree(data);
    return found;
}

std::optional<FrameExtents> readExtents(Display* display, Window window, Atom extents)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &remaining, &data);
    std::optional<FrameExtents> frame;
    if (status == Success && data && type == XA_CARDINAL && format == 32 && count == 4) {
        // Format 32 properties come as longs; the order is left, right, top, bottom.
        const auto* values = reinterpret_cast<const long*>(data);
        frame = FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                             static_cast<int>(values[3])};
    }
    if (data)
        XFree(data);
    return frame;
}

// Until the window's property has changed or the deadline has passed.
bool awaitPropertyChange(Display* display, Window window, Atom property, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        XEvent event;
        while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
            if (event.xproperty.atom == property)
                return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()) + 1);
        XEventsQueued(display, QueuedAfterReading);
    }
}

}  // namespace

std::optional<FrameExtents> announcedFrame(unsigned long window, std::chrono::milliseconds bound)
{
    const std::lock_guard<std::mutex> hold(connectionLock());
    Display* display = connection();
    if (!display || !window || !announcesFrames(display))
        return std::nullopt;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XSelectInput(display, window, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const bool answered = awaitPropertyChange(display, window, extents, std::chrono::steady_clock::now() + bound);
    XSelectInput(display, window, NoEventMask);
    XSync(display, True);  // nothing of this question stays queued for the next
    return answered ? readExtents(display, window, extents) : std::nullopt;
}

}  // namespace cw
