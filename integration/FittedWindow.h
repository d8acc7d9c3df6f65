#pragma once
// What the window fit keeps of one window, for as long as the window lives: the size and
// place the window was last given (by the user, or by the fit when the program showed it or
// its content grew) and the most its content has asked since the user last sized it. The fit
// grows a window only for content that asks more than that, so a page it has shown before
// never grows it again, and moves it only as far as such growth takes it past the screen.
// A resize or move that the fit did not make itself is the user's (a window manager's drag,
// or code acting for the user); one its layout makes to give the content its minimum is the
// content's, and the fit places that growth as its own.
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QRect>

class QEvent;
class QStackedWidget;
class QWidget;

// Why each window was resized or moved: "cloudwright.fit" debug lines, off by default
// (QT_LOGGING_RULES="cloudwright.fit.debug=true" shows them).
Q_DECLARE_LOGGING_CATEGORY(lcWindowFit)

class FittedWindow : public QObject {
    Q_OBJECT
public:
    // The window's record, made as the fit first acts on it.
    static FittedWindow* of(QWidget* window);
    // The window's record, or none while the fit has not acted on it.
    static FittedWindow* find(const QWidget* window);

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

    // The fit sized and placed the window as the program showed it, for content that asks
    // need: the base for what follows.
    void opened(QSize need);
    // The fit grew or moved the window for content that asks need (or kept it as it is).
    void grew(QSize need);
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
    void rememberOwn(const QRect& geometry);
    bool isOwn(const QEvent* event, const QRect& geometry) const;

    QRect m_given;
    QSize m_largestNeed;
    // What the fit and the layout set lately, which the window system may still report back.
    QList<QRect> m_own;
    int m_acting = 0;
    QList<QPointer<QStackedWidget>> m_followedStacks;
};
