#pragma once
// The behaviour every settings window of the RK16, RK64, WD64S1, RK128x1 and GZ families shares: the
// device-packet cycle (store, show, hardware list, refresh), the write with its checks and
// messages, the access-code unlock and the factory reset. A window supplies its form's
// common controls and the family's own fields.
#include "SettingsCodec.h"

#include <InteractionMuchSetInit.h>

#include <optional>

class MyPushButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QValidator;

class SettingsWindowBase : public InteractionMuchSetInit {
    Q_OBJECT
public:
    void setLidarType(int lidarType, QString displayName) override;
    void setOffLineMode(bool offLine) override;
    void retranslate() override;

public slots:
    void onOK_Clicked();
    void onCancel_Clicked();
    virtual void onCleanUCWPControl() = 0;
    void onRefreshCilcked();
    void onLidarDifoData(const unsigned char* data) override;
    void getUTCTime(std::string text) override;
    void onSendCode(QString code) override;
    void onReSetShowCilcked();
    void onReSetCilcked();

protected:
    struct CommonControls {
        QLineEdit* defaultIP;
        QLineEdit* destIP;
        QLineEdit* defaultPort;
        QLineEdit* destPort;
        QLineEdit* ntp;
        QLineEdit* gateway;
        QLineEdit* subnetMask;
        QComboBox* rotateSpeed;  // none where the lidars take no speed setting
        QLineEdit* macAddress;
        QLineEdit* phaseAngle;
        QLineEdit* utcTime;
        QPushButton* refresh;
        QPushButton* ok;
        QPushButton* cancel;
        MyPushButton* resetShow;
        QGroupBox* resetGroup;
        QLineEdit* resetIP;
        QPushButton* reset;
    };

    // Every settings form declares its common controls under the same names; only the
    // phase-angle field is named after what the family's lidars lock to.
    template <class Ui>
    static CommonControls commonOf(Ui* ui)
    {
        return commonOf(ui, ui->lineEdit_PhaseAngleLocke);
    }
    template <class Ui>
    static CommonControls commonOf(Ui* ui, QLineEdit* phaseAngle)
    {
        return {ui->lineEdit_DefaultIP, ui->lineEdit_DestIP, ui->lineEdit_defaultPort, ui->lineEdit_destPort,
                ui->lineEdit_NTP,       ui->lineEdit_Gateway, ui->lineEdit_Subnet_Mask, ui->comboBox_rotateSpeed,
                ui->lineEdit_mac_addr,  phaseAngle,           ui->lineEdit_utc_time, ui->pushButton_Refresh,
                ui->pushButton_OK,      ui->pushButton_Cancel, ui->Btn_ResetShow, ui->gBox_ReSetLidar,
                ui->Edit_ReSetIP,       ui->Btn_Reset};
    }

