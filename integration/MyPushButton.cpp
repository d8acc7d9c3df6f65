#include "MyPushButton.h"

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
