/*
 * Shared behaviour of the advanced-parameter windows: it wires the common buttons, shows each
 * device packet's values, refills the edits on request, and writes a configuration built from the
 * last device packet plus the typed fields. onLidarDifoData stores each packet, updates the
 * read-back editors at once, and hands a refill closure to finishDevicePacket. onOK_Clicked builds
 * the command through buildCommand inside the fieldsOk step of writeConfiguration, and appends the
 * change record in writeFields before the send. A write is refused while refreshDone is false, and
 * every attempt clears it; refreshRequest makes the next refill end with a box. Subclass hooks
 * (the …Own methods, echo and speed mapping, offsets) add what each form needs.
 */
#include "AdvancedWindowBase.h"

#include "FormSnapshot.h"

#include <ByteOrder.h>
#include <ResultPaths.h>
#include <IntegrationSeams.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>

using namespace cw::dialogs;

namespace {

// Pause in milliseconds between the two sends that sendPlan asks for.
constexpr int kAdvancedPauseMs = 50;

}  // namespace

void AdvancedWindowBase::setupCommon(const CommonControls& c)
{
    m_common = c;
    // Closing this window does not quit the application, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(c.ok, SIGNAL(clicked()), this, SLOT(onOK_Clicked()));
    connect(c.refresh, SIGNAL(clicked()), this, SLOT(onRefreshCilcked()));
    connect(c.cancel, SIGNAL(clicked()), this, SLOT(onCancel_Clicked()));
    // Forms without a speed choice pass no combo box; otherwise the items take indexes 0, 1 and 2,
    // and that index is what commandRpm hands to advancedSpeedRpm.
    if (c.rotateSpeed)
        for (const char* item : {" 5 HZ", " 10 HZ", " 20 HZ"})
            c.rotateSpeed->addItem(QLatin1String(item));
}

void AdvancedWindowBase::setLidarType(int type, QString name)
{
    InteractionMuchSetInit::setLidarType(type, name);
    logRoot = QStringLiteral("D:/NVLidar_Log/");
    logTypeName = name;
    // The folder shown is the folder written: the record goes under the result root.
    m_recordFolder = cw::resultPath(QStringLiteral("D:/AdvancedParameteChange/") + name);
    // The name is fixed from the date at this call, so writes on later days still append to this
    // file; it starts with '/' because the folder path has no trailing separator.
    m_recordFileName = cw::seam::currentDateTime().toString(QStringLiteral("/yyyy-MM-dd")) + QStringLiteral(".txt");
    m_common.recordFolder->setText(m_recordFolder);
}

void AdvancedWindowBase::setOffLineMode(bool offLine)
{
    // Offline, only the OK button is hidden, so no write can start; Refresh and Cancel stay
    // usable.
    m_common.ok->setVisible(!offLine);
}

void AdvancedWindowBase::retranslate()
{
    // Typed values and selections survive retranslation only because the snapshot is taken before
    // applyFormTexts and restored after it.
    const FormSnapshot snapshot(this);
    applyFormTexts();
    snapshot.restore();
}

QString AdvancedWindowBase::text(const char* source) const
{
    return classText(source);
}

// ---- device packets ---------------------------------------------------------------------

void AdvancedWindowBase::onLidarDifoData(const unsigned char* data)
{
    // A null packet is ignored and changes nothing.
    if (!data)
        return;
    storeDevicePacket(data);
    const uint8_t* d = difopPacket.data();
    if (m_common.readSpeed)
        m_common.readSpeed->setText(QString::number(cw::be16(d + kRpmOffset)));
    m_common.readMac->setText(macText(d, QStringLiteral(" ")));
    // Read-backs change on every packet; inactive rows and rows without a read-back editor are
    // skipped.
    for (const FieldRow& row : fieldRows)
        if (row.active && row.readBack)
            row.readBack->setText(decodeField(row.field, d));
    showOwnReadBack();

    // The edits are overwritten only when finishDevicePacket runs this closure, so typed values
    // are not lost on each packet. d points into difopPacket, so the closure reads what
    // difopPacket holds when it runs.
    const auto refill = [this, d] {
        for (const FieldRow& row : fieldRows)
            if (row.active)
                row.edit->setText(decodeField(row.field, d));
        m_common.writeMac->setText(macText(d, QStringLiteral(" ")));
        refillSpeed(static_cast<int>(cw::be16(d + kRpmOffset)));
        m_common.echo->setCurrentIndex(echoItem(d[echoDeviceOffset()]));
        refillOwn();
        // Refresh sets refreshRequest to 1; it is cleared here, so one press gives at most one
        // "Refresh completed" box.
        if (refreshRequest == 1) {
            refreshRequest = 0;
            if (reportsRefresh())
                cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"),
                                         text("Refresh completed"), this);
        }
    };
    finishDevicePacket(refill, newPacketDelaySeconds(), [this] { afterNewPacket(); });
}

