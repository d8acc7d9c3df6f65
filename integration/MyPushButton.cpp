#include "MyPushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

MyPushButton::MyPushButton(QWidget* parent) : QPushButton(parent) {}

void MyPushButton::enterEvent(QEvent* event)
{
    clickCount = 0;
    QPushButton::enterEvent(event);
}

void MyPushButton::leaveEvent(QEvent* event)
{
    clickCount = 0;
    QPushButton::leaveEvent(event);
}

void MyPushButton::paintEvent(QPaintEvent*)
{
    // Fusion, the style here, paints a transparent button colour as opaque black, and styles
    // draw a pressed button's bevel in any case: drawn as a flat button that is never down,
    // only what the form gives it shows (its text, focus).
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features |= QStyleOptionButton::Flat;
    option.state &= ~(QStyle::State_Sunken | QStyle::State_On);
    painter.drawControl(QStyle::CE_PushButton, option);
}
