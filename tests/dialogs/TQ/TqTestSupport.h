#pragma once
// What the TQ window tests share beyond the dialogs' support: a fixture that records the pauses,
// and TQ device packets of both generations.
#include "DialogTestSupport.h"

#include <InteractionMuchSetInit.h>
#include <MyPushButton.h>
#include <Sleep.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <vector>

inline QLineEdit* edit(QWidget* window, const char* name)
{
    return child<QLineEdit>(window, name);
}

inline QComboBox* combo(QWidget* window, const char* name)
{
    return child<QComboBox>(window, name);
}

// The pauses the windows asked for, in order.
inline std::vector<int> g_pauses;

struct PauseLog {
    cw::SleepHook previous;
    PauseLog() : previous(cw::setSleepHook([](std::chrono::milliseconds ms) { g_pauses.push_back(int(ms.count())); }))
    {
        g_pauses.clear();
    }
    ~PauseLog() { cw::setSleepHook(previous); }
};

// The dialogs' fixture, with the pauses recorded instead of skipped.
struct TqWindowFixture : DialogFixture {
    PauseLog pauses;

    std::vector<uint8_t> standbyBytes() const
    {
        std::vector<uint8_t> bytes;
        for (const auto& s : sends.sent)
            bytes.push_back(s.bytes[50]);
        return bytes;
    }
    void clear()
    {
        boxes.boxes.clear();
        sends.sent.clear();
        g_pauses.clear();
    }
};

// A TQ device packet: 600 rpm, the lidar at a.b.c.d, the computer at 192.168.1.102, ports
// 2368/2369, the motor running, packet interval 1, PPS angle 12.34, every other byte a
// position pattern.
inline std::vector<unsigned char> tqDevicePacket(uint8_t a = 192, uint8_t b = 168, uint8_t c = 1, uint8_t d = 200)
{
    auto p = devicePacketFixture(a, b, c, d);
    const uint8_t fields[20] = {0x02, 0x58, a, b, c, d, 192, 168, 1, 102, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,
                                0x09, 0x40, 0x09, 0x41};
    std::copy(fields, fields + 20, p.begin() + 8);
    p[40] = 0, p[41] = 0;
    p[42] = 0, p[43] = 1;
    return p;
}

inline std::vector<unsigned char> v3DevicePacket()
{
    auto p = tqDevicePacket();
    p[44] = 0, p[45] = 0;
    p[48] = 0x04, p[49] = 0xD2;
    p[184] = 0, p[185] = 0;
    return p;
}

inline std::vector<unsigned char> v4DevicePacket(int board2 = 1, int board3 = 1)
{
    auto p = tqDevicePacket();
    p[44] = 0, p[45] = 1;             // PTP
    p[46] = 0x04, p[47] = 0xD2;
    p[50] = 0xBB;                     // running
    p[110] = 3, p[111] = 5;           // defogging, trailing filter
    p[170] = 0, p[173] = 1;
    p[1198] = static_cast<uint8_t>(board2 << 4 | 2);
    p[1202] = static_cast<uint8_t>(board3 << 4 | 1);
    return p;
}

inline std::vector<uint8_t> framedCopy(const std::vector<unsigned char>& device)
{
    std::vector<uint8_t> p(device.begin(), device.end());
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, p.begin());
    p[1204] = 0x0F, p[1205] = 0xF0;
    return p;
}

inline QStringList logTags(const TempResultRoot& root, const InteractionMuchSetInit& window)
{
    const QString folder = root.dir.path() + "/NVLidar_Log/" + window.displayName + "/2024-03-20";
    QStringList tags;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        tags << name.section("__", 2);
    return tags;
}

inline void unlock(InteractionMuchSetInit& window, const char* showButton, const QString& code)
{
    for (int i = 0; i < 5; ++i)
        child<MyPushButton>(&window, showButton)->click();
    window.onSendCode(code);
}
