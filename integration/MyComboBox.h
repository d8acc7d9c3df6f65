#pragma once
// A two-state combo box: a press toggles between the first two entries instead of
// opening the list.
#include <QComboBox>

class MyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit MyComboBox(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
