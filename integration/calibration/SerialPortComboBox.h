#pragma once
// The serial port chooser of the benches and the dimming tool. It lists the system's ports
// anew each time the user opens it, so an adapter plugged in late appears, and takes a typed
// device path for a port the system does not list.
#include <QComboBox>

#include <optional>

class SerialPortComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SerialPortComboBox(QWidget* parent = nullptr);

    // Lists the system's ports in their order and makes the item at defaultIndex current
    // (none when there is no such item).
    void fillWithDefault(int defaultIndex);
    // Lists the system's ports again, without signals: the chosen or typed text stays.
    void refill();

    // The device path to open for the current text: a listed port's path, or the typed path
    // (one not starting with "/" lies in /dev) when its device class makes it a serial line
    // (cw::isSerialLineDevice, judged before anything opens it) and it then opens as a
    // terminal; an empty path when nothing is chosen. A typed text that is no such device
    // gives a box (parent boxParent) naming it and why, and no result.
    std::optional<QString> chosenDevicePath(QWidget* boxParent) const;

    void showPopup() override;

signals:
    // The user opened the list, which was listed anew.
    void refilledOnOpen();
};
