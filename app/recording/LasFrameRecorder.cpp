#include "LasFrameRecorder.h"

#include "RecordingNames.h"

#include <filesystem>

namespace cw {

LasFrameRecorder::~LasFrameRecorder()
{
    stop();
    waitUntilFinished();
}

void LasFrameRecorder::setIdentity(std::string systemIdentifier, std::string generatingSoftware)
{
    m_stamp.systemIdentifier = std::move(systemIdentifier);
    m_stamp.generatingSoftware = std::move(generatingSoftware);
}

UserText LasFrameRecorder::start(const std::string& folder)
{
    if (folder.empty())
        return {"LasFrameRecorder", QT_TRANSLATE_NOOP("LasFrameRecorder", "The selected path is empty")};
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return {"LasFrameRecorder", QT_TRANSLATE_NOOP("LasFrameRecorder", "The folder %1 does not exist"), {folder}};
    // Waiting here for an earlier recording's queue would freeze the caller for as long
    // as its writer needs: a start is refused until that writer has ended.
    if (m_recording || (m_thread.joinable() && !m_writerEnded))
        return {"LasFrameRecorder",
                QT_TRANSLATE_NOOP("LasFrameRecorder",
                                  "The previous LAS recording is still writing its frames. Try again when it has "
                                  "finished.")};
    waitUntilFinished();
    m_folder = folder;
    m_writerEnded = false;
    m_filesWritten = 0;
    m_queue.reset();
    m_recording = true;
    m_thread = std::thread(&LasFrameRecorder::writerLoop, this);
    return {};
}

void LasFrameRecorder::offerFrame(FramePtr frame)
{
    if (m_recording && frame)
        m_queue.push(std::move(frame));
}

void LasFrameRecorder::stop()
{
    m_recording = false;
    m_queue.close();
}

void LasFrameRecorder::waitUntilFinished()
{
    if (m_thread.joinable())
        m_thread.join();
}

void LasFrameRecorder::writerLoop()
{
    const LasRecordingReport report = writeQueuedFrames();
    m_writerEnded = true;
    if (m_onFinished)
        m_onFinished(report);
}

LasRecordingReport LasFrameRecorder::writeQueuedFrames()
{
    LasRecordingReport report;
    LasFileStamp stamp = m_stamp;
    // The file buffer (34 bytes a point) lives as long as the recording, not the window.
    LasFileWriter writer;
    while (FramePtr frame = m_queue.waitPop()) {
        // Named and dated by the instant the frame is taken; a name already used gets a suffix.
        const auto taken = WallClock::now();
        const std::string path = firstFreeFileName(lasFrameFileName(m_folder, taken));
        setLasCreationDay(stamp, taken);
        const LasWriteResult result = writer.write(path, *frame, stamp);
        if (result.fileWritten) {
            report.filesWritten = ++m_filesWritten;
            if (result.pointsSkipped > 0) {
                report.pointsLeftOut += result.pointsSkipped;
                ++report.framesWithPointsLeftOut;
            }
        } else if (!result.error.empty()) {
            // A folder that took no file is unlikely to take the next: the recording ends
            // here, with one report, and the frames still queued are dropped.
            ++report.filesFailed;
            m_recording = false;
            m_queue.abort();
            if (m_onError)
                m_onError(result.error);
        } else if (result.pointsSkipped > 0) {
            // Not one point of the frame could be written: no file, all its points left out.
            report.pointsLeftOut += result.pointsSkipped;
            ++report.framesWithPointsLeftOut;
        }
    }
    return report;
}

}  // namespace cw
