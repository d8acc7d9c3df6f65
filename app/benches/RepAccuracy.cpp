/*
 * Runs the reflectivity and repeatability pages, which share one log. A reflectivity start checks
 * the form, fixes the chosen board's intensity band and asks for channel 0 through setRefParam.
 * Each delivery to disposeRef judges one channel, logs the verdict and asks for the next channel,
 * until kChannelsPerRun channels are done. The current channel is kept in lineEdit_channel, the
 * state the two methods share. A repeatability start checks its fields, builds the result folder
 * path and hands everything on through setParam.
 */
#include "RepAccuracy.h"

#include "BenchFiles.h"
#include "BenchForms.h"
#include "ReflectivityCheck.h"
#include "UiSeams.h"
#include "ui_RepAccuracy.h"

#include <BenchPaths.h>
#include <StartChecks.h>

#include <QCloseEvent>
#include <QEvent>

namespace {
constexpr int kLogCap = 100;
// Channels 0 and 1 are judged. disposeRef stops asking once the next channel would be 2.
constexpr int kChannelsPerRun = 2;
constexpr double kFarthestTarget = 1e6;  // cm: beyond the range of every lidar
constexpr double kTopIntensity = 255;

// Marked for translation under the RepAccuracy context and translated with tr() at each use, so
// the text follows the language in force.
const char* const kWindowRefusal = QT_TRANSLATE_NOOP("RepAccuracy", "水平角度为空，左边角度不能大于或等于右边！！！");
}  // namespace

RepAccuracy::RepAccuracy(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RepAccuracy>())
{
    ui->setupUi(this);
    m_Log = std::make_unique<DimmingMessageLog>(ui->listView_tis, kLogCap);
}

RepAccuracy::~RepAccuracy() = default;

void RepAccuracy::setCurrentPage(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

// Closing the window signals that the bench is finished, then the normal close runs.
void RepAccuracy::closeEvent(QCloseEvent* event)
{
    emit finishACC();
    QWidget::closeEvent(event);
}

void RepAccuracy::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        bench::retranslateForm(this, *ui);
    QWidget::changeEvent(event);
}

void RepAccuracy::receiveTips(QString isPass)
{
    m_Log->append(isPass);
}

void RepAccuracy::on_pushButton_clear_clicked()
{
    m_Log->clear();
}

// Both pages' clear buttons empty the one shared log.
void RepAccuracy::on_pushButton_clear_2_clicked()
{
    m_Log->clear();
}

void RepAccuracy::refuse(const QString& text)
{
    cw::ui::showBox(cw::ui::BoxKind::Information, this, tr("提示"), text);
}

void RepAccuracy::on_pushButton_OK_2_clicked()
{
    struct Band {
        const char* board;
        QLabel* label;
        QLineEdit* min;
        QLineEdit* max;
    };
    // The board is picked by finding its percentage in the combo box text. The first match in this
    // order wins.
    const Band bands[] = {{"10%", ui->label_15, ui->lineEdit_min_intensity0, ui->lineEdit_max_intensity0},
                          {"70%", ui->label_16, ui->lineEdit_min_intensity1, ui->lineEdit_max_intensity1},
                          {"200%", ui->label_17, ui->lineEdit_min_intensity2, ui->lineEdit_max_intensity2}};
    const Band* chosen = nullptr;
    for (const Band& band : bands) {
        if (ui->comboBox_ref->currentText().contains(QLatin1String(band.board))) {
            chosen = &band;
            break;
        }
    }
    // Fewer than one frame gives nothing to judge; the chosen board's band is intensities.
    StartChecks checks;
    checks
        .whole(StartChecks::nameOf(ui->label_12), ui->lineEdit_count_2->text(), 1, StartChecks::kLargestInt,
               tr("验证帧数为空！！！"))
        .floatWindow(StartChecks::nameOf(ui->label_10), ui->lineEdit_min_H_angle_2->text(),
                     ui->lineEdit_max_H_angle_2->text(), tr(kWindowRefusal));
    // When the combo text names none of the three boards, the band check is skipped, m_RefMin and
    // m_RefMax keep their previous values and the logged board name is empty.
    if (chosen)
        checks.ordered(StartChecks::nameOf(chosen->label), chosen->min->text(), chosen->max->text(), 0, kTopIntensity);
    if (!checks.passed())
        return refuse(checks.refusal());
    QString board;
    if (chosen) {
        board = QLatin1String(chosen->board);
        // The band read here stays fixed for both channels of the run.
        m_RefMin = chosen->min->text().toInt();
        m_RefMax = chosen->max->text().toInt();
    }
    receiveTips(tr("%1反射率合格范围为：%2 - %3").arg(board).arg(m_RefMin).arg(m_RefMax));
    // The channel field restarts at 0. disposeRef reads it back on each delivery and advances it.
    ui->lineEdit_channel->setText(QStringLiteral("0"));
    emit setRefParam(ui->lineEdit_min_H_angle_2->text().toFloat(), ui->lineEdit_max_H_angle_2->text().toFloat(),
                     ui->lineEdit_channel->text().toInt(), ui->lineEdit_count_2->text().toInt());
}

