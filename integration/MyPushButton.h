#pragma once
// The hidden button whose fifth click opens the access-code prompt. The owning window
// counts the clicks; the count starts again whenever the pointer enters or leaves, so
// only five clicks in one stay on the button count. The forms make it invisible, with no
// text and a transparent background; it draws no bevel, pressed or not, so it stays so
// under every style.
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
    void paintEvent(QPaintEvent* event) override;
};
