// The calibration bench's data side: loading acquisition files into picking windows, the
// picks they hand back, the range table query, and generating, saving, reading, clearing and
// writing the range and reflectivity tables.
#include "CalibrationDig_NV.h"

#include "BenchPaths.h"
#include "ChannelPicks.h"
#include "DrawAndChoose.h"
#include "PtkCustomPlot.h"
#include "ui_CalibrationDig_NV.h"

#include <ChosenFile.h>
#include <IntegrationSeams.h>
#include <LidarCommandPacket.h>
#include <NV/CalibrationTableSender.h>
#include <NV/TableFileRead.h>
#include <dialogs/DeviceFields.h>
#include <Sleep.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>

#include <numeric>

namespace {

// Shown in a box by tellNoDevicePacket when no device packet has come. The QT_TRANSLATE_NOOP texts
// here are only marked; tr() translates them at each use, so a language change takes effect on the
// next box.
const char* const kConnectionText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "请确定雷达是否正常连接!");
// The fallback when a chosen file cannot be opened and ChosenFile gives no reason of its own, and
// the text for a table file that turns out unreadable while it is read.
const char* const kOpenFailedText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "Error: opening file fail!!!");
// The done text of most configuration-packet writes, shown in a box only after the datagram went
// out.
const char* const kWrittenText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "寫入完成");
// Prefix of the log line that names where a table text was saved; the path is appended to it.
const char* const kSavedText = QT_TRANSLATE_NOOP("CalibrationDig_NV", "数据保存完毕，保存路径为：");
// A write of one channel keeps the others as the device packet reports them.
const char* const kSingleChannelAwaitedText = QT_TRANSLATE_NOOP(
    "CalibrationDig_NV",
    "校准表已写入，雷达尚未在设备包中报告写入后的校准表：收到下一个设备包后才能写入单通道校准表，未写入！");
// The UDP port that sendConfigurationPacket sends every configuration packet to. Reflectivity
// images do not use it: they go through CalibrationTableSender to its own kDestination.
constexpr uint16_t kLidarPort = 2368;

using benchpath::kDataFolder;
using benchpath::resultPath;

// The file dialog of the table buttons, started in the bench's data folder.
QStringList askFiles(QWidget* parent, cw::seam::PathKind kind, const QString& filter)
{
    // The one dialog of the loads and the table writes: OpenFiles for acquisition files, OpenFile
    // for a table file, proposed in the bench's data folder under resultPath.
    cw::seam::PathQuestion question;
    question.kind = kind;
    question.caption = QCoreApplication::translate("CalibrationDig_NV", "选择文件");
    question.proposed = resultPath(kDataFolder);
    question.filter = filter;
    const QStringList files = cw::seam::askPaths(parent, question);
    // Pending events are handled once the dialog has closed, before the caller goes on with the
    // chosen files.
    QCoreApplication::processEvents();
    return files;
}

// The channel list of a whole-table write: a count of 4 gives {0, 1, 2, 3}, and 8 gives 0 to 7.
QVector<int> firstChannels(int count)
{
    QVector<int> channels(count);
    std::iota(channels.begin(), channels.end(), 0);
    return channels;
}

// setCurveData takes std::vector, while the levels and picks hold QVector; the values are the
// same, only the container differs.
std::vector<double> toStd(const QVector<double>& values)
{
    return std::vector<double>(values.begin(), values.end());
}

}  // namespace

// Only 10 and 70 pick their own level; every other percent, 200 included, gives level200_.
const acquisition::Level& CalibrationDig_NV::level(int percent) const
{
    return percent == 10 ? level10_ : percent == 70 ? level70_ : level200_;
}

// ---- Loading and picking ----

void CalibrationDig_NV::resetLevels()
{
    // Called before a load and after a failed one, so a load never builds on the rows of an
    // earlier load or keeps the rows of a file that was refused.
    for (acquisition::Level* level : {&level10_, &level70_, &level200_})
        level->reset();
}

