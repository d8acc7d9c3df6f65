#pragma once
// The hidden button whose fifth click opens the access-code prompt. The owning window
// counts the clicks; the count starts again whenever the pointer enters or leaves, so
// only five clicks in one stay on the button count.
#include <QPushButton>

class MyPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit MyPushButton(QWidget* parent = nullptr);

    int clickCount = 0;

signals:
    void enterEvent_1();
    void leaveEvent_1();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
