// The pages of the NV advanced form that belong to single types or write at once: the
// reflectivity increments, the JF01 rows and the network strip, the WNT4 page, the NV500W
// ADC module with its lamps, and the saved device-packet file.
#include "AcwpTestSupport.h"
#include "LanguageChangeSupport.h"
#include "NotRegularFiles.h"
#include "TypingSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

using namespace cw::nv;

void release(QSlider* slider, int value)
{
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);  // emits sliderReleased
}

// As the user does it: replace the text by typing, then press Return.
template <class Editor>
void typeAndReturn(Editor* editor, const QString& text)
{
    typeInto(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

int16_t s16At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<int16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

// Reflectivity increments of channels 1-4 at 200, 70 and 10 %: 100 x channel + level.
std::vector<uint8_t> incrementDevicePacket()
{
    auto device = nvDevicePacket();
    for (int channel = 1; channel <= 4; ++channel)
        for (int level = 0; level < 3; ++level) {
            const int value = 100 * channel + level;
            device[reflectivityOffset(channel, level)] = static_cast<uint8_t>(value >> 8);
            device[reflectivityOffset(channel, level) + 1] = static_cast<uint8_t>(value);
        }
    return device;
}

TEST_F(AcwpFormTest, ChannelIncrementsGoAtOnceWithTheirInStepPartners)
{
    const auto device = incrementDevicePacket();
    auto form = refreshedForm(24, device);
    EXPECT_EQ(child<QSlider>(form.get(), "Slider_Channel2_70")->value(), 201);  // the refresh sends nothing
    EXPECT_TRUE(sends.sent.empty());

    for (const char* box : {"checkBox_InStep", "checkBox_InStep_3", "checkBox_InStep_70"})
        child<QCheckBox>(form.get(), box)->setChecked(true);
    child<QSpinBox>(form.get(), "spBox_Channel1_70")->setValue(-500);
    ASSERT_EQ(sends.sent.size(), 1u);
    auto expected = framedCommand(device);
    for (size_t at : {981u, 993u})
        expected[at] = 0xFE, expected[at + 1] = 0x0C;
    EXPECT_EQ(differingBytes(sends.sent[0].bytes, expected), std::vector<size_t>{});
    EXPECT_EQ(shown(form.get(), "spBox_Channel3_70"), "-500");
    EXPECT_EQ(child<QSlider>(form.get(), "Slider_Channel3_70")->value(), -500);
    EXPECT_EQ(child<QSlider>(form.get(), "Slider_Channel1_70")->value(), -500);
    EXPECT_TRUE(boxes.boxes.empty());  // a spin box confirms nothing and keeps the gate open
    // The next step goes out without the lidar's report of the one before, so it is built
    // over what that one sent: it never puts the reported values back.
    child<QSpinBox>(form.get(), "spBox_Channel4_10")->setValue(7);
    ASSERT_EQ(sends.sent.size(), 2u);
    expected[reflectivityOffset(4, 2)] = 0x00, expected[reflectivityOffset(4, 2) + 1] = 0x07;
    EXPECT_EQ(differingBytes(sends.sent[1].bytes, expected), std::vector<size_t>{});

    // A released slider confirms and closes the gate until the next device packet.
    release(child<QSlider>(form.get(), "Slider_Channel2_200"), 300);
    ASSERT_EQ(sends.sent.size(), 3u);
    EXPECT_EQ(s16At(sends.sent[2].bytes, reflectivityOffset(2, 0)), 300);
    EXPECT_EQ(s16At(sends.sent[2].bytes, reflectivityOffset(1, 0)), 100);
    EXPECT_EQ(s16At(sends.sent[2].bytes, reflectivityOffset(3, 1)), -500);
    EXPECT_EQ(s16At(sends.sent[2].bytes, reflectivityOffset(4, 2)), 7);
    EXPECT_EQ(shown(form.get(), "spBox_Channel2_200"), "300");
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    release(child<QSlider>(form.get(), "Slider_Channel2_200"), 400);
    EXPECT_EQ(sends.sent.size(), 3u);
    EXPECT_EQ(boxTexts().last(), "warning|Please click on the the Refresh State!!!");
    EXPECT_EQ(shown(form.get(), "spBox_Channel2_200"), "300");  // the partner follows only a send

    // The next device packet is the lidar's report after them all: writes build over it again.
    auto reported = device;
    reported[reflectivityOffset(4, 2)] = 0x00, reported[reflectivityOffset(4, 2) + 1] = 0x09;
    form->onLidarDifoData(reported.data());
    child<QSpinBox>(form.get(), "spBox_Channel2_10")->setValue(5);
    ASSERT_EQ(sends.sent.size(), 4u);
    EXPECT_EQ(s16At(sends.sent[3].bytes, reflectivityOffset(4, 2)), 9);

    // Select-all boxes set their row and send nothing.
    auto* all = child<QCheckBox>(form.get(), "checkBox_AllInStep");
    all->click();
    for (const char* box : {"checkBox_InStep", "checkBox_InStep_2", "checkBox_InStep_3", "checkBox_InStep_4"})
        EXPECT_TRUE(child<QCheckBox>(form.get(), box)->isChecked()) << box;
    all->click();
    for (const char* box : {"checkBox_InStep", "checkBox_InStep_2", "checkBox_InStep_3", "checkBox_InStep_4"})
        EXPECT_FALSE(child<QCheckBox>(form.get(), box)->isChecked()) << box;
    child<QCheckBox>(form.get(), "checkBox_InStep1")->click();
    EXPECT_TRUE(child<QCheckBox>(form.get(), "checkBox_InStep_10")->isChecked());
    EXPECT_EQ(sends.sent.size(), 4u);
}

// An entry whose send the network refused changed its in-step partners as well: every field
// it changed shows the lidar's value again with the next device packet, so none looks sent.
// An all-channel release that did not go out is not the increment last applied either.
TEST_F(AcwpFormTest, AFailedSendShowsEveryFieldItChangedAsTheLidarHoldsItAgain)
{
    const auto device = incrementDevicePacket();
    struct Entry {
        const char* name;
        std::function<void(ACWPSettingUI*)> enter;
    };
    const Entry entries[] = {
        {"a spin box step of channel 1", [](ACWPSettingUI* form) { child<QSpinBox>(form, "spBox_Channel1_70")->setValue(-500); }},
        {"a slider of channel 1 released", [](ACWPSettingUI* form) { release(child<QSlider>(form, "Slider_Channel1_70"), -500); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        auto form = refreshedForm(24, device);
        for (const char* box : {"checkBox_InStep", "checkBox_InStep_3", "checkBox_InStep_70"})
            child<QCheckBox>(form.get(), box)->setChecked(true);
        sends.succeed = false;
        boxes.boxes.clear();
        entry.enter(form.get());
        sends.succeed = true;
        ASSERT_EQ(sends.sent.size(), 1u);
        EXPECT_EQ(s16At(sends.sent[0].bytes, reflectivityOffset(3, 1)), -500);
        EXPECT_EQ(boxTexts(), QStringList{"warning|The parameters could not be sent to the lidar at 192.168.1.200!"});
        EXPECT_EQ(shown(form.get(), "spBox_Channel3_70"), "-500");

        form->onLidarDifoData(device.data());
        for (int channel : {1, 3}) {
            const QByteArray row = QByteArray::number(channel) + "_70";
            EXPECT_EQ(child<QSpinBox>(form.get(), ("spBox_Channel" + row).constData())->value(), 100 * channel + 1)
                << channel;
            EXPECT_EQ(child<QSlider>(form.get(), ("Slider_Channel" + row).constData())->value(), 100 * channel + 1)
                << channel;
        }
        sends.sent.clear();
    }

    auto form = refreshedForm(24, device);
    auto* slider = child<QSlider>(form.get(), "Slider_ChannelAll_10");
    release(slider, 30);
    form->onLidarDifoData(device.data());
    sends.succeed = false;
    release(slider, 40);
    sends.succeed = true;
    ASSERT_EQ(sends.sent.size(), 2u);
    form->onLidarDifoData(device.data());
    EXPECT_EQ(shown(form.get(), "spBox_ChannelAll_10"), "30");
    EXPECT_EQ(slider->value(), 30);
}

TEST_F(AcwpFormTest, AllChannelIncrementIsAddedOnceToTheReportedValues)
{
    auto device = incrementDevicePacket();
    auto form = refreshedForm(24, device);
    auto* slider = child<QSlider>(form.get(), "Slider_ChannelAll_70");
    auto* spin = child<QSpinBox>(form.get(), "spBox_ChannelAll_70");
    EXPECT_EQ(spin->maximum(), slider->maximum());  // what is shown is what is added

    release(slider, 1500);
    ASSERT_EQ(sends.sent.size(), 1u);
    for (int channel = 1; channel <= 4; ++channel)
        EXPECT_EQ(s16At(sends.sent[0].bytes, reflectivityOffset(channel, 1)), 100 * channel + 1 + 1500) << channel;
    EXPECT_EQ(spin->value(), 1500);
    EXPECT_EQ(s16At(sends.sent[0].bytes, reflectivityOffset(1, 0)), 100);  // other levels as reported

    // A typed increment goes when it is committed, once: arrow steps and a second finish add nothing.
    form->onLidarDifoData(device.data());
    spin->setValue(40);
    spin->setValue(50);
    EXPECT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(slider->value(), 50);
    emit spin->editingFinished();
    emit spin->editingFinished();
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(s16At(sends.sent[1].bytes, reflectivityOffset(3, 1)), 301 + 50);
    // The next one goes without a new device packet, still added to the reported values.
    spin->setValue(60);
    emit spin->editingFinished();
    ASSERT_EQ(sends.sent.size(), 3u);
    EXPECT_EQ(s16At(sends.sent[2].bytes, reflectivityOffset(3, 1)), 301 + 60);

    // A sum that leaves 16 bits is refused, not wrapped.
    device[reflectivityOffset(2, 0)] = 0x7F, device[reflectivityOffset(2, 0) + 1] = 0xFF;
    form->onLidarDifoData(device.data());
    boxes.boxes.clear();
    release(child<QSlider>(form.get(), "Slider_ChannelAll_200"), 100);
    EXPECT_EQ(sends.sent.size(), 3u);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith("Channel 2 at 200%: 32767 plus \"100\""))
        << boxes.boxes[0].text.toStdString();
}

TEST_F(AcwpFormTest, FinishedEditGoesOutOnceThoughItsBoxTakesTheFocus)
{
    const auto device = incrementDevicePacket();
    auto form = refreshedForm(24, device);
    auto* edit = child<QLineEdit>(form.get(), "Edit_Offset_200");
    const auto boxTakesFocus = [edit] { emit edit->editingFinished(); };

    pressWhileBoxIsOpen(QString(), [&] { typeAndReturn(edit, "44"); }, boxTakesFocus);
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].bytes[kReflectivityOffsets], 44);
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});

    // Refusals show once too: the closed gate, then (after a device packet) a value too wide.
    boxes.boxes.clear();
    pressWhileBoxIsOpen(QString(), [&] { typeAndReturn(edit, "45"); }, boxTakesFocus);
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please click on the the Refresh State!!!"});
    form->onLidarDifoData(device.data());
    boxes.boxes.clear();
    pressWhileBoxIsOpen(QString(), [&] { typeAndReturn(edit, "300"); }, boxTakesFocus);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains("\"300\" does not fit this field (0 to 255)"))
        << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(sends.sent.size(), 1u);

    // A send that fails is reported once and leaves the text typed: Return tries again.
    sends.succeed = false;
    boxes.boxes.clear();
    pressWhileBoxIsOpen(QString(), [&] { typeAndReturn(edit, "46"); }, boxTakesFocus);
    EXPECT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(boxTexts(), QStringList{"warning|The parameters could not be sent to the lidar at 192.168.1.200!"});
    sends.succeed = true;
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(sends.sent.size(), 3u);
    EXPECT_EQ(sends.sent[2].bytes[kReflectivityOffsets], 46);
    EXPECT_EQ(lastBox(), "Tips|Setup completed");

    // Not tried again before the next device packet: that one shows the lidar's value.
    form->onLidarDifoData(device.data());
    sends.succeed = false;
    typeAndReturn(edit, "47");
    form->onLidarDifoData(device.data());
    EXPECT_EQ(edit->text(), "0");
    sends.succeed = true;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(sends.sent.size(), 4u);
}