// The load runs in a fixed order: it empties the levels, checks every chosen file's markers before
// parsing any of them, then parses each file into the level its path names. The first file's path
// sets the model and the reflectivity mode. One window per channel is then opened, holding all
// three levels. The result is true only when the windows were opened, and on_btn_queryData relies
// on it to know whether it can reuse them.
bool CalibrationDig_NV::on_pbn_loadData()
{
    resetLevels();
    // The windows of an earlier load are only forgotten here, not closed; a later query opens its
    // own windows for the channels.
    chooseWindows_.clear();

    const QStringList files = askFiles(this, cw::seam::PathKind::OpenFiles, QStringLiteral("EXCEL(*.csv)"));
    if (files.isEmpty())
        return false;

    // A file the load cannot use opens nothing: no empty windows for a name without the
    // markers the rows are filed by, nor for a file without rows.
    for (const QString& file : files)
        if (!hasAcquisitionMarkers(file))
            return false;
    // The kind is taken from each file in turn, so the last file loaded decides calibrationKind_.
    acquisition::Kind kind = acquisition::Kind::None;
    for (const QString& file : files) {
        kind = acquisition::kindOfPath(file);
        // A file that fails empties all three levels, so no half-loaded set stays behind for the
        // windows or for a later load.
        if (!loadAcquisitionFile(file, kind)) {
            resetLevels();
            return false;
        }
    }
    calibrationKind_ = kind == acquisition::Kind::Reflectivity ? 1 : 0;
    const QString& first = files.first();
    ChannelPicks& picks = ChannelPicks::shared();
    // The shared ChannelPicks learns the model from the first file: "NV500W_" in its path gives 8
    // channels, any other path gives 4.
    picks.isNV500W = acquisition::pathHolds(first, QStringLiteral("NV500W_"));
    channelCount_ = picks.isNV500W ? 8 : 4;
    // A "PD_" path gives reflectivity mode 0; any other gives 3. The mode selects the window page,
    // the graph mode and, in on_pbn_DownLoadData, which reflectivity writer runs.
    reflectivityMode_ = acquisition::pathHolds(first, QStringLiteral("PD_")) ? 0 : 3;

    const bool range = calibrationKind_ == 0;
    for (int c = 0; c < channelCount_; ++c) {
        DrawAndChoose* window = openChooseWindow(c, range);
        // The three levels go on graph 0, then on graphs 4 and 5 for range windows or 5 and 6 for
        // reflectivity windows. Range curves use mode 1; reflectivity curves use the picking mode,
        // 3 or 0.
        const int mode = range ? 1 : reflectivityMode_;
        const int graphs[3] = {0, range ? 4 : 5, range ? 5 : 6};
        const acquisition::Level* levels[3] = {&level10_, &level70_, &level200_};
        for (int i = 0; i < 3; ++i)
            window->setCurveData(toStd(levels[i]->x[c]), toStd(levels[i]->y[c]), mode, graphs[i]);
        // The page first: a window shown on another page would size and draw that page's
        // plot for nothing.
        window->showPage(range ? 1 : (reflectivityMode_ != 0 ? 2 : 0));
        window->show();
    }
    return true;
}

// Loads one file into its level without resetting the levels or opening windows. The kind comes
// from the slot rather than the path, but the path's markers must still agree and name a kind and
// a level.
void CalibrationDig_NV::on_LoadRangeCalibrationData(QString fileName)
{
    if (hasAcquisitionMarkers(fileName))
        loadAcquisitionFile(fileName, acquisition::Kind::Range);
}

void CalibrationDig_NV::on_LoadReflectivityCalibrationData(QString fileName)
{
    if (hasAcquisitionMarkers(fileName))
        loadAcquisitionFile(fileName, acquisition::Kind::Reflectivity);
}

// The box is sent only when the chosen path and the file's real path disagree. Each marker is
// quoted, and the lists are joined with the language's own separator, so `text` gets the path, the
// chosen markers, the real path and the real markers.
bool CalibrationDig_NV::markersDisagree(const QString& path, const acquisition::PathMarkers& markers,
                                        const char* text)
{
    if (!markers.disagree())
        return false;
    // For example, the marker list {"NV500W_", "RangeCalibration"} becomes
    // “NV500W_”、“RangeCalibration” in the source language.
    const auto quoted = [this](QStringList names) {
        for (QString& name : names)
            name = QStringLiteral("“") + name + QStringLiteral("”");
        return names.join(tr("、"));  // the list separator of the language
    };
    emit SendMessgeSignal(
        tr(text).arg(path, quoted(markers.chosenMarkers()), markers.realPath(), quoted(markers.realMarkers())), 1);
    return true;
}

// Three tests run in order, and each one stops the load with its own box: the markers must agree,
// a kind must be named, and a reflectivity level must be named.
bool CalibrationDig_NV::hasAcquisitionMarkers(const QString& path)
{
    const acquisition::PathMarkers markers(path);
    if (markersDisagree(path, markers,
                        QT_TR_NOOP("%1：所选路径标明%2，而文件实际所在的路径%3标明%4，无法确定校准数据的型号和类型，未加载！")))
        return false;
    if (markers.kind() == acquisition::Kind::None) {
        emit SendMessgeSignal(
            tr("%1：文件名中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准类型，未加载！").arg(path), 1);
        return false;
    }
    // A level of 0 means the path holds none of the three percent markers.
    if (markers.level() == 0) {
        emit SendMessgeSignal(tr("%1：文件名中没有反射率标记“_10%_”、“_70%_”或“_200%_”，未加载！").arg(path), 1);
        return false;
    }
    return true;
}

// Reads the whole file, then parses its rows into the level chosen by the path's percent. A file
// with no usable row is refused with a box. Skipped rows only add a log line (second argument 0)
// and do not stop the load.
bool CalibrationDig_NV::loadAcquisitionFile(const QString& path, acquisition::Kind kind)
{
    const auto bytes = readFileOrReport(path);
    if (!bytes)
        return false;
    const int percent = acquisition::levelOfPath(path);
    acquisition::Level& target = percent == 10 ? level10_ : percent == 70 ? level70_ : level200_;
    const acquisition::ParseCount count = acquisition::parseRows(*bytes, kind, target);
    if (count.rows == 0) {
        emit SendMessgeSignal(tr("%1：文件中没有可用的数据行，未加载！").arg(path), 1);
        return false;
    }
    if (count.skipped > 0)
        emit SendMessgeSignal(tr("%1：跳过%2行不完整、通道号无效或数值无效的数据").arg(path).arg(count.skipped), 0);
    return true;
}

