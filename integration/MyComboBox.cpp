/*
 * A press sets index 1 from 0, and 0 from anything else.
 */
#include "MyComboBox.h"

MyComboBox::MyComboBox(QWidget* parent) : QComboBox(parent) {}

void MyComboBox::mousePressEvent(QMouseEvent*)
{
    setCurrentIndex(currentIndex() == 0 ? 1 : 0);
}