int AdvancedWindowBase::echoItem(int code) const
{
    // An echo byte is 0 to 255, so code is never negative here. With three items, code 2 selects
    // item 2 and code 5 keeps the current item.
    return code < m_common.echo->count() ? code : m_common.echo->currentIndex();
}

int AdvancedWindowBase::commandRpm() const
{
    // -1 means the write leaves the device's rpm as it is.
    return m_common.rotateSpeed ? advancedSpeedRpm(m_common.rotateSpeed->currentIndex()) : -1;
}

void AdvancedWindowBase::refillSpeed(int rpm)
{
    if (!m_common.rotateSpeed)
        return;
    const int speedIndex = advancedSpeedIndex(rpm);
    // An rpm with no matching item leaves the selection unchanged.
    if (speedIndex >= 0)
        m_common.rotateSpeed->setCurrentIndex(speedIndex);
}

cw::config::SendPlan AdvancedWindowBase::sendPlan(const Packet&) const
{
    return cw::config::repeatedSends(2, kAdvancedPauseMs);
}

void AdvancedWindowBase::onRefreshCilcked()
{
    refreshRequest = 1;
}

// ---- write ------------------------------------------------------------------------------

std::optional<Packet> AdvancedWindowBase::buildCommand()
{
    // The command starts from the last device packet, so every byte the form does not set goes
    // back as the lidar reported it.
    Packet p = advancedPacket(difopPacket.data(), shiftedLayout(), commandRpm(), markerOffset());
    for (const FieldRow& row : fieldRows) {
        if (!row.active)
            continue;
        const QString typed = row.edit->text();
        // A value nobody touched keeps the lidar's bytes (already in the copy), also where
        // the field's code is finer than what the form shows. Compared with the packet, not
        // with the read-back editor, which some forms leave editable.
        if (row.readBack && typed == decodeField(row.field, difopPacket.data()) && !typed.isEmpty())
            continue;
        if (row.field.kind == FieldKind::Range && typed.isEmpty()) {
            // The write goes on with the range the lidar reported (already in the copy).
            cw::seam::showMessageBox(cw::seam::BoxKind::Information, text(refusalTitle), text(emptyRangeText), this);
            continue;
        }
        const auto raw = parseField(row.field, typed);
        // One unparsable row refuses the whole write: values already encoded are dropped and
        // nothing is sent.
        if (!raw) {
            refuseValue(row.caption, row.edit, fieldLimits(row.field.kind));
            return std::nullopt;
        }
        encodeField(row.field, *raw, p.data());
    }
    // The window's own checks run only after every row has passed.
    if (!checkOwn())
        return std::nullopt;
    writeOwn(p);
    if (m_common.echo->currentIndex() >= 0)  // no item: the lidar's mode stays
        p[echoConfigOffset()] = static_cast<uint8_t>(echoCode(m_common.echo->currentIndex()));
    frame(p);
    return p;
}

void AdvancedWindowBase::refuseValue(QWidget* caption, const QLineEdit* edit, const QString& limits)
{
    // A caption that is not a QLabel is named by the editor's objectName instead.
    const auto* label = qobject_cast<QLabel*>(caption);
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, text(refusalTitle),
                             text("%1 \"%2\" is not a number from %3; nothing was sent.")
                                 .arg(label ? label->text() : edit->objectName(), edit->text(), limits),
                             this);
}

