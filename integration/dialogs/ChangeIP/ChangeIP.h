#pragma once
// A small window that gives a lidar a new address, destination and ports in one packet,
// sent twice to the address lidars answer on before they are configured. It keeps no state:
// each Set reads the form anew.
#include <QMainWindow>
#include <QStringList>

class QLineEdit;

namespace Ui {
class ChangeIP;
}

class ChangeIP : public QMainWindow {
    Q_OBJECT
public:
    explicit ChangeIP(QWidget* parent = nullptr);
    ~ChangeIP() override;

    // The form's texts again, with the initial addresses and ports in the fields.
    void retranslate();

    // Checks of the parts of a typed address; a refusal shows its box (a refused first part
    // also empties the field).
    bool CheckLidarIP(QStringList parts);
    bool CheckDestIP(QStringList parts);

signals:
    void sendCloseUdpSocket();

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void refuse(const QString& text);
    // The first part's check of both addresses: a refused part is reported with its number
    // and empties the field.
    bool firstPartAllowed(const QStringList& parts, bool (*refused)(int), const char* refusal, QLineEdit* field);

    Ui::ChangeIP* ui;
};
