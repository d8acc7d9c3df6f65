#pragma once
// The channel chooser: one check box per laser channel and one per channel group; OK sends
// one value per channel (1 keep, 0 drop) for the running driver's channel filter.
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class QLaserSelectionMuch;
}
class QCheckBox;

class QLaserSelectionMuch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 256;
    static constexpr int kMaxGroups = 64;

    explicit QLaserSelectionMuch(QWidget* parent = nullptr);
    ~QLaserSelectionMuch() override;

    // Lays the table out for count channels (rows beyond it are hidden).
    void setChannelCount(int count);
    void retranslate();

    // Written by the model choice: the next layout checks every channel again.
    void setResetPending() { m_bResetPending = true; }
    void setGroupSize(int size);
    int groupSize() const { return m_GroupSize; }
    const int* channelSelectValues() const { return m_ChannelSelectValue.data(); }

signals:
    void sendChannelSelectValue(const int* values);

private slots:
    void onOk_Clicked();
    void onCancel_Clicked();
    void Checkstate();
    void Parity();
    void OnCheckBoxChange();
    void OnCheckBoxChange_42();

private:
    // Group boxes show checked exactly when all channels of their group are.
    void syncGroupBoxes();
    // The channels the slots work on: those in use that have a box.
    int channelsInUse() const;
    void setChannelChecked(int channel, bool checked);
    bool channelChecked(int channel) const;
    void discardGroupBoxes();

    std::unique_ptr<Ui::QLaserSelectionMuch> ui;
    std::array<int, kMaxChannels> m_ChannelSelectValue;
    int m_GroupSize = 4;
    bool m_bResetPending = false;
    bool m_bAllToggle = false;
    bool m_bParityToggle = false;
    std::array<int, kMaxGroups> m_GroupState;
    std::array<QCheckBox*, kMaxChannels> m_ChannelBoxes{};
    std::array<QCheckBox*, kMaxGroups> m_GroupBoxes{};
    int m_BoxCount = 0;  // channel boxes made at construction
};
