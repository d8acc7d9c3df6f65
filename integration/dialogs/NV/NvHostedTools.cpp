#include "NvHostedTools.h"

#include <CalibrationDig_NV.h>
#include <DimmingTool_NV.h>
#include <DimmingTool_NV_Net.h>
#include <NV/InquireData.h>

#include <QWidget>

#include <utility>

// Each tool's work adds its header and its lines below; until then its entry stays empty.
//   InquireData         (calibration-table writer)  integration/NV/InquireData.h
//   DimmingTool_NV      (serial dimming tool)       integration/NV/DimmingTool/DimmingTool_NV.h
//   DimmingTool_NV_Net  (network dimming tool)      integration/NV/DimmingTool/DimmingTool_NV_Net.h

namespace {

NvHostedToolsFactory g_factory;  // GUI thread only

NvHostedTools createRealTools(QWidget* form)
{
    NvHostedTools tools;

    tools.tableWriter = new InquireData(form);  // its base ignores the parent
    tools.tableWriter->setObjectName(QStringLiteral("widget"));

    auto* dimming = new DimmingTool_NV(form);
    tools.dimmingTool = dimming;
    tools.setDimmingAngleRange = [dimming](const QVector<int>& a) { dimming->setAngleRange(a); };

    auto* bench = new CalibrationDig_NV(nullptr);
    tools.calibrationBench = bench;
    tools.setBenchAngleRange = [bench](const QVector<int>& a) { bench->setAngleRange(a); };
    tools.setBenchDevicePacket = [bench](const unsigned char* p) { bench->setLidarDifoData(p); };
    tools.setBenchKeepChannelCount = [bench](int keep) { bench->fourChannelModel = keep; };
    tools.connectBenchStartStop = [bench](QObject* context, NvHostedTools::StartStopHandler handler) {
        QObject::connect(bench, &CalibrationDig_NV::sendStarOrStopCalibaration, context, std::move(handler));
    };

    tools.netDimmingTool = new DimmingTool_NV_Net(form);

    return tools;
}

}  // namespace

NvHostedTools createNvHostedTools(QWidget* form)
{
    return g_factory ? g_factory(form) : createRealTools(form);
}

NvHostedToolsFactory setNvHostedToolsFactory(NvHostedToolsFactory factory)
{
    return std::exchange(g_factory, std::move(factory));
}
