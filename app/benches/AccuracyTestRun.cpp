// A run of the turntable accuracy bench: the start's checks and result files, the worker
// that measures line after line and steps the up-down turntable, the stop, the return of
// both turntables and the final verdicts.
#include "AccuracyTest.h"

#include "UiSeams.h"
#include "ui_AccuracyTest.h"

#include <BenchPaths.h>
#include <IntegrationSeams.h>
#include <MotorSDK.h>
#include <MoveLimits.h>
#include <Sleep.h>
#include <StartChecks.h>

#include <QDir>

#include <cmath>

namespace {
constexpr float kStepSpeed = 4.0f;
constexpr float kReturnSpeed = 3.0f;
constexpr double kFarthestTarget = 10000;  // metres: beyond the range of every lidar
constexpr double kFullTurn = 360;          // degrees, either way

QString number(double value)
{
    return QStringLiteral("%1").arg(value);
}

// A failed move goes again only when it sent nothing (its port did not open, its start
// never answered): any other may have turned the turntable, and a second move would add
// to it. A refused one would only be refused, and boxed, again.
bool sentNothingSince(const MotorSDK& motor, double travelSentBefore)
{
    return motor.travelSent() == travelSentBefore && !motor.stopRequested() && !motor.moveWasRefused();
}

// Holds a turntable's moves to an allowance of travel (MotorSDK::travelSent) while it lives.
class TravelBound {
public:
    TravelBound(MotorSDK& motor, double units)
        : motor_(motor)
    {
        motor_.setTravelAllowance(units);
    }
    ~TravelBound() { motor_.setTravelAllowance(-1); }
    TravelBound(const TravelBound&) = delete;
    TravelBound& operator=(const TravelBound&) = delete;

private:
    MotorSDK& motor_;
};
}  // namespace

// ---- Start ----

void AccuracyTest::onStartTest()
{
    const auto refuse = [this](const QString& title, const QString& text) {
        cw::ui::showBox(cw::ui::BoxKind::Information, this, title, text);
    };
    const QString tip = tr("提示");
    const QString tipe = tr("tipe");
    if (busy())
        return refuse(tip, tr("测试进行中，请等待测试结束!!!"));
    // The machine number, the port and the line keep the boxes the bench always had.
    StartChecks machine;
    machine.filled(StartChecks::nameOf(ui->label_9), ui->lineEdit_ID->text(), tr("请先输入机器编号!!!"));
    if (!machine.passed())
        return refuse(tip, machine.refusal());
    if (!m_UpDownOpen.load())
        return refuse(tipe, tr("上下转台未开启!!!"));
    StartChecks startLine;
    startLine.whole(StartChecks::nameOf(ui->label_16), ui->lineEdit_line->text(), 0, m_ChannelCount - 1,
                    tr("输入的测试通道号异常!!!"));
    if (!startLine.passed())
        return refuse(tipe, startLine.refusal());
    const int line = ui->lineEdit_line->text().toInt();
    const QString malformed = fieldRefusal();
    if (!malformed.isEmpty())
        return refuse(tip, malformed);
    if (m_LidarType.contains(QLatin1String("TQ_v4_0")) && m_MovParameters.size() < m_ChannelCount)
        return refuse(tip, tr("步进参数只有%1项，不足%2线，请先确认上下光斑!!!")
                               .arg(m_MovParameters.size())
                               .arg(m_ChannelCount));
    const QString badStep = programmeRefusal();
    if (!badStep.isEmpty())
        return refuse(tip, badStep);
    // The run ends by turning back by the difference to these: never from an unknown place.
    const QString unknownStart = startPositionRefusal();
    if (!unknownStart.isEmpty())
        return refuse(tip, unknownStart);
    QString base = benchpath::resultPath(QStringLiteral("D:/LidarCalibrationData/"));
    if (!saveValue(base))
        return;

    ui->pushButton_start->setText(tr("正在测试"));
    stepFromForm(line);
    m_Plan = planFromForm(line);
    m_Results = LineResults();
    if (!writeRunHeader()) {
        ui->pushButton_start->setText(tr("开始测试"));
        return;
    }
    m_StopRequested = false;
    m_UpDownStepped = 0;
    m_Worker = std::thread([this] { dataProcessing(); });
}

