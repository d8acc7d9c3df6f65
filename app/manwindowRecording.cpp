// The main window's recording roads: the record button with the packet-type chooser, the
// live capture to pcap, PCD frame recording (also behind the player's pcap-to-PCD
// conversion), LAS frame recording and the CSV export. The recorders own their queues and
// writer threads; their reports cross to the GUI thread by queued calls, so every widget
// here is touched on the GUI thread only.
#include "manwindow.h"

#include "BuildSwitches.h"
#include "CsvRecordingSession.h"
#include "LibraryTexts.h"
#include "NetWorkAdapterView.h"
#include "OffLineClass.h"
#include "ProgramSettings.h"
#include "SaveData.h"
#include "UiSeams.h"
#include "WindowTexts.h"
#include "selectSaveDataPacket.h"
#include "ui_manwindow.h"

#include <ChosenFile.h>
#include <CsvFrameFormat.h>
#include <FreedMemoryReturn.h>
#include <LasFrameRecorder.h>
#include <LidarIntegration.h>
#include <LidarTypes.h>
#include <PcapToPcdConversion.h>
#include <PcdFrameRecorder.h>
#include <RecordingNames.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
// How often the end of a conversion's playback looks whether the driver has published
// its last frame.
constexpr int kDecoderPollMs = 20;

std::string fileSystemName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
}  // namespace

void manwindow::setupRecorders()
{
    using cw::playback::PcdRecordingReport;
    m_FreedMemoryReturn = std::make_unique<cw::FreedMemoryReturn>();
    m_PcdRecorder = std::make_unique<cw::playback::PcdFrameRecorder>(
        [this](int written) {
            QMetaObject::invokeMethod(this, [this, written] { onPcdRecordProgress(written); }, Qt::QueuedConnection);
        },
        [this](const PcdRecordingReport& report) {
            QMetaObject::invokeMethod(this, [this, report] { onPcdRecordFinished(report); }, Qt::QueuedConnection);
        });
    // A file that cannot be written ends the LAS recording: the message log and one box
    // say why, and the button is off again.
    m_LasRecorder = std::make_unique<cw::LasFrameRecorder>();
    m_LasRecorder->setErrorCallback([this](const cw::UserText& error) {
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                const QString text = translated(error);
                appendTipsLine(text);
                uncheckLasButton();
                cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), text);
            },
            Qt::QueuedConnection);
    });
    m_LasRecorder->setFinishedCallback([this](const cw::LasRecordingReport& report) {
        QMetaObject::invokeMethod(this, [this, report] { onLasRecordFinished(report); }, Qt::QueuedConnection);
    });
    m_LasRecorder->setIdentity(
        "Cloudwright", QStringLiteral("Cloudwright %1").arg(versionText(buildSwitches().unbranded)).toStdString());

    m_ConversionEndTimer = new QTimer(this);
    m_ConversionEndTimer->setInterval(kDecoderPollMs);
    connect(m_ConversionEndTimer, &QTimer::timeout, this, [this] { endConversionInputWhenDecoded(); });

    connect(m_pSelectSaveDataPacket, &selectSaveDataPacket::SendSelectType, this, &manwindow::getSelectPacketType,
            Qt::UniqueConnection);
    connect(m_pSelectSaveDataPacket, &selectSaveDataPacket::sendCancel_Clicked, this, &manwindow::OnCancelRecord,
            Qt::UniqueConnection);
    connect(m_pNetWorkAdapterView, &NetWorkAdapterView::Sig_CancelRecord, this, &manwindow::OnCancelRecord);
    connect(m_pNetWorkAdapterView, &NetWorkAdapterView::captureStarted, this, [this] {
        // Also after the stop road ran while the adapter window was open: the capture
        // confirmed then is one the record button must be able to stop.
        m_bCapturing = true;
        const bool wasBlocked = ui->toolButton_SavePacketData->blockSignals(true);
        ui->toolButton_SavePacketData->setChecked(true);
        ui->toolButton_SavePacketData->blockSignals(wasBlocked);
    });
    // The conversion reads the outcome as soon as the emit returns.
    connect(m_pOffLine, &OffLineClass::SendSelectType, this, &manwindow::getSelectPacketType, Qt::DirectConnection);
    connect(m_pSaveData, &SaveData::sendOkSignal, this, &manwindow::getSaveDataOkSignal, Qt::UniqueConnection);
    connect(m_pSaveData, &SaveData::sendCancel, this, &manwindow::getSaveDataCancel, Qt::UniqueConnection);
    connect(this, &manwindow::SendSaveDataValueResult, this, &manwindow::getSaveDataValueResult,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    connect(ui->toolButton_SavePacketData, &QToolButton::clicked, this, &manwindow::onRecordPacket);
    connect(ui->toolButton_SaveLasPacket, &QToolButton::clicked, this, &manwindow::onRecordLasFile);
}

