#include "RepAccuracy.h"

#include "BenchFiles.h"
#include "BenchForms.h"
#include "ReflectivityCheck.h"
#include "UiSeams.h"
#include "ui_RepAccuracy.h"

#include <BenchPaths.h>

#include <QCloseEvent>
#include <QEvent>

namespace {
constexpr int kLogCap = 100;
constexpr int kChannelsPerRun = 2;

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
    // Fewer than one frame gives nothing to judge.
    if (ui->lineEdit_count_2->text().toInt() < 1)
        return refuse(tr("验证帧数为空！！！"));
    if (bench::windowEmptyOrInverted(ui->lineEdit_min_H_angle_2, ui->lineEdit_max_H_angle_2))
        return refuse(tr(kWindowRefusal));
    struct Band {
        const char* board;
        QLineEdit* min;
        QLineEdit* max;
    };
    const Band bands[] = {{"10%", ui->lineEdit_min_intensity0, ui->lineEdit_max_intensity0},
                          {"70%", ui->lineEdit_min_intensity1, ui->lineEdit_max_intensity1},
                          {"200%", ui->lineEdit_min_intensity2, ui->lineEdit_max_intensity2}};
    QString board;
    for (const Band& band : bands) {
        if (ui->comboBox_ref->currentText().contains(QLatin1String(band.board))) {
            board = QLatin1String(band.board);
            m_RefMin = band.min->text().toInt();
            m_RefMax = band.max->text().toInt();
            break;
        }
    }
    receiveTips(tr("%1反射率合格范围为：%2 - %3").arg(board).arg(m_RefMin).arg(m_RefMax));
    ui->lineEdit_channel->setText(QStringLiteral("0"));
    emit setRefParam(ui->lineEdit_min_H_angle_2->text().toFloat(), ui->lineEdit_max_H_angle_2->text().toFloat(),
                     ui->lineEdit_channel->text().toInt(), ui->lineEdit_count_2->text().toInt());
}

void RepAccuracy::disposeRef(QVector<double>& values)
{
    const int channel = ui->lineEdit_channel->text().toInt();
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
    const int next = channel + 1;
    ui->lineEdit_channel->setText(QString::number(next));
    const float minH = ui->lineEdit_min_H_angle_2->text().toFloat();
    const float maxH = ui->lineEdit_max_H_angle_2->text().toFloat();
    const int count = ui->lineEdit_count_2->text().toInt();
    if (next >= kChannelsPerRun)
        receiveTips(tr("反射率测试结束\n"));
    else
        emit setRefParam(minH, maxH, next, count);
}

void RepAccuracy::on_pushButton_OK_clicked()
{
    if (ui->lineEdit_dis->text().isEmpty())
        return refuse(tr("目标距离值为空！！！"));
    if (ui->lineEdit_count->text().toInt() < 1)
        return refuse(tr("保存帧数为空！！！"));
    if (ui->lineEdit_ID->text().isEmpty())
        return refuse(tr("雷达编号为空！！！"));
    if (bench::windowEmptyOrInverted(ui->lineEdit_min_H_angle, ui->lineEdit_max_H_angle))
        return refuse(tr(kWindowRefusal));
    const QString id = ui->lineEdit_ID->text();
    const QString folder = benchpath::resultPath(QStringLiteral("D:/LidarCalibrationData/")) +
                           ui->comboBox_type->currentText() + QStringLiteral("_RepeatedAccuracy/") + bench::namePart(id);
    ui->lineEdit_pth->setText(folder);
    emit setParam(ui->lineEdit_dis->text().toFloat(), ui->lineEdit_min_H_angle->text().toFloat(),
                  ui->lineEdit_max_H_angle->text().toFloat(), ui->lineEdit_count->text().toInt(), id, folder);
}