TEST_F(AcwpFormTest, AllChannelBoxAppliesEachCommittedChangeOnce)
{
    auto device = incrementDevicePacket();
    auto form = refreshedForm(24, device);
    auto* spin = child<QSpinBox>(form.get(), "spBox_ChannelAll_200");
    auto* slider = child<QSlider>(form.get(), "Slider_ChannelAll_200");
    const auto boxTakesFocus = [spin] { emit spin->editingFinished(); };

    emit spin->editingFinished();  // the focus passes through the untouched box
    EXPECT_TRUE(sends.sent.empty());

    // Return, then the focus leaving: applied once.
    typeAndReturn(spin, "50");
    emit spin->editingFinished();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(s16At(sends.sent[0].bytes, reflectivityOffset(1, 0)), 100 + 50);
    // The same value typed again is a new change and goes again.
    form->onLidarDifoData(device.data());
    typeAndReturn(spin, "50");
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(s16At(sends.sent[1].bytes, reflectivityOffset(4, 0)), 400 + 50);

    // A released slider sends its value and shows it in the box, which finishing leaves alone;
    // with the gate closed, the box's typed value is refused once.
    release(slider, 70);
    ASSERT_EQ(sends.sent.size(), 3u);
    EXPECT_EQ(spin->value(), 70);
    emit spin->editingFinished();
    boxes.boxes.clear();
    pressWhileBoxIsOpen(QString(), [&] { typeAndReturn(spin, "60"); }, boxTakesFocus);
    EXPECT_EQ(sends.sent.size(), 3u);
    EXPECT_EQ(boxTexts(), QStringList{"warning|Please click on the the Refresh State!!!"});
    // The next device packet shows the increment that went out again, not the refused one;
    // typing the slider's value then applies it.
    form->onLidarDifoData(device.data());
    EXPECT_EQ(spin->value(), 70);
    EXPECT_EQ(slider->value(), 70);
    typeAndReturn(spin, "70");
    ASSERT_EQ(sends.sent.size(), 4u);
    EXPECT_EQ(s16At(sends.sent[3].bytes, reflectivityOffset(2, 0)), 200 + 70);

    // A value typed but not committed, then a refused release: the next device packet shows
    // the increment that went out again, and leaving the box then sends nothing.
    release(slider, 80);
    ASSERT_EQ(sends.sent.size(), 5u);
    typeInto(spin, "9");
    release(slider, 7);
    form->onLidarDifoData(device.data());
    EXPECT_EQ(spin->value(), 80);
    EXPECT_EQ(slider->value(), 80);
    emit spin->editingFinished();
    EXPECT_EQ(sends.sent.size(), 5u);

    // A sum leaving 16 bits is refused once.
    device[reflectivityOffset(2, 0)] = 0x7F, device[reflectivityOffset(2, 0) + 1] = 0xFF;
    form->onLidarDifoData(device.data());
    boxes.boxes.clear();
    pressWhileBoxIsOpen(QString(), [&] { typeAndReturn(spin, "100"); }, boxTakesFocus);
    EXPECT_EQ(sends.sent.size(), 5u);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Channel 2 at 200%: 32767 plus \"100\" does not fit this field (-32768 to 32767); nothing was sent.");
}

