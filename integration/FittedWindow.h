#pragma once
// What the window fit keeps of one window, for as long as the window lives: the size and
// place the window was last given (by the user, or by the fit when the program showed it or
// its content grew) and the most its content has asked since the user last sized it. The fit
// grows a window only for content that asks more than that, so a page it has shown before
// never grows it again, and moves it only as far as such growth takes it past the screen.
// The window's minimum is the fit's from its first look, before the window maps: its layout
// no longer raises it (and so never resizes the shown window on its own), and each look sets
// it after it has given the window its size and place, no larger than the size the window
// system has reported, so content that asks more reaches the window system once, as one
// geometry, when the fit looks. Every geometry code gives the shown window is asked of the
// window system (AskedGeometries); what it reports that answers no ask is the user's act,
// and only that resets the most the content asked.
#include "AskedGeometries.h"

#include <QList>
#include <QLoggingCategory>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QEvent;
class QLayout;
class QStackedWidget;
class QWidget;

// Why each window was resized or moved: "cloudwright.fit" debug lines, off by default
// (QT_LOGGING_RULES="cloudwright.fit.debug=true" shows them).
Q_DECLARE_LOGGING_CATEGORY(lcWindowFit)

// A size or place as the fit's log lines write it.
QString fitText(QSize size);
QString fitText(QPoint place);

class FittedWindow : public QObject {
    Q_OBJECT
public:
    // The window's record, made as the fit first acts on it.
    static FittedWindow* of(QWidget* window);
    // The window's record, or none while the fit has not acted on it.
    static FittedWindow* find(const QWidget* window);

    // True while the window manager gives the window its geometry (maximised or full
    // screen): neither the user's acts nor the fit's growth then.
    static bool sizedByWindowManager(const QWidget* window);

    // One look of the fit at the window: while one is alive, the resizes and moves of the
    // window are the fit's own. With holdsMinimum (the program's own forms; the toolkit's
    // dialogs size themselves) what measures and settles the window's content (every page
    // of it while a language change settles the texts) sees what the content asks now:
    // where the window's minimum is its layout's it is lowered for the while. At the end,
    // once the fit has given the window its size and place, the window's minimum is what
    // its layout asks then, and from the first look's end on the layout no longer sets it.
    class Acting {
    public:
        explicit Acting(QWidget* window, bool holdsMinimum = true);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        QPointer<FittedWindow> m_record;
        bool m_holds = false;
    };

    // The fit sized and placed the window as the program showed it, for content that asks
    // need: the base for what follows.
    void opened(QSize need);
    // The fit grew or moved the window for content that asks need (or kept it as it is).
    void grew(QSize need);
    // The fit measured what the window's content asks now (opened and grew do as well).
    void measured(QSize need);
    // A resize or move event of the window's widget: code gave it a geometry, or the window
    // system reported one the widget did not have.
    void notice(const QEvent* event);
    // A resize or move the window system reported for the window's handle (every report
    // that changed what it reported before, also the answers the widget already has).
    void reported(const QEvent* event);
    // The program shows the window: the window manager places it until it is exposed.
    void showing() { m_asked.awaitPlacement(); }
    // The frame the window manager announced before the window mapped at its last show
    // (none when it announced none).
    void announced(const QMargins& frame) { m_announced = frame; }
    QMargins announcedFrame() const { return m_announced; }
    // The window is exposed with its frame.
    void framed() { m_asked.placed(); }

    // The window's geometry as it was last given, by the user or by the fit.
    QRect given() const { return m_given; }
    // Where the window is headed: the geometry code gave it last while the window system's
    // answer is still due (a busy one may first report an older geometry), else the
    // window's own. What the fit measures the window by.
    static QRect heading(const QWidget* window);
    // The most the content has asked since the user last sized the window, in each dimension.
    QSize largestNeed() const { return m_largestNeed; }
    // True the first time a stack of the window is named: the fit follows its pages from then.
    bool startFollowing(QStackedWidget* stack);

    // The window's name for the log.
    static QString nameOf(const QWidget* window);

private:
    explicit FittedWindow(QWidget* window);
    QWidget* window() const;
    void holdMinimum();
    void releaseMinimum();
    void setMinimumWithinReported();
    void raiseMinimum();
    void asked(const QRect& geometry);

    QRect m_given;
    QSize m_largestNeed;
    // What the content asked when the fit last looked: unchanged until it looks again, as
    // every change of the content makes it look.
    QSize m_lastNeed;
    // The dimensions in which the window's minimum is its layout's (in the others the form
    // or the program set it), and the minimum the fit set last.
    Qt::Orientations m_minimumFollowsLayout = Qt::Horizontal | Qt::Vertical;
    QSize m_minimumSet;
    // The minimum the fit gave the window at its last look; it takes it once the window
    // system has reported a size that holds it.
    QSize m_minimumWanted;
    bool m_minimumOwned = false;
    // The layout that held the window when the fit first held its minimum, and its own rule.
    QPointer<QLayout> m_heldLayout;
    int m_heldConstraint = 0;
    int m_holding = 0;
    // What was asked of the window system, and the geometry it reported last.
    AskedGeometries m_asked;
    QRect m_reported;
    QMargins m_announced;
    int m_acting = 0;
    QList<QPointer<QStackedWidget>> m_followedStacks;
};
