#pragma once
// What the window fit keeps of one window, for as long as the window lives: the size and
// place the window was last given (by the user, or by the fit when the program showed it or
// its content grew) and the most its content has asked since the user last sized it. The fit
// grows a window only for content that asks more than that, so a page it has shown before
// never grows it again, and moves it only as far as such growth takes it past the screen.
// The user's acts are told from the fit's and the layout's by what was asked of the window
// system lately: the geometries the fit set, and those the window's layout forced on it to
// give its content its minimum, are kept for a while; a size or place the window system
// reports that answers them (also where the window manager placed what was asked) is
// theirs. Every other report, a window manager's drag, and what code sets for the user, is
// the user's. The layout's growth is the content's: the fit places it when it looks next.
#include <QDeadlineTimer>
#include <QList>
#include <QLoggingCategory>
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

    // While one is alive, the resizes and moves of the window are the fit's own.
    class Acting {
    public:
        explicit Acting(QWidget* window);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        QPointer<FittedWindow> m_record;
    };

    // While one is alive, what measures and settles the window's content (every page of it
    // while a language change settles the texts) never resizes the window: its layout lays
    // the content out within the window's size and does not raise the window's minimum, so
    // that no size reaches the window system on the way. Where the window's minimum is its
    // layout's it is lowered for the while, so that what measures the window sees what its
    // content asks now. At the end the layout carries the window's minimum again.
    class Holding {
    public:
        explicit Holding(QWidget* window);
        ~Holding();
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

    private:
        QPointer<FittedWindow> m_record;
        QPointer<QLayout> m_layout;
        int m_constraint = 0;
    };

    // The fit sized and placed the window as the program showed it, for content that asks
    // need: the base for what follows.
    void opened(QSize need);
    // The fit grew or moved the window for content that asks need (or kept it as it is).
    void grew(QSize need);
    // The fit measured what the window's content asks now (opened and grew do as well).
    void measured(QSize need);
    // A resize or move event of the window.
    void notice(const QEvent* event);

    // The window's geometry as it was last given, by the user or by the fit.
    QRect given() const { return m_given; }
    // The most the content has asked since the user last sized the window, in each dimension.
    QSize largestNeed() const { return m_largestNeed; }
    // True the first time a stack of the window is named: the fit follows its pages from then.
    bool startFollowing(QStackedWidget* stack);

    // The window's name for the log.
    static QString nameOf(const QWidget* window);

private:
    explicit FittedWindow(QWidget* window);
    QWidget* window() const;
    void noteMinimum();
    void asked(const QRect& geometry);
    bool answersAsked(const QEvent* event, const QRect& geometry) const;
    bool forcedByBounds(const QEvent* event) const;
    void userActed();

    QRect m_given;
    QSize m_largestNeed;
    // What the content asked when the fit last looked: unchanged until it looks again, as
    // every change of the content makes it look.
    QSize m_lastNeed;
    // The dimensions in which the window's minimum is its layout's (in the others the form
    // or the program set it), as the fit last saw them outside a hold.
    Qt::Orientations m_minimumFollowsLayout = Qt::Horizontal | Qt::Vertical;
    int m_holding = 0;
    // What the fit and the layout asked of the window system lately, and until when its
    // reports are taken for the answers to them.
    QList<QRect> m_asked;
    QDeadlineTimer m_answering;
    int m_acting = 0;
    QList<QPointer<QStackedWidget>> m_followedStacks;
};
