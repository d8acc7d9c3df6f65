#pragma once
// What the tests of the per-model windows share: a named child of a form, a fixture that
// answers boxes, moves the clock, keeps result files in a temporary folder and catches the
// sends, and a lidar on the loopback that receives the configuration packets.
#include "IntegrationTestSupport.h"

#include <TestHelpers.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <QDir>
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

struct DialogFixture : ::testing::Test {
    NoLongWaits noWaits;
    BoxLog boxes;
    FakeClock clock;
    TempResultRoot root;
    SendLog sends;

    // Every box shown so far as "title|text".
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : boxes.boxes)
            texts << b.title + "|" + b.text;
        return texts;
    }
    QString lastBox() const { return boxTexts().value(boxTexts().size() - 1); }

    // The packet logs a settings window wrote today (the fake clock's day), oldest first.
    QStringList writeLogs(const InteractionMuchSetInit& window) const
    {
        return QDir(root.dir.path() + "/NVLidar_Log/" + window.logTypeName + "/2024-03-20")
            .entryList(QDir::Files, QDir::Name);
    }

    // The device packet arrives and fills the form without a box, as after a device error.
    static void refreshFrom(InteractionMuchSetInit& window, const std::vector<unsigned char>& device)
    {
        window.refreshRequest = 2;
        window.onLidarDifoData(device.data());
    }

    // A named child that the window shows once it is shown itself.
    static bool isShown(QWidget* window, const char* name) { return child<QWidget>(window, name)->isVisibleTo(window); }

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
            refreshFrom(window, device);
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
