#include "RibbonScrollArea.h"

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

void RibbonScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The scroll bar takes height only while the window is too narrow for the controls.
    const bool needed = needsScrollBar();
    if (needed != m_bScrollBarShown) {
        m_bScrollBarShown = needed;
        updateGeometry();
    }
}
