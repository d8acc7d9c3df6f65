// The channel choice of the CSV options form, without widgets.
#include <ChannelGroupSelection.h>

#include <gtest/gtest.h>

namespace {

// Counts every flag in channels(), which holds 256 entries whatever the model's channel count, as
// the toggle test shows (256 − 16 after clearing 16).
int countChecked(const cw::ChannelGroupSelection& selection)
{
    int count = 0;
    for (bool checked : selection.channels())
        count += checked;
    return count;
}

}  // namespace

// Groups of four: unchecking channel 3 leaves group 0 marked, while unchecking channel 6 clears
// group 1's mark.
TEST(ChannelGroupSelection, OnlyTheFirstThreeChannelsOfAGroupDecideItsMark)
{
    cw::ChannelGroupSelection selection;
    selection.setChannelCount(16);
    selection.setGroupSize(4);
    selection.setChecked(3, false); // fourth channel of group 0
    selection.setChecked(6, false); // third channel of group 1
    const std::vector<bool> expected = {true, false, true, true};
    EXPECT_EQ(selection.groupStates(), expected);
}

TEST(ChannelGroupSelection, GroupMarksStayWithin256ChannelsWhateverTheGroupSize)
{
    // Sizes below 1 act as 1. Groups −1 and 64 lie outside the 64 marks and change nothing.
    for (int size : {-3, 0, 1, 2, 3, 4, 5, 8, 16, 300}) {
        cw::ChannelGroupSelection selection;
        selection.setGroupSize(size);
        selection.setChannelCount(1000); // counts beyond 256 are kept at 256
        EXPECT_EQ(selection.channelCount(), 256);
        EXPECT_LE(selection.groupStates().size(), 64u) << size;
        for (int group = -1; group <= 64; ++group)
            selection.setGroup(group, false);
        const int size1 = std::max(size, 1);
        // For example size 3: 64 groups cover 192 channels and 64 stay checked; sizes 4 and above
        // reach all 256 and leave none.
        const int reachable = std::min(64 * size1, 256);
        EXPECT_EQ(countChecked(selection), 256 - reachable) << size;
    }
}

// Group 51 of size 5 starts at channel 255; only that channel exists, and 256 is reported
// unchecked rather than out of range.
TEST(ChannelGroupSelection, AGroupOfFiveAtTheEndStopsAtChannel255)
{
    cw::ChannelGroupSelection selection;
    selection.setGroupSize(5);
    selection.setGroup(51, false); // channels 255 to 259
    EXPECT_FALSE(selection.isChecked(255));
    EXPECT_TRUE(selection.isChecked(254));
    EXPECT_EQ(countChecked(selection), 255);
    EXPECT_FALSE(selection.isChecked(256));
}

// toggleAll first clears only the 16 model channels and then sets all 256. toggleParity alternates
// between keeping the even groups and keeping the odd ones.
TEST(ChannelGroupSelection, AllAndParityAlternate)
{
    cw::ChannelGroupSelection selection;
    selection.setChannelCount(16);
    selection.setGroupSize(4);
    selection.toggleAll();
    EXPECT_EQ(countChecked(selection), 256 - 16); // only the model's channels are cleared
    selection.toggleAll();
    EXPECT_EQ(countChecked(selection), 256);

    selection.toggleParity(); // even groups kept, odd cleared
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_EQ(selection.isChecked(channel), (channel / 4) % 2 == 0) << channel;
    EXPECT_EQ(selection.groupStates(), (std::vector<bool>{true, false, true, false}));
    selection.toggleParity(); // the reverse
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_EQ(selection.isChecked(channel), (channel / 4) % 2 == 1) << channel;
}

TEST(ChannelGroupSelection, MarkRowsFollowTheGroupSize)
{
    using Kind = cw::GroupCell::Kind;
    struct Case {
        int row, size;
        Kind kind;
        int group;
    } const cases[] = {
        {0, 3, Kind::Mark, 0},   {3, 3, Kind::Mark, 1},    {4, 3, Kind::Empty, -1}, {5, 3, Kind::LeaveAlone, -1},
        {189, 3, Kind::Mark, 63}, {192, 3, Kind::Empty, -1}, // index 64: no mark
        {0, 4, Kind::Mark, 0},   {4, 4, Kind::Mark, 1},    {3, 4, Kind::Empty, -1}, {12, 4, Kind::Mark, 3},
        {8, 1, Kind::Mark, 2},   {6, 2, Kind::Empty, -1},  {252, 4, Kind::Mark, 63}, {7, 4, Kind::LeaveAlone, -1},
    };
    for (const auto& c : cases) {
        // Mark cells carry their group index: row 189 at size 3 is group 63, and row 192 would be
        // group 64, past the 64 marks, so it is Empty.
        const auto cell = cw::groupCellForRow(c.row, c.size);
        EXPECT_EQ(cell.kind, c.kind) << c.row << "/" << c.size;
        EXPECT_EQ(cell.group, c.group) << c.row << "/" << c.size;
    }
}