TEST_F(AcwpFormTest, OffsetAndReservedEditsSendWhatFitsTheirBytes)
{
    const auto device =
        nvDevicePacket({{kReflectivityOffsets, {0x05, 0x06, 0x07}}, {kReflectivityReserved, {0x01, 0x02}}});
    auto form = refreshedForm(kTypeQD500View, device);
    EXPECT_EQ(shown(form.get(), "Edit_Offset_70"), "6");
    EXPECT_EQ(shown(form.get(), "Edit_Reserved"), "258");

    finish(child<QLineEdit>(form.get(), "Edit_Offset_200"), "300");
    finish(child<QLineEdit>(form.get(), "Edit_Reserved"), "70000");
    EXPECT_TRUE(sends.sent.empty());
    EXPECT_EQ(boxes.boxes.size(), 2u);

    boxes.boxes.clear();
    finish(child<QLineEdit>(form.get(), "Edit_Offset_200"), "44");
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(sends.sent[0].address, "192.168.1.200");  // the lidar's own address, for this type too
    auto expected = framedCommand(device);
    expected[kReflectivityOffsets] = 0x2C;
    EXPECT_EQ(differingBytes(sends.sent[0].bytes, expected), std::vector<size_t>{});
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Setup completed"});
    emit child<QLineEdit>(form.get(), "Edit_Offset_200")->editingFinished();  // the focus leaves: nothing new
    EXPECT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(AcwpFormTest, Jf01RowsAreWrittenOnlyWhenTouchedAndOnlyForTheJf01Types)
{
    auto device = nvDevicePacket({{84, {0x10, 0x00}}, {200, {0x01, 0x2C}}, {300, {0xAA, 0xBB, 0xCC}}});
    auto form = std::make_unique<ACWPSettingUI>();
    form->setLidarType(kTypeJF01, "JF01");
    child<QSpinBox>(form.get(), "spinBox_ByteNumber_1")->setValue(2);
    child<QSpinBox>(form.get(), "spinBox_StartAddress_1")->setValue(200);
    child<QSpinBox>(form.get(), "spinBox_ByteNumber_2")->setValue(4);
    EXPECT_EQ(child<QSpinBox>(form.get(), "spinBox_StartAddress_2")->maximum(), 1200);
    form->refreshRequest = 1;
    form->onLidarDifoData(device.data());
    EXPECT_EQ(shown(form.get(), "Edit_HV1_Show_JF01"), "1211.17");
    EXPECT_EQ(shown(form.get(), "lineEdit_RetraceValue_1"), "300");
    EXPECT_EQ(shown(form.get(), "lineEdit_SetValue_1"), "300");

    // Row 2 moved to three bytes at 300 with a new value; rows left alone are not written.
    child<QSpinBox>(form.get(), "spinBox_ByteNumber_2")->setValue(3);
    child<QSpinBox>(form.get(), "spinBox_StartAddress_2")->setValue(300);
    child<QLineEdit>(form.get(), "lineEdit_SetValue_2")->setText("74565");
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    auto expected = framedCommand(device);
    expected[300] = 0x01, expected[301] = 0x23, expected[302] = 0x45;
    EXPECT_EQ(differingBytes(sends.sent[0].bytes, expected), std::vector<size_t>{});

    // A value wider than its bytes, or no number, is refused.
    for (const char* value : {"16777216", "abc"}) {
        form->onLidarDifoData(device.data());
        boxes.boxes.clear();
        child<QLineEdit>(form.get(), "lineEdit_SetValue_3")->setText(value);
        child<QPushButton>(form.get(), "Btn_Set")->click();
        EXPECT_EQ(sends.sent.size(), 1u) << value;
        ASSERT_EQ(boxes.boxes.size(), 1u) << value;
        EXPECT_TRUE(boxes.boxes[0].text.contains(QString("\"%1\"").arg(value))) << value;
    }
}

TEST_F(AcwpFormTest, NetworkStripGoesOutForEveryTypeAndJf01RowsNeverForOthers)
{
    auto device = nvDevicePacket({{kNetApdSwitch, {0x55, 200}}, {kNetAngles, {0x04, 0xE2}}});
    auto form = refreshedForm(24, device);
    EXPECT_EQ(shown(form.get(), "comboBox_APD_oc_Net"), "0");
    EXPECT_EQ(shown(form.get(), "spinBox_APD_channel_Net"), "99");  // the box holds 200 at 99
    EXPECT_EQ(shown(form.get(), "lineEdit_Hmin_Net"), "12.5");

    child<QLineEdit>(form.get(), "lineEdit_SetValue_1")->setText("9");  // not a JF01 type: never sent
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    // Untouched, the strip goes back as the lidar sent it.
    EXPECT_EQ(differingBytes(sends.sent[0].bytes, framedCommand(device)), std::vector<size_t>{});

    form->onLidarDifoData(device.data());
    child<QComboBox>(form.get(), "comboBox_APD_oc_Net")->setCurrentIndex(1);
    child<QSpinBox>(form.get(), "spinBox_APD_channel_Net")->setValue(7);
    child<QLineEdit>(form.get(), "lineEdit_Vmax_Net")->setText("-12.5");
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 2u);
    auto expected = framedCommand(device);
    expected[kNetApdSwitch] = 0xAA, expected[kNetApdChannel] = 7;
    expected[kNetAngles + 6] = 0xFB, expected[kNetAngles + 7] = 0x1E;
    EXPECT_EQ(differingBytes(sends.sent[1].bytes, expected), std::vector<size_t>{});

    // A picked window reaches the strip widened for the network tool, and the next write.
    form->onLidarDifoData(device.data());
    form->selectAngleRange = {10.5f, 20.25f, -1.5f, 2.0f};
    form->showSelectAngleRange(1);
    const std::pair<const char*, const char*> strip[] = {{"lineEdit_Hmin_Net", "10.9"}, {"lineEdit_Hmax_Net", "20.65"},
                                                         {"lineEdit_Vmin_Net", "-1.6"}, {"lineEdit_Vmax_Net", "2.1"}};
    for (const auto& [name, text] : strip)
        EXPECT_EQ(shown(form.get(), name), text) << name;
    child<QLineEdit>(form.get(), "lineEdit_Hmax_Net")->setText("327.68");
    child<QPushButton>(form.get(), "Btn_Set")->click();
    EXPECT_EQ(sends.sent.size(), 2u);
    EXPECT_TRUE(boxes.boxes.back().text.startsWith("水平角度： \"327.68\""));
}