// What a run takes from the form as numbers: the sample count (statistics of no samples are
// none), each enabled target's distance and angle range, the tolerance and, when the run
// steps by it, the spot gap (every step is half of it). The run reads them as floats.
QString AccuracyTest::fieldRefusal() const
{
    const QCheckBox* boxes[kTargets] = {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3};
    const QLabel* distanceLabels[kTargets] = {ui->label_17, ui->label_21, ui->label_24};
    const QLabel* angleLabels[kTargets] = {ui->label_14, ui->label_22, ui->label_25};
    const QLineEdit* distances[kTargets] = {ui->lineEdit_distance, ui->lineEdit_distance_2, ui->lineEdit_distance_3};
    const QLineEdit* firsts[kTargets] = {ui->lineEdit_line_a1, ui->lineEdit_line_a1_2, ui->lineEdit_line_a1_3};
    const QLineEdit* seconds[kTargets] = {ui->lineEdit_line_a2, ui->lineEdit_line_a2_2, ui->lineEdit_line_a2_3};
    StartChecks checks;
    checks
        .whole(StartChecks::nameOf(ui->label_6), ui->lineEdit_number->text(), 1, StartChecks::kLargestInt,
               tr("样本点数必须大于0!!!"))
        .require(boxes[0]->isChecked() || boxes[1]->isChecked() || boxes[2]->isChecked(),
                 tr("请至少选择一个测试距离!!!"));
    for (int k = 0; k < kTargets; ++k) {
        if (!boxes[k]->isChecked())
            continue;
        const QString distance = StartChecks::nameOf(distanceLabels[k]);
        const QString angles = distance + StartChecks::nameOf(angleLabels[k]);
        checks.floatNumber(distance, distances[k]->text(), 0, kFarthestTarget)
            .floatNumber(angles, firsts[k]->text(), -kFullTurn, kFullTurn)
            .floatNumber(angles, seconds[k]->text(), -kFullTurn, kFullTurn);
    }
    checks.floatNumber(StartChecks::nameOf(ui->label_5), ui->lineEdit_error->text(), 0, StartChecks::kUnbounded);
    if (!m_LidarType.contains(QLatin1String("TQ_v4_0")))
        checks.floatNumber(StartChecks::nameOf(ui->label_20), ui->lineEdit_gap->text(),
                           -2 * movelimit::kTurntableTravel, 2 * movelimit::kTurntableTravel);
    return checks.refusal();
}

// A TQ_v4_0 run steps by the programme: every step of its lines must be one the up-down
// turntable can make. The refusal names the key of Parameter.ini the step came from.
QString AccuracyTest::programmeRefusal() const
{
    if (!m_LidarType.contains(QLatin1String("TQ_v4_0")))
        return QString();
    QVector<float> steps;
    for (const accuracy::MovParameter& entry : m_MovParameters)
        steps.append(entry.Vpos);
    const int bad = accuracy::firstBeyondTravel(steps, m_ChannelCount);
    if (bad < 0)
        return QString();
    return tr("参数文件%1中%2的值%3超出转台范围（-%4～%4）!!!")
        .arg(accuracy::parameterFilePath(), accuracy::stepKey(m_ProgrammeGroup, bad), QString::number(double(steps[bad])),
             QString::number(movelimit::kTurntableTravel));
}

QString AccuracyTest::startPositionRefusal()
{
    // Read from turntables that stand: the run ends by turning back to them. A turntable
    // that answered "running" is refused in the words of the other refusals of a turning
    // turntable; one that did not answer, as a read that failed.
    const auto unread = [this](const MotorSDK& motor, const QString& name) {
        return motor.refusedAsRunning() ? tr("%1转台没有回答停稳（可能仍在转动），无法开始测试!!!").arg(name)
                                        : tr("读取转台位置失败，无法开始测试!!!");
    };
    if (m_LeftRightOpen.load() && !m_LeftRightMotor->readPositionIfStanding(&m_LeftRightStartPos, false))
        return unread(*m_LeftRightMotor, tr("左右"));
    if (!m_UpDownMotor->readPositionIfStanding(&m_UpDownStartPos, false))
        return unread(*m_UpDownMotor, tr("上下"));
    return QString();
}

