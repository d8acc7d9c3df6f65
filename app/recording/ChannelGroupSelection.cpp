/*
 * Keeps the channel marks in a fixed 256-slot array and derives the group marks from it on each
 * call instead of storing them. Group clicks and the two toggles write the channels directly. Each
 * toggle keeps a flag that flips after every use, so repeated clicks alternate. groupCellForRow
 * lays out the group marks over table rows independently of any selection state.
 */
#include "ChannelGroupSelection.h"

#include <algorithm>

namespace cw {

ChannelGroupSelection::ChannelGroupSelection()
{
    // Every channel starts checked.
    m_channels.fill(true);
}

void ChannelGroupSelection::setGroupSize(int size)
{
    m_groupSize = std::max(size, 1);
}

void ChannelGroupSelection::setChannelCount(int count)
{
    m_channelCount = std::clamp(count, 0, ChannelSlots);
}

bool ChannelGroupSelection::isChecked(int channel) const
{
    return channel >= 0 && channel < ChannelSlots && m_channels[size_t(channel)];
}

void ChannelGroupSelection::setChecked(int channel, bool checked)
{
    if (channel >= 0 && channel < ChannelSlots)
        m_channels[size_t(channel)] = checked;
}

std::vector<bool> ChannelGroupSelection::groupStates() const
{
    // For example, 32 channels in groups of 4 give 8 groups, while 256 channels in groups of 1 are
    // capped at 64.
    const int groups = std::min(m_channelCount / m_groupSize, GroupSlots);
    std::vector<bool> states(size_t(std::max(groups, 0)));
    for (int i = 0; i < groups; ++i) {
        const int first = i * m_groupSize;
        // isChecked bounds-checks, so a channel past 255 reads as unchecked and leaves the group
        // unchecked.
        states[size_t(i)] = isChecked(first) && isChecked(first + 1) && isChecked(first + 2);
    }
    return states;
}

void ChannelGroupSelection::setGroup(int group, bool checked)
{
    if (group < 0 || group >= GroupSlots)
        return;
    const int first = group * m_groupSize;
    // For example, group 63 of size 8 starts at 504, so end is 256 and nothing is written.
    const int end = std::min(first + m_groupSize, ChannelSlots);
    for (int channel = first; channel < end; ++channel)
        m_channels[size_t(channel)] = checked;
}

void ChannelGroupSelection::toggleAll()
{
    // Only the model's channels are written, and the first call writes false.
    for (int channel = 0; channel < m_channelCount; ++channel)
        m_channels[size_t(channel)] = m_allToggle;
    m_allToggle = !m_allToggle;
}

void ChannelGroupSelection::toggleParity()
{
    for (int channel = 0; channel < m_channelCount; ++channel) {
        const bool evenGroup = (channel / m_groupSize) % 2 == 0;
        // With groups of 4, the first call checks channels 0 to 3, clears 4 to 7, and so on.
        m_channels[size_t(channel)] = evenGroup != m_parityToggle;
    }
    m_parityToggle = !m_parityToggle;
}

GroupCell groupCellForRow(int row, int groupSize)
{
    // Sizes of 0 or below take the every-fourth-row layout.
    const bool byThree = groupSize % 3 == 0 && groupSize > 0;
    const int markStep = byThree ? 3 : 4;
    const int clearStep = byThree ? 4 : 3;
    if (row % markStep == 0) {
        const int group = row / markStep;
        if (group >= ChannelGroupSelection::GroupSlots)
            return {GroupCell::Empty, -1};
        return {GroupCell::Mark, group};
    }
    // With size 3, rows 4 and 8 are emptied and row 6 marks group 2. Row 12 is divisible by 3, so
    // it marks group 4 before the empty test is reached.
    if (row % clearStep == 0)
        return {GroupCell::Empty, -1};
    return {};
}

}  // namespace cw
