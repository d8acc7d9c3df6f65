#include "CsvFrameRecorder.h"

#include "WholeFile.h"

namespace cw {

CsvFrameRecorder::~CsvFrameRecorder()
{
    // Going away is no cancel: what is queued is written and the file is kept.
    {
        std::lock_guard<std::mutex> lock(m_offerMutex);
        m_queueing = false;
        m_awaitingFile = false;
        m_queue.close();
    }
    waitUntilFinished();
    closeFile();
}

std::string CsvFrameRecorder::beginQueueing(const CsvOptions& options, const SelectionBox& box,
                                            const std::string& typeName)
{
    if (options.frameNumber < 1)
        return "The number of frames to save must be at least 1";
    cancel();
    std::lock_guard<std::mutex> lock(m_offerMutex);
    m_filter = std::make_unique<CsvPointFilter>(options, box, typeName);
    m_queue.reset();
    m_framesQueued = 0;
    m_framesWritten = 0;
    m_finished = false;
    m_stop = false;
    m_queueing = true;
    m_awaitingFile = true;
    return {};
}

bool CsvFrameRecorder::offerFrame(FramePtr frame)
{
    std::lock_guard<std::mutex> lock(m_offerMutex);
    if (!m_queueing || !frame)
        return false;
    m_queue.push(std::move(frame));
    if (++m_framesQueued == m_filter->options.frameNumber)
        m_queueing = false;
    return true;
}

void CsvFrameRecorder::abandon()
{
    std::lock_guard<std::mutex> lock(m_offerMutex);
    m_queueing = false;
    m_awaitingFile = false;
    m_queue.abort();
}

std::string CsvFrameRecorder::startWriting(const std::string& path)
{
    if (!m_awaitingFile)
        return "No CSV recording is waiting for its file";
    m_awaitingFile = false;
    // Binary mode: the "\r\n" line ends are part of the text itself.
    m_file = std::fopen(path.c_str(), "wb");
    const std::string header = csvHeaderLine(m_filter->options.saveDistanceOnly);
    if (!m_file || std::fwrite(header.data(), 1, header.size(), m_file) != header.size() || std::fflush(m_file) != 0) {
        const std::string error = fileErrorText(m_file ? "Cannot write the file" : "Cannot create the file", path);
        closeFile();
        abandon();
        return error;
    }
    m_path = path;
    m_thread = std::thread(&CsvFrameRecorder::writerLoop, this);
    return {};
}

void CsvFrameRecorder::cancel()
{
    abandon();
    m_stop = true;
    waitUntilFinished();
    if (m_file) { // stopped before the last frame: the partial file goes
        closeFile();
        std::remove(m_path.c_str());
    }
}

void CsvFrameRecorder::waitUntilFinished()
{
    if (m_thread.joinable())
        m_thread.join();
}

void CsvFrameRecorder::closeFile()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

void CsvFrameRecorder::writerLoop()
{
    const int target = m_filter->options.frameNumber;
    std::string rows;
    while (!m_stop) {
        const FramePtr frame = m_queue.waitPop();
        if (!frame || m_stop)
            return;
        rows.clear();
        appendCsvRows(rows, frame->points.data(), frame->points.size(), m_framesWritten + 1, *m_filter);
        // One write and flush per frame: a frame is either in the file or not.
        if (std::fwrite(rows.data(), 1, rows.size(), m_file) != rows.size() || std::fflush(m_file) != 0) {
            if (m_onError)
                m_onError(fileErrorText("Cannot write the file", m_path));
            return; // the file stays open so that cancel() removes it
        }
        const int written = ++m_framesWritten;
        if (m_onProgress && !m_stop)
            m_onProgress(false, written);
        if (written == target) {
            closeFile();
            m_finished = true;
            if (m_onProgress)
                m_onProgress(true, written);
            return;
        }
    }
}

}  // namespace cw