// The window has no parent, so it stands on its own. The list holds it through QPointer, so a
// destroyed window shows up as null rather than as a dangling pointer.
DrawAndChoose* CalibrationDig_NV::openChooseWindow(int channel, bool range)
{
    auto* window = new DrawAndChoose;
    chooseWindows_.append(window);
    currentChooseWindow_ = window;
    // The window shows the axis titles translated, and again after a language change.
    if (range) {
        // Axis titles are passed as untranslated source texts, so the window can translate them
        // again after a language change; the labels that setPlotStyle would set are left empty.
        setPlotStyle(window->plotOfPage(1), QString(), QString());
        window->setAxisTitles(1, QT_TRANSLATE_NOOP("DrawAndChoose", "脉宽值"),
                              QT_TRANSLATE_NOOP("DrawAndChoose", "差值/mm"));
    } else {
        // A reflectivity window sets up both of its pages, 2 and the PD page 0, with the same
        // axes, so either one can be shown.
        for (int page : {2, 0}) {
            setPlotStyle(window->plotOfPage(page), QString(), QString());
            window->setAxisTitles(page, QT_TRANSLATE_NOOP("DrawAndChoose", "雷达实际距离/mm"),
                                  QT_TRANSLATE_NOOP("DrawAndChoose", "脉宽值"));
        }
    }
    // UniqueConnection refuses a second identical connection. The query connects SendSingleLoad
    // again to windows it reuses, and this keeps each pick from starting two single-channel
    // writes.
    connect(window, &DrawAndChoose::SendXY, this, &CalibrationDig_NV::on_GetXY, Qt::UniqueConnection);
    if (range)
        connect(window, &DrawAndChoose::SendSingleLoad, this, &CalibrationDig_NV::on_btn_SingleRangeLoad,
                Qt::UniqueConnection);
    connect(window, &DrawAndChoose::sendmsg, this, &CalibrationDig_NV::setMessageEventLogShow, Qt::UniqueConnection);
    // The title is the channel number starting from 0, as openChooseWindow is called with c.
    window->setWindowTitle(QString::number(channel));
    return window;
}

// Keeps the picks a window sends, for on_pbn_DownLoadData to use. Mode 0 or 3 (reflectivity
// picking) sets kind 1, mode 1 sets kind 0, and any other mode leaves the kind as it was.
void CalibrationDig_NV::on_GetXY(QVector<QVector<double>>& X, QVector<QVector<double>>& Y, int currentMode)
{
    pickedX_ = X;
    pickedY_ = Y;
    pickedMode_ = currentMode;
    if (currentMode == 0 || currentMode == 3)
        calibrationKind_ = 1;
    else if (currentMode == 1)
        calibrationKind_ = 0;
}

// Shows and picks the range tables the lidar reports. It needs a device packet newer than the
// process's last write. It then runs the file load, which opens its own dialog, and decodes the
// range tables from the device packet. Each channel window shows the decoded table on page 1, and
// the decoded points become the picks in range mode, so a later download writes them back as a
// range table.
void CalibrationDig_NV::on_btn_queryData()
{
    // The tables the lidar holds now: a device packet from before the last write of the
    // process would show, and make the picks of, the tables that write replaced.
    if (devicePacketAge_.none()) {
        tellNoDevicePacket();
        return;
    }
    if (awaitsNewerDevicePacket(cw::DevicePacketAge::queryAwaitedText()))
        return;
    const bool loaded = on_pbn_loadData();
    // fourChannelModel 0 means the eight-channel NV500W, so eight channels are decoded; for any
    // other model the channel count stays as the load or an earlier step set it.
    const bool eightChannels = fourChannelModel == 0;
    if (eightChannels)
        channelCount_ = 8;
    caltable::Points x, y;
    caltable::rangeTablePoints(caltable::decodeRangeTables(devicePacket_.data(), eightChannels, channelCount_), x, y);

    for (int c = 0; c < channelCount_; ++c) {
        // A window the load did not open, or one the operator has closed since, opens anew.
        DrawAndChoose* window = loaded && c < chooseWindows_.size() ? chooseWindows_[c].data() : nullptr;
        if (!window) {
            window = openChooseWindow(c, true);
            // The new window is appended at the end; when it belongs to an earlier slot, it is
            // moved into that slot. For example, with four windows loaded and window 2 closed, the
            // new window lands at index 4, and since 2 < 4 it takes slot 2 and the list is four
            // long again.
            if (c < chooseWindows_.size() - 1)
                chooseWindows_[c] = chooseWindows_.takeLast();
        } else {
            connect(window, &DrawAndChoose::SendSingleLoad, this, &CalibrationDig_NV::on_btn_SingleRangeLoad,
                    Qt::UniqueConnection);
        }
        window->setCurveData(toStd(x[c]), toStd(y[c]), 11, 11);
        window->showPage(1);
        window->show();
    }
    pickedX_ = x;
    pickedY_ = y;
    pickedMode_ = 1;
    calibrationKind_ = 0;
}

// ---- Table writes ----

