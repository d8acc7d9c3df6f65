#pragma once
// What the tests of the per-model windows share: a named child of a form, a fixture that
// answers boxes, moves the clock, keeps result files in a temporary folder and catches the
// sends, the same fixture with a lidar on the loopback that receives the configuration
// packets instead, the windows of the model window factory, and the About windows' versions.
#include "IntegrationTestSupport.h"

#include <About.h>
#include <ModelWindowFactory.h>
#include <TestHelpers.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

template <class T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The device packet arrives and fills the form without a box, as after a device error.
inline void refreshed(InteractionMuchSetInit& window, const std::vector<unsigned char>& device)
{
    window.refreshRequest = 2;
    window.onLidarDifoData(device.data());
}

// The seams every window test sets: boxes answered, no long waits, the clock at
// 2024-03-20 10:00:00.500, result files in a temporary folder.
struct WindowSeams : ::testing::Test {
    NoLongWaits noWaits;
    BoxLog boxes;
    FakeClock clock;
    TempResultRoot root;

    // Every box shown so far as "title|text".
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : boxes.boxes)
            texts << b.title + "|" + b.text;
        return texts;
    }
    QString lastBox() const { return boxTexts().value(boxTexts().size() - 1); }

    // Runs `press`, and `whileOpen` while the box with `text` is open (any box when `text` is
    // empty): the user reads it while device packets keep coming, or the box takes the focus
    // from the control being edited, which finishes its edit once more. Boxes opened from
    // inside `whileOpen` do not run it again, so a fault shows as a second box rather than
    // endless ones. Puts the box answer back at the end.
    template <class Press>
    void pressWhileBoxIsOpen(const QString& text, Press press, const std::function<void()>& whileOpen)
    {
        auto answer = cw::seam::setMessageBoxParentHook(nullptr);
        bool inside = false;
        cw::seam::setMessageBoxParentHook(
            [&](cw::seam::BoxKind kind, const QString& title, const QString& shown, QWidget* parent) {
                answer(kind, title, shown, parent);
                if (inside || (!text.isEmpty() && shown != text))
                    return;
                inside = true;
                whileOpen();
                inside = false;
            });
        press();
        cw::seam::setMessageBoxParentHook(answer);
    }

    // The packet logs a settings window wrote today (the fake clock's day), oldest first.
    QStringList writeLogs(const InteractionMuchSetInit& window) const
    {
        return QDir(root.dir.path() + "/NVLidar_Log/" + window.logTypeName + "/2024-03-20")
            .entryList(QDir::Files, QDir::Name);
    }

    // The packet logs of a write that went out: "Before" and "Modify"; then, with a device
    // packet every second, a "New" log for the packet 3 s after the write and for no other.
    // The names of the logs, oldest first.
    QStringList expectWriteLogsThenNew(InteractionMuchSetInit& window, const std::vector<unsigned char>& device)
    {
        QStringList written = writeLogs(window);
        EXPECT_EQ(written.size(), 2);
        EXPECT_TRUE(written.value(0).endsWith("__Before.ini")) << written.value(0).toStdString();
        EXPECT_TRUE(written.value(1).endsWith("__Modify.ini")) << written.value(1).toStdString();
        for (int second = 1; second <= 4; ++second) {
            clock.advanceMs(1000);
            window.onLidarDifoData(device.data());
        }
        written = writeLogs(window);
        EXPECT_EQ(written.size(), 3);
        EXPECT_TRUE(written.value(2).endsWith("-10-00-03-500__New.ini")) << written.value(2).toStdString();
        return written;
    }

    // A named child that the window shows once it is shown itself.
    static bool isShown(QWidget* window, const char* name) { return child<QWidget>(window, name)->isVisibleTo(window); }
};

// The window seams with the sends caught.
struct DialogFixture : WindowSeams {
    SendLog sends;

    // One entry typed into a settings form and what its write answers: the text of the
    // refusal, or nullptr when the packet goes out.
    struct TypedEntry {
        const char* field;
        const char* typed;
        const char* refusal;
    };
    // Types each entry into a form refreshed from the device packet and presses Set. A
    // refusal shows its "warning" box, sends nothing and leaves the write open (corrected,
    // it goes out without a new device packet); an accepted entry is sent twice. `restore`
    // runs after each entry.
    template <class Window>
    void expectWriteAnswers(Window& window, const std::vector<unsigned char>& device,
                            std::initializer_list<TypedEntry> entries, const std::function<void()>& restore = {})
    {
        for (const TypedEntry& e : entries) {
            SCOPED_TRACE(std::string(e.field) + " " + e.typed);
            refreshed(window, device);
            boxes.boxes.clear();
            sends.sent.clear();
            child<QLineEdit>(&window, e.field)->setText(QString::fromUtf8(e.typed));
            window.onOK_Clicked();
            ASSERT_EQ(boxes.boxes.size(), 1u);
            if (e.refusal) {
                EXPECT_EQ(boxTexts()[0], QStringLiteral("warning|") + QString::fromUtf8(e.refusal));
                EXPECT_TRUE(sends.sent.empty());
                EXPECT_TRUE(window.refreshDone);
            } else {
                EXPECT_EQ(boxTexts()[0], "Tips|Setup completed");
                EXPECT_EQ(sends.sent.size(), 2u);
            }
            if (restore)
                restore();
        }
    }
};

// A lidar on 127.0.0.1:2368 that receives without blocking (NextDatagram waits for one).
struct LoopbackLidar {
    cw::UdpSocket socket;
    bool listen()
    {
        return socket.open() && socket.bind(*cw::parseIPv4("127.0.0.1"), 2368) && socket.setBlocking(false);
    }
};

// The window seams with the sends leaving for real, to a lidar on the loopback that listens
// before the test starts.
struct LoopbackWriteFixture : WindowSeams {
    LoopbackLidar lidar;
    void SetUp() override { ASSERT_TRUE(lidar.listen()); }
};

// The windows the factory builds for a set, freed when the test ends.
struct FactoryWindows : ModelWindows {
    FactoryWindows(LidarWindowSet set, bool restrictedMode) : ModelWindows(createModelWindows(set, restrictedMode)) {}
    ~FactoryWindows()
    {
        delete settings;
        delete advanced;
        delete about;
    }
    FactoryWindows(const FactoryWindows&) = delete;
    FactoryWindows& operator=(const FactoryWindows&) = delete;
};

// The About window shows the program's version and the driver's, the driver's once however
// often a run start hands it over again.
inline void expectVersionsShownOnce(About& about, const QString& dllVersion)
{
    about.setSoftwareVersion("v2.5.6_20240320");
    about.setDllVersion(dllVersion);
    about.setDllVersion(dllVersion);  // every run start: no growth
    EXPECT_EQ(child<QLabel>(&about, "label")->text(), QString::fromUtf8("Cloudwright ：System32-Version v2.5.6_20240320"));
    EXPECT_EQ(child<QLabel>(&about, "label_CurrentDllVersion")->text(),
              QString::fromUtf8("Current DLL Version：  ") + dllVersion);
}
