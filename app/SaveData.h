#pragma once
// The CSV recording options form: frames to save, the angle windows, the channels to keep
// and the distance-only form. The channel choice itself lives in cw::ChannelGroupSelection;
// this form shows it as check boxes and stores the choices at OK for the CSV recorder.
#include <ChannelGroupSelection.h>

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class SaveData;
}
namespace cw {
struct CsvOptions; // its header brings PCL along: kept out of this Q_OBJECT header
}

class SaveData : public QWidget {
    Q_OBJECT
public:
    explicit SaveData(QWidget* parent = nullptr);
    ~SaveData() override;

    // Lays the table out for the model's channel count; also renews the group boxes.
    void setChannelCount(int count);
    void setHAngleLimits(int min, int max);
    void setGroupSize(int size) { m_Selection.setGroupSize(size); }
    int groupSize() const { return m_Selection.groupSize(); }
    int channelCount() const { return m_Selection.channelCount(); }
    int frameCount() const { return m_FrameNumber; } // frames to record, taken at OK
    // The choices stored at the last OK, as the CSV recorder takes them.
    cw::CsvOptions options() const;
    void retranslate();

    QCheckBox* channelBox(int channel) const { return m_ChannelBoxes[size_t(channel)]; }
    QCheckBox* groupBox(int group) const { return m_GroupBoxes[size_t(group)]; }

public slots:
    void onOk_Clicked();
    void onCancel_Clicked();
    void Checkstate();
    void Parity();
    void OnCheckBoxChange();
    void OnCheckBoxChange_42();

signals:
    void sendOkSignal(bool finishFlag);
    // The form was left with Cancel: the main window ends the CSV recordings that are
    // writing, each keeping the frames written to its file.
    void sendCancel();

private:
    void buildChannelRows();
    void renewGroupBoxes();
    void showChannelStates();
    void syncGroupBoxes();

    std::unique_ptr<Ui::SaveData> ui;
    cw::ChannelGroupSelection m_Selection;
    std::array<int, cw::ChannelGroupSelection::ChannelSlots> m_ChannelChecked;
    int m_FrameNumber = 1;
    float m_HMinAngle = -60, m_HMaxAngle = 60;
    float m_VMinAngle = -180, m_VMaxAngle = 180;
    bool m_bSaveDistanceOnly = false;
    std::array<QCheckBox*, cw::ChannelGroupSelection::ChannelSlots> m_ChannelBoxes{};
    std::array<QCheckBox*, cw::ChannelGroupSelection::GroupSlots> m_GroupBoxes{};
};
