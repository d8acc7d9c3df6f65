#pragma once
// Pieces the NV advanced form tests share: fake hosted tools that record what the form
// hands them, and device packets of the NV family with chosen fields.
#include "IntegrationTestSupport.h"

#include <AdvancedCodec.h>
#include <NvHostedTools.h>
#include <NvParamLayout.h>

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Installs fake tools for every form built while it lives and records the form's calls.
struct FakeNvTools {
    struct StartStop {
        float distance;
        bool start;
        std::string path;
        bool finish;
    };
    QPointer<QWidget> tableWriter, dimmingTool, netDimmingTool, calibrationBench;
    std::vector<QVector<int>> dimmingWindows, benchWindows;
    std::vector<std::vector<uint8_t>> benchPackets;
    std::vector<int> keepChannelCounts;
    NvHostedTools::StartStopHandler startStop;  // the form's handler of the bench's signal
    std::function<void()> onBenchPacket;         // runs inside the bench's packet call
    NvHostedToolsFactory previous;

    FakeNvTools()
    {
        previous = setNvHostedToolsFactory([this](QWidget* form) {
            NvHostedTools tools;
            tools.tableWriter = tableWriter = named(new QWidget, "widget");
            tools.dimmingTool = dimmingTool = named(new QWidget(form, Qt::Window), "fakeDimmingTool");
            tools.setDimmingAngleRange = [this](const QVector<int>& w) { dimmingWindows.push_back(w); };
            tools.calibrationBench = calibrationBench = named(new QWidget, "fakeCalibrationBench");
            tools.setBenchAngleRange = [this](const QVector<int>& w) { benchWindows.push_back(w); };
            tools.setBenchDevicePacket = [this](const unsigned char* p) {
                if (onBenchPacket)
                    onBenchPacket();
                benchPackets.emplace_back(p, p + cw::nv::kPacketSize);
            };
            tools.setBenchKeepChannelCount = [this](int keep) { keepChannelCounts.push_back(keep); };
            tools.connectBenchStartStop = [this](QObject*, NvHostedTools::StartStopHandler handler) {
                startStop = std::move(handler);
            };
            tools.netDimmingTool = netDimmingTool = named(new QWidget(form, Qt::Window), "fakeNetDimmingTool");
            return tools;
        });
    }
    ~FakeNvTools() { setNvHostedToolsFactory(previous); }

    static QWidget* named(QWidget* w, const char* name)
    {
        w->setObjectName(QLatin1String(name));
        return w;
    }
};

// A device packet of the NV family from the lidar at a.b.c.d, zero elsewhere but for the
// given big-endian fields.
inline std::vector<uint8_t> nvDevicePacket(std::initializer_list<std::pair<size_t, std::vector<uint8_t>>> fields = {},
                                           std::array<uint8_t, 4> address = {192, 168, 1, 200})
{
    auto packet = devicePacketFixture(address[0], address[1], address[2], address[3]);
    std::fill(packet.begin() + 14, packet.begin() + 1204, 0);
    for (const auto& [offset, bytes] : fields)
        std::copy(bytes.begin(), bytes.end(), packet.begin() + static_cast<long>(offset));
    return packet;
}

// The configuration packet the form should send for a device packet: header, marker, tail.
inline std::vector<uint8_t> framedCommand(std::vector<uint8_t> device)
{
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, device.begin());
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(), device.begin() + 160);
    device[1204] = 0x0F, device[1205] = 0xF0;
    return device;
}
