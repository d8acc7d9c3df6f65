#pragma once
// Settings window of the TQ_v4_0 lidar (type 39): network, time and operating settings and
// the live state on the first page, working hours and the per-channel angle table (lidars
// whose boards are both PD_TQ16) on the second; hidden factory-reset and advanced (echo,
// zero position, defogging) groups. Writes that change the trailing filter or the echo mode
// are sent across a standby/run switch.
#include "TqSettingsCodec.h"
#include "TqSettingsWindow.h"

#include <array>
#include <cstdint>
#include <memory>

class QStandardItemModel;

namespace Ui {
class InteractionMuchSet_TQ_v4_0;
}

class InteractionMuchSet_TQ_v4_0 : public TqSettingsWindow {
    Q_OBJECT
public:
    InteractionMuchSet_TQ_v4_0();
    ~InteractionMuchSet_TQ_v4_0() override;

    // Also sets whether the angle table can be edited (never in playback or when restricted).
    void setOffLineMode(bool offLine) override;
    // Keeps the table's cells and re-labels its header.
    void retranslate() override;

    // The row of each channel in the table.
    static constexpr std::array<int, 16> channelRowMap = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

public slots:
    void onCleanUCWPControl() override;

    // Angle table: a row appended; the reported angles of a channel; the set values of a
    // channel (vertical, horizontal); a set value in 0.01 degree as the write reads it (0 for
    // a text it refuses); a word split into its low (first) and high (second) byte.
    void addDataRecord(int channel, QString reView, QString setData, QString reView_1, QString setData_1);
    void reViewData(int channel, float data, float data_1);
    void preSetAngleData(int channel, float data);
    void preSetAngleData1(int channel, float data_1);
    int getAngleDatas(int channel);
    int getAngleDatas1(int channel);
    void TwoBytesDecToHex(int num, uint8_t& upperbytesnumber, uint8_t& lowerbytesnumber);

protected:
    void applyFormTexts() override;
    void showStatus() override;
    QStringList hardwareList() const override;
    void refreshFields() override;
    std::optional<cw::dialogs::Packet> buildCommand(const cw::dialogs::NetworkSettings& network) override;
    cw::config::SendPlan sendPlan(const cw::dialogs::Packet& command) const override;
    std::optional<cw::dialogs::Packet> buildAdvancedPacket() override;
    cw::config::SendPlan advancedSendPlan(const cw::dialogs::Packet& packet) const override;

private:
    void setUpAngleTable();
    void labelAngleTable();
    void fillAngleTable();
    // The set values as the write sends them; nothing after a refusal (box and label_2).
    std::optional<cw::dialogs::TqAngles> readAngleTable();
    void refuseAngle(const QString& message);
    QString cellText(int channel, int column) const;

    Ui::InteractionMuchSet_TQ_v4_0* ui;
    std::unique_ptr<QStandardItemModel> angleTableModel;
};
