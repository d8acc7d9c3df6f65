#include "RealInput.h"

#include <AnnouncedFrame.h>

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

// Until the window manager has taken in every event the hand gave before (a minute at most:
// a loaded machine's window manager answers late). A window manager takes events in turn:
// it announces a window's frame (asked on a window of our own that is never shown) only
// after the press, steps and release before it. On a busy machine it may still be moving or
// resizing a window well after the hand let go.
void awaitWindowManager(Display* d)
{
    const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSync(d, False);
    cw::announcedFrame(DisplayString(d), probe, std::chrono::minutes(1), cw::PastSilence::Ignored);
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