bool CalibrationDig_NV::tableWriteRefused()
{
    // anyBusy covers the senders of every window, not only this one's. Every table write checks it
    // first, so two paced runs never write at the same time.
    if (!CalibrationTableSender::anyBusy())
        return false;
    emit SendMessgeSignal(CalibrationTableSender::busyText(), 1);
    return true;
}

// Both texts are joined into file names. A text that leavesItsFolder reports (holding "/", "\" or
// "..") stops the write before any folder is made.
bool CalibrationDig_NV::namesAreSafe()
{
    // The machine code and the initial distance become parts of file names.
    for (const QString& part : {ui_->lineEdit_MachineCoding->text(), ui_->lineEdit_InitialDistance->text()}) {
        if (benchpath::leavesItsFolder(part)) {
            emit SendMessgeSignal(tr("机器编码和初始距离不能包含“/”、“\\”或“..”！"), 1);
            return false;
        }
    }
    return true;
}

// The tests run in the order the header gives, and each failure returns nothing after its own box.
// The destination string comes from the address bytes at kLidarAddressOffset in the device packet.
// File writes pass consume false and clear the flag themselves once the file has been accepted.
std::optional<std::string> CalibrationDig_NV::takeDevicePacket(bool consume, const QString& awaitedText)
{
    if (!devicePacketReceived_) {
        tellNoDevicePacket();
        return std::nullopt;
    }
    if (!awaitedText.isEmpty() && awaitsNewerDevicePacket(awaitedText))
        return std::nullopt;
    const uint8_t* address = devicePacket_.data() + cw::config::kLidarAddressOffset;
    const auto destination = cw::dialogs::singleHostDestination(address);
    if (!destination) {
        emit SendMessgeSignal(
            tr("设备包中的雷达地址%1不是单一主机地址，未发送！").arg(cw::dialogs::dottedAddress(address)), 1);
        return std::nullopt;
    }
    if (consume)
        devicePacketReceived_ = false;  // the next write waits for a fresh device packet
    return destination->toStdString();
}

void CalibrationDig_NV::tellNoDevicePacket()
{
    // Unlike most refusals, this one is shown directly as a box on this form rather than through
    // SendMessgeSignal.
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("warring"), tr(kConnectionText), this);
}

bool CalibrationDig_NV::awaitsNewerDevicePacket(const QString& awaitedText)
{
    // current() is true while the device packet came after the process's last counted write
    // (cw::countWrite in sendConfigurationPacket).
    if (devicePacketAge_.current())
        return false;
    emit SendMessgeSignal(awaitedText, 1);
    return true;
}

std::unique_ptr<QFile> CalibrationDig_NV::openChosenOrReport(const QString& path)
{
    // ChosenFile does the checks for a regular file and for opening it. Its own refusal text is
    // preferred over the generic open failure.
    cw::ChosenFile chosen(path, cw::ChosenFile::Use::Read);
    std::unique_ptr<QFile> file = chosen.takeFile();
    if (!file)
        emit SendMessgeSignal(chosen.refusal().isEmpty() ? tr(kOpenFailedText) : chosen.refusal(), 1);
    return file;
}

std::optional<QByteArray> CalibrationDig_NV::readTableFileOrReport(const QString& path)
{
    const std::unique_ptr<QFile> file = openChosenOrReport(path);
    if (!file)
        return std::nullopt;
    // The read is capped at kLargestTableFile, so an oversized file is refused before it is
    // parsed.
    const auto read = cw::tablewrite::readTableFile(*file, caltable::kLargestTableFile);
    switch (read.outcome) {
    case cw::tablewrite::TableFileRead::Outcome::Read:
        return read.bytes;
    case cw::tablewrite::TableFileRead::Outcome::TooLarge:
        emit SendMessgeSignal(
            tr("%1：文件大于%2字节，不是校准表文件，未写入！").arg(path).arg(caltable::kLargestTableFile), 1);
        break;
    case cw::tablewrite::TableFileRead::Outcome::Unreadable:
        emit SendMessgeSignal(tr(kOpenFailedText), 1);
        break;
    }
    return std::nullopt;
}

bool CalibrationDig_NV::tableFileRefused(const QString& path, const std::optional<caltable::FileFault>& fault)
{
    if (!fault)
        return false;
    if (fault->line == 0) {
        emit SendMessgeSignal(tr("%1：文件中没有校准表数据，未写入！").arg(path), 1);
        return true;
    }
    // The line as it stands, cut short and with anything unprintable shown as "?".
    constexpr int kShownBytes = 80;
    QString shown;
    // Only bytes 0x20 to 0x7E are shown as they are; a tab, for example, shows as "?". Only the
    // first 80 bytes are shown, with "…" added when the line was longer.
    for (char c : fault->text.left(kShownBytes))
        shown += c >= 0x20 && c < 0x7F ? QChar::fromLatin1(c) : QChar('?');
    if (fault->text.size() > kShownBytes)
        shown += QStringLiteral("…");
    // `cut` marks a last line with no line end, which is told apart from a line that simply does
    // not parse.
    const QString text = fault->cut ? tr("%1：第%2行没有行尾，文件可能在这一行中被截断，未写入！\n%3")
                                    : tr("%1：第%2行不是有效的校准表数据，未写入！\n%3");
    emit SendMessgeSignal(text.arg(path).arg(fault->line).arg(shown), 1);
    return true;
}

