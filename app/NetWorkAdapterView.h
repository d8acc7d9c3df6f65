#pragma once
// Capture-adapter window (stand-in: the interface the main window uses).
#include <QWidget>

class NetWorkAdapterView : public QWidget {
    Q_OBJECT
public:
    explicit NetWorkAdapterView(QWidget* parent = nullptr) : QWidget(parent) {}
    void retranslate() {}

signals:
    void Sig_CancelRecord();
};