void manwindow::uncheckRecordButton()
{
    const bool wasBlocked = ui->toolButton_SavePacketData->blockSignals(true);
    ui->toolButton_SavePacketData->setChecked(false);
    ui->toolButton_SavePacketData->blockSignals(wasBlocked);
}

void manwindow::uncheckLasButton()
{
    const bool wasBlocked = ui->toolButton_SaveLasPacket->blockSignals(true);
    ui->toolButton_SaveLasPacket->setChecked(false);
    ui->toolButton_SaveLasPacket->blockSignals(wasBlocked);
}

void manwindow::OnCancelRecord()
{
    m_bCapturing = false;
    uncheckRecordButton();
}

// ---- frames --------------------------------------------------------------------------

bool manwindow::offerFrameToRecorders(const Cloud::Ptr& all, int stackCount)
{
    // At the end of a playback the driver shows its last frame once more: that repeat is
    // drawn, never recorded again.
    if (!m_RecorderRepeats.isNew(all))
        return false;
    // LAS takes every cloud of a frame as it came, never the merged stack.
    m_LasRecorder->offerFrame(all);
    const bool csv = std::any_of(m_CsvRecordings.begin(), m_CsvRecordings.end(),
                                 [](const CsvRecordingSession* session) { return session->isQueueing(); });
    const bool pcd = m_PcdRecorder->isTakingFrames();
    if (!csv && !pcd)
        return false;
    const Cloud::Ptr frame = frameToRecord(m_RecordRing, all, stackCount);
    if (csv)
        offerFrameToCsvRecordings(frame);
    return pcd && m_PcdRecorder->queueFrame(frame) == cw::playback::PcdQueueResult::QueuedLast;
}

void manwindow::offerFrameToCsvRecordings(const Cloud::Ptr& frame)
{
    for (CsvRecordingSession* session : m_CsvRecordings)
        if (session->isQueueing())
            session->offerFrame(frame);
}

// ---- record button and live capture --------------------------------------------------

void manwindow::onRecordPacket()
{
    if (m_bCapturing) {
        onRecordPcap();
        return;
    }
    m_pSelectSaveDataPacket->showRecordChoices();
    m_pSelectSaveDataPacket->show();
    m_pSelectSaveDataPacket->raise();
}

void manwindow::getSelectPacketType(int selectPacketType, int PCD_Number)
{
    if (selectPacketType == 0) {
        m_pNetWorkAdapterView->setFilterChoice(PCD_Number);
        onRecordPcap();
    } else if (selectPacketType == 1) {
        m_PcdTargetCount = PCD_Number;
        onRecordPCD();
    }
}

