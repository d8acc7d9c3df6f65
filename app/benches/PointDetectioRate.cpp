/*
 * Keeps the detection-rate form's expected points per frame up to date as the model, distance,
 * board size or resolutions change. The start button checks the form and signals the main window
 * to count points. The counts it sends back are written to a CSV file and evaluated. The
 * evaluation runs on m_Worker from a copied Run, reports each log line through SendMessgeSignal,
 * and queues onEvaluationEnded back to the GUI thread, which joins the worker and unlocks the
 * form. m_ResultFile is shared with the worker, so a new delivery and the destructor both join any
 * earlier worker before touching it.
 */
#include "PointDetectioRate.h"

#include "BenchForms.h"
#include "UiSeams.h"
#include "ui_PointDetectioRate.h"

#include <BenchPaths.h>
#include <IntegrationSeams.h>
#include <StartChecks.h>

#include <QDir>
#include <QEvent>

PointDetectioRate::PointDetectioRate(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PointDetectioRate>())
{
    ui->setupUi(this);
    // The log is built before the connections below, since every slot wired there may append to
    // it.
    m_Log = std::make_unique<DimmingMessageLog>(ui->listView_Log, 0);
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &PointDetectioRate::onOK_Clicked);
    connect(ui->pushButton_Clear, &QPushButton::clicked, this, &PointDetectioRate::onClear_Clicked);
    connect(ui->comboBox_lidartype, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PointDetectioRate::OnCurrentIndexChanged);
    // The widget is connected to itself so that computeDetectionRate, running on the worker
    // thread, can emit log lines. The receiver lives in the GUI thread, so Qt's default connection
    // queues each line there instead of touching the list view from the worker.
    connect(this, &PointDetectioRate::SendMessgeSignal, this, &PointDetectioRate::setMessageEventLogShow,
            Qt::UniqueConnection);
    // Any change of distance, board size or either resolution recomputes the expected count shown
    // in the form.
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_TestPlateDistance, ui->doubleSpinBox_TestBoardLength,
                                ui->doubleSpinBox_TestBoardWidth, ui->doubleSpinBox_horizontalResolution,
                                ui->doubleSpinBox_VerticalAngleResolution})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &PointDetectioRate::OnValueChanged);
}

PointDetectioRate::~PointDetectioRate()
{
    // A worker still evaluating uses this object and m_ResultFile, so it must end before the
    // members are destroyed.
    if (m_Worker.joinable())
        m_Worker.join();
}

void PointDetectioRate::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        bench::retranslateForm(this, *ui);
        // The button's label depends on the run state, so it is set again after the form's texts
        // are retranslated.
        ui->pushButton_OK->setText(m_Running ? tr("停止") : tr("开始"));
    }
    QWidget::changeEvent(event);
}

void PointDetectioRate::setMessageEventLogShow(QString str, int contrl)
{
    bench::showMessage(this, *m_Log, str, contrl);
}

void PointDetectioRate::onClear_Clicked()
{
    m_Log->clear();
}

// Choosing a model loads its two resolutions. The explicit OnValueChanged call recomputes the
// count with the new model index even when both resolutions are unchanged, because setValue emits
// nothing when the value stays the same.
void PointDetectioRate::OnCurrentIndexChanged(int index)
{
    const detection::Resolution resolution = detection::resolutionForModel(index);
    ui->doubleSpinBox_horizontalResolution->setValue(resolution.horizontal);
    ui->doubleSpinBox_VerticalAngleResolution->setValue(resolution.vertical);
    OnValueChanged(0);
}

void PointDetectioRate::OnValueChanged(double)
{
    const double count = detection::expectedPoints(
        ui->doubleSpinBox_TestPlateDistance->value(), ui->doubleSpinBox_TestBoardLength->value(),
        ui->doubleSpinBox_TestBoardWidth->value(), ui->doubleSpinBox_horizontalResolution->value(),
        ui->doubleSpinBox_VerticalAngleResolution->value(), ui->comboBox_lidartype->currentIndex());
    // Shown with six significant digits. onOK_Clicked reads this text back, so a run's expected
    // count is this rounded value, not the unrounded result.
    ui->lineEdit_ValidPointsPerFrame->setText(QString::number(count, 'g', 6));
}

