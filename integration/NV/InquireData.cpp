/*
 * Lets each of two rows open one or more .bin calibration tables and write the loaded table to
 * that row's hex address through tableSender. onOpenBinFile reads and size-checks every chosen
 * file, joins two into one, keeps the result in binFiles and enables only the opening row's write
 * button. onWriteLidar checks that the senders are idle, converts the address and starts a packet
 * run with every button disabled. onWriteFinished, connected to the sender's finished signal,
 * re-enables the open buttons and reports the outcome.
 */
#include "InquireData.h"

#include "CalibrationBinPacket.h"
#include "TableFileRead.h"
#include "ui_InquireData.h"

#include <ChosenFile.h>
#include <DebugLog.h>
#include <IntegrationSeams.h>
#include <dialogs/FormSnapshot.h>

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRegExpValidator>

#include <iterator>
#include <memory>

namespace {

void warn(const QString& title, const QString& text)
{
    cw::seam::showMessageBox(cw::seam::BoxKind::Warning, title, text);
}

QString tooLargeText(const QString& name)
{
    // This is the same limit that readTableFile enforces for each file.
    return InquireData::tr("%1大于雷达可写入的最大校准表（%2字节），未打开！").arg(name).arg(cw::tablewrite::kLargestTable);
}

}  // namespace

InquireData::InquireData(QWidget*) : ui(new Ui::InquireData)
{
    ui->setupUi(this);
    // Both rows share the same slots, and rowOf tells them apart by the sender.
    m_rows[0] = {ui->lineEdit_writeAddress, ui->pushButton_OpenBinFile, ui->pushButton_wirteLidar};
    m_rows[1] = {ui->lineEdit_writeAddress_2, ui->pushButton_OpenBinFile_2, ui->pushButton_wirteLidar_2};
    // One validator, owned by the page, serves both address edits. It admits letters and digits
    // only; the hex form and range are checked when writing.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]+$")), this);
    for (const Row& row : m_rows) {
        connect(row.open, SIGNAL(clicked()), this, SLOT(onOpenBinFile()));
        connect(row.write, SIGNAL(clicked()), this, SLOT(onWriteLidar()));
        // The write button stays disabled until a table has been opened in this row.
        row.write->setEnabled(false);
        row.address->setValidator(validator);
    }
    connect(&tableSender, &CalibrationTableSender::finished, this, &InquireData::onWriteFinished);
}

InquireData::~InquireData()
{
    delete ui;
}

void InquireData::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The snapshot must be taken before retranslateUi and restored after it.
        const FormSnapshot typed(this, FormSnapshot::Title::FromForm);  // the write addresses stay
        ui->retranslateUi(this);
        typed.restore();
    }
    InteractionMuchSetInit::changeEvent(event);
}

const InquireData::Row* InquireData::rowOf(QObject* button) const
{
    // Returns nullptr when the sender is neither button of either row, for example on a direct
    // call.
    for (const Row& row : m_rows)
        if (button == row.open || button == row.write)
            return &row;
    return nullptr;
}

