#include "OffLineClass.h"

#include "LibraryTexts.h"
#include "ProgramSettings.h"
#include "UiSeams.h"
#include "selectSaveDataPacket.h"
#include "ui_OffLineClass.h"

#include <ChosenFile.h>
#include <LidarIntegration.h>
#include <PcapFrameIndex.h>
#include <PcapPlaybackWorker.h>
#include <RegularFile.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProgressDialog>

#include <pcl/io/pcd_io.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

const char* const kImages = ":/image/Resources/images/";

QIcon picture(const char* name) { return QIcon(QString(kImages) + name); }

// The modal progress of an open; its value moves as the walk or the load goes on.
void setUpLoadProgress(QProgressDialog& dialog, const QString& title, Qt::WindowFlags extraButtons)
{
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | extraButtons);
    dialog.setFixedWidth(300);
    dialog.setMinimumDuration(5);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setWindowIcon(QIcon(QString(kImages) + "NVAppLogo.jpg"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
}

enum class SourceKind { PcapFile, PcdFolder };

QString chooseSource(QWidget* parent, SourceKind kind)
{
    cw::ui::PathQuestion question;
    if (kind == SourceKind::PcdFolder) {
        question.kind = cw::ui::PathKind::ExistingFolder;
        question.caption = OffLineClass::tr("Open PCD File...");
    } else {
        question.caption = OffLineClass::tr("WireSharkCaptureFile");
        question.filter = QStringLiteral("Supported Files (*.pcap)");
        question.qtDialog = true;
    }
    const QString path = cw::ui::askPath(parent, question);
    QCoreApplication::processEvents();
    return path;
}

}  // namespace

OffLineClass::OffLineClass(QWidget* parent)
    : QWidget(parent), ui(new Ui::OffLineClass), m_PacketChooser(new selectSaveDataPacket())
{
    ui->setupUi(this);
    connect(ui->toolButton_OpenPacket, SIGNAL(clicked()), this, SLOT(onOpenPacket()));
    connect(ui->toolButton_Play, SIGNAL(clicked()), this, SLOT(onPlay()));
    connect(ui->toolButton_SeekBackward, SIGNAL(clicked()), this, SLOT(onSeekBackward()));
    connect(ui->toolButton_SeekForward, SIGNAL(clicked()), this, SLOT(onSeekForward()));
    connect(ui->toolButton_GoToEnd, SIGNAL(clicked()), this, SLOT(onSeekGoToEnd()));
    connect(ui->checkBox_round, SIGNAL(stateChanged(int)), this, SLOT(onSeekRound(int)));
    connect(ui->comboBox_PlaySpeed, SIGNAL(currentIndexChanged(int)), this, SLOT(onPlaySpeed(int)));
    connect(ui->toolButton_PcapToPcd, SIGNAL(clicked()), this, SLOT(onTbn_PcapToPcd_Slot()));
    // The worker emits these on its own thread: they arrive queued on the GUI thread.
    connect(this, SIGNAL(SendFileTotleLength(long)), this, SLOT(getTotleLength(long)));
    connect(this, SIGNAL(SendProgressValue(int, int)), this, SLOT(updateProgress(int, int)));
    connect(this, SIGNAL(sendFinish(bool)), this, SLOT(onFinish(bool)));
    connect(m_PacketChooser, SIGNAL(SendSelectType(int, int)), this, SLOT(getSelectPacketType(int, int)),
            Qt::UniqueConnection);
    connect(this, SIGNAL(SendReadPCD_Result(bool, int, int)), this, SLOT(getReadPCD_Result(bool, int, int)),
            Qt::UniqueConnection);

    ui->toolButton_OpenPacket->setEnabled(true);
    ui->toolButton_Play->setEnabled(false);
    setStepControlsEnabled(false);
    setPcapToPcdEnabled(false);
    m_Control.speedIndex = ui->comboBox_PlaySpeed->currentIndex();
}

OffLineClass::~OffLineClass()
{
    endPlayback();
    joinWorker();
    m_bPcdLoadCancelled = true;
    joinPcdLoader();
    delete m_PcdProgressDialog;
    delete m_PacketChooser;
    delete ui;
}

bool OffLineClass::isOpenEnabled() const { return ui->toolButton_OpenPacket->isEnabled(); }

