#include "CsvRecordingSession.h"

#include "LibraryTexts.h"

#include <CsvFrameRecorder.h>

#include <QDebug>
#include <QFile>
#include <QProgressDialog>

CsvRecordingSession::CsvRecordingSession(QObject* parent)
    : QObject(parent), m_Recorder(std::make_unique<cw::CsvFrameRecorder>())
{
    // The writer reports on its own thread; the reports are handled on this object's.
    m_Recorder->setProgressCallback([this](bool finished, int written) {
        QMetaObject::invokeMethod(this, [this, finished, written] { onProgress(finished, written); },
                                  Qt::QueuedConnection);
    });
    m_Recorder->setErrorCallback([this](const cw::UserText& error) {
        QMetaObject::invokeMethod(this, [this, error] { onFailed(translated(error)); }, Qt::QueuedConnection);
    });
}

CsvRecordingSession::~CsvRecordingSession() = default;

QString CsvRecordingSession::begin(const cw::CsvOptions& options, const cw::SelectionBox& box,
                                   const std::string& typeName)
{
    return translated(m_Recorder->beginQueueing(options, box, typeName));
}

bool CsvRecordingSession::isQueueing() const { return m_Recorder->isQueueing(); }

void CsvRecordingSession::offerFrame(const Frame& frame) { m_Recorder->offerFrame(frame); }

void CsvRecordingSession::abandon()
{
    m_Recorder->abandon();
    end();
}

QString CsvRecordingSession::startWriting(const QString& path, std::unique_ptr<QProgressDialog> progress)
{
    const cw::UserText error = m_Recorder->startWriting(QFile::encodeName(path).toStdString());
    if (!error.empty()) {
        end();
        return translated(error);
    }
    m_FileName = path;
    m_Writing = true;
    m_Progress = std::move(progress);
    if (m_Progress)
        connect(m_Progress.get(), &QProgressDialog::canceled, this, &CsvRecordingSession::onCancelled);
    return {};
}

void CsvRecordingSession::stop()
{
    if (m_Ended)
        return;
    m_Recorder->stop();
    end();
}

bool CsvRecordingSession::isWriting() const { return m_Writing && !m_Ended; }

int CsvRecordingSession::framesWritten() const { return m_Recorder->framesWritten(); }

int CsvRecordingSession::framesRequested() const { return m_Recorder->framesRequested(); }

void CsvRecordingSession::onProgress(bool finished, int written)
{
    if (m_Ended)
        return;  // a report that was on its way when the recording ended
    if (m_Progress) {
        if (!finished)
            m_Progress->show();
        m_Progress->setValue(finished ? written : written - 1);
        qDebug() << "CSV frames written:" << written << "of" << framesRequested();
    }
    emit SendSaveDataValueResult(finished, written);
    if (finished)
        end();
}

void CsvRecordingSession::onFailed(const QString& reason)
{
    if (!m_Ended)
        emit failed(reason);
    end();
}

void CsvRecordingSession::onCancelled()
{
    // Only this recording's file goes, and only while it is still being written.
    m_Recorder->cancel();
    // This runs inside the dialog's own signal, which then hides it for good.
    if (m_Progress)
        m_Progress.release()->deleteLater();
    end();
}

void CsvRecordingSession::end()
{
    // Gone rather than hidden: a dialog would show itself again once its minimum
    // duration has passed.
    m_Progress.reset();
    if (m_Ended)
        return;
    m_Ended = true;
    // Every road here comes after the writer's last step (its last report, its failure, a
    // stop or cancel that joined it, or no writer at all): this only waits for its return,
    // so that its frames and row buffer are freed when the end is announced.
    m_Recorder->waitUntilFinished();
    emit ended();
}