void AdvancedWindowBase::onOK_Clicked()
{
    // Without a refresh there is no packet to build from, so two boxes are shown and nothing is
    // written.
    if (!refreshDone) {
        const QString title = text("warring");
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, title, text("雷达未连接,抓不到设备包!"));
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, title, text("请先刷新!"));
        return;
    }
    ConfigurationWrite write;
    write.settledByWindow = true;  // a device packet that arrives while a box is open does not count
    std::optional<Packet> command;
    bool recorded = true;
    // Read after the "Before" log: a refused attempt has logged the device packet it was
    // refused against, and every attempt, refused or not, waits for a new device packet.
    write.fieldsOk = [this, &write, &command] {
        // Cleared before any check, so even a refused attempt blocks OK until refreshDone is set
        // again.
        refreshDone = false;
        // A false result stops the write before any packet is built; any refusal text it reports
        // is shown under the "warring" title.
        const bool single = takeReportedSingleHost(write, [this](const QString& refusal) {
            cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warring"), refusal);
        });
        if (!single)
            return false;
        // command and recorded are captured by reference; the lambdas run inside
        // writeConfiguration, while both locals are still alive.
        command = buildCommand();
        if (command)
            write.sendPlan = sendPlan(*command);
        return command.has_value();
    };
    write.writeFields = [this, &command, &recorded](unsigned char* packet) {
        // Copies the whole command over the buffer that writeConfiguration passes, so that buffer
        // must hold at least command->size() bytes.
        std::copy(command->begin(), command->end(), packet);
        recorded = appendChangeRecord();  // before the send, as the lidar may reboot on it
    };
    const WriteResult result = writeConfiguration(write);
    // The record warning is shown whatever the send result.
    if (!recorded)
        warnUnrecorded();
    // The success box depends on reportsOutcome, a failed send always gets a box, and other
    // results stay silent here.
    if (result == WriteResult::Sent && reportsOutcome())
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), text("设置成功!"), this);
    else if (result == WriteResult::SendFailed)
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warring"),
                                 text("The parameters could not be sent to the lidar at %1!").arg(write.fixedDestination));
    settleWrite(result);
}

void AdvancedWindowBase::onCancel_Clicked()
{
    close();
}

// ---- change record ----------------------------------------------------------------------

QByteArray AdvancedWindowBase::changeRecord() const
{
    // Labels are written in GBK, while the typed and read-back values are added as UTF-8.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    auto label = [gbk](const char* utf8) { return gbk->fromUnicode(QString::fromUtf8(utf8)); };
    const QByteArray lineEnd("\r\n");
    QByteArray record = label(recordTimeLabel) + ' '
        + cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")).toUtf8() + lineEnd;
    // With rows A and B the record reads "time\r\n prevA  a1    prevB  b1    \r\n newA  a2    newB
    // b2" + lastValueSeparator + "\r\n\r\n".
    for (const RecordRow& row : recordRows)
        record += label(row.previousLabel) + "  " + row.readBack->text().toUtf8() + row.separator;
    record += lineEnd;
    for (size_t i = 0; i < recordRows.size(); ++i) {
        const RecordRow& row = recordRows[i];
        record += label(row.newLabel) + "  " + row.edit->text().toUtf8();
        // Only the last new value uses lastValueSeparator in place of its row's separator.
        record += i + 1 == recordRows.size() ? QByteArray(lastValueSeparator) : QByteArray(row.separator);
    }
    record += lineEnd + lineEnd;
    return record;
}

bool AdvancedWindowBase::appendChangeRecord()
{
    // Opened and closed per write: a Cancel or a crash never ends the record for good. The
    // file keeps the date the window got its type, also for writes of later days.
    if (m_recordFolder.isEmpty())
        return true;  // no type given yet: no record folder either
    // The mkpath result is not checked; a folder that cannot be made shows up as a failed open.
    QDir().mkpath(m_recordFolder);
    changeRecordFile.setFileName(m_recordFolder + m_recordFileName);
    if (!changeRecordFile.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray record = changeRecord();
    // A short write or a failed flush counts as not written.
    const bool written = changeRecordFile.write(record) == record.size() && changeRecordFile.flush();
    changeRecordFile.close();
    // error() is read after close, so a failure during close also counts as not recorded.
    return written && changeRecordFile.error() == QFileDevice::NoError;
}

void AdvancedWindowBase::warnUnrecorded()
{
    // The packet logs' own warning, naming the record's folder.
    const QString folder = QFileInfo(changeRecordFile.fileName()).absolutePath();
    // Uses the base class's translation context, so this box shares the packet logs' translated
    // texts.
    cw::seam::showMessageBox(cw::seam::BoxKind::Warning, InteractionMuchSetInit::tr("warning"),
                             InteractionMuchSetInit::tr("The change could not be logged: %1 cannot be written.")
                                 .arg(QDir::toNativeSeparators(folder)),
                             this);
}
