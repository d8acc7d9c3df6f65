#pragma once
// The channel choice of the CSV options form without its widgets: 256 channel marks,
// the group marks derived from them and the bulk actions. Every channel index is kept
// below 256, whatever group size or channel count a model reports.
#include <array>
#include <vector>

namespace cw {

class ChannelGroupSelection {
public:
    static constexpr int ChannelSlots = 256;
    static constexpr int GroupSlots = 64;

    ChannelGroupSelection();

    // Sizes below 1 count as 1 (a size of 0 would divide by zero).
    void setGroupSize(int size);
    int groupSize() const { return m_groupSize; }
    // Counts are kept within 0 to 256.
    void setChannelCount(int count);
    int channelCount() const { return m_channelCount; }

    // Channels outside 0 to 255 read as unchecked and are never written.
    bool isChecked(int channel) const;
    void setChecked(int channel, bool checked);
    const std::array<bool, ChannelSlots>& channels() const { return m_channels; }

    // Group i (i < channel count / group size, i < 64) is checked when its first three
    // channels are: exactly three decide, whatever the group size.
    std::vector<bool> groupStates() const;
    // A group mark was clicked: its channels take its state.
    void setGroup(int group, bool checked);
    // "All/All no choice": the first use clears the model's channels, the next checks them.
    void toggleAll();
    // "Switch selection": first keeps the even groups and clears the odd, then the reverse.
    void toggleParity();

private:
    std::array<bool, ChannelSlots> m_channels;
    int m_groupSize = 4;
    int m_channelCount = ChannelSlots;
    bool m_allToggle = false;
    bool m_parityToggle = false;
};

// What column 0 of a table row holds: the group mark `group`, nothing (emptied), or
// whatever it held before (left alone).
struct GroupCell {
    enum Kind { LeaveAlone, Empty, Mark } kind = LeaveAlone;
    int group = -1;
};
// Groups of a size divisible by three put their marks on rows 0, 3, 6, ...; every other
// size on rows 0, 4, 8, .... A mark with an index of 64 or more is not placed.
GroupCell groupCellForRow(int row, int groupSize);

}  // namespace cw
