#include "CsvFrameRecorder.h"

#include "WholeFile.h"

#include <RegularFile.h>

#include <cstdio>

namespace cw {
namespace {

// The recorder's texts, in its context of the program's catalogue.
UserText recorderText(const char* source, std::vector<std::string> values = {})
{
    return {"CsvFrameRecorder", source, std::move(values)};
}

}  // namespace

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

UserText CsvFrameRecorder::beginQueueing(const CsvOptions& options, const SelectionBox& box,
                                         const std::string& typeName)
{
    if (options.frameNumber < 1)
        return recorderText(QT_TRANSLATE_NOOP("CsvFrameRecorder", "The number of frames to save must be at least 1"));
    if (m_begun)
        return recorderText(QT_TRANSLATE_NOOP("CsvFrameRecorder", "This CSV recording has already been started"));
    std::lock_guard<std::mutex> lock(m_offerMutex);
    m_begun = true;
    m_filter = std::make_unique<CsvPointFilter>(options, box, typeName);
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
    m_awaitingFile = false;
    stopQueueing();
}

void CsvFrameRecorder::stopQueueing()
{
    std::lock_guard<std::mutex> lock(m_offerMutex);
    m_queueing = false;
    m_queue.abort();
}

UserText CsvFrameRecorder::startWriting(const std::string& path)
{
    if (!m_awaitingFile)
        return recorderText(QT_TRANSLATE_NOOP("CsvFrameRecorder", "No CSV recording is waiting for its file"));
    m_awaitingFile = false;
    m_path = path;
    // The "\r\n" line ends are part of the text itself.
    if (!m_file.open(path, WholeRecordFile::Mode::Truncate, WholeRecordFile::Accept::RegularFile)) {
        const UserText error = m_file.notRegular()     ? notRegularFileText(path)
                               : m_file.danglingLink() ? danglingLinkText(path)
                                                       : fileErrorText(FileStep::Create, path, m_file.error());
        abandon();
        return error;
    }
    const UserText error = append(csvHeaderLine(m_filter->options.saveDistanceOnly));
    if (!error.empty()) {
        std::remove(path.c_str()); // not even the header: nothing worth keeping
        abandon();
        return error;
    }
    m_thread = std::thread(&CsvFrameRecorder::writerLoop, this);
    return {};
}

void CsvFrameRecorder::stop()
{
    abandon();
    m_stop = true;
    waitUntilFinished();
    closeFile();
}

void CsvFrameRecorder::cancel()
{
    abandon();
    m_stop = true;
    waitUntilFinished();
    // Only a recording that was still writing goes; every other one keeps its file.
    if (m_file.isOpen()) {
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
    m_file.close();
}

UserText CsvFrameRecorder::append(const std::string& bytes)
{
    // A frame that does not fit is taken back and the file closed.
    if (m_file.append(bytes))
        return {};
    return fileErrorText(FileStep::Write, m_path, m_file.error());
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
        // One write per frame: a frame is either in the file or not.
        UserText error = append(rows);
        // Closed by the writer itself when it ends this way: a later cancel() keeps the file.
        if (!error.empty()) {
            m_failed = true;
            stopQueueing();
            closeFile();
            error += recorderText(
                QT_TRANSLATE_NOOP("CsvFrameRecorder", "; the file keeps the %1 complete frames written before"),
                {std::to_string(m_framesWritten)});
            if (m_onError)
                m_onError(error);
            return;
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
