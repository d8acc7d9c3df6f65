#pragma once
// Colour-bar chooser of the form. The stand-in lists no colour bars, so the colour-mode
// selector shows in its place.
#include <QComboBox>

class ReadColorbarFile : public QComboBox {
public:
    explicit ReadColorbarFile(QWidget* parent = nullptr) : QComboBox(parent) {}
};