    // The front-end status rows of the WD64S1 and RK128x1 forms, under the same names in
    // both; the GZ form has the analog rows without GPS and motor. Displays that tabbing
    // skips, as they are read, never edited:
    template <class Ui>
    static QList<QWidget*> analogFrontEndDisplays(Ui* ui)
    {
        return {ui->lineEdit_APD_T_Left, ui->lineEdit_APD_T_Right, ui->lineEdit_LD_T_Left, ui->lineEdit_LD_T_Right,
                ui->lineEdit_APD_HP_Left, ui->lineEdit_APD_HP_Right, ui->lineEdit_Left_Valve_Regulated,
                ui->lineEdit_Right_Valve_Regulated, ui->lineEdit_Hight_T_Stop, ui->lineEdit_Machine_Stop_T,
                ui->comboBox_Cover_Dirt_info, ui->lineEdit_Cover_Dirt_CountValue, ui->lineEdit_Control_Panel_T};
    }
    template <class Ui>
    static QList<QWidget*> frontEndDisplays(Ui* ui)
    {
        return QList<QWidget*>{ui->lineEdit_GPS_Position_longitude, ui->lineEdit_GPS_Position_latitude,
                               ui->lineEdit_Motor_State}
            + analogFrontEndDisplays(ui);
    }
    // Rows these lidars do not report (stop temperatures, control panel) and the NTP address,
    // which a write carries from the device packet:
    template <class Ui>
    static QList<QWidget*> unshownRows(Ui* ui)
    {
        return {ui->Label_NTP,          ui->lineEdit_NTP,           ui->label_Hight_T_Stop,    ui->lineEdit_Hight_T_Stop,
                ui->label_Machine_Stop_T, ui->lineEdit_Machine_Stop_T, ui->label_Control_Panel_T, ui->lineEdit_Control_Panel_T};
    }
    // The cover-dirt rows, for the forms of lidars whose readings are not shown:
    template <class Ui>
    static QList<QWidget*> coverDirtRows(Ui* ui)
    {
        return {ui->label_Cover_Dirt_info,          ui->comboBox_Cover_Dirt_info, ui->label_Cover_Dirt_CountValue,
                ui->lineEdit_Cover_Dirt_CountValue, ui->label_Cover_Dirt_Energy,  ui->lineEdit_Cover_Dirt_Energy};
    }
    // What a new window empties, apart from each form's supply voltages:
    template <class Ui>
    static void clearLinkAndAnalogFrontEnd(Ui* ui)
    {
        for (auto* edit : {ui->lineEdit_Gateway, ui->lineEdit_Subnet_Mask, ui->lineEdit_DefaultIP, ui->lineEdit_DestIP,
                                ui->lineEdit_defaultPort, ui->lineEdit_destPort, ui->lineEdit_mac_addr,
                                ui->lineEdit_APD_T_Left, ui->lineEdit_APD_T_Right, ui->lineEdit_LD_T_Left,
                                ui->lineEdit_LD_T_Right, ui->lineEdit_APD_HP_Left, ui->lineEdit_APD_HP_Right,
                                ui->lineEdit_Hight_T_Stop, ui->lineEdit_Machine_Stop_T, ui->lineEdit_Cover_Dirt_CountValue,
                                ui->lineEdit_Left_Valve_Regulated, ui->lineEdit_Right_Valve_Regulated,
                                ui->lineEdit_Control_Panel_T, ui->lineEdit_Control_Panel_FPGA_T})
            edit->clear();
        ui->comboBox_Cover_Dirt_info->setCurrentIndex(0);
    }
    template <class Ui>
    static void clearFrontEnd(Ui* ui)
    {
        for (auto* edit : {ui->lineEdit_GPS_Position_longitude, ui->lineEdit_GPS_Position_latitude, ui->lineEdit_Motor_State})
            edit->clear();
        clearLinkAndAnalogFrontEnd(ui);
    }
    template <class Ui>
    static void showFrontEnd(Ui* ui, const cw::dialogs::FrontEndStatus& s)
    {
        ui->lineEdit_Motor_State->setText(s.motorRpm);
        ui->lineEdit_GPS_Position_latitude->setText(s.gps.latitude);
        ui->lineEdit_GPS_Position_longitude->setText(s.gps.longitude);
        ui->comboBox_GPS_Status->setCurrentIndex(s.gpsPpsStatus);
        ui->comboBox_PPS_Status->setCurrentIndex(s.gpsPpsStatus);
        showAnalogFrontEnd(ui, s);
    }
    template <class Ui>
    static void showAnalogFrontEnd(Ui* ui, const cw::dialogs::FrontEndStatus& s)
    {
        ui->lineEdit_mac_addr->setText(s.mac);
        ui->lineEdit_APD_T_Left->setText(s.apdTemperatureLeft);
        ui->lineEdit_LD_T_Left->setText(s.ldTemperatureLeft);
        ui->lineEdit_APD_HP_Left->setText(s.apdHighVoltageLeft);
        ui->lineEdit_APD_T_Right->setText(s.apdTemperatureRight);
        ui->lineEdit_LD_T_Right->setText(s.ldTemperatureRight);
        ui->lineEdit_APD_HP_Right->setText(s.apdHighVoltageRight);
        ui->lineEdit_Cover_Dirt_CountValue->setText(s.coverDirtCount);
        ui->comboBox_Cover_Dirt_info->setCurrentIndex(s.coverDirty ? 1 : 0);
        ui->lineEdit_Cover_Dirt_Energy->setText(s.coverDirtEnergy);
        ui->lineEdit_Left_Valve_Regulated->setText(s.leftValve);
        ui->lineEdit_Right_Valve_Regulated->setText(s.rightValve);
    }

    // Where a family's write is stricter than comparing the form's texts, or words and
    // ends it otherwise. The texts are marked for the catalogues under the class that sets them.
    struct WriteRules {
        bool portsAsNumbers = false;   // "2368" and "02368" name the same port
        bool singleHostReset = false;  // the typed reset address must name one lidar
        // Equal port texts: the refusal, and whether it asks for a new device packet first.
        const char* samePortsText = QT_TRANSLATE_NOOP(
            "SettingsWindowBase", "The EquipmentPort cannot be set to the same as the DataPort .Please reset it!");
        bool samePortsNeedRefresh = true;
        // A typed lidar address with a part missing (an empty field has its own text).
        const char* partialLidarAddressText =
            QT_TRANSLATE_NOOP("SettingsWindowBase", "Please enter the full Lidar IP address!!");
        bool checkNtpAddress = false;     // the NTP address passes CheckNtpIP
        QString fixedDestination;         // empty: the address the device packet reports
    };
    WriteRules writeRules;