// Half the typed gap, signed for the run's direction. The field keeps what was typed.
void AccuracyTest::stepFromForm(int line)
{
    const float spacing = float(ui->lineEdit_gap->text().toDouble() * 0.5);
    const bool upPositive = ui->checkBox_ud->isChecked();
    if (line == 0) {
        m_Step = upPositive ? -spacing : std::fabs(spacing);
        m_Descending = false;
    } else if (line == m_ChannelCount - 1) {
        m_Step = upPositive ? std::fabs(spacing) : -spacing;
        m_Descending = true;
    } else {
        // A start in the middle goes on in the direction of the last run.
        m_Step = m_Step != 0 ? std::copysign(std::fabs(spacing), m_Step) : spacing;
    }
}

AccuracyTest::RunPlan AccuracyTest::planFromForm(int line) const
{
    RunPlan plan;
    const QCheckBox* boxes[kTargets] = {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3};
    const QLineEdit* distances[kTargets] = {ui->lineEdit_distance, ui->lineEdit_distance_2, ui->lineEdit_distance_3};
    const QLineEdit* firsts[kTargets] = {ui->lineEdit_line_a1, ui->lineEdit_line_a1_2, ui->lineEdit_line_a1_3};
    const QLineEdit* seconds[kTargets] = {ui->lineEdit_line_a2, ui->lineEdit_line_a2_2, ui->lineEdit_line_a2_3};
    for (size_t k = 0; k < size_t(kTargets); ++k) {
        plan.enabled[k] = boxes[k]->isChecked();
        plan.actual[k] = distances[k]->text().toFloat();
        plan.angle1[k] = firsts[k]->text().toFloat();
        plan.angle2[k] = seconds[k]->text().toFloat();
    }
    plan.tolerance = ui->lineEdit_error->text().toFloat();
    plan.sampleCount = ui->lineEdit_number->text().toInt();
    plan.startLine = line;
    plan.lineCount = m_ChannelCount;
    plan.singleLine = ui->checkBox_single->isChecked();
    plan.descending = m_Descending;
    plan.step = m_Step;
    plan.lidarType = m_LidarType;
    for (const accuracy::MovParameter& entry : m_MovParameters)
        plan.programmeSteps.append(entry.Vpos);
    plan.upPositive = ui->checkBox_ud->isChecked();  // "上正": reverses the programme's steps
    plan.model = modelCode();
    plan.id = ui->lineEdit_ID->text();
    return plan;
}

// A typed name must not lead a file out of its folder.
bool AccuracyTest::namesAreSafe()
{
    QStringList names{ui->lineEdit_ID->text(), modelCode()};
    const QCheckBox* boxes[kTargets] = {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3};
    const QLineEdit* distances[kTargets] = {ui->lineEdit_distance, ui->lineEdit_distance_2, ui->lineEdit_distance_3};
    for (int k = 0; k < kTargets; ++k)
        if (boxes[k]->isChecked())
            names << distances[k]->text();
    for (const QString& name : names) {
        if (benchpath::leavesItsFolder(name)) {
            cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"),
                            tr("机器编号、雷达型号和测试距离中不能有“/”、“\\”或“..”：%1").arg(name));
            return false;
        }
    }
    return true;
}

