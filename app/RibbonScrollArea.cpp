#include "RibbonScrollArea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Narrow enough for any screen; the scroll bar reaches the rest.
constexpr int kMinimumWidth = 120;

// A page's controls keep their preferred sizes and scroll, rather than squeezing to their
// minimums (labels cut off) before the scroll bar appears.
class RibbonContent : public QWidget {
public:
    QSize minimumSizeHint() const override { return sizeHint(); }
};
}  // namespace

RibbonScrollArea::RibbonScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The page's own background shows through, as before.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    setWidget(content);
    // What the controls need changes with their texts, also while the page is not shown (a
    // language switch from another page): no layout of the window carries that up, since the
    // content sits in the scroll area.
    content->installEventFilter(this);
}

void RibbonScrollArea::wrapPages(QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        QLayout* layout = page->layout();
        if (!layout)
            continue;
        auto* content = new RibbonContent;
        content->setObjectName(page->objectName() + QStringLiteral("_content"));
        content->setLayout(layout);  // takes the layout and its widgets from the page
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* area = new RibbonScrollArea(content, page);
        pageLayout->addWidget(area);
        // Every page, shown or not, takes the width of the ribbon: each knows from it
        // whether it will scroll.
        if (QWidget* stack = pageStack(area))
            stack->installEventFilter(area);
    }
}

QWidget* RibbonScrollArea::pageStack(const QWidget* area)
{
    QWidget* page = area->parentWidget();
    return page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
}

bool RibbonScrollArea::needsScrollBar() const
{
    // A page not shown keeps the size it had when it was last shown (or none yet): it
    // gets the stack's width when it is.
    const QWidget* stack = pageStack(this);
    return widget() && (stack ? stack->width() : width()) < widget()->minimumSizeHint().width();
}

int RibbonScrollArea::heightWith(bool scrollBar) const
{
    const int content = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()).height() : 0;
    return content + (scrollBar ? horizontalScrollBar()->sizeHint().height() : 0);
}

QSize RibbonScrollArea::sizeHint() const
{
    const int width = widget() ? widget()->sizeHint().width() : kMinimumWidth;
    return QSize(width, heightWith(m_bScrollBarShown));
}

QSize RibbonScrollArea::minimumSizeHint() const
{
    return QSize(kMinimumWidth, heightWith(m_bScrollBarShown));
}

bool RibbonScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        // The content takes the width its controls now need (the scroll area resizes it on
        // its own layout request) and the page the height of a scroll bar if it has to.
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        updateGeometry();
        followContent();
        // Qt lays out only shown content, and a layout not laid out since it last changed
        // asks no more: a page not shown would miss what its controls need after the
        // first change of a language switch.
        if (QLayout* layout = widget()->layout(); layout && !widget()->isVisible())
            layout->activate();
    } else if (watched == pageStack(this) && event->type() == QEvent::Resize) {
        followContent();
    }
    return QScrollArea::eventFilter(watched, event);
}

void RibbonScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    followContent();
}

void RibbonScrollArea::followContent()
{
    // The scroll bar takes height only while the window is too narrow for the controls, the
    // same for a page whether it has been shown or not: the ribbon, as high as its highest
    // page, then has the same height after any walk through its pages and languages.
    const bool needed = needsScrollBar();
    if (needed != m_bScrollBarShown) {
        m_bScrollBarShown = needed;
        updateGeometry();
    }
}
