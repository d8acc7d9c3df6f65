#pragma once
// The record button of a dimming tool: a press asks for a .bin file (offering "NV_" and the
// time) and switches the receiving side's recording on; the next press switches it off.
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

class RecordingSwitch {
public:
    // Switches the receiving side's recording; false when the file cannot be opened.
    using Recorder = std::function<bool(bool on, const QString& path)>;

    RecordingSwitch(QPushButton* button, QWidget* window, Recorder recorder);

    void toggle();
    bool isOn() const { return recordingOn; }

private:
    QPushButton* button;
    QWidget* window;
    Recorder recorder;
    bool recordingOn = false;
};