void manwindow::onRecordPcap()
{
    if (m_bCapturing) {
        m_pNetWorkAdapterView->stopCapture();
        m_bCapturing = false;
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Hint"), tr("Finished recording"));
        return;
    }
    cw::ui::PathQuestion question;
    question.kind = cw::ui::PathKind::SaveFile;
    question.caption = tr("Save PCAP");
    question.proposed =
        QString::fromStdString(cw::defaultPcapFileName(g_LidarTypeName.toStdString(), cw::WallClock::now()));
    question.filter = tr("WireSharkCaptureFile (*.pcap)");
    question.qtDialog = true;
    const QString path = cw::ui::askPath(this, question);
    if (path.isEmpty()) {
        uncheckRecordButton();
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Hint"),
                        tr("The path of saving the file is incorrect!"));
        return;
    }
    // The capture opens its file when it starts, and refuses then what is no regular file:
    // a path that is none already is refused now, before an adapter is chosen.
    const QString refusal = cw::chosenFileRefusal(path);
    if (!refusal.isEmpty()) {
        uncheckRecordButton();
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Hint"), refusal);
        return;
    }
    m_bCapturing = true;
    m_pNetWorkAdapterView->prepareCapture(path, ui->lineEdit_DataPort->text().toInt(),
                                          ui->lineEdit_DevPort->text().toInt());
    m_pNetWorkAdapterView->show();
}

// ---- PCD frames ----------------------------------------------------------------------

void manwindow::onRecordPCD()
{
    // A recording still taking or writing frames keeps the folder and count it has; the
    // player's conversion sees that it was not accepted.
    if (m_PcdRecorder->isBusy())
        return;
    const bool converting = m_pOffLine->isConverting();
    const auto refuse = [this, converting](const QString& text) {
        m_pOffLine->setPcdRecordAccepted(false);
        uncheckRecordButton();
        if (converting)
            m_pOffLine->setPcapToPcdEnabled(true);
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Tips"), text);
    };
    if (m_PcdTargetCount < 1) {
        refuse(tr("The number of PCD files must be at least 1"));
        return;
    }
    cw::ui::PathQuestion question;
    question.kind = cw::ui::PathKind::ExistingFolder;
    question.caption = tr("Open PCD File...");
    const QString folder = cw::ui::askPath(this, question);
    // The recorder refuses only what was checked above or an empty folder.
    if (folder.isEmpty() ||
        !m_PcdRecorder->start(fileSystemName(folder), g_LidarTypeName.toStdString(), m_PcdTargetCount)) {
        refuse(tr("The selected path is empty"));
        return;
    }
    m_pOffLine->setPcdRecordAccepted(true);

    m_PcdProgressDialog = std::make_unique<QProgressDialog>(tr("Save PCD file.Please wait a moment..."),
                                                            tr("cancel"), 0, 10);
    QProgressDialog& dialog = *m_PcdProgressDialog;
    dialog.setWindowTitle(tr("Save PCD file. Please wait a moment..."));
    dialog.setWindowFlags(Qt::CustomizeWindowHint);
    dialog.setFixedWidth(500);
    dialog.setRange(0, m_PcdTargetCount);
    dialog.setMinimumDuration(5);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setWindowIcon(windowIcon());
    dialog.setWindowModality(Qt::ApplicationModal);
    // Frames may stop coming (the lidar went away, a pcap held fewer frames): cancel
    // keeps the files written so far and ends the recording with its report.
    connect(&dialog, &QProgressDialog::canceled, this, [this] { m_PcdRecorder->closeInput(); });
    qDebug() << "PCD recording started by thread" << QThread::currentThreadId();
}

void manwindow::onPcdRecordProgress(int written)
{
    if (!m_PcdProgressDialog)
        return;
    m_PcdProgressDialog->show();
    m_PcdProgressDialog->setValue(written - 1);
}

void manwindow::onPcdRecordFinished(const cw::playback::PcdRecordingReport& report)
{
    m_ConversionEndTimer->stop();
    if (m_PcdProgressDialog) {
        m_PcdProgressDialog->setValue(report.requested);
        m_PcdProgressDialog->hide();
    }
    if (m_pOffLine->isConverting())
        m_pOffLine->setConverting(false);
    uncheckRecordButton();
    const QString text = report.complete() && report.failed == 0
                             ? tr("Save file finished")
                             : translated(cw::playback::conversionSummary(report));
    cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("information"), text);
    returnMemoryWhenRecordingsEnded();
}

