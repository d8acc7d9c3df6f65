#pragma once
// One CSV recording of the main window, from the options form's OK to its end: a recorder
// of its own (queue, writer thread, count, file) and a progress dialog of its own. Several
// may run at once; each ends on its own count and keeps its own file, which only its own
// Cancel deletes.
#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QProgressDialog;
struct PointInfo;
namespace pcl {
template <typename PointT>
class PointCloud;
}
namespace cw {
class CsvFrameRecorder;
struct CsvOptions;
struct SelectionBox;
}  // namespace cw

class CsvRecordingSession : public QObject {
    Q_OBJECT
public:
    using Frame = std::shared_ptr<const pcl::PointCloud<PointInfo>>;

    explicit CsvRecordingSession(QObject* parent);
    // What is queued is still written and the file is kept.
    ~CsvRecordingSession() override;

    // Starts queueing frames; returns the refusal, or an empty text when it started.
    QString begin(const cw::CsvOptions& options, const cw::SelectionBox& box, const std::string& typeName);
    bool isQueueing() const;
    void offerFrame(const Frame& frame);
    // The save dialog was cancelled: no file, no writer; the recording ends.
    void abandon();
    // The file was chosen: opens it and starts the writer, whose progress the dialog shows.
    // Returns why the file could not be opened (the recording then ends), or empty.
    QString startWriting(const QString& path, std::unique_ptr<QProgressDialog> progress);
    // Ends the recording after the frame being written; the file keeps what was written.
    void stop();

    bool isWriting() const;
    QString fileName() const { return m_FileName; }
    int framesWritten() const;
    int framesRequested() const;

signals:
    // On the GUI thread: the frames written so far, finished with the last one.
    void SendSaveDataValueResult(bool finished, int value);
    // On the GUI thread: a write failed; the file keeps the complete frames before it.
    void failed(QString reason);
    // The recording is over: finished, failed, cancelled, stopped or abandoned; its writer
    // has ended and holds no frame.
    void ended();

private:
    void onProgress(bool finished, int written);
    void onFailed(const QString& reason);
    void onCancelled();
    void end();

    std::unique_ptr<cw::CsvFrameRecorder> m_Recorder;
    std::unique_ptr<QProgressDialog> m_Progress;
    QString m_FileName;
    bool m_Writing = false;
    bool m_Ended = false;
};
