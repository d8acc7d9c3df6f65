/*
 * Runs the angle-window accuracy test, all on the GUI thread. The OK button either checks the form
 * and starts, or stops. A start reads the window, the sample count and the target in metres as
 * centimetres, clears earlier samples, opens a CSV named from the model code, radar number,
 * reflectivity and time, writes the target and emits startTesting. processFrame then adds one
 * centimetre sample for each point inside the window and sends the growing point set out by
 * setTestData. Once the count is reached, evaluate sorts, judges, writes, logs, closes the file
 * and stops.
 */
#include "AccuracyTest_TQ.h"

#include "BenchForms.h"
#include "UiSeams.h"
#include "ui_AccuracyTest_TQ.h"

#include <BenchPaths.h>
#include <IntegrationSeams.h>
#include <StartChecks.h>

#include <QDir>
#include <QEvent>

#include <algorithm>

namespace {
constexpr int kLogCap = 100;
// The distance field is checked from 0 up to this bound.
constexpr double kFarthestTarget = 10000;  // metres: beyond the range of every lidar
}

AccuracyTest_TQ::AccuracyTest_TQ(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::AccuracyTest_TQ>())
    , m_TestPoints(new pcl::PointCloud<PointInfo>)
{
    ui->setupUi(this);
    m_Log = std::make_unique<DimmingMessageLog>(ui->listView_tis, kLogCap);
}

AccuracyTest_TQ::~AccuracyTest_TQ() = default;

void AccuracyTest_TQ::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        bench::retranslateForm(this, *ui);
        ui->pushButton_OK->setText(m_TestStarted ? tr("结束测试") : tr("开始测试"));
    }
    QWidget::changeEvent(event);
}

void AccuracyTest_TQ::setLidarType(QString typeName)
{
    // Characters from index 17 on become the model code used in folder and file names; a shorter
    // string gives an empty code.
    m_ModelCode = typeName.mid(17);
    ui->lineEdit_type->setText(m_ModelCode);
}

void AccuracyTest_TQ::receiveTips(QString isPass)
{
    m_Log->append(isPass);
}

void AccuracyTest_TQ::on_pushButton_clear_clicked()
{
    m_Log->clear();
}

void AccuracyTest_TQ::on_pushButton_OK_clicked()
{
    // The button toggles: a running test stops, otherwise a start needs the form to pass its
    // checks.
    if (m_TestStarted)
        stop();
    else if (inputsAccepted())
        start();
}

bool AccuracyTest_TQ::inputsAccepted()
{
    // The form's own refusals first, in its order; then the tolerance. Fewer than one sample
    // gives nothing to judge.
    StartChecks checks;
    checks
        .floatNumber(StartChecks::nameOf(ui->label_17), ui->lineEdit_distance->text(), 0, kFarthestTarget,
                     tr("目标距离值为空！！！"))
        .whole(StartChecks::nameOf(ui->label_6), ui->lineEdit_number->text(), 1, StartChecks::kLargestInt,
               tr("采集点数为空！！！"))
        .filled(StartChecks::nameOf(ui->label_9), ui->lineEdit_radarNumber->text(), tr("雷达编号为空！！！"))
        .floatWindow(StartChecks::nameOf(ui->label_14), ui->lineEdit_line_H_aMin->text(),
                     ui->lineEdit_line_H_aMax->text(), tr("水平角度为空，左边角度不能大于或等于右边！！！"))
        .floatWindow(StartChecks::nameOf(ui->label_20), ui->lineEdit_line_V_aMin->text(),
                     ui->lineEdit_line_V_aMax->text(), tr("垂直角度为空，左边角度不能大于或等于右边！！！"))
        .whole(StartChecks::nameOf(ui->label_22), ui->lineEdit_range->text(), 0, StartChecks::kLargestInt);
    if (checks.passed())
        return true;
    cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), checks.refusal());
    return false;
}

