#pragma once
// A user's hand on an X display: the pointer and keys through the XTest extension, so the
// window manager sees what a user does (a drag of a window's corner, a click) and the
// program hears only the window manager's answer to it. Kept apart from Qt's headers: Xlib's
// macros clash with them.
class RealInput {
public:
    RealInput();  // the display of $DISPLAY
    ~RealInput();
    RealInput(const RealInput&) = delete;
    RealInput& operator=(const RealInput&) = delete;

    bool connected() const { return m_display != nullptr; }

    // Holds Alt and drags with a button from one point of the screen to the other, in
    // steps: with the left button openbox moves the window under the pointer, with the
    // right one it resizes it from its nearest corner. Returns once the window manager has
    // taken in the whole drag (done with the move or resize).
    enum class Button { Left = 1, Right = 3 };
    void altDrag(Button button, int fromX, int fromY, int toX, int toY);
    // Two clicks of the left button at a point, quick enough for a double click (on a
    // window's title bar, openbox maximises the window or restores it); returns once the
    // window manager has taken them in.
    void doubleClick(int x, int y);

private:
    void pointTo(int x, int y);
    void click();
    void * m_display = nullptr;
};
