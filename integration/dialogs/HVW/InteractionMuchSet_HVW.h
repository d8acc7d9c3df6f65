#pragma once
// Control window of the HVW lidar (type 40): four fixed commands, a typed command of eight
// hexadecimal bytes, and the number of velocity frames the view stacks. Commands go once to
// the lidar's fixed address, in playback as well; nothing is read back.
#include <InteractionMuchSetInit.h>

#include "HvwCommand.h"

namespace Ui {
class InteractionMuchSet_HVW;
}

class InteractionMuchSet_HVW : public InteractionMuchSetInit {
    Q_OBJECT
public:
    explicit InteractionMuchSet_HVW(QWidget* parent = nullptr);  // built without parent
    ~InteractionMuchSet_HVW() override;

    void setLidarType(int lidarType, QString displayName) override;
    void retranslate() override;

    // The buttons' handlers, each connected once by the constructor. Not Qt slots: their
    // names look like Qt's by-name pattern without matching a form object.
    void on_pushButton_DataUploadOn();
    void on_pushButton_DataUploadOff();
    void on_pushButton_LaserOn();
    void on_pushButton_LaserOff();
    void on_pushButton_set();

public slots:
    void onLidarDifoData(const unsigned char* data) override;
    void setHVW_dieFrameSelect(int);

private:
    // Sends the command once and tells whether it left.
    void send(const cw::dialogs::HvwCommand& command);
    QString text(const char* source) const;

    Ui::InteractionMuchSet_HVW* ui;
};