void InquireData::onOpenBinFile()
{
    const Row* row = rowOf(QObject::sender());
    if (!row)
        return;
    cw::seam::PathQuestion question;
    question.kind = cw::seam::PathKind::OpenFiles;
    question.caption = tr("WireSharkCaptureFile");
    question.filter = QStringLiteral("Supported Files (*.bin)");
    question.qtDialog = true;
    const QStringList paths = cw::seam::askPaths(this, question);
    // A cancelled dialog warns and leaves binFiles untouched.
    if (paths.isEmpty()) {
        warn(tr("警告"), tr("没有选择bin文件!"));
        return;
    }

    QList<QByteArray> tables;
    for (const QString& path : paths) {
        // The table loaded before stays when a file is refused: writing a file that could not
        // be read would put an empty or partial table into the lidar.
        const QString name = QFileInfo(path).fileName();
        cw::ChosenFile chosen(path, cw::ChosenFile::Use::Read, name);
        // Any refusal ends the whole open, including for files already read in this loop.
        if (!chosen.refusal().isEmpty()) {
            warn(tr("警告"), chosen.refusal());
            return;
        }
        const std::unique_ptr<QFile> file = chosen.takeFile();
        // With no file to take, the default TableFileRead has outcome Unreadable, and the warning
        // below follows.
        const auto read = file ? cw::tablewrite::readTableFile(*file, cw::tablewrite::kLargestTable)
                               : cw::tablewrite::TableFileRead{};
        if (read.outcome == cw::tablewrite::TableFileRead::Outcome::Unreadable) {
            warn(tr("警告"), tr("无法读取文件：%1").arg(name));
            return;
        }
        if (read.outcome == cw::tablewrite::TableFileRead::Outcome::TooLarge) {
            warn(tr("警告"), tooLargeText(name));
            return;
        }
        CW_DEBUG() << "dataTemp = " << read.bytes.size() << "bytes of" << name;
        tables.append(read.bytes);
    }
    // Two tables chosen together make one: the longer first (the second chosen first when
    // both are equally long).
    if (tables.size() >= 2) {
        // Sizes 300 and 200 give table 0 then table 1 (500 bytes). Sizes 200 and 300, or 250 and
        // 250, put table 1 first. Any third table is kept but never written.
        if (tables[0].size() > tables[1].size())
            tables[0].append(tables[1]);
        else
            tables[0].prepend(tables[1]);
        // Each file passed the limit alone, but the joined table can exceed it.
        if (tables[0].size() > cw::tablewrite::kLargestTable) {
            warn(tr("警告"), tooLargeText(QFileInfo(paths[0]).fileName() + " + " + QFileInfo(paths[1]).fileName()));
            return;
        }
    }
    binFiles = tables;

    // A table opened in one row goes only to that row's address.
    for (const Row& r : m_rows)
        r.write->setEnabled(&r == row);
    cw::seam::showMessageBox(cw::seam::BoxKind::Information, tr("消息"), tr("文件打开成功！"));
}

void InquireData::onWriteLidar()
{
    const Row* row = rowOf(QObject::sender());
    // A click during this page's own write does nothing.
    if (!row || tableSender.isBusy())
        return;
    // The calibration bench may be writing a table into the same lidar memory.
    if (CalibrationTableSender::anyBusy()) {
        warn(tr("警告"), CalibrationTableSender::busyText());
        return;
    }
    if (binFiles.isEmpty()) {
        warn(tr("警告"), tr("没有文件 请先打开Bin文件!"));
        return;
    }
    const auto address = cw::tablewrite::calibrationStartAddress(row->address->text());
    if (!address) {
        warn(tr("警告"), tr("写入地址必须是不大于7FFFFFFF的十六进制数!"));
        return;
    }
    row->write->setEnabled(false);
    CW_DEBUG() << "WriteAddress = " << *address << QString::number(*address, 16);

    // No other write or open starts until this table is out.
    for (const Row& r : m_rows) {
        r.open->setEnabled(false);
        r.write->setEnabled(false);
    }
    CalibrationTableSender::Run run;
    // Only the first table is sent, which after a two-file open is the joined one.
    run.packets = cw::tablewrite::calibrationBinPackets(binFiles.first(), *address);
    tableSender.start(std::move(run));
}

void InquireData::onWriteFinished(bool allSent, int packetsSent)
{
    // Only the open buttons come back, so writing again needs a new open, which enables one row's
    // write button.
    for (const Row& r : m_rows)
        r.open->setEnabled(true);
    if (allSent)
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QString(), tr("bin文件写入完成!"));
    else
        warn(tr("警告"), tr("bin文件写入失败：第%1个数据包未能发送到%2!")
                         .arg(packetsSent + 1)
                         .arg(QLatin1String(CalibrationTableSender::kDestination)));
}
