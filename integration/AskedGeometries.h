#pragma once
// What the program asked of the window system for one window, and whether a size or place
// the window system reports answers it or is the user's act. Every geometry code gives a
// shown window (the fit's, the program's) is asked before its answer can come back; the
// program's show asks the window manager to place the window, which it does before the
// window is first exposed. A report answers when it repeats a size or place asked lately
// (also one that comes late, from a busy window system), or while the window manager still
// places the window. A place nobody asked is also an answer while an ask is unanswered, for
// at most a second after it: a window manager grants a size as asked, but may keep the
// window on the screen its own way, within milliseconds (and one that grants nothing sends
// no report at all). Once the window system has reported the last geometry asked, no answer
// is due. Every other report is the user's act: a size nobody asked (a drag of a corner, a
// keyboard resize, also one that crosses an ask still on its way), a place nobody asked
// once no answer is due (a drag of the title bar).
#include <QList>
#include <QRect>

#include <chrono>
#include <optional>

class AskedGeometries {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kAnswerTime{1000};

    // Code gave the window this geometry.
    void ask(const QRect& geometry, Clock::time_point now);
    // The program shows the window: the window manager places it until it is first exposed.
    void awaitPlacement() { m_placing = true; }
    void placed() { m_placing = false; }
    // The window system's geometry of the window after one of its reports (each report,
    // also one that changes nothing the window's widget does not know yet).
    void reported(const QRect& geometry);
    // True when a report that changed the window's size (resized) or place answers what was
    // asked; geometry is the window's geometry after it.
    bool answers(bool resized, const QRect& geometry, Clock::time_point now) const;
    // The user sized or placed the window: nothing asked before is answered any more.
    void forget();
    // The last geometry asked while the window system has not reported it and its answer
    // is still due (within the answer time): the window is on its way there, whatever an
    // older answer reports meanwhile. Else none.
    std::optional<QRect> onItsWay(Clock::time_point now) const;

private:
    QList<QRect> m_asked;  // the latest last
    Clock::time_point m_askedAt;
    bool m_due = false;
    bool m_placing = false;
};
