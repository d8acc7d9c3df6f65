// The serial port chooser shared by the benches and the dimming tool: listed anew whenever
// the user opens it, a typed path taken only when it is a serial device that opens, and the
// calibration bench's rail and turntable opened from typed paths.
#include "BenchFixture.h"

#include <SerialPortComboBox.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <optional>

namespace {

QStringList itemsOf(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

TEST(SerialPortChooser, ListsThePortsAnewEachTimeItOpensAndKeepsTheChoice)
{
    auto ports = std::make_unique<FixedPorts>(std::vector<FixedPorts::Port>{{"ttyA", "/a"}, {"ttyB", "/b"}});
    SerialPortComboBox chooser;
    EXPECT_TRUE(chooser.isEditable());
    chooser.fillWithDefault(1);
    EXPECT_EQ(chooser.currentText(), "ttyB");

    // An adapter plugged in later shows when the list is opened; the choice stays.
    ports.reset();
    ports = std::make_unique<FixedPorts>(std::vector<FixedPorts::Port>{{"ttyA", "/a"}, {"ttyB", "/b"}, {"ttyUSB0", "/u"}});
    int refills = 0;
    QObject::connect(&chooser, &SerialPortComboBox::refilledOnOpen, [&] { ++refills; });
    chooser.showPopup();
    chooser.hidePopup();
    EXPECT_EQ(itemsOf(chooser), (QStringList{"ttyA", "ttyB", "ttyUSB0"}));
    EXPECT_EQ(chooser.currentText(), "ttyB");
    EXPECT_EQ(refills, 1);

    // A typed path stays typed, also when the chosen port has gone.
    chooser.setEditText("/dev/pts/77");
    ports.reset();
    ports = std::make_unique<FixedPorts>(std::vector<FixedPorts::Port>{{"ttyA", "/a"}});
    chooser.showPopup();
    chooser.hidePopup();
    EXPECT_EQ(itemsOf(chooser), QStringList{"ttyA"});
    EXPECT_EQ(chooser.currentText(), "/dev/pts/77");
    EXPECT_EQ(chooser.currentIndex(), -1);
}

TEST(SerialPortChooser, ATypedTextMustNameASerialDeviceThatOpens)
{
    FakeRail rail;  // a pseudo-terminal: a serial device that opens
    const QString pty = rail.devicePath();
    FixedPorts ports(std::vector<FixedPorts::Port>{{"ttyListed", "/dev/listed-path"}});
    QTemporaryDir dir;
    const QString plainFile = dir.filePath("ttyFile");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        QString typed;
        std::optional<QString> path;
        QString box;  // empty: none
    };
    const Case cases[] = {
        {pty, pty, ""},
        {pty.mid(5), pty, ""},  // "pts/N" lies in /dev
        {"ttyListed", "/dev/listed-path", ""},
        {"", QString(), ""},
        {"/dev/cw-no-such-port", std::nullopt, QStringLiteral("串口“/dev/cw-no-such-port”不存在！")},
        {"cw-no-such-port", std::nullopt, QStringLiteral("串口“/dev/cw-no-such-port”不存在！")},
        {plainFile, std::nullopt, QStringLiteral("“%1”不是串口设备！").arg(plainFile)},
        {"/dev/null", std::nullopt, QStringLiteral("“/dev/null”不是串口设备！")},  // a character device, no terminal
    };
    SerialPortComboBox chooser;
    chooser.fillWithDefault(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        BoxLog boxes;
        chooser.setEditText(c.typed);
        EXPECT_EQ(chooser.chosenDevicePath(&chooser), c.path);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.empty());
        } else {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("提示"));
            EXPECT_EQ(boxes.boxes[0].text, c.box);
            EXPECT_EQ(boxes.boxes[0].parent, &chooser);
        }
    }
}

using ChooserBenchTest = BenchFixture;

// No port listed: the rail and the turntable open on typed device paths, and a path that
// is no serial device opens nothing.
TEST_F(ChooserBenchTest, TypedPathsOpenTheRailAndTheTurntable)
{
    FakeRail rail;
    rail.setPosition(250);
    FakeTurntable table;
    table.setPosition(7.5f);
    build({});
    QTest::keyClicks(child<QComboBox>("comboBox_SerialPort")->lineEdit(), "/dev/cw-no-rail");
    click("pushButton_openSerialPort");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("提示 串口“/dev/cw-no-rail”不存在！")});
    EXPECT_FALSE(bench->railPortOpen());
    EXPECT_TRUE(bench->logLines().isEmpty());

    child<QComboBox>("comboBox_SerialPort")->setEditText(rail.devicePath());
    click("pushButton_openSerialPort");
    EXPECT_TRUE(bench->railPortOpen());
    ASSERT_TRUE(processEventsUntil([&] { return bench->logLines().contains("导轨返回当前值为:250"); }));

    QTest::keyClicks(child<QComboBox>("CBox_TurntSerialPort")->lineEdit(), QString::fromStdString(table.devicePath()));
    click("Btn_MotorOpen");
    EXPECT_TRUE(bench->turntablePortOpen());
    EXPECT_TRUE(bench->logLines().contains("左右转台位置:7.5"));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

}  // namespace