void manwindow::returnMemoryWhenRecordingsEnded()
{
    // A recording still running holds its frames; the last one to end gives the memory back.
    if (!m_CsvRecordings.empty() || m_PcdRecorder->isBusy() || m_LasRecorder->isBusy())
        return;
    m_FreedMemoryReturn->request();
}

void manwindow::getOffLineFinish(bool finished)
{
    // A live run started meanwhile, or a stop still under way, keeps Connect for itself.
    ui->toolButton_Lidar->setEnabled(finished && connectAvailable());
    // A conversion whose pcap yields fewer frames than its index counted would wait for
    // frames that never come: once the driver has published its last frame, the
    // recording takes what it has.
    if (finished && m_pOffLine->isConverting() && m_PcdRecorder->isTakingFrames())
        m_ConversionEndTimer->start();
}

void manwindow::endConversionInputWhenDecoded()
{
    if (m_pIntegration->isDecoding())
        return;
    m_ConversionEndTimer->stop();
    // Queued behind the frames the decoder has already posted to this window.
    QMetaObject::invokeMethod(this, [this] { m_PcdRecorder->closeInput(); }, Qt::QueuedConnection);
}

// ---- LAS frames ----------------------------------------------------------------------

void manwindow::onRecordLasFile()
{
    if (m_LasRecorder->isRecording()) {
        m_LasRecorder->stop();  // the writer still writes what is queued
        return;
    }
    // A press meant to stop a recording that a failed write had just ended.
    if (!ui->toolButton_SaveLasPacket->isChecked())
        return;
    cw::ui::PathQuestion question;
    question.kind = cw::ui::PathKind::ExistingFolder;
    question.caption = tr("Open PCD File...");
    const QString folder = cw::ui::askPath(this, question);
    if (folder.isEmpty()) {
        uncheckLasButton();
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("Tips"), tr("The selected path is empty"));
        return;
    }
    const cw::UserText error = m_LasRecorder->start(fileSystemName(folder));
    if (!error.empty()) {
        uncheckLasButton();
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), translated(error));
    }
}

void manwindow::onLasRecordFinished(const cw::LasRecordingReport& report)
{
    QString text = tr("LAS recording finished: %1 files written.").arg(report.filesWritten);
    if (report.pointsLeftOut > 0)
        text += QLatin1Char(' ') + tr("%1 points of %2 frames were left out: not finite, or too far from the "
                                      "frame's first point for LAS coordinates.")
                                       .arg(report.pointsLeftOut)
                                       .arg(report.framesWithPointsLeftOut);
    if (report.filesFailed > 0)
        text += QLatin1Char(' ') + tr("%1 files could not be written.").arg(report.filesFailed);
    appendTipsLine(text);
    returnMemoryWhenRecordingsEnded();
}

// ---- CSV export ----------------------------------------------------------------------

