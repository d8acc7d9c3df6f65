#pragma once
// What both TQ advanced-parameter windows add to the advanced windows' common behaviour: the
// marker at 160-167, an echo byte with a calibration mode written as 3, English refusal
// boxes, and the lidar's identity (serial number and five board versions) with its checks.
#include "TqAdvancedCodec.h"
#include "dialogs/AdvancedWindowBase.h"

#include <QRegExp>

class TqAdvancedWindow : public AdvancedWindowBase {
    Q_OBJECT
protected:
    // The serial number and the five version fields with their read-back fields; both forms
    // name them alike.
    struct IdentityControls {
        QLineEdit* serial;
        QLineEdit* serialReadBack;
        QList<QLineEdit*> versions;
        QList<QLineEdit*> versionReadBacks;
    };
    template <class Ui>
    static IdentityControls identityOf(Ui* ui)
    {
        return {ui->lineEdit_LidarSerial,
                ui->lineEdit_read_LidarSerial,
                {ui->lineEdit_MasterControl_2, ui->lineEdit_MasterControl_3, ui->lineEdit_EmissionBoard,
                 ui->lineEdit_ReceiveBoard, ui->lineEdit_StructureBoard},
                {ui->lineEdit_read_MasterControl_2, ui->lineEdit_read_MasterControl_3, ui->lineEdit_read_EmissionBoard,
                 ui->lineEdit_read_ReceiveBoard, ui->lineEdit_read_StructureBoard}};
    }

    explicit TqAdvancedWindow(size_t echoOffset);
    // After the form: the common controls, the identity fields and their validators, the
    // MAC row of the change record (no MAC is written: it stays empty) and the identity rows.
    template <class Ui>
    void setupTq(Ui* ui)
    {
        setupCommon(commonControls(ui, ui->comboBox, ui->lineEdit_read_CurrentSpeed));
        ui->label_write_MAC->hide();
        ui->lineEdit_write_MAC->hide();
        setupIdentity(identityOf(ui));
        recordRows.insert(recordRows.begin(), {"上一MAC：", ui->lineEdit_read_MAC, "上一MAC：", ui->lineEdit_write_MAC, "     "});
        const std::vector<RecordRow> identity = identityRecordRows(ui);
        recordRows.insert(recordRows.end(), identity.begin(), identity.end());
    }

    size_t echoDeviceOffset() const override { return m_echoOffset; }
    size_t echoConfigOffset() const override { return m_echoOffset; }
    size_t markerOffset() const override { return cw::dialogs::kTqMarkerOffset; }
    int echoItem(int code) const override { return cw::dialogs::tqEchoItem(code); }
    int echoCode(int item) const override { return cw::dialogs::tqEchoCode(item); }

    // Read-back of the identity (serial as Latin-1, versions as the generation shows them),
    // and its refill into the editable fields (the versions without a leading "v").
    void showIdentity(const uint8_t* serial, const QStringList& versions);
    void refillIdentity();
    // The identity as the write sends it; nothing after a refusal box.
    struct IdentityBytes {
        std::array<uint8_t, 20> serial{};
        std::array<std::array<uint8_t, 2>, 5> versions{};
    };
    std::optional<IdentityBytes> readIdentity();
    static void putIdentity(const IdentityBytes& identity, cw::dialogs::Packet& packet, size_t serialOffset,
                            size_t versionsOffset);

private:
    void setupIdentity(const IdentityControls& controls);

    size_t m_echoOffset;
    IdentityControls m_identity{};
    QRegExp m_versionPattern;
};