bool CalibrationDig_NV::tableIncomplete(const QString& path, const QString& missing)
{
    if (missing.isEmpty())
        return false;
    emit SendMessgeSignal(tr("%1：校准表不完整，未写入！缺少：\n%2").arg(path, missing), 1);
    return true;
}

std::optional<QByteArray> CalibrationDig_NV::readFileOrReport(const QString& path)
{
    const std::unique_ptr<QFile> file = openChosenOrReport(path);
    if (!file)
        return std::nullopt;
    return file->readAll();
}

// The file is opened in Append mode, so text saved to an existing path is added after what the
// file already holds. The save counts only when the open, the full write and the flush all
// succeed. The text is stored as Latin-1.
bool CalibrationDig_NV::saveTableText(const QString& path, const QString& text)
{
    QFile file(path);
    const QByteArray bytes = text.toLatin1();
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size() &&
                         file.flush();
    if (!written)
        emit SendMessgeSignal(tr("校准表文件未能保存：") + path, 1);
    return written;
}

bool CalibrationDig_NV::SendPacketToLidar(unsigned char* packet, const char* ip_data, int datalen, int portdata)
{
    // The 100 ms pause follows every send, whether it failed or not, and holds the calling thread.
    // The returned value is the send's own result.
    const bool sent = cw::seam::sendDatagram(ip_data, static_cast<uint16_t>(portdata), packet, size_t(datalen));
    cw::sleepFor(std::chrono::milliseconds(100));
    return sent;
}

bool CalibrationDig_NV::sendConfigurationPacket(const caltable::Packet& packet, const std::string& destination,
                                                const QString& doneText)
{
    // A copy is made because SendPacketToLidar takes a non-const pointer, and the caller's packet
    // stays untouched.
    caltable::Packet copy = packet;
    if (!SendPacketToLidar(copy.data(), destination.c_str(), int(copy.size()), kLidarPort)) {
        emit SendMessgeSignal(tr("发送失败：数据包未能发往雷达 %1").arg(QString::fromStdString(destination)), 1);
        return false;
    }
    // The write is counted only once the datagram is out. From then on DevicePacketAge treats the
    // device packet as older than this write, so the next write that depends on it waits for a
    // newer packet.
    cw::countWrite();
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), doneText, this);
    return true;
}

QString CalibrationDig_NV::dataLoadFolder(const QString& kindWord) const
{
    // With model "M" and kind word "RangeCalibration", this gives kDataFolder +
    // "/M_RangeCalibration_DataLoad/" followed by the day as yyyy-MM-dd and "/".
    return kDataFolder + "/" + ui_->comboBox_lidartype->currentText() + "_" + kindWord + "_DataLoad/" +
           cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")) + "/";
}

void CalibrationDig_NV::on_pbn_DownLoadData()
{
    // Only kinds 0 and 1 have a word. Any other kind leaves the word empty and, further down,
    // calls no writer.
    const QString kindWord = calibrationKind_ == 0   ? QStringLiteral("RangeCalibration")
                             : calibrationKind_ == 1 ? QStringLiteral("ReflectivityCalibration")
                                                     : QString();
    material_ = ui_->comboBox_material->currentText();
    // The refusals come before mkpath, so a refused write creates no folder.
    if (tableWriteRefused() || !namesAreSafe())
        return;
    const QString folder = resultPath(dataLoadFolder(kindWord));
    QDir().mkpath(folder);
    const QString path = folder + ui_->lineEdit_MachineCoding->text() + "_" + ui_->lineEdit_InitialDistance->text() +
                         "_" + cw::seam::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + ".csv";
    // Reflectivity with a non-zero mode goes out as a paced image; mode 0 (the PD family) goes out
    // as one configuration packet over the device packet; kind 0 writes the range table.
    if (calibrationKind_ == 1 && reflectivityMode_ != 0)
        ReflectivityLoad(path);
    else if (calibrationKind_ == 1)
        ReflectivityLoad_PD(path);
    else if (calibrationKind_ == 0)
        RangeLoad(path);
}

// Builds the table for channels 0 to count-1 from the picks. The device packet is consumed only
// after a successful build, so a refused build leaves it for the next write. The text is logged,
// then saved with CRLF, and the save's outcome does not stop the send. The packet is the device
// packet with the new tables set into it.
bool CalibrationDig_NV::RangeLoad(QString path)
{
    const QVector<int> channels = firstChannels(channelCount_);
    const auto built = caltable::buildRangeTable(pickedX_, pickedY_, channels);
    if (!built.ok()) {
        emit SendMessgeSignal(built.refusal, 1);
        return false;
    }
    const auto destination = takeDevicePacket(true, cw::DevicePacketAge::awaitedText());
    if (!destination)
        return false;
    const QString text = caltable::rangeTableText(built.table, channels, channelCount_);
    emit SendMessgeSignal(text, 0);
    if (path.isEmpty())
        return false;
    if (saveTableText(path, text + QStringLiteral("\r\n")))
        emit SendMessgeSignal(tr(kSavedText) + path, 0);
    return sendConfigurationPacket(caltable::rangeTablePacket(devicePacket_.data(), built.table, channelCount_),
                                   *destination, tr(kWrittenText));
}