void OffLineClass::setStepControlsEnabled(bool enabled)
{
    ui->toolButton_GoToEnd->setEnabled(enabled);
    ui->toolButton_SeekForward->setEnabled(enabled);
    ui->toolButton_SeekBackward->setEnabled(enabled);
}

void OffLineClass::setPcapToPcdEnabled(bool enabled)
{
    ui->toolButton_PcapToPcd->setEnabled(enabled);
    ui->toolButton_PcapToPcd->setChecked(false);
}

void OffLineClass::showCount(int frame, int total)
{
    ui->Slider_Frame->setValue(frame);
    ui->label_Count->setText(QString("%1/%2").arg(frame).arg(total));
}

void OffLineClass::setConverting(bool converting)
{
    m_bConverting = converting;
    setEnabled(!converting);
}

void OffLineClass::retranslate()
{
    // The form's texts come back with the translation; the counter keeps what it shows.
    const QString count = ui->label_Count->text();
    ui->retranslateUi(this);
    ui->label_Count->setText(count);
    ui->comboBox_PlaySpeed->setCurrentIndex(2);
    m_PacketChooser->retranslate();  // it may be open while the language changes
}

void OffLineClass::onOpenPacket()
{
    setPcapToPcdEnabled(false);
    m_PacketChooser->showOpenChoices();
    m_PacketChooser->show();
    m_PacketChooser->retranslate();
}

void OffLineClass::getSelectPacketType(int selectPacketType, int)
{
    // A pcap file is opened through the main window, which first chooses the model that
    // decodes it and then calls OpenOffLine.
    if (selectPacketType == 0) {
        // Cleared first: with one configured model the main window opens the file inside the emit.
        m_bPcdMode = false;
        emit sendLidarStop();
    } else if (selectPacketType == 1) {
        m_bPcdMode = true;
        OpenOffLine();
    }
    m_PacketChooser->close();
}

bool OffLineClass::OpenOffLine()
{
    // Every open first closes the previous source, its name, counter and controls with it:
    // an open that fails leaves the empty player (only Open), never the last file's figures
    // beside controls that cannot play it.
    ui->toolButton_Play->setEnabled(false);
    setStepControlsEnabled(false);
    setPcapToPcdEnabled(false);
    // The reader is not closed under a running worker.
    m_Player.requestStop();
    joinWorker();
    m_PcapReader.close();
    m_FrameCount = 0;
    m_Player.opened(0, m_bPcdMode);
    m_PcapFilePath.clear();
    getTotleLength(0);
    m_bOpenedOnce = true;
    m_bLocked = false;
    if (m_bPcdMode)
        return openPcdFolder();
    if (!openPcapFile())
        return false;
    m_Player.opened(m_FrameCount, false);
    ui->toolButton_Play->setEnabled(true);
    setPcapToPcdEnabled(true);
    return true;
}

bool OffLineClass::openPcapFile()
{
    const QString path = chooseSource(this, SourceKind::PcapFile);
    m_CutShortText.clear();
    if (path.isEmpty())
        return false;
    cw::ChosenFile chosen(path, cw::ChosenFile::Use::Read);
    if (!chosen.refusal().isEmpty()) {
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("warning"), chosen.refusal());
        return false;
    }
    // The file opened here is the one counted and played: the path is not opened again.
    if (!m_PcapReader.open(chosen.takeDescriptor(), QFile::encodeName(path).toStdString())) {
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("warning"), translated(m_PcapReader.error()));
        return false;
    }

    const int family = g_LidarDataType;
    QProgressDialog progress(tr("Opening file..."), "Cancel", 0,
                             cw::playback::estimatedRecordCount(m_PcapReader.endPosition(), family), this);
    setUpLoadProgress(progress, tr("Please wait a moment"), Qt::WindowCloseButtonHint);

    const auto index = cw::playback::indexPcapFrames(
        m_PcapReader, family, g_LidarTypeName.toStdString(), [&progress](int value) {
            progress.setValue(value);
            return !progress.wasCanceled();
        });
    progress.close();
    if (index.cancelled || !index.ok) {
        m_PcapReader.close();
        if (!index.cancelled)
            cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("warning"), translated(index.message));
        return false;
    }
    if (!index.message.empty())
        qDebug() << "OffLineClass:" << QString::fromStdString(index.message.english());
    m_PcapFilePath = path;
    m_FrameCount = index.frameCount;
    m_CutShortText = index.cutShortDatagrams > 0
                         ? tr("Datagrams cut short by the capture's snapshot length (%1 bytes) are skipped: %2.")
                               .arg(index.snapLength)
                               .arg(index.cutShortDatagrams)
                         : QString();
    qDebug() << "i_FrameSize = " << m_FrameCount;
    emit SendFileTotleLength(m_FrameCount);
    // A file without frames says why when Play is pressed; one with frames says it now.
    if (!m_CutShortText.isEmpty() && m_FrameCount > 0)
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("warning"), m_CutShortText);
    return true;
}