void PointDetectioRate::setAngleRange(QVector<int> angles)
{
    // Fewer than four values leave the angles, the four fields and the distance as they were.
    if (angles.size() < 4)
        return;
    // Hundredths of a degree become degrees: 1250 becomes 12.5 and -4550 becomes -45.5.
    m_HMinAngle = float(angles[0] / 100.0);
    m_HMaxAngle = float(angles[1] / 100.0);
    m_VMinAngle = float(angles[2] / 100.0);
    m_VMaxAngle = float(angles[3] / 100.0);
    ui->Edit_MinAngle->setText(QString::number(double(m_HMinAngle), 'g', 6));
    ui->Edit_MaxAngle->setText(QString::number(double(m_HMaxAngle), 'g', 6));
    ui->Edit_MinAngle_V->setText(QString::number(double(m_VMinAngle), 'g', 6));
    ui->Edit_MaxAngle_V->setText(QString::number(double(m_VMaxAngle), 'g', 6));
    // The distance stored by setBoardDistance reaches the form only here, after the angles. The
    // recount below covers the case where setValue emitted nothing because the distance was
    // unchanged.
    ui->doubleSpinBox_TestPlateDistance->setValue(m_PlateDistance);
    OnValueChanged(0);
}

void PointDetectioRate::setInputsLocked(bool locked)
{
    // Locks the parameter group and the Clear button during a run. The start/stop button stays
    // usable so the run can be stopped.
    ui->groupBox->setEnabled(!locked);
    ui->pushButton_Clear->setEnabled(!locked);
}

// A run names its file after the machine code, counts the points of the picked window (the
// main window's selection box) and compares them with a count above 0. The angles of the pick
// are only recorded: a board that one line of the lidar crosses gives a single angle.
QString PointDetectioRate::startRefusal() const
{
    StartChecks checks;
    // The frame count must lie between 1 and the spin box's own maximum. The expected count tested
    // is the one onOK_Clicked has just read from the form's text.
    checks.filled(StartChecks::nameOf(ui->label_MachineCoding), ui->lineEdit_MachineCoding->text())
        .value(StartChecks::nameOf(ui->label_3), ui->spinBox_FramesCapturedNumber->value(), 1,
               ui->spinBox_FramesCapturedNumber->maximum())
        .span(StartChecks::nameOf(ui->label_InitialDistance_2), ui->Edit_MinAngle->text(), ui->Edit_MaxAngle->text())
        .span(StartChecks::nameOf(ui->label_MachineCoding_2), ui->Edit_MinAngle_V->text(),
              ui->Edit_MaxAngle_V->text())
        .positive(StartChecks::nameOf(ui->label_5), m_ExpectedPoints);
    return checks.refusal();
}

void PointDetectioRate::onOK_Clicked()
{
    // Recomputed first so that m_ExpectedPoints, read back from the shown text, matches the
    // current form on both a start and a stop.
    OnValueChanged(0);
    m_ExpectedPoints = ui->lineEdit_ValidPointsPerFrame->text().toDouble();
    if (!m_Running) {
        const QString refusal = startRefusal();
        // A refused start returns before m_Running flips, so the form stays idle and unlocked.
        if (!refusal.isEmpty()) {
            cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), refusal);
            return;
        }
        // The frame count is fixed here. The main window reads frameCount() while counting, and
        // parametersFromForm uses this copy, so later edits of the spin box do not change the run.
        m_FrameCount = ui->spinBox_FramesCapturedNumber->value();
        setInputsLocked(true);
        // The main window starts counting the selection box's points on this signal and answers
        // with getStartSaveDataSlot once it has its frames.
        emit sendOkSignal(true);
        m_Log->append(tr("开始检测..."));
        m_Log->append(tr("检测中..."));
        ui->pushButton_OK->setText(tr("停止"));
    } else {
        // A stop tells the main window to turn counting off and drop its counts, so no delivery
        // and no file follow.
        emit sendOkSignal(false);
        setInputsLocked(false);
        m_Log->append(tr("停止检测"));
        ui->pushButton_OK->setText(tr("开始"));
    }
    // Flipped only when neither branch returned early. onEvaluationEnded also sets it false when
    // an evaluation completes.
    m_Running = !m_Running;
}