void CalibrationDig_NV::on_btn_SingleRangeLoad(QVector<QVector<double>>& X, QVector<QVector<double>>& Y, int currentMode)
{
    // The window's signal carries its channel number in the mode argument, and it is checked
    // against channelCount_ before it is used.
    const int channel = currentMode;  // the window sends its channel number here
    if (tableWriteRefused())
        return;
    if (channel < 0 || channel >= channelCount_) {
        emit SendMessgeSignal(tr("通道%1不在雷达的%2个通道之内，未写入！").arg(channel).arg(channelCount_), 1);
        return;
    }
    const auto built = caltable::buildRangeTable(X, Y, {channel});
    if (!built.ok()) {
        emit SendMessgeSignal(built.refusal, 1);
        return;
    }
    if (!namesAreSafe())
        return;
    // This write uses its own text for the wait on a newer packet, because the other channels are
    // copied from the device packet, and an old packet would put back their old tables.
    const auto destination = takeDevicePacket(true, tr(kSingleChannelAwaitedText));
    if (!destination)
        return;
    const QString text = caltable::rangeTableText(built.table, {channel}, channelCount_);
    emit SendMessgeSignal(text, 0);

    const QString model = ui_->comboBox_lidartype->currentText();
    material_ = ui_->comboBox_material->currentText();
    const QDateTime now = cw::seam::currentDateTime();
    const QString folder = resultPath(kDataFolder + "/NV_SingleChannelLoad/" + model +
                                      "_SingleChannelLoad/" + now.toString(QStringLiteral("yyyy-MM-dd")) + "/");
    QDir().mkpath(folder);
    // With model "M" and channel 2, the name begins "M__Single_2_RangeCalibration", then the
    // machine code, "_", the initial distance, "_" and the time stamp, followed by ".csv".
    const QString path = folder + model + "_" + QStringLiteral("_Single_%1_RangeCalibration").arg(channel) +
                         ui_->lineEdit_MachineCoding->text() + "_" + ui_->lineEdit_InitialDistance->text() + "_" +
                         now.toString(QStringLiteral("yyyyMMddhhmmss")) + ".csv";
    if (saveTableText(path, text + QStringLiteral("\r\n")))
        emit SendMessgeSignal(tr(kSavedText) + path, 0);
    sendConfigurationPacket(
        caltable::singleChannelRangePacket(devicePacket_.data(), built.table, channel, channelCount_), *destination,
        tr(kWrittenText));
}

// Clears the range tables: the clear packet is built over the device packet, and the packet is
// consumed like any other write.
bool CalibrationDig_NV::SendPacketToLidarClear()
{
    if (tableWriteRefused())
        return false;
    const auto destination = takeDevicePacket(true, cw::DevicePacketAge::awaitedText());
    if (!destination)
        return false;
    return sendConfigurationPacket(caltable::rangeTableClearPacket(devicePacket_.data()), *destination,
                                   tr("清除完成"));
}

// Writes a saved table file. The path's markers decide the reader: reflectivity with "PD_",
// reflectivity without it, or range. calibrationKind_ follows the kind before the write starts.
void CalibrationDig_NV::on_btn_load2write()
{
    if (tableWriteRefused())
        return;
    const QString path = askFiles(this, cw::seam::PathKind::OpenFile, QStringLiteral("TEXT(*.txt *.*)")).value(0);
    if (path.isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("Path"), tr("You didn't select any files."), this);
        return;
    }
    // A table goes out in the layout its model and kind give: when the names chosen and
    // where the file really lies say otherwise, it does not go out at all.
    const acquisition::PathMarkers markers(path);
    if (markersDisagree(path, markers,
                        QT_TR_NOOP("%1：所选路径标明%2，而文件实际所在的路径%3标明%4，无法确定校准表的型号和类型，未写入！")))
        return;
    switch (markers.kind()) {
    case acquisition::Kind::Reflectivity:
        calibrationKind_ = 1;
        if (markers.holds(QStringLiteral("PD_")))
            writeReflectivityTableFromFile_PD(path);
        else
            writeReflectivityTableFromFile(path);
        break;
    case acquisition::Kind::Range:
        calibrationKind_ = 0;
        RangeLoadFromFile(path);
        break;
    case acquisition::Kind::None:
        // No reader takes it: said, as for any file that yields no table.
        emit SendMessgeSignal(
            tr("%1：路径中没有“RangeCalibration”或“ReflectivityCalibration”，无法判断校准表类型，未写入！").arg(path), 1);
        break;
    }
}