void OffLineClass::onPlay()
{
    if (!m_bPcdMode)
        ui->Slider_Frame->setRange(0, m_FrameCount);
    using Result = cw::playback::PlayerState::PlayResult;
    const Result result = m_Player.play([this] { startWorker(); });
    if (result == Result::EmptyFile) {
        QString text = tr("The Pcap file is Empty");
        if (!m_CutShortText.isEmpty())
            text += QStringLiteral("\n") + m_CutShortText;
        cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("warning"), text);
        return;
    }
    setPcapToPcdEnabled(false);
    ui->toolButton_Play->setIcon(picture(result == Result::Paused ? "Play.png" : "Pause.png"));
    ui->toolButton_Play->setEnabled(true);
    setStepControlsEnabled(true);
    ui->toolButton_OpenPacket->setEnabled(false);
}

void OffLineClass::startWorker()
{
    joinWorker();
    m_Control.speedIndex = ui->comboBox_PlaySpeed->currentIndex();
    if (m_bPcdMode) {
        m_Worker = std::thread([this] { playPcdThread(); });
        return;
    }
    LidarIntegration* integration = m_Integration;
    cw::playback::DatagramSink sink = [integration](unsigned char* packet, unsigned short length,
                                                    _LidarDataType type, bool end, int index) {
        if (integration)
            integration->getOffLineData(packet, length, type, end, index);
    };
    cw::playback::PlaybackEvents events{[this](bool finished) { emit sendFinish(finished); },
                                        [this](int position, int frame) { emit SendProgressValue(position, frame); }};
    m_Worker = std::thread([this, family = g_LidarDataType, typeName = g_LidarTypeName.toStdString(),
                            sink = std::move(sink), events = std::move(events)] {
        cw::playback::PcapPlaybackWorker(m_PcapReader, m_Control, family, typeName, sink, events).run();
    });
}

void OffLineClass::joinWorker()
{
    if (m_Worker.joinable())
        m_Worker.join();
}

void OffLineClass::endPlayback()
{
    ui->checkBox_round->setChecked(false);
    m_Player.requestStop();
}

void OffLineClass::onSeekBackward() { m_Player.stepBackward(); }

void OffLineClass::onSeekForward() { m_Player.stepForward(); }

void OffLineClass::onSeekGoToEnd()
{
    m_Player.stop();
    ui->checkBox_round->setChecked(false);
}

void OffLineClass::onSeekRound(int state) { m_Player.setLooping(state != 0); }

void OffLineClass::onPlaySpeed(int) { m_Control.speedIndex = ui->comboBox_PlaySpeed->currentIndex(); }

void OffLineClass::onFinish(bool finished)
{
    if (!finished)
        return;
    // The worker's last act was this signal; its thread is about to return.
    joinWorker();
    const bool loop = m_Player.finished();
    setStepControlsEnabled(false);
    ui->toolButton_Play->setIcon(picture("Play.png"));
    ui->toolButton_SeekForward->setIcon(picture("Seekforward.png"));
    ui->toolButton_SeekBackward->setIcon(picture("Seekbackward.png"));
    showCount(0, m_FrameCount);
    if (m_bLocked)
        return;  // a live run owns the driver until Disconnect
    ui->toolButton_OpenPacket->setEnabled(true);
    if (!m_bPcdMode)
        setPcapToPcdEnabled(true);
    if (loop)
        onPlay();
}

void OffLineClass::getTotleLength(long length)
{
    ui->Slider_Frame->setRange(0, int(length));
    ui->Slider_Frame->setPageStep(1);
    m_Control.currentFrame = 0;
    m_TotalLength = int(length);
    showCount(0, m_TotalLength);
}

void OffLineClass::updateProgress(int, int frameCount) { showCount(frameCount, m_TotalLength); }

