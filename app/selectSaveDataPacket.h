#pragma once
// Record-type chooser: "Pcap" with a save strategy or "PCD" with a file count in record
// mode, a pcap file or a PCD folder in open mode. It keeps no state beyond its widgets; the
// choice leaves it as SendSelectType.
#include <QWidget>

namespace Ui {
class selectSaveDataPacket;
}

class selectSaveDataPacket : public QWidget {
    Q_OBJECT
public:
    explicit selectSaveDataPacket(QWidget* parent = nullptr);
    ~selectSaveDataPacket() override;

    void showRecordChoices();
    void showOpenChoices();
    // Also sets the count back to "1".
    void retranslate();

signals:
    // Type 0 (Pcap) carries the save strategy, type 1 (PCD) the number of files.
    void SendSelectType(int selectPacketType, int PCD_Number);
    void sendCancel_Clicked();

public slots:
    void onOK_Clicked();
    void onCancel_Clicked();
    void onToggled(bool checked);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setCountVisible(bool visible);

    Ui::selectSaveDataPacket* ui;
};