bool AccuracyTest::saveValue(QString& path)
{
    const QDateTime start = cw::seam::currentDateTime();
    if (!namesAreSafe())
        return false;
    const QString folder = accuracy::resultFolder(path, modelCode(), start);
    QDir().mkpath(folder);

    const QString id = ui->lineEdit_ID->text();
    const QString reflectivity = ui->comboBox_Reflectivity->currentText();
    // The line as the number the start checked, never the typed text: that could lead the
    // file out of its folder.
    const QString lineText =
        ui->checkBox_single->isChecked() ? QString::number(ui->lineEdit_line->text().toInt()) : QString();
    const QCheckBox* boxes[kTargets] = {ui->checkBox_1, ui->checkBox_2, ui->checkBox_3};
    const QLineEdit* distances[kTargets] = {ui->lineEdit_distance, ui->lineEdit_distance_2, ui->lineEdit_distance_3};
    for (size_t k = 0; k < size_t(kTargets); ++k) {
        if (!boxes[k]->isChecked())
            continue;
        const QString name = accuracy::resultFileName(id, distances[k]->text(), reflectivity, lineText, start);
        if (!m_ResultFiles[k].open(folder + QLatin1Char('/') + name)) {
            // The run does not start: the files opened for it are of no use.
            for (accuracy::RangeAccuracyCsvFile& file : m_ResultFiles)
                file.close();
            cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"),
                            tr("数据文件%1打开失败！").arg(k + 1));
            return false;
        }
    }
    ui->lineEdit_path->setText(folder);
    return true;
}

bool AccuracyTest::writeRunHeader()
{
    for (size_t k = 0; k < size_t(kTargets); ++k)
        if (m_Plan.enabled[k])
            m_ResultFiles[k].writeRunHeader(m_Plan.model, m_Plan.id, m_Plan.sampleCount, m_Plan.actual[k],
                                            m_Plan.angle1[k], m_Plan.angle2[k]);
    // A run whose results could not all be kept does not start.
    if (reportFailedResultFiles()) {
        for (accuracy::RangeAccuracyCsvFile& file : m_ResultFiles)
            file.close();
        return false;
    }
    log(tr("********************开始测试:  %1_%2   LineID:%3 ********************")
            .arg(m_Plan.model, m_Plan.id)
            .arg(m_Plan.startLine));
    log(tr("******************正在测试:***************************************"));
    log(QString());
    log(tr("采集角度的范围:\t%1 -- %2").arg(double(m_Plan.angle1[0])).arg(double(m_Plan.angle2[0])));
    log(QString());
    return true;
}

bool AccuracyTest::resultFileFailed()
{
    for (accuracy::RangeAccuracyCsvFile& file : m_ResultFiles)
        if (file.file().failed())
            return true;
    return false;
}

bool AccuracyTest::reportFailedResultFiles()
{
    return bench::reportFailedFiles(
        this, {&m_ResultFiles[0].file(), &m_ResultFiles[1].file(), &m_ResultFiles[2].file()});
}

// ---- Run worker ----

void AccuracyTest::dataProcessing()
{
    RunEnd end = measureLines();
    for (int k = 0; k < kTargets; ++k)
        m_Collector.setCollection(k, false, 0, 0, 0, 0);
    // Only one side ends a run: a stop that came after the last line still counts as a stop.
    if (m_StopRequested.exchange(true) && end == RunEnd::Finished)
        end = RunEnd::Stopped;
    if (end != RunEnd::Finished)
        for (accuracy::RangeAccuracyCsvFile& file : m_ResultFiles)
            file.writeStopLine();
    m_EvaluationPending = true;
    QMetaObject::invokeMethod(this, [this] { onLinesEnded(); }, Qt::QueuedConnection);
    returnToStartPositions();
    QMetaObject::invokeMethod(this, [this] { onWorkerLeft(); }, Qt::QueuedConnection);
}

AccuracyTest::RunEnd AccuracyTest::measureLines()
{
    int line = m_Plan.startLine;
    const int lastLine = m_Plan.descending ? 0 : m_Plan.lineCount - 1;
    for (;;) {
        if (m_StopRequested.load())
            return RunEnd::Stopped;
        startCollection(line);
        accuracy::AccuracySampleCollector::Samples samples;
        if (!m_Collector.waitForSamples(samples, m_StopRequested))
            return RunEnd::Stopped;
        processLine(line, samples);
        if (resultFileFailed())
            return RunEnd::WriteFailed;
        if (m_Plan.singleLine || line == lastLine)
            return RunEnd::Finished;
        if (m_StopRequested.load())
            return RunEnd::Stopped;
        const int next = line + (m_Plan.descending ? -1 : 1);
        QMetaObject::invokeMethod(
            this, [this, next] { ui->lineEdit_line->setText(QString::number(next)); }, Qt::QueuedConnection);
        if (!verticalStep(line, next))
            return m_StopRequested.load() ? RunEnd::Stopped : RunEnd::StepFailed;
        line = next;
    }
}

