#pragma once
// What the tests of the per-model windows share: a named child of a form, a fixture that
// answers boxes, moves the clock, keeps result files in a temporary folder and catches the
// sends, and a lidar on the loopback that receives the configuration packets.
#include "IntegrationTestSupport.h"

#include <TestHelpers.h>
#include <UdpSocket.h>

#include <gtest/gtest.h>

#include <QStringList>
#include <QWidget>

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
};

// A lidar on 127.0.0.1:2368 that receives without blocking (NextDatagram waits for one).
struct LoopbackLidar {
    cw::UdpSocket socket;
    bool listen()
    {
        return socket.open() && socket.bind(*cw::parseIPv4("127.0.0.1"), 2368) && socket.setBlocking(false);
    }
};
