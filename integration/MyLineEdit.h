#pragma once
// A line edit that takes only signed decimal numbers: "12", "-3.5", "0.25".
#include <QLineEdit>

class MyLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget* parent = nullptr);
};
