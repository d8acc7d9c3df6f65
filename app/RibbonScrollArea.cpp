#include "RibbonScrollArea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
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
        pageLayout->addWidget(new RibbonScrollArea(content, page));
    }
}

bool RibbonScrollArea::needsScrollBar() const
{
    return widget() && width() < widget()->minimumSizeHint().width();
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
    // The scroll bar takes height only while the window is too narrow for the controls.
    const bool needed = needsScrollBar();
    if (needed != m_bScrollBarShown) {
        m_bScrollBarShown = needed;
        updateGeometry();
    }
}
