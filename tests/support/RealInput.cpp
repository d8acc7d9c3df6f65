#include "RealInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace {

Display* display(void* handle)
{
    return static_cast<Display*>(handle);
}

// Time for the window manager to take each step in, as a hand's motion gives it.
void pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

// Until the window manager has taken in every event the hand gave before (three seconds at
// most). A window manager takes events in turn: it answers a request for a window's frame
// (EWMH's _NET_REQUEST_FRAME_EXTENTS, on a window of our own that is never shown) only
// after the press, steps and release before it. On a busy machine it may still be moving
// or resizing a window well after the hand let go.
void awaitWindowManager(Display* d)
{
    const Window root = DefaultRootWindow(d);
    const Window probe = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    XSelectInput(d, probe, PropertyChangeMask);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(d, False);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (bool answered = false; !answered && std::chrono::steady_clock::now() < limit;) {
        XEvent event;
        while (!answered && XCheckTypedWindowEvent(d, probe, PropertyNotify, &event))
            answered = event.xproperty.atom == extents;
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XDestroyWindow(d, probe);
    XSync(d, False);
}

}  // namespace

RealInput::RealInput() : m_display(XOpenDisplay(nullptr))
{
    int event = 0, error = 0, major = 0, minor = 0;
    if (m_display && !XTestQueryExtension(display(m_display), &event, &error, &major, &minor)) {
        XCloseDisplay(display(m_display));
        m_display = nullptr;
    }
}

RealInput::~RealInput()
{
    if (m_display)
        XCloseDisplay(display(m_display));
}

void RealInput::pointTo(int x, int y)
{
    XTestFakeMotionEvent(display(m_display), -1, x, y, CurrentTime);
    XSync(display(m_display), False);
    pause();
}

void RealInput::altDrag(Button button, int fromX, int fromY, int toX, int toY)
{
    Display* d = display(m_display);
    const KeyCode alt = XKeysymToKeycode(d, XK_Alt_L);
    pointTo(fromX, fromY);
    XTestFakeKeyEvent(d, alt, True, CurrentTime);
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), True, CurrentTime);
    XSync(d, False);
    pause();
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
        pointTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), False, CurrentTime);
    XTestFakeKeyEvent(d, alt, False, CurrentTime);
    XSync(d, False);
    awaitWindowManager(d);
}

void RealInput::click()
{
    Display* d = display(m_display);
    XTestFakeButtonEvent(d, static_cast<unsigned>(Button::Left), True, CurrentTime);
    XTestFakeButtonEvent(d, static_cast<unsigned>(Button::Left), False, CurrentTime);
    XSync(d, False);
}

void RealInput::doubleClick(int x, int y)
{
    pointTo(x, y);
    click();
    click();
    awaitWindowManager(display(m_display));
}