detection::RunParameters PointDetectioRate::parametersFromForm() const
{
    detection::RunParameters run;
    run.model = ui->comboBox_lidartype->currentText();
    run.machineCode = ui->lineEdit_MachineCoding->text();
    run.frames = m_FrameCount;
    run.distance = ui->doubleSpinBox_TestPlateDistance->value();
    run.length = ui->doubleSpinBox_TestBoardLength->value();
    run.width = ui->doubleSpinBox_TestBoardWidth->value();
    run.horizontal = ui->doubleSpinBox_horizontalResolution->value();
    run.vertical = ui->doubleSpinBox_VerticalAngleResolution->value();
    run.hMin = ui->Edit_MinAngle->text();
    run.hMax = ui->Edit_MaxAngle->text();
    run.vMin = ui->Edit_MinAngle_V->text();
    run.vMax = ui->Edit_MaxAngle_V->text();
    run.expectedText = ui->lineEdit_ValidPointsPerFrame->text();
    return run;
}

void PointDetectioRate::getStartSaveDataSlot(QVector<int> PointCount, bool mIs400_Or_320)
{
    // The file belongs to an evaluation until it ends.
    if (m_Worker.joinable())
        m_Worker.join();
    // One timestamp names both the folder and the file: <result
    // path><model>_<yyyy-MM-dd>/<model>_<machine code part>_<yyyy-MM-dd-hh-mm-ss>.csv.
    const QDateTime now = cw::seam::currentDateTime();
    const QString model = ui->comboBox_lidartype->currentText();
    const QString folder = benchpath::resultPath(QStringLiteral("D:/PointDetectioRateTest/")) + model + QLatin1Char('_') +
                           now.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/');
    QDir().mkpath(folder);
    const QString path = folder + model + QLatin1Char('_') + bench::namePart(ui->lineEdit_MachineCoding->text()) +
                         QLatin1Char('_') + now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral(".csv");
    // When the open fails, the code only shows a box. The path is still shown below and the
    // evaluation still runs and logs.
    if (!m_ResultFile.open(path))
        cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), tr("文件打开失败！！！"));
    ui->lineEdit_SaveDataPath->setText(path);
    // The Run holds copies of the form's parameters, the counts, the 400/320 flag and the expected
    // count, so the worker never reads widgets. The lambda below captures it by value.
    Run run{parametersFromForm(), PointCount, mIs400_Or_320, m_ExpectedPoints};
    // The header is written here, on the GUI thread, before the worker starts appending values to
    // the same file.
    m_ResultFile.writeHeader(run.parameters);
    m_Is400Or320 = mIs400_Or_320;
    m_PointCounts = PointCount;
    m_Log->append(tr("数据采集完成，计算中..."));
    // Any previous worker was joined above, so assigning a new thread to m_Worker does not replace
    // a joinable one.
    m_Worker = std::thread([this, run] { computeDetectionRate(run); });
}

void PointDetectioRate::computeDetectionRate(const Run& run)
{
    // Every log line goes through the queued self-connection, never to the log widget directly,
    // because this runs on m_Worker.
    const auto log = [this](const QString& line) { emit SendMessgeSignal(line, 0); };
    log(detection::summary(run.parameters));
    log(QString());
    // The per-frame values come from the counts, the frame count and the 400/320 flag. The same
    // values are logged, written to the file and totalled.
    const QVector<double> values = detection::frameValues(run.counts, run.parameters.frames, run.pairs);
    for (const QString& line : detection::valueLogLines(values))
        log(line);
    m_ResultFile.writeValues(values);
    const detection::Totals totals = detection::totals(values, run.expected);
    log(tr("总点数为: %1").arg(QString::number(totals.total, 'g', 6)));
    log(tr("平均点数为: %1").arg(QString::number(totals.average, 'g', 6)));
    log(tr("检出率为: %1 %").arg(QString::number(totals.rate, 'g', 6)));
    m_ResultFile.writeTotals(totals);
    // The file is closed on the worker before the end is queued, so onEvaluationEnded reports on a
    // closed file.
    m_ResultFile.close();
    log(tr("检测完成"));
    log(QString());
    // Queued to the GUI thread because onEvaluationEnded joins this very thread, which it could
    // not do from inside it.
    QMetaObject::invokeMethod(this, [this] { onEvaluationEnded(); }, Qt::QueuedConnection);
}

void PointDetectioRate::onEvaluationEnded()
{
    // When this queued call runs, computeDetectionRate has already posted its last step, so the
    // join waits at most for the thread to return.
    if (m_Worker.joinable())
        m_Worker.join();
    setInputsLocked(false);
    ui->pushButton_OK->setText(tr("开始"));
    m_Running = false;
    // Reports the result file if any of its line writes failed, after the form is unlocked.
    bench::reportFailedFiles(this, {&m_ResultFile.file()});
}