void OffLineClass::setPlayerLocked(bool openEnabled)
{
    m_bLocked = !openEnabled;
    ui->toolButton_OpenPacket->setEnabled(openEnabled);
    endPlayback();
    ui->toolButton_Play->setEnabled(false);
    setStepControlsEnabled(false);
}

void OffLineClass::requestStop() { endPlayback(); }

void OffLineClass::onTbn_PcapToPcd_Slot()
{
    setConverting(true);
    m_bPcdRecordAccepted = false;
    // Direct connection: the main window has set up (or refused) the recording on return.
    emit SendSelectType(1, m_FrameCount);
    if (m_bPcdRecordAccepted) {
        m_bPcdMode = false;
        // A conversion plays the file once; the player is locked meanwhile, so the user
        // could not end a loop.
        ui->checkBox_round->setChecked(false);
        onPlay();
        return;
    }
    setConverting(false);
    setPcapToPcdEnabled(true);
}

bool OffLineClass::openPcdFolder()
{
    m_PcdFolder = chooseSource(this, SourceKind::PcdFolder);
    if (m_PcdFolder.isEmpty())
        return false;
    joinPcdLoader();
    m_FrameCount = 0;
    m_PcdClouds.clear();
    m_PcdFileNames.clear();
    m_PcdLeftOut.clear();
    // Name order, case-sensitive: the recorder's names sort in recording order. Every entry
    // named *.pcd is listed, also one that is no file, and one the user may not read: what
    // is not read is named when the load ends. A pipe or a device (or a link to one) would
    // be waited on or read for ever and a folder is no file: they are left out unopened.
    const QStringList entries = QDir(m_PcdFolder).entryList(
        {"*.pcd"}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : entries) {
        const QFileInfo entry(m_PcdFolder + "/" + name);
        if (entry.exists() && !entry.isFile())
            m_PcdLeftOut.push_back({entry.filePath(), true});
        else
            m_PcdFileNames << name;
    }
    delete m_PcdProgressDialog;

    m_PcdProgressDialog = new QProgressDialog(tr("Opening PCD file..."), "Cancel", 0, m_PcdFileNames.size(), this);
    connect(m_PcdProgressDialog, SIGNAL(canceled()), this, SLOT(getProgDlgCanceled()));
    setUpLoadProgress(*m_PcdProgressDialog, tr("Opening PCD file... Please wait a moment..."), {});

    m_bPcdLoadCancelled = false;
    ui->toolButton_OpenPacket->setEnabled(false);
    m_PcdLoader = std::thread([this, folder = m_PcdFolder, names = m_PcdFileNames] {
        loadPcdFilesThread(folder, names);
    });
    return true;
}

void OffLineClass::loadPcdFilesThread(const QString& folder, const QStringList& names)
{
    constexpr int kCancelled = 99;
    int code = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (m_bPcdLoadCancelled) {
            code = kCancelled;
            break;
        }
        const QString path = folder + "/" + names[i];
        const PcdLoad load = loadPcdFile(QFile::encodeName(path).toStdString());
        if (load != PcdLoad::Loaded)
            m_PcdLeftOut.push_back({path, load == PcdLoad::NotRegularFile});
        if (m_bPcdLoadCancelled) {
            code = kCancelled;
            break;
        }
        emit SendReadPCD_Result(false, i, 0);
    }
    emit SendReadPCD_Result(true, names.size(), code);
}

OffLineClass::PcdLoad OffLineClass::loadPcdFile(const std::string& path)
{
    // A file listed may have been swapped since for a pipe or a device: it is opened
    // without waiting, and PCL's reader (which takes only paths) reads what was opened,
    // through the descriptor's own path, only when it is a regular file.
    const cw::RegularFileOpen opened = cw::openRegularFile(path, O_RDONLY);
    auto cloud = std::make_shared<pcl::PointCloud<PointInfo>>();
    bool read = false;
    if (opened.fd >= 0) {
        const std::string openedPath = "/proc/self/fd/" + std::to_string(opened.fd);
        pcl::PCDReader reader;
        // A header without fields crashes PCL's reader: such a file counts as unreadable.
        pcl::PCLPointCloud2 header;
        read = reader.readHeader(openedPath, header) >= 0 && !header.fields.empty() &&
               reader.read(openedPath, *cloud, 0) >= 0;
        ::close(opened.fd);
    }
    if (!read) {
        qDebug() << "Couldn't read file: " << QString::fromStdString(path);
        return opened.notRegular ? PcdLoad::NotRegularFile : PcdLoad::Unreadable;  // left out of the sequence
    }
    qDebug() << "Loaded PCD File: " << cloud->width * cloud->height;
    m_PcdClouds.push_back(cloud);
    return PcdLoad::Loaded;
}

