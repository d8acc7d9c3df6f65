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
    // Recording off, as a press while it is on; nothing while it is off.
    void switchOff();
    // The receiving side could not write the file at path and has closed it: recording off,
    // and the user is told.
    void writeFailed(const QString& path);
    // The button's caption for the recording's state, in the language now installed.
    void showCaption();

private:
    QPushButton* button;
    QWidget* window;
    Recorder recorder;
    bool recordingOn = false;
};