// Called once per channel with the intensities the main window sends through sendGetData. The
// values arrive by reference, as that signal carries them.
void RepAccuracy::disposeRef(QVector<double>& values)
{
    const int channel = ui->lineEdit_channel->text().toInt();
    // k is read from the form again for each channel.
    const int k = bench::sigmaMultiple(*ui);
    const reflectivity::ChannelVerdict verdict = reflectivity::judge(values, k, m_RefMin, m_RefMax);
    if (verdict.hasValues) {
        receiveTips(tr("通道：%1\t平均值为：%2").arg(channel).arg(QString::number(double(verdict.mean), 'g', 6)));
        receiveTips((verdict.pass ? tr("通道：%1\t反射率合格！") : tr("通道：%1\t反射率不合格！"))
                        .arg(channel));
        receiveTips(tr("\t%1个 西格玛置信区间：%2 - %3\t")
                        .arg(k)
                        .arg(QString::number(double(verdict.lower), 'g', 6), QString::number(double(verdict.upper), 'g', 6)));
    } else {
        // Nothing in the window: no statistics to show, and no pass.
        receiveTips(tr("通道：%1\t没有采集到数据").arg(channel));
        receiveTips(tr("通道：%1\t反射率不合格！").arg(channel));
    }
    // Example: after channel 0, next is 1 and the same window and frame count are requested again.
    // After channel 1, next is 2 and the run ends with a log line.
    const int next = channel + 1;
    ui->lineEdit_channel->setText(QString::number(next));
    // The window and frame count are read from the form again, so edits made between channels go
    // into the next request.
    const float minH = ui->lineEdit_min_H_angle_2->text().toFloat();
    const float maxH = ui->lineEdit_max_H_angle_2->text().toFloat();
    const int count = ui->lineEdit_count_2->text().toInt();
    if (next >= kChannelsPerRun)
        receiveTips(tr("反射率测试结束\n"));
    else
        emit setRefParam(minH, maxH, next, count);
}

// The target distance must lie between 0 and kFarthestTarget, the frame count must be a whole
// number of at least 1, the id must be filled and the window must be ordered. The first failure is
// shown and nothing is emitted.
void RepAccuracy::on_pushButton_OK_clicked()
{
    StartChecks checks;
    checks
        .floatNumber(StartChecks::nameOf(ui->label_5), ui->lineEdit_dis->text(), 0, kFarthestTarget,
                     tr("目标距离值为空！！！"))
        .whole(StartChecks::nameOf(ui->label), ui->lineEdit_count->text(), 1, StartChecks::kLargestInt,
               tr("保存帧数为空！！！"))
        .filled(StartChecks::nameOf(ui->label_2), ui->lineEdit_ID->text(), tr("雷达编号为空！！！"))
        .floatWindow(StartChecks::nameOf(ui->label_4), ui->lineEdit_min_H_angle->text(),
                     ui->lineEdit_max_H_angle->text(), tr(kWindowRefusal));
    if (!checks.passed())
        return refuse(checks.refusal());
    const QString id = ui->lineEdit_ID->text();
    // The path is <result path><model>_RepeatedAccuracy/<id part>. It is only shown and passed on
    // through setParam, not created here.
    const QString folder = benchpath::resultPath(QStringLiteral("D:/LidarCalibrationData/")) +
                           ui->comboBox_type->currentText() + QStringLiteral("_RepeatedAccuracy/") + bench::namePart(id);
    ui->lineEdit_pth->setText(folder);
    emit setParam(ui->lineEdit_dis->text().toFloat(), ui->lineEdit_min_H_angle->text().toFloat(),
                  ui->lineEdit_max_H_angle->text().toFloat(), ui->lineEdit_count->text().toInt(), id, folder);
}