void AccuracyTest::startCollection(int line)
{
    // A switch, not an array of member-function pointers: GCC 12 with ASan and UBSan
    // together miscompiles the indexing of such an array (UBSan then reports an index far
    // out of bounds).
    for (size_t k = 0; k < size_t(kTargets); ++k) {
        if (!m_Plan.enabled[k])
            continue;
        const double angle1 = m_Plan.angle1[k];
        const double angle2 = m_Plan.angle2[k];
        switch (k) {
        case 0: isStart1(true, line, angle1, angle2, m_Plan.sampleCount); break;
        case 1: isStart2(true, line, angle1, angle2, m_Plan.sampleCount); break;
        default: isStart3(true, line, angle1, angle2, m_Plan.sampleCount); break;
        }
    }
}

void AccuracyTest::processLine(int line, const accuracy::AccuracySampleCollector::Samples& samples)
{
    const double tol = double(m_Plan.tolerance) / 100.0;
    for (size_t k = 0; k < size_t(kTargets); ++k) {
        if (!m_Plan.enabled[k])
            continue;
        const QVector<double>& values = samples[k];
        const accuracy::LineQuantities q = accuracy::lineQuantities(values, m_Plan.actual[k], tol);
        m_ResultFiles[k].writeLineBlock(line, values, m_Plan.actual[k], q, m_Plan.tolerance);
        m_Results.difference[k][size_t(line)] = float(q.difference);
        m_Results.repeatability[k][size_t(line)] = float(q.r95);
        if (k != 0)
            continue;
        log(tr("通道: %1 : 所有采集的雷达距离:").arg(line));
        QString text;
        for (int i = 0; i < values.size(); ++i) {
            if (i > 0 && i % 10 == 0) {
                log(text);
                text.clear();
            }
            text += number(values[i]) + QLatin1Char('\t');
        }
        log(text);
        log(QString());
        log(tr("实际值: %1;\t平均值：%2;\t差值(实-平):  %3;\t单位(cm)")
                .arg(number(double(m_Plan.actual[k])), number(q.mean), number(q.difference)));
        log(QString());
        log(tr("距离准度合格标准(差值的范围)±： %1(cm)").arg(number(double(m_Plan.tolerance))));
        log(q.accurate ? tr("距离准度合格") : tr("距离准度不合格"));
        log(QString());
        log(tr("距离重复精度95%合格标准±:\t %1 cm").arg(number(double(m_Plan.tolerance))));
        log(tr("距离： 重复精度95%: %1 ;\t\t重复精度99%: %2 ").arg(number(q.r95), number(q.r99)));
        log(q.repeatable ? tr("距离95%重复精度合格") : tr("距离95%重复精度不合格"));
        log(QString());
        log(QString());
        log(QString());
    }
    m_Results.measured[size_t(line)] = true;
}

bool AccuracyTest::verticalStep(int lineBefore, int lineAfter)
{
    float length = m_Plan.step;
    if (m_Plan.lidarType.contains(QLatin1String("VQ128S2"))) {
        // Two lines of this model share one spot row: those steps need no move.
        const bool shared = m_Plan.descending ? (lineBefore % 2 != 0 && lineBefore >= 9 && lineBefore <= 21)
                                              : (lineBefore % 2 == 0 && lineBefore >= 8 && lineBefore <= 20);
        if (shared)
            return true;
    } else if (m_Plan.lidarType.contains(QLatin1String("TQ_v4_0"))) {
        const int entry = m_Plan.lineCount - lineAfter - 1;
        if (entry < 0 || entry >= m_Plan.programmeSteps.size()) {
            log(tr("步进参数中没有第%1项，测试结束！").arg(entry));
            return false;
        }
        length = m_Plan.programmeSteps[entry];
        if (m_Plan.upPositive)
            length = -length;
    }
    if (!moveUpDown(length))
        return false;
    cw::sleepFor(std::chrono::milliseconds(10));
    return true;
}