void manwindow::getSaveDataOkSignal(bool)
{
    const cw::CsvOptions options = m_pSaveData->options();
    cw::SelectionBox box;
    box.on = m_bCropEnable.load();
    box.xMin = m_CropBox.xMin.load();
    box.xMax = m_CropBox.xMax.load();
    box.yMin = m_CropBox.yMin.load();
    box.yMax = m_CropBox.yMax.load();
    box.zMin = m_CropBox.zMin.load();
    box.zMax = m_CropBox.zMax.load();
    const std::string typeName = g_LidarTypeName.toStdString();
    // Each start is a recording of its own: one running already goes on untouched.
    auto* session = new CsvRecordingSession(this);
    const QString refused = session->begin(options, box, typeName);
    if (!refused.isEmpty()) {
        delete session;
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), refused);
        return;
    }
    m_CsvRecordings.push_back(session);
    connect(session, &CsvRecordingSession::SendSaveDataValueResult, this, &manwindow::SendSaveDataValueResult);
    connect(session, &CsvRecordingSession::failed, this, [this](const QString& reason) {
        appendTipsLine(reason);
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), reason);
    });
    connect(session, &CsvRecordingSession::ended, this, [this, session] {
        m_CsvRecordings.erase(std::remove(m_CsvRecordings.begin(), m_CsvRecordings.end(), session),
                              m_CsvRecordings.end());
        session->deleteLater();  // it may be inside one of its own signals
        returnMemoryWhenRecordingsEnded();
    });
    // A paused view saves the frame on screen at once; the rest follow when it runs again.
    if (isDisplayFrozen()) {
        const Cloud::Ptr shown = m_FrameRing[m_FrameRing.index()];
        if (shown && !shown->empty())
            session->offerFrame(frameToRecord(m_FrameRing, shown, m_StackCount));
    }

    cw::ui::PathQuestion question;
    question.kind = cw::ui::PathKind::SaveFile;
    question.caption = tr("Save CSV");
    question.proposed =
        QString::fromStdString(cw::defaultCsvFileName(typeName, options.frameNumber, cw::WallClock::now()));
    question.qtDialog = true;
    const QString path = cw::ui::askPath(this, question);
    if (path.isEmpty()) {
        session->abandon();
        return;
    }
    // Names are proposed to the minute: a second recording could otherwise truncate the
    // file a running one writes, and its Cancel would delete that file.
    if (isCsvFileBeingWritten(path)) {
        session->abandon();
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"),
                        tr("%1 is being written by a CSV recording that is still running. Choose another file.")
                            .arg(QDir::toNativeSeparators(path)));
        return;
    }
    auto dialog = std::make_unique<QProgressDialog>(tr("SaveCsv file..."), tr("cancel"), 0, 10, this);
    dialog->setWindowTitle(tr("Please wait a moment"));
    dialog->setFixedWidth(300);
    dialog->setRange(0, options.frameNumber);
    dialog->setMinimumDuration(5);
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setWindowIcon(windowIcon());
    dialog->setWindowModality(Qt::NonModal);
    const QString error = session->startWriting(path, std::move(dialog));
    if (!error.isEmpty())
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("Tips"), error);
}

bool manwindow::isCsvFileBeingWritten(const QString& path) const
{
    // The canonical path tells one file behind two spellings (a link, "..").
    const auto identity = [](const QString& file) {
        const QFileInfo info(file);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    const QString wanted = identity(path);
    return std::any_of(m_CsvRecordings.begin(), m_CsvRecordings.end(), [&](const CsvRecordingSession* session) {
        return session->isWriting() && identity(session->fileName()) == wanted;
    });
}

void manwindow::getSaveDataValueResult(bool finished, int value)
{
    // Each recording's progress dialog follows its own reports; this is the window's part.
    if (!finished) {
        qDebug() << "CSV frames written:" << value;
        return;
    }
    qDebug() << "CSV recording finished with" << value << "frames";
    uncheckRecordButton();
    cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("information"), tr("Save file finished"));
}

void manwindow::getSaveDataCancel()
{
    // The options form left with Cancel: the CSV recordings end after the frame each is
    // writing, and every file keeps the frames written to it.
    const std::vector<CsvRecordingSession*> sessions = m_CsvRecordings;
    for (CsvRecordingSession* session : sessions) {
        if (!session->isWriting())
            continue;
        session->stop();
        appendTipsLine(tr("CSV recording stopped: %1 keeps %2 of %3 frames.")
                           .arg(session->fileName())
                           .arg(session->framesWritten())
                           .arg(session->framesRequested()));
    }
}

void manwindow::endCsvRecordings()
{
    // Going away is no cancel: what is queued is written and every file is kept.
    for (CsvRecordingSession* session : m_CsvRecordings) {
        session->disconnect(this);
        delete session;
    }
    m_CsvRecordings.clear();
}
