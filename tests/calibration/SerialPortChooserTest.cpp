// The serial port chooser shared by the benches and the dimming tool: listed anew whenever
// the user opens it, a typed path taken only when its device class makes it a serial line
// and it then opens as a terminal (nothing else is ever opened), and the calibration
// bench's rail and turntable opened from typed paths.
#include "BenchFixture.h"

#include <SerialDeviceClass.h>
#include <SerialPortComboBox.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>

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
    const QString fifo = dir.filePath("ttyFifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        QString typed;
        std::optional<QString> path;
        QString box;  // empty: none
    };
    std::vector<Case> cases = {
        {pty, pty, ""},
        {pty.mid(5), pty, ""},  // "pts/N" lies in /dev
        {"ttyListed", "/dev/listed-path", ""},
        {"", QString(), ""},
        {"/dev/cw-no-such-port", std::nullopt, QStringLiteral("串口“/dev/cw-no-such-port”不存在！")},
        {"cw-no-such-port", std::nullopt, QStringLiteral("串口“/dev/cw-no-such-port”不存在！")},
    };
    // No serial line, each refused with the same box: a plain file, a FIFO, a folder,
    // character devices of other classes, and the terminals that are no line of their own.
    QStringList notSerial = {plainFile, fifo, dir.path(), "/dev/null", "/dev/zero", "/dev/ptmx", "/dev/tty"};
    for (const char* optional : {"/dev/console", "/dev/tty0"})
        if (QFile::exists(optional))
            notSerial << optional;
    for (const QString& path : notSerial)
        cases.push_back({path, std::nullopt, QStringLiteral("“%1”不是串口设备！").arg(path)});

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

// The class comes from the device number and a kernel folder of devices by number, here a
// made one: "subsystem" links naming each entry's class.
TEST(SerialDeviceClass, DecidesFromTheDeviceNumberAndTheKernelsClass)
{
    QTemporaryDir sysDevChar;
    ASSERT_TRUE(QDir(sysDevChar.path()).mkpath("class/tty") && QDir(sysDevChar.path()).mkpath("class/mem"));
    const std::map<QString, QString> classOf = {
        {"4:64", "tty"}, {"188:0", "tty"}, {"229:0", "tty"}, {"1:3", "mem"},
        // The kernel lists these as tty as well; their numbers refuse them.
        {"5:0", "tty"}, {"5:1", "tty"}, {"5:2", "tty"}, {"4:0", "tty"}, {"4:63", "tty"}, {"2:0", "tty"},
    };
    for (const auto& [number, deviceClass] : classOf) {
        ASSERT_TRUE(QDir(sysDevChar.path()).mkdir(number));
        ASSERT_TRUE(QFile::link("../class/" + deviceClass, sysDevChar.filePath(number + "/subsystem")));
    }
    ASSERT_TRUE(QDir(sysDevChar.path()).mkdir("10:1"));  // an entry without a class link
    struct Case {
        unsigned major, minor;
        bool serial;
        const char* what;
    };
    const Case cases[] = {
        {4, 64, true, "ttyS0"},
        {188, 0, true, "ttyUSB0"},
        {229, 0, true, "hvc0"},
        {136, 3, true, "pts/3, no entry needed"},
        {143, 1048575, true, "the last pseudo-terminal slave major"},
        {144, 0, false, "past the slaves, no entry"},
        {1, 3, false, "null: class mem"},
        {5, 0, false, "tty"},
        {5, 1, false, "console"},
        {5, 2, false, "ptmx"},
        {4, 0, false, "tty0"},
        {4, 63, false, "tty63"},
        {2, 0, false, "a legacy pseudo-terminal master"},
        {10, 1, false, "an entry without class"},
        {250, 0, false, "no entry"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cw::isSerialLineDevice(c.major, c.minor, sysDevChar.path().toStdString()), c.serial) << c.what;
}

// The devices that a typed path may name are watched for opens while the chooser judges
// them: every refused device is judged without being opened; the accepted pseudo-terminal
// is opened, which shows that an open would be seen. The refused devices are copies of
// their nodes in a private folder, which nothing else opens; making them needs the right to
// make device nodes (root) in a folder that allows them.
TEST(SerialPortChooser, RefusesADeviceWithoutOpeningIt)
{
    QTemporaryDir dir;
    struct statvfs volume {};
    ASSERT_EQ(::statvfs(QFile::encodeName(dir.path()).constData(), &volume), 0);
    if (::geteuid() != 0 || (volume.f_flag & ST_NODEV) != 0)
        GTEST_SKIP() << "device nodes cannot be made and used here";
    const std::map<QString, dev_t> refused = {
        {"ptmx", makedev(5, 2)}, {"tty", makedev(5, 0)}, {"console", makedev(5, 1)},
        {"tty1", makedev(4, 1)}, {"null", makedev(1, 3)}, {"zero", makedev(1, 5)},
    };
    FakeRail rail;  // its slave is this test's own
    std::map<QString, QString> paths = {{"pts", rail.devicePath()}};
    for (const auto& [name, device] : refused) {
        paths[name] = dir.filePath(name);
        ASSERT_EQ(::mknod(QFile::encodeName(paths[name]).constData(), S_IFCHR | 0600, device), 0) << name.toStdString();
    }
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    std::map<int, std::string> watched;
    for (const auto& [name, path] : paths) {
        const int watch = ::inotify_add_watch(watcher, QFile::encodeName(path).constData(), IN_OPEN);
        ASSERT_GE(watch, 0) << name.toStdString();
        watched[watch] = name.toStdString();
    }

    SerialPortComboBox chooser;
    for (const auto& [name, path] : paths) {
        BoxLog boxes;
        chooser.setEditText(path);
        EXPECT_EQ(chooser.chosenDevicePath(&chooser).has_value(), name == "pts") << name.toStdString();
    }

    std::set<std::string> opened;
    alignas(inotify_event) char events[4096];
    ssize_t length = 0;
    while ((length = ::read(watcher, events, sizeof events)) > 0) {
        for (const char* at = events; at < events + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opened.insert(watched[event->wd]);
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    EXPECT_EQ(opened, std::set<std::string>{"pts"});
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