// A failed step that sent nothing is tried once more; any other failure ends the run.
// All the travel its sends could make counts towards what the way back may undo: a failed
// move may have gone all the way.
bool AccuracyTest::moveUpDown(float length)
{
    for (bool retried = false;; retried = true) {
        const double sentBefore = m_UpDownMotor->travelSent();
        const bool moved = m_UpDownMotor->ContrulMove(length, kStepSpeed);
        m_UpDownStepped += m_UpDownMotor->travelSent() - sentBefore;
        if (moved)
            return true;
        if (m_StopRequested.load())
            return false;
        if (retried || !sentNothingSince(*m_UpDownMotor, sentBefore)) {
            log(tr("上下转台步进失败，测试结束！"));
            return false;
        }
        log(tr("等待上下转台步进"));
    }
}

void AccuracyTest::returnToStartPositions()
{
    // The bench is going: its turntables have been told to stop where they are.
    if (m_Closing.load())
        return;
    struct Turntable {
        MotorSDK* motor;
        const std::atomic<bool>& open;
        float start;
        double stepped;
        QString name;
    };
    const Turntable turntables[] = {
        {m_LeftRightMotor.get(), m_LeftRightOpen, m_LeftRightStartPos, 0.0, tr("左右")},
        {m_UpDownMotor.get(), m_UpDownOpen, m_UpDownStartPos, m_UpDownStepped, tr("上下")},
    };
    for (const Turntable& table : turntables)
        if (table.open.load() && !returnTurntable(*table.motor, table.start, table.stepped, table.name))
            log(tr("%1转台复位失败！").arg(table.name));
}

// A run of many lines steps further than one move may go (MoveLimits.h: a turn, which
// MotorSDK checks on every move), so the way back goes in equal parts of at most a turn,
// each checked there like any move and read back here. The way back sends no more than the
// run's own travel and one turn besides (a knock, the arrival tolerance of each step),
// counted as MotorSDK counts what its sends can move the turntable: a turntable further away
// than that was not taken there by this run, and a position read wrong must not send it
// round and round.
bool AccuracyTest::returnTurntable(MotorSDK& motor, float start, double stepped, const QString& name)
{
    float position = 0;
    if (!readReturnPosition(motor, position, name))
        return false;
    double way = double(start) - double(position);
    if (way == 0)
        return true;
    const double reach = stepped + movelimit::kTurntableTravel;
    if (!(std::fabs(way) <= reach)) {
        emit SendMessgeSignal(tr("%1转台离测试起点%2，多于本次测试转动的%3再加%4，未复位！")
                                  .arg(name, QString::number(std::fabs(way)), QString::number(stepped),
                                       QString::number(movelimit::kTurntableTravel)),
                              1);
        return false;
    }
    const TravelBound bound(motor, reach);
    bool retried = false;
    for (;;) {
        // Each part is planned from where the turntable stands: what remains, in equal parts.
        // A correctly rounded quotient of a way within `parts` turns does not pass one turn,
        // nor does its float.
        const int parts = int(std::ceil(std::fabs(way) / movelimit::kTurntableTravel));
        const float part = float(way / parts);
        const double sentBefore = motor.travelSent();
        if (motor.ContrulMove(part, kReturnSpeed)) {
            const double target = double(position) + double(part);
            if (!readReturnPosition(motor, position, name))
                return false;
            if (!movelimit::turntableAt(position, target)) {
                emit SendMessgeSignal(tr("%1转台停在%2，未到达复位目标%3！")
                                          .arg(name, QString::number(double(position)), QString::number(target)),
                                      1);
                return false;
            }
            if (parts == 1)
                return true;
        } else {
            // A closing bench, a stopped turntable or a part that may have turned it does
            // not try again.
            if (retried || m_Closing.load() || !sentNothingSince(motor, sentBefore))
                return false;
            retried = true;
            log(tr("等待%1转台复位").arg(name));
            if (!readReturnPosition(motor, position, name))
                return false;
        }
        way = double(start) - double(position);
        if (way == 0)
            return true;
    }
}

