// The HVW control window offscreen: each command once to 192.168.10.102:7901 through the
// send seam, the typed command line, the frame-stacking choice, and playback.
#include "DialogTestSupport.h"

#include <HVW/HvwCommand.h>
#include <HVW/InteractionMuchSet_HVW.h>

#include <ModelWindowFactory.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using HvwFixture = DialogFixture;
using Bytes = std::vector<uint8_t>;

TEST_F(HvwFixture, EachButtonSendsItsCommandOnce)
{
    InteractionMuchSet_HVW window;
    window.setLidarType(40, "GetLidarDataType_HVW_display_v2.5.6_20240320");
    // Playback leaves these buttons enabled.
    window.setOffLineMode(true);  // the buttons also work in playback
    struct Case {
        const char* button;
        Bytes bytes;
    };
    // Each command is eight bytes, starting 0xAA 0x22 and ending 0x55; pushButton_set sends the
    // command line's initial text, which equals the data-upload-on command.
    const Case cases[] = {
        {"pushButton_LaserOn", {0xAA, 0x22, 0x05, 0x03, 0x84, 0x00, 0x00, 0x55}},
        {"pushButton_LaserOff", {0xAA, 0x22, 0x03, 0x00, 0x00, 0x00, 0x00, 0x55}},
        {"pushButton_DataUploadOn", {0xAA, 0x22, 0xCC, 0x00, 0x00, 0x00, 0x00, 0x55}},
        {"pushButton_DataUploadOff", {0xAA, 0x22, 0x66, 0x00, 0x00, 0x00, 0x00, 0x55}},
        {"pushButton_set", {0xAA, 0x22, 0xCC, 0x00, 0x00, 0x00, 0x00, 0x55}},  // the initial line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        sends.sent.clear();
        boxes.boxes.clear();
        auto* button = child<QPushButton>(&window, c.button);
        EXPECT_TRUE(button->isEnabled());
        button->click();
        ASSERT_EQ(sends.sent.size(), 1u);
        EXPECT_EQ(sends.sent[0].address, "192.168.10.102");
        EXPECT_EQ(sends.sent[0].port, 7901);
        EXPECT_EQ(sends.sent[0].bytes, c.bytes);
        EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    }

    sends.sent.clear();
    boxes.boxes.clear();
    // With the seam failing, the window warns with the address and port instead of the tip.
    sends.succeed = false;
    child<QPushButton>(&window, "pushButton_LaserOff")->click();
    EXPECT_EQ(boxTexts(), QStringList{"warning|The command could not be sent to 192.168.10.102, port 7901!"});
}

TEST(HvwCommandLineTest, TypedLineReadsEightHexadecimalParts)
{
    struct Case {
        const char* line;
        std::optional<Bytes> bytes;
    };
    // The line splits at each single blank and each part reads as hexadecimal keeping its low
    // byte: a double blank gives an empty part read as 00 and shifts the rest, "1AB" becomes 0xAB,
    // "zz" becomes 00, parts past the eighth are dropped, and fewer than eight parts give no
    // command.
    const Case cases[] = {
        {"aa 22 66 0 0 0 0 55", Bytes{0xAA, 0x22, 0x66, 0x00, 0x00, 0x00, 0x00, 0x55}},
        {"AA  22 CC 00 00 00 00 55", Bytes{0xAA, 0x00, 0x22, 0xCC, 0x00, 0x00, 0x00, 0x00}},  // an empty part reads 00
        {"1AB zz 3 4 5 6 7 8", Bytes{0xAB, 0x00, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
        {"1 2 3 4 5 6 7 8 9 10", Bytes{1, 2, 3, 4, 5, 6, 7, 8}},                            // parts after the eighth
        {"AA 22 CC 00 00 00 55", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto command = cw::dialogs::parseHvwCommandLine(QString::fromLatin1(c.line));
        // Presence must match first; bytes are compared only when a command came back.
        ASSERT_EQ(command.has_value(), c.bytes.has_value());
        if (command)
            EXPECT_EQ(Bytes(command->begin(), command->end()), *c.bytes);
    }
}

TEST_F(HvwFixture, ShortTypedLineIsRefusedUnsent)
{
    InteractionMuchSet_HVW window;
    // Only three parts, so the click warns and sends nothing.
    child<QLineEdit>(&window, "lineEdit_loadData")->setText("AA 22 CC");
    child<QPushButton>(&window, "pushButton_set")->click();
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please enter eight bytes in hexadecimal, separated by single blanks!"});
}

TEST_F(HvwFixture, StackingChoiceGoesToTheDriverWhenPicked)
{
    InteractionMuchSet_HVW window;
    std::vector<int> sent;
    // Collects every value the window passes to the driver.
    QObject::connect(&window, &InteractionMuchSetInit::sendSetNV500LineSetParam,
                     [&sent](int value) { sent.push_back(value); });
    auto* combo = child<QComboBox>(&window, "comboBox_DieFrameSelect");
    // Twenty choices labelled 0 to 19.
    ASSERT_EQ(combo->count(), 20);
    EXPECT_EQ(combo->itemText(19), "19");
    // Each activated signal passes the index on, even when the same index is picked twice.
    for (int index : {7, 7, 19}) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    EXPECT_EQ(sent, (std::vector<int>{7, 7, 19}));
    // A language change keeps the choice the driver holds and tells the driver nothing.
    window.retranslate();
    EXPECT_EQ(combo->currentIndex(), 19);
    EXPECT_EQ(combo->count(), 20);
    EXPECT_EQ(sent.size(), 3u);

    // A full 1206-byte device packet of 0x5A.
    const std::vector<unsigned char> device(1206, 0x5A);
    // The window stores the packet, sets both flags and shows no box.
    window.onLidarDifoData(device.data());
    EXPECT_EQ(window.difopPacket[600], 0x5A);
    EXPECT_TRUE(window.packetReceived);
    EXPECT_TRUE(window.refreshDone);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(HvwModelWindowsTest, TypeGetsTheControlWindowAndNoAdvancedWindow)
{
    const FactoryWindows windows(LidarWindowSet::HVW, false);
    EXPECT_NE(dynamic_cast<InteractionMuchSet_HVW*>(windows.settings), nullptr);
    // The HVW set has no advanced window, so the factory leaves it null.
    EXPECT_EQ(windows.advanced, nullptr);
}

}  // namespace
