#pragma once
// Pieces the NV advanced form tests share: fake hosted tools that record what the form
// hands them, and device packets of the NV family with chosen fields.
#include "DialogTestSupport.h"

#include <ACWPSettingUI.h>
#include <AdvancedCodec.h>
#include <IntegrationSettings.h>
#include <NvHostedTools.h>
#include <NvParamLayout.h>
#include <TestHelpers.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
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

// What a parameter widget shows: a line edit's text, a combo box's index, a check box's
// state or a spin box's value, as text.
inline QString shown(QWidget* form, const char* name)
{
    QWidget* w = child<QWidget>(form, name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return QString::number(combo->currentIndex());
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? "checked" : "clear";
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QString::number(spin->value());
    return QString();
}

inline void setDisplaySwitch(int value)
{
    QSettings ini(integrationConfigPath(), QSettings::IniFormat);
    ini.setValue("Config/ControlDisplay", value);
}

inline QStringList pageNames(QTabWidget* tabs)
{
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->widget(i)->objectName() + "|" + tabs->tabText(i);
    return names;
}

struct AcwpFormTest : DialogFixture {
    FakeNvTools tools;

    void SetUp() override { setDisplaySwitch(1); }
    void TearDown() override
    {
        QFile::remove(integrationConfigPath());
        readIntegrationSettings();
    }

    // A form of the type whose parameter widgets show the device packet.
    std::unique_ptr<ACWPSettingUI> refreshedForm(int type, const std::vector<uint8_t>& device)
    {
        auto form = std::make_unique<ACWPSettingUI>();
        form->setLidarType(type, QStringLiteral("GetLidarDataType_test_AdvancedParameteChange_v2.5.6_20240320"));
        form->refreshRequest = 1;  // as the main window does when it shows the form
        form->onLidarDifoData(device.data());
        return form;
    }
};


// The offsets at which a sent packet differs from the expected one (empty when equal).
inline std::vector<size_t> differingBytes(const std::vector<uint8_t>& sent, const std::vector<uint8_t>& expected)
{
    std::vector<size_t> offsets;
    for (size_t i = 0; i < std::max(sent.size(), expected.size()); ++i)
        if (i >= sent.size() || i >= expected.size() || sent[i] != expected[i])
            offsets.push_back(i);
    return offsets;
}
