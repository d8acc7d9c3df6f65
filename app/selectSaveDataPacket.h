#pragma once
// Record-type chooser (stand-in: the interface the main window uses).
#include <QWidget>

class selectSaveDataPacket : public QWidget {
    Q_OBJECT
public:
    explicit selectSaveDataPacket(QWidget* parent = nullptr) : QWidget(parent) {}
    void retranslate() {}

signals:
    void SendSelectType(int selectPacketType, int PCD_Number);
    void sendCancel_Clicked();
};