void OffLineClass::joinPcdLoader()
{
    if (m_PcdLoader.joinable())
        m_PcdLoader.join();
}

void OffLineClass::closePcdProgressDialog()
{
    if (!m_PcdProgressDialog)
        return;
    m_PcdProgressDialog->disconnect(this);
    m_PcdProgressDialog->close();
    // Later: this may run inside the dialog's own setValue.
    m_PcdProgressDialog->deleteLater();
    m_PcdProgressDialog = nullptr;
}

void OffLineClass::getReadPCD_Result(bool finished, int value, int)
{
    if (m_bPcdLoadCancelled) {
        // The clouds of a cancelled load are never played.
        if (finished) {
            joinPcdLoader();
            m_PcdClouds.clear();
            m_FrameCount = 0;
            closePcdProgressDialog();
            ui->toolButton_OpenPacket->setEnabled(true);
        }
        return;
    }
    if (!finished) {
        if (m_PcdProgressDialog) {
            m_PcdProgressDialog->show();
            m_PcdProgressDialog->setValue(value + 1);
        }
        return;
    }
    joinPcdLoader();
    m_FrameCount = int(m_PcdClouds.size());
    closePcdProgressDialog();
    getTotleLength(m_FrameCount);
    m_Player.opened(m_FrameCount, true);
    showPcdLoadResult();
    // A folder without a frame read leaves the empty player, as any open that fails.
    ui->toolButton_Play->setEnabled(m_FrameCount > 0);
    ui->toolButton_OpenPacket->setEnabled(true);
}

void OffLineClass::showPcdLoadResult()
{
    if (m_PcdLeftOut.empty() && m_FrameCount > 0) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("information"), tr("Open the PCD file successfully"));
        return;
    }
    QStringList lines;
    if (m_PcdLeftOut.empty()) {
        lines << tr("The folder %1 holds no PCD file.").arg(QDir::toNativeSeparators(m_PcdFolder));
    } else {
        // In name order, whether the listing or the loader left a file out.
        std::stable_sort(m_PcdLeftOut.begin(), m_PcdLeftOut.end(),
                         [](const LeftOutPcdFile& a, const LeftOutPcdFile& b) { return a.path < b.path; });
        lines << (m_FrameCount > 0 ? tr("PCD files read: %1. These files were left out:").arg(m_FrameCount)
                                   : tr("No PCD file could be read. These files were left out:"));
        // A box stays within the screen: a folder of thousands of bad files names the first.
        constexpr size_t kNamedFiles = 20;
        for (size_t i = 0; i < m_PcdLeftOut.size() && i < kNamedFiles; ++i) {
            const QString path = QDir::toNativeSeparators(m_PcdLeftOut[i].path);
            lines << (m_PcdLeftOut[i].notRegular ? translated(cw::notRegularFileText(path.toStdString()))
                                                 : tr("%1 cannot be read as a PCD file.").arg(path));
        }
        if (m_PcdLeftOut.size() > kNamedFiles)
            lines << tr("And %1 more.").arg(m_PcdLeftOut.size() - kNamedFiles);
    }
    cw::ui::showBox(cw::ui::BoxKind::Warning, this, tr("warning"), lines.join(QLatin1Char('\n')));
}

void OffLineClass::getProgDlgCanceled()
{
    m_bPcdLoadCancelled = true;
    m_FrameCount = 0;
    if (!m_PcdProgressDialog)
        return;
    m_PcdProgressDialog->setCancelButton(nullptr);
    m_PcdProgressDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_PcdProgressDialog->setLabelText(tr("\tCancelling now! Wait a moment, please\t"));
    m_PcdProgressDialog->show();
}

void OffLineClass::playPcdThread()
{
    cw::playback::playFrameSequence(
        m_Control, int(m_PcdClouds.size()),
        [this](int i) {
            emit SendLidarData_PCD(m_PcdClouds[size_t(i)]);
            emit SendProgressValue(0, i);
        },
        cw::playback::kPcapSpeeds);
    emit sendFinish(true);
}
