/*
 * Feeds the frames decoded by one playback into a PcdFrameRecorder, with RepeatedFrameFilter
 * skipping repeated frames, and closes the recorder's input once when the playback ends.
 * conversionSummary turns the recorder's report into the closing message.
 */
#include "PcapToPcdConversion.h"

namespace cw::playback {

bool PcapToPcdConversion::begin(const std::string& folder, const std::string& typeName, int frameCount)
{
    // With frameCount 0 or less, the recorder is never started.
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
    // Cleared first, so a second call does nothing.
    m_Running = false;
    m_Recorder.closeInput();
}

cw::UserText conversionSummary(const PcdRecordingReport& report)
{
    constexpr const char* kContext = "PcapToPcdConversion";
    cw::UserText text(kContext, QT_TRANSLATE_NOOP("PcapToPcdConversion", "Wrote %1 of %2 PCD files"),
                      {std::to_string(report.written), std::to_string(report.requested)});
    if (report.empty > 0)
        text += {kContext, QT_TRANSLATE_NOOP("PcapToPcdConversion", "; %1 frames without points"),
                 {std::to_string(report.empty)}};
    if (report.failed > 0)
        text += {kContext, QT_TRANSLATE_NOOP("PcapToPcdConversion", "; %1 files could not be written"),
                 {std::to_string(report.failed)}};
    // Example: 10 requested, 7 written, 1 empty and 0 failed makes 8, which is below 10, so the
    // note is added.
    if (report.written + report.empty + report.failed < report.requested)
        text += {kContext, QT_TRANSLATE_NOOP("PcapToPcdConversion", "; the playback yielded fewer frames")};
    return text;
}

}  // namespace cw::playback