bool AccuracyTest::readReturnPosition(MotorSDK& motor, float& position, const QString& name)
{
    // A part is planned only from a turntable that answers standing: one still moving would
    // take the next part on top of its own move.
    if (motor.readStandingPosition(&position))
        return true;
    emit SendMessgeSignal(tr("读取%1转台位置失败！").arg(name), 1);
    return false;
}

void AccuracyTest::evaluateResults()
{
    const double tol = double(m_Plan.tolerance) / 100.0;
    for (int line = 0; line < m_Plan.lineCount && line < kMaxLines; ++line) {
        if (!m_Results.measured[size_t(line)])
            continue;
        for (size_t k = 0; k < size_t(kTargets); ++k) {
            if (!m_Plan.enabled[k])
                continue;
            const float d = m_Results.difference[k][size_t(line)];
            const float r = m_Results.repeatability[k][size_t(line)];
            const bool accurate = accuracy::withinTolerance(d, tol);
            const bool repeatable = accuracy::repeatableWithin(r, tol);
            m_ResultFiles[k].writeVerdicts(line, d, accurate, r, repeatable);
            if (k != 0)
                continue;
            log((accurate ? tr("通道: %1 : 雷达距离准度合格！\t\t\t误差的平均值为:\t\t%2")
                          : tr("通道: %1 : 雷达距离准度 不合格！\t\t误差的平均值为:\t\t%2"))
                    .arg(line)
                    .arg(double(d)));
            log((repeatable ? tr("通道: %1 : 雷达距离精度合格！\t\t95%的重复精度为:\t\t%2")
                            : tr("通道: %1 : 雷达距离精度 不合格！\t95%的重复精度为:\t\t%2"))
                    .arg(line)
                    .arg(double(r)));
        }
    }
    for (accuracy::RangeAccuracyCsvFile& file : m_ResultFiles)
        file.close();
    QMetaObject::invokeMethod(this, [this] { onEvaluationEnded(); }, Qt::QueuedConnection);
}

// ---- Ends, in the GUI thread ----

void AccuracyTest::onLinesEnded()
{
    if (!m_EvaluationPending.exchange(false))
        return;
    // Before the evaluation writes to the files again.
    reportFailedResultFiles();
    m_Evaluation = std::thread([this] { evaluateResults(); });
}

void AccuracyTest::onWorkerLeft()
{
    if (m_Worker.joinable())
        m_Worker.join();
    ui->pushButton_start->setText(tr("开始测试"));
}

void AccuracyTest::onEvaluationEnded()
{
    if (m_Evaluation.joinable())
        m_Evaluation.join();
    reportFailedResultFiles();
}

void AccuracyTest::onStopTest()
{
    // Nothing to stop, or the run already ends by itself.
    if (!m_Worker.joinable() || m_StopRequested.exchange(true))
        return;
    m_Collector.interrupt();
    emit isStart1(false, 0, 0.0, 0.0, 0);
    emit isStart2(false, 0, 0.0, 0.0, 0);
    emit isStart3(false, 0, 0.0, 0.0, 0);
    cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("information"), tr("测试中途停止!!!"));
    log(tr("******************测试停止:***************************************"));
    log(QString());
}

void AccuracyTest::stopThreads()
{
    m_StopRequested = true;
    m_Collector.interrupt();
    if (m_Worker.joinable())
        m_Worker.join();
    // The worker's hand-over to the GUI thread may not come any more: its verdicts are
    // written here instead, so a stopped run's files end as a stop ends them.
    if (m_EvaluationPending.exchange(false))
        evaluateResults();
    if (m_Evaluation.joinable())
        m_Evaluation.join();
}
