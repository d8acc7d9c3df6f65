#include "DimmingTool_NV_Net.h"

#include "DimmingTestRun.h"
#include "SaveAndPlay.h"
#include "getDevData.h"

#include "ui_DimmingTool_NV_Net.h"

#include <IntegrationSeams.h>

#include <QLabel>
#include <QTimer>

DimmingTool_NV_Net::DimmingTool_NV_Net(QWidget* parent)
    : DimmingToolWindow(parent)
    , ui(new Ui::DimmingTool_NV_Net)
    , devData(std::make_unique<getDevData>())
{
    ui->setupUi(this);
    DimmingTestRun::Hooks hooks;
    hooks.channel = [] { return 0; };  // the network tool has no channel control
    hooks.resultRow = [](int) { return 0; };
    hooks.afterRun = [this](int) { afterRun(); };
    setUpWaveformTest(ui, QByteArray::fromHex("FAFB3344"), std::move(hooks),
                      [this](bool on, const QString& path) { return devData->setRecording(on, path); });

    statusLabel = new QLabel(this);
    statusLabel->setMinimumSize(150, 20);
    statusBar()->addWidget(statusLabel);
    statusLabel->setText(tr("网未打开"));

    connect(ui->widget_SaveAndPlay, &SaveAndPlay::sendShowData, this, &DimmingTool_NV_Net::getShowData);
    connect(devData.get(), &getDevData::sendShowData, this, &DimmingTool_NV_Net::getShowData);
    ui->pushButton_SaveData->setEnabled(false);
}

DimmingTool_NV_Net::~DimmingTool_NV_Net()
{
    devData.reset();  // stops and joins the receive loop, releases the socket
    delete ui;
}

void DimmingTool_NV_Net::on_pushButton_Open_clicked()
{
    if (!netOpen) {
        if (!devData->InitClass(kReceivePort)) {
            // Nothing would arrive: say so instead of showing an open receiver.
            const QString text = tr("网口打开失败");
            statusLabel->setText(text);
            cw::seam::showMessageBox(cw::seam::BoxKind::Warning, QStringLiteral("网口连接"),
                                     text + QStringLiteral("：端口 %1 无法绑定").arg(kReceivePort), this);
            return;
        }
        devData->start(QThread::InheritPriority);
        ui->pushButton_Open->setText(tr("关闭"));
        statusLabel->setText(tr("网口打开"));
        emit sendPortInfo(QStringLiteral("网口已打开， 开始接收数据"));
        waveform->restart();
        ui->pushButton_SaveData->setEnabled(true);
        netOpen = true;
        return;
    }
    devData->requestStop();
    ui->pushButton_Open->setText(tr("打开"));
    emit sendCloseSerial();
    statusLabel->setText(tr("网口关闭"));
    ui->pushButton_SaveData->setEnabled(false);
    netOpen = false;
}

void DimmingTool_NV_Net::serialPortErrorSlot(QString str)
{
    if (str == QStringLiteral("串口打开失败") || str == QStringLiteral("发送指令失败")) {
        ui->pushButton_Open->setText(tr("打开"));
        netOpen = false;
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, QStringLiteral("串口连接"), str, this);
    }
    statusLabel->setText(str);
}

void DimmingTool_NV_Net::all_comboBox_change(int)
{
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
    if (test->isUnderWay()) {
        // The repeating test ends after the run under way.
        stopAfterRun = true;
        ui->pushButton_startTest->setEnabled(false);
        ui->pushButton_startTest_2->setEnabled(false);
        return;
    }
    stopAfterRun = false;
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
                                 QStringLiteral("单通道 %1通道 测试 完成;  测试结束!!! ").arg(0), this);
        test->release();
    } else if (stopAfterRun) {
        stopAfterRun = false;
        test->release();
    } else {
        test->nextRun();
    }
}

