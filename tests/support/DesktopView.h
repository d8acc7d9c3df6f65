#pragma once
// What the X server shows of a program's window, read from the server itself rather than
// from the toolkit's idea of it: whether the window is viewable (mapped, and every window
// around it too), whether a window manager has framed it (put it into a frame window of its
// own), and the frame's rectangle on the screen. Kept apart from Qt's headers: Xlib's
// macros clash with them.
class DesktopView {
public:
    DesktopView();  // the display of $DISPLAY
    ~DesktopView();
    DesktopView(const DesktopView&) = delete;
    DesktopView& operator=(const DesktopView&) = delete;

    bool connected() const { return m_display != nullptr; }

    struct Shown {
        bool viewable = false;
        bool framed = false;  // inside a window manager's frame window
        // The outermost window that holds it on the screen (its frame when framed), in
        // screen coordinates, its border included.
        int x = 0, y = 0, width = 0, height = 0;
        // The window's own size inside its frame.
        int ownWidth = 0, ownHeight = 0;

        bool sameFrameAs(const Shown& other) const
        {
            return x == other.x && y == other.y && width == other.width && height == other.height;
        }
    };
    // The window as the X server has it now (a window id as Qt's winId() gives it).
    Shown shown(unsigned long window) const;

private:
    void* m_display = nullptr;
};