void AccuracyTest_TQ::start()
{
    m_Window = {ui->lineEdit_line_H_aMin->text().toFloat(), ui->lineEdit_line_H_aMax->text().toFloat(),
                ui->lineEdit_line_V_aMin->text().toFloat(), ui->lineEdit_line_V_aMax->text().toFloat()};
    m_SampleTarget = ui->lineEdit_number->text().toInt();
    // Example: 12.5 m gives 1250 cm. It must be set before openResultFile writes the target.
    m_TargetCm = ui->lineEdit_distance->text().toFloat() * 100;
    m_Samples.clear();
    m_TestPoints->clear();

    // Each radar number gets its own folder under the model and date.
    const QString folder = benchpath::resultPath(QStringLiteral("D:/LidarCalibrationData/")) + m_ModelCode +
                           QStringLiteral("_AccuracyTest/") +
                           cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') +
                           bench::namePart(ui->lineEdit_radarNumber->text());
    openResultFile(folder);
    // A file that did not take its first line ends the test before it begins.
    if (bench::reportFailedFiles(this, {&m_ResultFile.file()})) {
        // m_TestStarted stays false, so processFrame ignores frames until a later start succeeds.
        m_ResultFile.close();
        return;
    }
    ui->lineEdit_path->setText(folder);
    m_Log->append(tr("文件保存路径：%1").arg(folder));
    m_TestStarted = true;
    ui->pushButton_OK->setText(tr("结束测试"));
    emit startTesting();
}

bool AccuracyTest_TQ::openResultFile(QString folder)
{
    QDir().mkpath(folder);
    const QString name = m_ModelCode + QStringLiteral("_AccuracyTest_") + bench::namePart(ui->lineEdit_radarNumber->text()) +
                         QLatin1Char('_') + ui->comboBox_Reflectivity->currentText() + QLatin1Char('_') +
                         cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
                         QStringLiteral(".csv");
    if (!m_ResultFile.open(folder + QLatin1Char('/') + name)) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), tr("文件打开失败！！！"));
        return false;
    }
    m_ResultFile.writeTarget(m_TargetCm);
    return true;
}

void AccuracyTest_TQ::stop()
{
    emit endTesting();
    ui->pushButton_OK->setText(tr("开始测试"));
    m_TestStarted = false;
}

void AccuracyTest_TQ::processFrame(pcl::PointCloud<PointInfo>::Ptr cloud)
{
    // Frames outside a test and null clouds are ignored.
    if (!m_TestStarted || !cloud)
        return;
    for (const PointInfo& point : cloud->points) {
        if (!anglewindow::isSample(point, m_Window))
            continue;
        m_TestPoints->push_back(point);
        // Example: a Distance of 12.34 gives a sample of 1234 cm.
        m_Samples.append(double(point.Distance * 100.0f));
    }
    emit setTestData(m_TestPoints);
    // Every sample of the frame that reaches the target is kept: with a target of 100, 95 samples
    // plus a frame of 12 puts 107 into the evaluation.
    if (m_Samples.size() >= m_SampleTarget)
        evaluate();
}

void AccuracyTest_TQ::evaluate()
{
    // The samples are sorted in place, so the judgement and the file both get them in ascending
    // order.
    std::sort(m_Samples.begin(), m_Samples.end());
    const anglewindow::Evaluation e =
        anglewindow::evaluate(m_Samples, bench::sigmaMultiple(*ui), m_TargetCm, ui->lineEdit_range->text().toInt());
    m_ResultFile.writeResult(m_Samples, e);
    for (const QString& line : anglewindow::logLines(e))
        m_Log->append(line);

    // The file is closed before its failures are reported, so every write is counted.
    m_ResultFile.close();
    stop();
    m_Log->append(tr("结束测试"));
    bench::reportFailedFiles(this, {&m_ResultFile.file()});
    // Sending the emptied cloud clears the drawn points.
    m_TestPoints->clear();
    emit setTestData(m_TestPoints);
}