    // Where a family's refresh differs from the others'.
    struct RefreshRules {
        // A press asks for the refresh until one fills the fields: without a device packet
        // the next one refreshes, and every refresh that fills the fields says so.
        bool pressArmsRequest = false;
        // A device error the driver reports refreshes the form silently at the next packet.
        bool followsDeviceError = true;
        // A completed write asks for a refresh: the next device packet shows what the lidar took.
        bool afterWrite = false;
        // A refresh the main window asked for says "Refresh completed".
        bool confirms = true;
    };
    RefreshRules refreshRules;

    SettingsWindowBase() = default;
    // Validators, speed items, connections; the reset group starts hidden.
    void setupCommon(const CommonControls& controls);
    const CommonControls& common() const { return m_common; }

    // A validator of decimal numbers with an optional sign and fraction.
    QValidator* newNumberValidator();

    // A box text in the window's own translation context, else in its bases' (classText).
    QString text(const char* source) const;
    // A refusal: a "warning" box without parent.
    void refuse(const QString& message) const;

    // The checks every write starts with: a device packet since the last write, different
    // computer and lidar addresses, different ports. A refusal shows its box; a refused
    // address pair also asks for a new device packet.
    bool passesPreChecks();
    bool addressesDiffer();
    enum class SameEntry { None, Addresses, Ports };
    SameEntry sameEntry();  // which pair is the same (with its refusal box)
    // The sends of a settings write; two, 200 ms apart, unless the family says otherwise.
    virtual cw::config::SendPlan sendPlan(const cw::dialogs::Packet& command) const;
    // Runs the write and shows its outcome ("Setup completed", or that the packet did not
    // leave for its destination); the write is settled only once that box is closed.
    WriteResult writeAndReport(ConfigurationWrite& write);

    // The hidden buttons share one click count (on Btn_ResetShow); the fifth click opens
    // the access-code prompt for the button's group.
    bool fifthUnlockClick();
    enum UnlockGroup { kResetGroup = 0, kAdvancedGroup = 1 };
    virtual void openCodePrompt(int group);
    // A wrong code: the box, then the prompt again.
    void refuseCode();

    // Selects the item " %1 HZ"; no such item leaves the selection.
    void selectSpeedItem(int hz);
    // Gateway and subnet mask as typed: empty is 0.0.0.0; anything but a full address of
    // byte values is refused with its box.
    struct GatewayAndMask {
        std::array<uint8_t, 4> gateway{};
        std::array<uint8_t, 4> subnetMask{};
    };
    std::optional<GatewayAndMask> readGatewayAndMask();
    // Addresses and ports of a refresh, as dotted and whole decimal numbers.
    void showNetworkSettings(const cw::dialogs::NetworkSettings& network);
    // The network, gateway and mask fields every family but the RK16 and RK64 keeps alike:
    // shown by a refresh; read by a write with the MAC as typed (nothing, which keeps the
    // lidar's, when it is no MAC), false after a refusal box.
    void showLanSettings(const cw::dialogs::LanSettings& settings);
    bool readLanSettings(const cw::dialogs::NetworkSettings& network, cw::dialogs::LanSettings& settings);
    // The network, gateway, mask and phase-lock fields of the WD64S1 and RK128x1 forms (the
    // phase-lock state in the combo box given): shown by a refresh, read by a write, which
    // refuses what it cannot write with a box.
    void showLinkSettings(const cw::dialogs::LinkSettings& settings, QComboBox* phaseLockedStatus);
    std::optional<cw::dialogs::LinkSettings> readLinkSettings(const cw::dialogs::NetworkSettings& network,
                                                              const QComboBox* phaseLockedStatus);

    virtual void applyFormTexts() = 0;                    // the form's retranslation
    virtual void showStatus() = 0;                        // status fields from difopPacket
    virtual QStringList hardwareList() const = 0;         // for the About window
    virtual void refreshFields() = 0;                     // editable fields from difopPacket
    // The configuration packet from difopPacket and the form; nothing after a refusal box.
    virtual std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) = 0;
    // Where the factory reset keeps gateway and mask: every family since the WD64S1 keeps
    // that group's layout; the RK16 and RK64 windows name their own.
    virtual cw::dialogs::ResetLayout resetLayout() const { return cw::dialogs::ResetLayout::WD64S1; }

private:
    bool readAddress(QLineEdit* edit, const char* incomplete, const char* partial,
                     bool (SettingsWindowBase::*check)(const QStringList&), std::array<uint8_t, 4>& bytes);
    bool lidarAddressAllowed(const QStringList& parts);
    bool destAddressAllowed(const QStringList& parts);
    bool ntpAddressAllowed(const QStringList& parts);
    std::optional<cw::dialogs::NetworkSettings> readNetworkSettings();

    CommonControls m_common{};
};
