/*
 * Runs the network variant of the dimming tool window: a getDevData receiver bound to kReceivePort
 * passes frames to getShowData, where replayed recordings arrive too. Opening binds and starts the
 * receiver's thread, restarts the waveform and enables recording; closing asks the receiver to
 * stop and disables recording again. The shared waveform test is set up with hooks that always
 * measure channel 0 and hand every finished run to afterRun. Start presses either start the test,
 * ask a running one to stop after its run, or stop one waiting between runs at once, with
 * stopAfterRun carrying the request to afterRun.
 */
#include "DimmingTool_NV_Net.h"

#include "DimmingTestRun.h"
#include "SaveAndPlay.h"
#include "SerialPort.h"
#include "WholeValueFields.h"
#include "getDevData.h"

#include "ui_DimmingTool_NV_Net.h"

#include <IntegrationSeams.h>
#include <dialogs/FormSnapshot.h>

#include <QLayout>
#include <QTimer>

DimmingTool_NV_Net::DimmingTool_NV_Net(QWidget* parent)
    : DimmingToolWindow(parent)
    , ui(new Ui::DimmingTool_NV_Net)
    , devData(std::make_unique<getDevData>())
{
    ui->setupUi(this);
    // The player's own margins above and below its controls would stand inside the box's
    // and take height from the plot below.
    QMargins playerMargins = ui->widget_SaveAndPlay->layout()->contentsMargins();
    playerMargins.setTop(0);
    playerMargins.setBottom(0);
    ui->widget_SaveAndPlay->layout()->setContentsMargins(playerMargins);
    // The test asks these on each run: the channel is always 0, the result row is 0 for any
    // channel, and afterRun decides whether another run follows.
    DimmingTestRun::Hooks hooks;
    hooks.channel = [] { return 0; };  // the network tool has no channel control
    hooks.resultRow = [](int) { return 0; };
    hooks.afterRun = [this](int) { afterRun(); };
    // The recorder callback switches recording in the receiver on or off and returns whether that
    // succeeded.
    setUpWaveformTest(ui, QByteArray::fromHex("FAFB3344"), std::move(hooks),
                      [this](bool on, const QString& path) { return devData->setRecording(on, path); });

    setUpStatusLine();
    showStatus([] { return tr("网未打开"); });

    connect(ui->widget_SaveAndPlay, &SaveAndPlay::sendShowData, this, &DimmingTool_NV_Net::getShowData);
    connect(devData.get(), &getDevData::sendShowData, this, &DimmingTool_NV_Net::getShowData);
    connect(devData.get(), &getDevData::recordingFailed, this, &DimmingTool_NV_Net::recordingWriteFailed);
    // Recording is only offered while the receiver runs: enabled on a successful open, disabled
    // again on close.
    ui->pushButton_SaveData->setEnabled(false);
    WholeValueFields::keep(this);
}

DimmingTool_NV_Net::~DimmingTool_NV_Net()
{
    devData.reset();  // stops and joins the receive loop, releases the socket
    delete ui;
}

bool DimmingTool_NV_Net::linkRecording() const
{
    return devData->isRecording();
}

void DimmingTool_NV_Net::on_pushButton_Open_clicked()
{
    if (!netOpen) {
        // On a failed bind netOpen stays false, no thread starts and the button keeps its open
        // caption.
        if (!devData->InitClass(kReceivePort)) {
            // Nothing would arrive: say so instead of showing an open receiver.
            showStatus([] { return tr("网口打开失败"); });
            cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("网口连接"),
                                     tr("网口打开失败：端口 %1 无法绑定").arg(kReceivePort), this);
            return;
        }
        devData->start(QThread::InheritPriority);
        netOpen = true;
        showOpenCaption();
        showStatus([] { return tr("网口打开"); });
        emit sendPortInfo(QStringLiteral("网口已打开， 开始接收数据"));
        waveform->restart();
        ui->pushButton_SaveData->setEnabled(true);
        return;
    }
    // Only a request: the destructor stops and joins the loop at the latest.
    devData->requestStop();
    netOpen = false;
    showOpenCaption();
    emit sendCloseSerial();
    showStatus([] { return tr("网口关闭"); });
    ui->pushButton_SaveData->setEnabled(false);
}

void DimmingTool_NV_Net::showOpenCaption()
{
    ui->pushButton_Open->setText(netOpen ? tr("关闭") : tr("打开"));
}

void DimmingTool_NV_Net::retranslateForm()
{
    // The snapshot keeps what the user typed while retranslateUi resets every text; the caption is
    // written afterwards, as retranslateUi puts back the designer's text whatever netOpen holds.
    const FormSnapshot typed(this, FormSnapshot::Title::FromForm);
    ui->retranslateUi(this);
    typed.restore();
    showOpenCaption();
}

void DimmingTool_NV_Net::serialPortErrorSlot(QString str)
{
    // Only an error that closes the port clears netOpen and raises a box; every error shows in the
    // status line.
    if (SerialPort::closesThePort(str)) {
        netOpen = false;
        showOpenCaption();
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, tr("串口连接"), linkText(str), this);
    }
    showStatus([str] { return linkText(str); });
}

void DimmingTool_NV_Net::all_comboBox_change(int)
{
    // The cast yields null when there is no combo sender, so a direct call changes nothing.
    if (auto* combo = qobject_cast<QComboBox*>(sender())) {
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Text, Qt::blue);
        combo->setPalette(palette);
    }
}

void DimmingTool_NV_Net::on_pushButton_startTest_clicked()
{
    startOrStopTest();
}

void DimmingTool_NV_Net::on_pushButton_startTest_2_clicked()
{
    startOrStopTest();
}

void DimmingTool_NV_Net::startOrStopTest()
{
    // Three cases: waiting between runs stops at once, collecting defers the stop to afterRun, and
    // no test under way starts one.
    if (test->isUnderWay()) {
        if (!test->isCollecting()) {
            // Waiting for the next run: nothing to finish, and with no frames arriving a run
            // would never end to release the controls.
            testTimer->stop();
            stopAfterRun = false;
            test->release();
            return;
        }
        // The repeating test ends after the run under way.
        stopAfterRun = true;
        // Both buttons stay disabled until the run under way ends and afterRun releases the test.
        ui->pushButton_startTest->setEnabled(false);
        ui->pushButton_startTest_2->setEnabled(false);
        return;
    }
    stopAfterRun = false;
    // Only a repeating test that did start gets its buttons enabled, as stop buttons.
    if (test->start() && !test->singleChannel()) {
        // A repeating test never ends by itself: either start button stops it.
        ui->pushButton_startTest->setEnabled(true);
        ui->pushButton_startTest_2->setEnabled(true);
    }
}

void DimmingTool_NV_Net::afterRun()
{
    if (test->singleChannel()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QString(),
                                 tr("单通道 %1通道 测试 完成;  测试结束!!! ").arg(0), this);
        test->release();
    } else if (stopAfterRun) {
        stopAfterRun = false;
        test->release();
    } else {
        // The test is not released here, so it stays under way for the next run.
        test->nextRun();
    }
}