void CalibrationDig_NV::RangeLoadFromFile(QString path)
{
    // Which text says that a newer device packet is awaited depends on the file's table: its
    // age is tested once the file is read.
    const auto destination = takeDevicePacket(false, QString());
    if (!destination)
        return;
    // The channel count comes from the path, "NV500W_" giving 8 and any other path 4, and it is
    // set even when the read later fails.
    channelCount_ = acquisition::pathHolds(path, QStringLiteral("NV500W_")) ? 8 : 4;
    const auto bytes = readTableFileOrReport(path);
    if (!bytes)
        return;
    const caltable::ReadRange read = caltable::readRangeTableText(*bytes);
    if (tableFileRefused(path, read.fault))
        return;
    // A table of one channel that the single-channel load saved goes out as that load sent
    // it: only its channel, the others as the lidar reports them (never cleared). So, like
    // that load, it goes out only over a device packet that came after the last write, and
    // waits for a fresh one after it: a stale packet would bring back the old tables of the
    // other channels.
    if (const auto channel = caltable::singleChannelOf(read, channelCount_)) {
        if (awaitsNewerDevicePacket(tr(kSingleChannelAwaitedText)))
            return;
        emit SendMessgeSignal(tr("%1：单通道校准表，只写入通道%2，其他通道保持雷达当前的值").arg(path).arg(*channel), 0);
        emit SendMessgeSignal(caltable::rangeTableText(read.table, {*channel}, channelCount_), 0);
        // The flag is cleared only on the single-channel path, just before its send.
        devicePacketReceived_ = false;
        sendConfigurationPacket(
            caltable::singleChannelRangePacket(devicePacket_.data(), read.table, *channel, channelCount_),
            *destination, tr("通道%1写入完成，其他通道未改变").arg(*channel));
        return;
    }
    // A whole table must cover every row the lidar's table needs, and it is written only over a
    // device packet newer than the last write.
    if (tableIncomplete(path, caltable::missingRows(read, channelCount_)) ||
        awaitsNewerDevicePacket(cw::DevicePacketAge::awaitedText()))
        return;
    emit SendMessgeSignal(caltable::rangeTableText(read.table, firstChannels(channelCount_), channelCount_), 0);
    sendConfigurationPacket(caltable::rangeTablePacket(devicePacket_.data(), read.table, channelCount_), *destination,
                            tr(kWrittenText));
}

// ---- Reflectivity tables ----

bool CalibrationDig_NV::ReflectivityLoad(QString path)
{
    const bool layout24 = pickedMode_ == 3;
    const auto built = caltable::buildReflectivityTable(pickedX_, pickedY_, channelCount_, layout24);
    if (!built.ok()) {
        emit SendMessgeSignal(built.refusal, 1);
        return false;
    }
    if (path.isEmpty())
        return false;
    saveTableText(path, caltable::reflectivityTableText(built.table, channelCount_, layout24 ? 24 : 15));
    return sendReflectivityImage(caltable::reflectivityImage(built.table, channelCount_, layout24), true,
                                 tr("写入反射率完成"));
}

bool CalibrationDig_NV::ReflectivityLoad_PD(QString path)
{
    const auto built = caltable::buildReflectivityTable(pickedX_, pickedY_, caltable::kPdChannels, false);
    if (!built.ok()) {
        emit SendMessgeSignal(built.refusal, 1);
        return false;
    }
    const auto destination = takeDevicePacket(true, cw::DevicePacketAge::awaitedText());
    if (!destination || path.isEmpty())
        return false;
    saveTableText(path, caltable::reflectivityTableText(built.table, caltable::kPdChannels, caltable::kPdEntries));
    return sendConfigurationPacket(caltable::pdReflectivityPacket(devicePacket_.data(), built.table), *destination,
                                   tr(kWrittenText));
}

// Writes a reflectivity table as a paced image. It needs no device packet.
void CalibrationDig_NV::writeReflectivityTableFromFile(QString path)
{
    // The path chooses the layout and the channel count, and they stay, even when the file
    // cannot be read.
    pickedMode_ = 0;
    channelCount_ = 4;
    if (acquisition::pathHolds(path, QStringLiteral("NV500W_")))
        pickedMode_ = 3, channelCount_ = 8;
    // This test comes after the NV500W test, so a path holding both markers ends with 4 channels
    // in mode 3.
    if (acquisition::pathHolds(path, QStringLiteral("QD500_View_V1")))
        pickedMode_ = 3, channelCount_ = 4;
    const auto bytes = readTableFileOrReport(path);
    if (!bytes)
        return;
    caltable::ReadReflectivity read =
        caltable::readReflectivityTableText(*bytes, caltable::kChannels, caltable::kReflectivityEntries);
    if (tableFileRefused(path, read.fault))
        return;
    // A table with entries past 14 is a 24-entry table, whatever the folder's name says.
    if (read.highestEntry >= caltable::kPdEntries)
        pickedMode_ = 3;
    const int entries = pickedMode_ == 3 ? caltable::kReflectivityEntries : caltable::kPdEntries;
    // A 15-entry table has no b + 4000 copies: read with its own bounds, as the PD reader
    // does, a b beyond 65536 is refused instead of going out wrapped.
    if (entries == caltable::kPdEntries) {
        // The file is read a second time with the 15-entry bounds, and its faults are tested
        // again.
        read = caltable::readReflectivityTableText(*bytes, caltable::kChannels, entries);
        if (tableFileRefused(path, read.fault))
            return;
    }
    if (tableIncomplete(path, caltable::missingRows(read, channelCount_, entries)))
        return;
    // The image is built from the table, the channel count and the layout, and it is sent with a
    // packet log.
    sendReflectivityImage(caltable::reflectivityImage(read.table, channelCount_, pickedMode_ == 3), true,
                          tr("写入反射率完成"));
}

