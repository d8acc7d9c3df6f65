#pragma once
// A page of the main window's ribbon inside a horizontal scroll area: a window narrower
// than the page's controls scrolls them into reach instead of growing past the screen.
#include <QScrollArea>

class QTabWidget;

class RibbonScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit RibbonScrollArea(QWidget* content, QWidget* parent = nullptr);

    // Moves the layout and controls of each page that has a layout into a scroll area on
    // that page; object names, texts and order of the controls stay as they are.
    static void wrapPages(QTabWidget* tabs);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The stack of ribbon pages the area's page is in, if any.
    static QWidget* pageStack(const QWidget* area);
    bool needsScrollBar() const;
    // The scroll bar and the height it takes, for the area's width and the content's need.
    void followContent();
    int heightWith(bool scrollBar) const;

    bool m_bScrollBarShown = true;
};
