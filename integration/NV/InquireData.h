#pragma once
// Page of the NV advanced form that writes calibration tables (.bin files) into the
// lidar's memory: row 1 the reflectivity table at FF1000, row 2 the pulse-width table at
// FF2000. A write sends the table in 256-byte datagrams, 100 ms apart, on a timer.
#include <InteractionMuchSetInit.h>

#include "CalibrationTableSender.h"

#include <QByteArray>
#include <QList>

class QLineEdit;
class QPushButton;

namespace Ui {
class InquireData;
}

class InquireData : public InteractionMuchSetInit {
    Q_OBJECT
public:
    explicit InquireData(QWidget* parent = nullptr);  // built without parent; a layout adopts it
    ~InquireData() override;

    // The contents of the files of the last open; only the first is written.
    QList<QByteArray> binFiles;
    CalibrationTableSender tableSender;

private slots:
    void onOpenBinFile();
    void onWriteLidar();

private:
    struct Row {
        QLineEdit* address;
        QPushButton* open;
        QPushButton* write;
    };
    // The row whose button sent the click; nothing for another sender.
    const Row* rowOf(QObject* button) const;
    void onWriteFinished(bool allSent, int packetsSent);

    Ui::InquireData* ui;
    Row m_rows[2];
};