TEST_F(AcwpFormTest, NetworkStripSwitchAndSecondRawAngleButton)
{
    ACWPSettingUI form;
    auto* apd = child<QComboBox>(&form, "comboBox_APD_oc_Net");
    EXPECT_TRUE(apd->inherits("MyComboBox"));
    EXPECT_EQ(apd->currentIndex(), 1);
    form.retranslate();
    EXPECT_EQ(apd->currentIndex(), 1);

    std::vector<int> kinds;
    QObject::connect(&form, &InteractionMuchSetInit::onSendLidarParamToDll,
                     [&kinds](int kind, std::vector<float>*) { kinds.push_back(kind); });
    child<QRadioButton>(&form, "radioButton_OriginalAngleOutput_2")->click();
    EXPECT_TRUE(child<QRadioButton>(&form, "radioButton_OriginalAngleOutput")->isChecked());
    EXPECT_EQ(kinds, std::vector<int>{100});
}

TEST_F(AcwpFormTest, Wnt4PageShowsAndWritesItsOwnFieldsOnlyForItsType)
{
    const auto device = nvDevicePacket({{84, {0x03, 0xE8}},
                                        {110, {0x03, 0x20}},
                                        {114, {0x0A, 0x28}},
                                        {kWnt4HighVoltageSetting, {0x11, 0x70}},
                                        {kWnt4Compensation, {0xFB}},
                                        {kWnt4Thresholds, {0x01, 0x9A}},
                                        {kWnt4CarryChainDelay, {0x01}}});
    auto form = refreshedForm(kTypeWNT4, device);
    const std::pair<const char*, const char*> expected[] = {
        {"Edit_ReceivingBoardSiPM_HV_Show", "211.786"}, {"Edit_LD_T", "-1.2"},       {"lineEdit_FPGA_T_2", "44.5824"},
        {"lineEdit_Normal_T_HP_Setting", "4464"},     {"Edit_DistortionNum_9", "-0.5"},
        {"Edit_TDC_FirstThreshold_V_1", "1.00"},
        {"Edit_TDC_FirstThreshold_V_2", "0.00"},      {"Edit_TDC_CarryChainDelay", "0.25"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(shown(form.get(), name), text) << name;

    // The main page's fields over the page's bytes stay out of a WNT4 write.
    child<QLineEdit>(form.get(), "Edit_Prism_7")->setText("1");
    child<QLineEdit>(form.get(), "Edit_DistortionNum")->setText("1");
    child<QLineEdit>(form.get(), "Edit_SegmentFactor_1")->setText("1");
    child<QLineEdit>(form.get(), "Edit_TDC_FirstThreshold_V_3")->setText("2.5");
    child<QLineEdit>(form.get(), "Edit_TDC_CarryChainDelay")->setText("63.75");
    child<QLineEdit>(form.get(), "Edit_DistortionNum_16")->setText("1.2");
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    auto bytes = framedCommand(device);
    bytes[kWnt4Thresholds + 4] = 0x04, bytes[kWnt4Thresholds + 5] = 0x00;
    bytes[kWnt4CarryChainDelay] = 0xFF;
    bytes[kWnt4Compensation + 7] = 0x0C;
    EXPECT_EQ(differingBytes(sends.sent[0].bytes, bytes), std::vector<size_t>{});

    form->onLidarDifoData(device.data());
    child<QLineEdit>(form.get(), "Edit_TDC_CarryChainDelay")->setText("64");
    child<QPushButton>(form.get(), "Btn_Set")->click();
    EXPECT_EQ(sends.sent.size(), 1u);

    // Another type never sends the page, whatever its boxes hold.
    auto qd500 = refreshedForm(kTypeQD500View, device);
    child<QLineEdit>(qd500.get(), "Edit_TDC_FirstThreshold_V_1")->setText("2.5");
    child<QPushButton>(qd500.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 2u);
    EXPECT_EQ(differingBytes(sends.sent[1].bytes, framedCommand(device)), std::vector<size_t>{});
}

TEST_F(AcwpFormTest, Nv500wModuleDelaysAndCompensationInTenths)
{
    const auto device = nvDevicePacket({{kAdcMode, {0x55, 1, 2, 3, 4, 9, 9, 9, 0}}, {242, {0xFF, 0xFF}}});
    auto form = refreshedForm(kTypeNV500W, device);
    EXPECT_EQ(shown(form.get(), "comboBox_CalibrationModularSwitch"), "0");
    EXPECT_EQ(shown(form.get(), "spinBox__DelaySettingValueADC_4"), "7");
    EXPECT_EQ(shown(form.get(), "Edit_DistortionNum_2"), "-0.1");  // bytes 242-243 in tenths
    EXPECT_FALSE(child<QWidget>(form.get(), "groupBox_NV500W")->isHidden());

    // Untouched, the module goes back as reported (mode 55, delay 9).
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 1u);
    EXPECT_EQ(differingBytes(sends.sent[0].bytes, framedCommand(device)), std::vector<size_t>{});

    form->onLidarDifoData(device.data());
    child<QComboBox>(form.get(), "comboBox_CalibrationModularSwitch")->setCurrentIndex(1);
    for (int k = 0; k < 8; ++k)
        child<QSpinBox>(form.get(), QString("spinBox__DelaySettingValueADC_%1").arg(k).toLatin1())->setValue(k);
    const char* texts[] = {"1.5", "-0.5", "10", "0"};
    const char* compensationBoxes[] = {"Edit_DistortionNum", "Edit_DistortionNum_2", "Edit_DistortionNum_3",
                                       "Edit_DistortionNum_4"};
    for (int n = 0; n < 4; ++n)
        child<QLineEdit>(form.get(), compensationBoxes[n])->setText(texts[n]);
    child<QPushButton>(form.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 2u);
    auto expected = framedCommand(device);
    const std::vector<uint8_t> module = {0x99, 0, 1, 2, 3, 4, 5, 6, 7};
    std::copy(module.begin(), module.end(), expected.begin() + kAdcMode);
    const std::vector<uint8_t> tenths = {0x00, 0x0F, 0xFF, 0xFB, 0x00, 0x64, 0x00, 0x00};
    std::copy(tenths.begin(), tenths.end(), expected.begin() + kNv500wDistanceCompensation);
    EXPECT_EQ(differingBytes(sends.sent[1].bytes, expected), std::vector<size_t>{});

    // Mode 2 for a four-channel type: bytes 907-910 are its state bytes, never written.
    auto qd500 = refreshedForm(kTypeQD500View, device);
    child<QComboBox>(qd500.get(), "comboBox_CalibrationModularSwitch")->setCurrentIndex(2);
    child<QSpinBox>(qd500.get(), "spinBox__DelaySettingValueADC_5")->setValue(3);
    child<QPushButton>(qd500.get(), "Btn_Set")->click();
    ASSERT_EQ(sends.sent.size(), 3u);
    expected = framedCommand(device);
    expected[kAdcMode] = 0xAA;
    EXPECT_EQ(differingBytes(sends.sent[2].bytes, expected), std::vector<size_t>{});
}

TEST_F(AcwpFormTest, AdcLampsShowTheReportedStateBits)
{
    const QString red = "background-color: red;", green = "background-color: green;";
    const QString grid = "image: url(:/image/Resources/images/Measure_mentGrid.png);";
    auto lamp = [](QWidget* form, int bit, int channel) {
        return child<QLabel>(form, QString("label_SetStateADC%1_%2").arg(bit).arg(channel).toLatin1())->styleSheet();
    };
    ACWPSettingUI nv500w;
    nv500w.setLidarType(kTypeNV500W, "NV500W");
    auto device = nvDevicePacket({{kAdcMode, {0x99}}, {916, {0xA5}}});
    nv500w.onLidarDifoData(device.data());
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(lamp(&nv500w, bit, 5), (bit == 7 || bit == 5 || bit == 2 || bit == 0) ? red : green) << bit;
    EXPECT_EQ(lamp(&nv500w, 3, 0), green);
    device[kAdcMode] = 0xAA;
    nv500w.onLidarDifoData(device.data());
    EXPECT_EQ(lamp(&nv500w, 7, 5), green);

    ACWPSettingUI qd500;
    qd500.setLidarType(kTypeQD500View, "QD500_View_V1");
    EXPECT_EQ(lamp(&qd500, 0, 4), grid);
    device = nvDevicePacket({{kAdcMode, {0x99}}, {907, {0x01}}});
    qd500.onLidarDifoData(device.data());
    EXPECT_EQ(lamp(&qd500, 0, 0), red);
    EXPECT_EQ(lamp(&qd500, 1, 0), green);
    EXPECT_EQ(lamp(&qd500, 0, 4), grid);  // channels 4-7 are not this type's
}

struct PathAnswer {
    std::vector<cw::seam::PathQuestion> questions;
    QString answer;
    cw::seam::PathHook previous;
    PathAnswer()
    {
        previous = cw::seam::setPathHook([this](QWidget*, const cw::seam::PathQuestion& q) {
            questions.push_back(q);
            return answer.isEmpty() ? QStringList() : QStringList{answer};
        });
    }
    ~PathAnswer() { cw::seam::setPathHook(previous); }
};

TEST_F(AcwpFormTest, SavedDevicePacketIsItsHexDumpWithWindowsLineEnds)
{
    QTemporaryDir dir;
    PathAnswer path;
    path.answer = dir.filePath("packet.ini");
    auto device = nvDevicePacket();
    device[1205] = 0xF0;
    auto form = refreshedForm(24, device);
    child<QPushButton>(form.get(), "Btn_SaveUDPConfig")->click();
    ASSERT_EQ(path.questions.size(), 1u);
    EXPECT_EQ(path.questions[0].kind, cw::seam::PathKind::SaveFile);
    EXPECT_EQ(path.questions[0].caption, "WireSharkCaptureFile");
    EXPECT_EQ(path.questions[0].filter, "Supported Files (*.ini)");
    EXPECT_EQ(boxTexts(), QStringList{"Tips|Save completed"});

    QFile file(path.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.startsWith("a5 ff 00 5a 11 11 \r\n55 55 00 00 c0 a8 01 c8 "));
    // Every byte as two lowercase digits and a space; six bytes on the first line, sixteen
    // on each after it; CR LF between lines, none after the last: 76 lines, 3768 bytes.
    QByteArray expected;
    for (size_t i = 0; i < device.size(); ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x ", unsigned(device[i]));
        expected += digits;
        if ((i == 5 || (i > 5 && (i - 5) % 16 == 0)) && i + 1 < device.size())
            expected += "\r\n";
    }
    ASSERT_EQ(expected.size(), 3768);
    EXPECT_EQ(saved, expected);

    // Right after a write nothing is saved until the lidar has answered.
    child<QPushButton>(form.get(), "Btn_Set")->click();
    boxes.boxes.clear();
    child<QPushButton>(form.get(), "Btn_SaveUDPConfig")->click();
    EXPECT_EQ(path.questions.size(), 1u);
    EXPECT_TRUE(boxes.boxes.empty());

    // A file that cannot be created: the box's title stays "error" in every language.
    form->onLidarDifoData(device.data());
    path.answer = dir.filePath("missing/folder/packet.ini");
    MarkingTranslator otherLanguage;
    child<QPushButton>(form.get(), "Btn_SaveUDPConfig")->click();
    EXPECT_EQ(boxTexts(), QStringList{"error|«打开文件失败,请检查!»"});
}

// A named pipe, a folder or a device chosen to save to is refused at once with one box
// naming it, and nothing is written to it.
TEST_F(AcwpFormTest, SavingToAPathThatIsNoRegularFileIsRefusedAtOnce)
{
    PathAnswer path;
    auto form = refreshedForm(24, nvDevicePacket());
    NotRegularFiles odd;
    for (const NotRegularFile& file : odd.named("packet.ini")) {
        SCOPED_TRACE(file.kind);
        boxes.boxes.clear();
        path.answer = file.path;
        EXPECT_LT(millisecondsOf([&] { child<QPushButton>(form.get(), "Btn_SaveUDPConfig")->click(); }), kAtOnceMs);
        EXPECT_EQ(boxTexts(), QStringList{"error|" + NotRegularFiles::refusal(file.path)});
    }
    // A file swapped for a named pipe around the moment it is looked at is never waited on.
    QTemporaryDir dir;
    path.answer = dir.filePath("swapped.ini");
    SwappingPath swapping(path.answer, QByteArray());
    EXPECT_EQ(swapping.runsThatWaited([&] { child<QPushButton>(form.get(), "Btn_SaveUDPConfig")->click(); }, 30), 0);
}

}  // namespace
