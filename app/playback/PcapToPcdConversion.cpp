#include "PcapToPcdConversion.h"

namespace cw::playback {

bool PcapToPcdConversion::begin(const std::string& folder, const std::string& typeName, int frameCount)
{
    m_Running = frameCount > 0 && m_Recorder.start(folder, typeName, frameCount);
    return m_Running;
}

void PcapToPcdConversion::onFrame(const ::FramePtr& frame)
{
    if (m_Running && m_Repeats.isNew(frame))
        m_Recorder.queueFrame(frame);
}

void PcapToPcdConversion::onInputEnded()
{
    if (!m_Running)
        return;
    m_Running = false;
    m_Recorder.closeInput();
}

std::string conversionSummary(const PcdRecordingReport& report)
{
    std::string text = "Wrote " + std::to_string(report.written) + " of " + std::to_string(report.requested) +
                       " PCD files";
    if (report.empty > 0)
        text += "; " + std::to_string(report.empty) + " frames without points";
    if (report.failed > 0)
        text += "; " + std::to_string(report.failed) + " files could not be written";
    if (report.written + report.empty + report.failed < report.requested)
        text += "; the playback yielded fewer frames";
    return text;
}

}  // namespace cw::playback
