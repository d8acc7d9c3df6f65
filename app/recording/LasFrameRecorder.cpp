#include "LasFrameRecorder.h"

#include "RecordingNames.h"

#include <filesystem>

namespace cw {

LasFrameRecorder::~LasFrameRecorder()
{
    stop();
    waitUntilFinished();
}

std::string LasFrameRecorder::start(const std::string& folder)
{
    if (folder.empty())
        return "The selected path is empty";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return "The folder " + folder + " does not exist";
    stop();
    waitUntilFinished();
    m_folder = folder;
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
    while (FramePtr frame = m_queue.waitPop()) {
        // Named by the instant the frame is taken; a name already used gets a suffix.
        const std::string path = firstFreeFileName(lasFrameFileName(m_folder, WallClock::now()));
        const LasWriteResult result = m_writer.write(path, *frame);
        if (result.fileWritten)
            ++m_filesWritten;
        else if (!result.error.empty() && m_onError)
            m_onError(result.error);
    }
    if (m_onFinished)
        m_onFinished();
}

}  // namespace cw
