// Texts for the user built without Qt: values fill the source's marks in one pass, and
// the pieces of a text read as one English text.
#include <UserText.h>

#include <gtest/gtest.h>

namespace {

TEST(UserText, ValuesFillTheirMarksOnceAndWhereverTheyStand)
{
    const struct {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    } cases[] = {
        {"Cannot write the file %1: %2", {"/data/a.csv", "No space left on device"},
         "Cannot write the file /data/a.csv: No space left on device"},
        {"%2 / %1", {"5", "1"}, "1 / 5"},                          // a translation may reorder them
        {"file %1: %2", {"100%2_done.pcap", "x"}, "file 100%2_done.pcap: x"},  // a value is never read again
        {"%1 and %3", {"a"}, "a and %3"},                          // a mark without a value stays
        {"_10%_ at 50%", {}, "_10%_ at 50%"},                      // a percent sign that is no mark
        {"%1%", {"7"}, "7%"},
        {"ends with %", {"x"}, "ends with %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cw::fillValues(c.text, c.values), c.filled) << c.text;
}

TEST(UserText, PiecesReadAsOneEnglishText)
{
    cw::UserText text("Context", "Wrote %1 of %2 files", {"1", "5"});
    text += {"Context", "; %1 failed", {"2"}};
    text += cw::UserText();
    EXPECT_EQ(text.english(), "Wrote 1 of 5 files; 2 failed");
    ASSERT_EQ(text.pieces().size(), 2u);
    EXPECT_STREQ(text.pieces()[1].context, "Context");
    EXPECT_STREQ(text.pieces()[1].source, "; %1 failed");
    EXPECT_TRUE(cw::UserText().empty());
    EXPECT_EQ(cw::UserText().english(), "");
}

}  // namespace