void CalibrationDig_NV::writeReflectivityTableFromFile_PD(QString path)
{
    // A refused file leaves the device packet for the next write.
    const auto destination = takeDevicePacket(false, cw::DevicePacketAge::awaitedText());
    if (!destination)
        return;
    const auto bytes = readTableFileOrReport(path);
    if (!bytes)
        return;
    const caltable::ReadReflectivity read =
        caltable::readReflectivityTableText(*bytes, caltable::kPdChannels, caltable::kPdEntries);
    if (tableFileRefused(path, read.fault) ||
        tableIncomplete(path, caltable::missingRows(read, caltable::kPdChannels, caltable::kPdEntries)))
        return;
    // The flag is cleared only after the file is read and complete, so a refusal keeps the packet.
    devicePacketReceived_ = false;  // the next write waits for a fresh device packet
    sendConfigurationPacket(caltable::pdReflectivityPacket(devicePacket_.data(), read.table), *destination,
                            tr(kWrittenText));
}

// Writes a table made by the external tools as a paced image, with no log and no pause after the
// last packet. Only a file that readToolTable accepts in full goes out.
void CalibrationDig_NV::onWriteEXE_Data()
{
    if (tableWriteRefused())
        return;
    const QString path = askFiles(this, cw::seam::PathKind::OpenFile, QStringLiteral("TEXT(*.txt *.*)")).value(0);
    if (path.isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), tr("未选择任何文件"),
                                 this);
        return;
    }
    const auto bytes = readTableFileOrReport(path);
    if (!bytes)
        return;
    // Groups the file does not fill would go out as zeros: only a whole file is written.
    const caltable::ToolTable table = caltable::readToolTable(*bytes);
    if (tableFileRefused(path, table.fault))
        return;
    sendReflectivityImage(caltable::toolImage(table), false, tr("反射率写入完成"), false);
}

bool CalibrationDig_NV::SendPacketToLidarReflectivityClear()
{
    // Clears the reflectivity table by sending an image of kImageSize zero bytes through the paced
    // sender, with no log.
    return sendReflectivityImage(QByteArray(int(caltable::kImageSize), '\0'), false, tr("反射率清空完成"));
}

// Starts a paced run. It refuses when any sender is busy, or when the machine code used for the
// log's name would leave its folder. The image is split into packets, and the log file is opened
// when one is asked for. The done text is stored and the write buttons are disabled. When the
// start fails, the log and the buttons are put back at once; otherwise onReflectivitySent does
// that when the run ends.
bool CalibrationDig_NV::sendReflectivityImage(const QByteArray& image, bool log, const QString& doneText,
                                              bool pauseAfterLast)
{
    if (tableWriteRefused())
        return false;
    // The log is named by the machine code alone. A table goes out only with its log.
    if (log && benchpath::leavesItsFolder(ui_->lineEdit_MachineCoding->text())) {
        emit SendMessgeSignal(tr("机器编码不能包含“/”、“\\”或“..”！"), 1);
        return false;
    }
    CalibrationTableSender::Run run;
    run.packets = caltable::reflectivityPackets(image);
    run.pauseAfterLast = pauseAfterLast;
    if (log) {
        const QString folder = resultPath(dataLoadFolder(QStringLiteral("ReflectivityCalibration")));
        QDir().mkpath(folder);
        // The log's name is the model, the machine code and "_Reflectivity_" followed by a time
        // stamp down to milliseconds, with the ".ini" extension.
        auto file = std::make_unique<QFile>(
            folder + "/" + ui_->comboBox_lidartype->currentText() + "_" + ui_->lineEdit_MachineCoding->text() +
            "_Reflectivity_" + cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss-zzz")) + ".ini");
        // A log that cannot be opened costs the dumps, never the table.
        if (file->open(QIODevice::WriteOnly | QIODevice::Append))
            reflectivityLog_ = std::move(file);
    }
    reflectivityDoneText_ = doneText;
    setSendingButtonsEnabled(false);
    if (!reflectivitySender_->start(std::move(run))) {
        reflectivityLog_.reset();
        setSendingButtonsEnabled(true);
        return false;
    }
    return true;
}

// The end of a paced run: the log closes, the write buttons come back, and either the stored done
// text is shown in a box or a failure naming the sender's destination goes to the log.
void CalibrationDig_NV::onReflectivitySent(bool allSent)
{
    reflectivityLog_.reset();
    setSendingButtonsEnabled(true);
    if (allSent)
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("提示"), reflectivityDoneText_, this);
    else
        emit SendMessgeSignal(tr("发送失败：反射率表未能完整发往雷达 %1")
                                  .arg(QString::fromLatin1(CalibrationTableSender::kDestination)),
                              1);
}

void CalibrationDig_NV::setSendingButtonsEnabled(bool enabled)
{
    // These five buttons start table writes. Only this window's buttons are disabled; other
    // windows are held back by tableWriteRefused.
    for (QPushButton* button : {ui_->Btn_ClearData, ui_->Btn_ClearData_Reflectivity, ui_->pushButton_DownLoadData,
                                ui_->Btn_LoadParam2Write, ui_->Btn_WriteEXE_Data})
        button->setEnabled(enabled);
}
