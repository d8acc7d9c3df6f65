#pragma once
// The one place where the NV advanced form meets the tools it hosts on its pages: the
// calibration-table writer, the serial and the network dimming tools and the calibration
// bench. The form includes no tool header; it gets each tool's widget and the few calls it
// makes on it from here. A tool whose class is not built yet has an empty entry: its page
// stays empty and the form skips the calls.
#include <QVector>

#include <functional>
#include <string>

class QObject;
class QWidget;

struct NvHostedTools {
    // Page "新校准方式bin文件写入": the calibration-table writer. The page's layout makes it a
    // child of the page, so it goes with the form's widget tree.
    QWidget* tableWriter = nullptr;

    // Page "调光工具": the serial dimming tool, created with the form as parent. It takes
    // the picked angle window in hundredths of a degree {hMin, hMax, vMax, vMin}.
    QWidget* dimmingTool = nullptr;
    std::function<void(const QVector<int>& hundredths)> setDimmingAngleRange;

    // Page "网口调光工具": the network dimming tool, created with the form as parent.
    QWidget* netDimmingTool = nullptr;

    // Page "校准功能": the calibration bench, created without parent. It gets the same
    // angle window, every device packet (1206 bytes, copied before the call returns) and
    // the channel flag (0: evaluate eight channels, the NV500W layout; 1: keep its own).
    QWidget* calibrationBench = nullptr;
    std::function<void(const QVector<int>& hundredths)> setBenchAngleRange;
    std::function<void(const unsigned char* devicePacket)> setBenchDevicePacket;
    std::function<void(int keepChannelCount)> setBenchKeepChannelCount;
    // Joins the bench's start/stop signal (distance, start, acquisition file, finish) to a
    // handler that lives as long as the context object.
    using StartStopHandler =
        std::function<void(float actualDistance, bool runStart, std::string savePath, bool finishOutFile)>;
    std::function<void(QObject* context, StartStopHandler handler)> connectBenchStartStop;
};

// Creates the tools for a new form: table writer, serial dimming tool, calibration bench,
// network dimming tool, in that order. The form deletes the bench and both dimming tools.
NvHostedTools createNvHostedTools(QWidget* form);

// Tests replace the tools with fakes; an empty factory restores the real ones. Returns the
// factory it replaces.
using NvHostedToolsFactory = std::function<NvHostedTools(QWidget* form)>;
NvHostedToolsFactory setNvHostedToolsFactory(NvHostedToolsFactory factory);
