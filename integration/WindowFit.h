#pragma once
// Every top-level window of the program, wherever it is shown from (a test included), opens
// inside its screen with its texts whole: one application-wide event filter acts when the
// program shows a window (text room first, then the screen fit, within the frame the window
// manager announces before it maps the window), once more when the window manager has framed
// it where the frame it got takes it past the screen, again when the language changes
// under a shown window (its size held while every page is measured), and whenever what its
// content asks for has changed (a page picked, rows shown or hidden, values filled in), once
// its layout has settled. After it opened, a window keeps the size and place the user gives
// it: a restore from minimised leaves it so, it grows only by what its content asks beyond
// the most it asked since the user sized it, and moves only as far as that growth takes it
// past the screen (FittedWindow keeps both).
// The integration library installs the filter on every QApplication, so no place that opens
// a window calls anything.
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class WindowFit : public QObject {
    Q_OBJECT
public:
    explicit WindowFit(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The frame a window will get: its own once framed, else the one the window manager
    // announced for it, else that of the program's framed windows, else a title bar's and
    // border's worth.
    static QMargins frameEstimate(const QWidget* window);

private:
    // Text room and scrolling for every page of the window's form.
    static void settleTexts(QWidget* window, const QMargins& frame);
    void fitShown(QWidget* window);
    // Texts, scrolling and the screen fit, within that frame, as the program shows the window.
    void fitWithin(QWidget* window, const QMargins& frame);
    void fitRetranslated(QWidget* window);
    void checkFramed(QWindow* handle);
    void awaitLateFrame(QWindow* handle);
    // Once the events in hand are done, as often as it is asked before.
    void fitLater(QList<QPointer<QWidget>>& awaiting, QWidget* window);
    void fitAwaiting();

    QList<QPointer<QWindow>> m_awaitingFrame;        // shown, not yet exposed with their frame
    QList<QPointer<QWindow>> m_lateFrameLooks;       // exposed without a frame: looked at once more
    QList<QPointer<QWidget>> m_awaitingLanguageFit;  // their language changed
    QList<QPointer<QWidget>> m_awaitingRecheck;      // their layout asked to be done again
    bool m_fitQueued = false;
};
