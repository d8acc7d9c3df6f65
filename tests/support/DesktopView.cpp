/*
 * Reports, for one window id, what the X server itself holds. It reads the window's map state and
 * size, then walks parents up to the root to find the outermost window holding it and that
 * window's rectangle.
 */
#include "DesktopView.h"

#include <X11/Xlib.h>

namespace {

Display* display(void* handle)
{
    return static_cast<Display*>(handle);
}

}  // namespace

// Null when $DISPLAY names no reachable server; shown() then returns an all-default Shown.
DesktopView::DesktopView() : m_display(XOpenDisplay(nullptr)) {}

DesktopView::~DesktopView()
{
    if (m_display)
        XCloseDisplay(display(m_display));
}

DesktopView::Shown DesktopView::shown(unsigned long window) const
{
    Shown result;
    Display* d = display(m_display);
    if (!d || !window)
        return result;
    // Waits until the server has handled every request on this connection, so the attributes read
    // below are current.
    XSync(d, False);
    XWindowAttributes own{};
    if (!XGetWindowAttributes(d, window, &own))
        return result;
    result.viewable = own.map_state == IsViewable;
    result.ownWidth = own.width;
    result.ownHeight = own.height;
    // Up the tree to the child of the root window: the window itself, or the frame a window
    // manager reparented it into.
    Window outermost = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, outermost, &root, &parent, &children, &count))
            return result;
        // XQueryTree allocates the list of children, which is not needed here.
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        outermost = parent;
    }
    result.framed = outermost != window;
    XWindowAttributes outer{};
    if (!XGetWindowAttributes(d, outermost, &outer))
        return result;
    // The outermost window's parent is the root, so its position is already in screen coordinates.
    result.x = outer.x;
    result.y = outer.y;
    // A 300-pixel-wide window with a 1-pixel border counts as 302.
    result.width = outer.width + 2 * outer.border_width;
    result.height = outer.height + 2 * outer.border_width;
    return result;
}
