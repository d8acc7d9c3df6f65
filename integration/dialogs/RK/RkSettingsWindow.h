#pragma once
// The settings window shared by the RK16 and RK64 groups: one form layout, the status
// read at the family's offsets, the writable fields at the same offsets in both.
#include "RkSettingsCodec.h"
#include "SettingsWindowBase.h"

#include <functional>

class QLabel;

class RkSettingsWindow : public SettingsWindowBase {
    Q_OBJECT
public:
    void setLidarType(int lidarType, QString displayName) override;

public slots:
    void onCleanUCWPControl() override;

protected:
    // The family's own widgets; both forms declare them under the same names.
    struct RkControls {
        QComboBox* motorState;
        QLineEdit* interval;
        QComboBox* phaseLockedStatus;
        QLineEdit* phaseDeviation;
        QLineEdit* motorRpm;
        QLineEdit* latitude;
        QLineEdit* longitude;
        QLineEdit* highVoltage;
        QLineEdit* temperature;
        QLineEdit* threshold;
        QList<QWidget*> phaseLockWidgets;  // labels and fields of angle, status and deviation
        QList<QWidget*> analogWidgets;     // high voltage, temperature, threshold with labels
        QList<QWidget*> alwaysHidden;      // NTP, gateway and mask with labels
        QList<QWidget*> noFocus;
    };

    template <class Ui>
    static RkControls rkOf(Ui* ui)
    {
        return {ui->comboBox,
                ui->lineEdit_interval,
                ui->comboBox_PhaseLockedStatus,
                ui->lineEdit_PhaseAngleLocke_diff,
                ui->lineEdit_Motor_State,
                ui->lineEdit_GPS_Position_latitude,
                ui->lineEdit_GPS_Position_longitude,
                ui->lineEdit_HP,
                ui->lineEdit_T,
                ui->lineEdit_Threshold,
                {ui->label_PhaseAngleLocke, ui->lineEdit_PhaseAngleLocke, ui->label_PhaseLockedStatus,
                 ui->comboBox_PhaseLockedStatus, ui->label_PhaseAngleLocke_diff, ui->lineEdit_PhaseAngleLocke_diff},
                {ui->label_HP, ui->lineEdit_HP, ui->label_T, ui->lineEdit_T, ui->label_Threshold, ui->lineEdit_Threshold},
                {ui->Label_Gateway, ui->lineEdit_Gateway, ui->Label_Subnet_Mask, ui->lineEdit_Subnet_Mask, ui->Label_NTP,
                 ui->lineEdit_NTP},
                {ui->lineEdit_utc_time, ui->lineEdit_GPS_Position_longitude, ui->lineEdit_GPS_Position_latitude,
                 ui->lineEdit_Motor_State, ui->lineEdit_PhaseAngleLocke_diff, ui->lineEdit_HP, ui->lineEdit_T,
                 ui->lineEdit_Threshold}};
    }

    explicit RkSettingsWindow(cw::dialogs::RkFamily family) : m_family(family) {}
    // Construction steps after the form is built.
    void setupRk(const CommonControls& common, const RkControls& rk);

    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;
    cw::dialogs::ResetLayout resetLayout() const override { return cw::dialogs::ResetLayout::RK; }

private:
    cw::dialogs::RkFamily m_family;
    RkControls m_rk{};
};
