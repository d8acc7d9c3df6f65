/*
 * Shows the picked points of point analysis: each point's position and horizontal and vertical
 * angles, and once B arrives, the distance and the segment elevation between the stored A and B.
 * Closing the dialog emits Sig_QuitPointAnalysis.
 */
#include "PointAnalysisDlg.h"

#include "PickGeometry.h"
#include "ui_PointAnalysisDlg.h"

#include <QCloseEvent>

namespace {
pick::Point3 toPoint(const PointAsix& p)
{
    return pick::Point3{p.x, p.y, p.z};
}
}  // namespace

PointAnalysisDlg::PointAnalysisDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::PointAnalysisDlg>()), m_points(2)
{
    ui->setupUi(this);
    setWindowOpacity(0.5);
}

PointAnalysisDlg::~PointAnalysisDlg() = default;

void PointAnalysisDlg::retranslate()
{
    ui->retranslateUi(this);
}

void PointAnalysisDlg::onPointAnalysis(PointAsix pointXYZ, int nPoint)
{
    if (nPoint != 0 && nPoint != 1)
        return;
    m_points[nPoint] = pointXYZ;
    const pick::PointAngles angles = pick::pointAngles(toPoint(pointXYZ));
    const QString position = pick::positionText(toPoint(pointXYZ));
    const QString h = QString::number(angles.hDegrees, 'f', 2);
    const QString v = QString::number(angles.vDegrees, 'f', 2);
    if (nPoint == 1) {
        ui->label_PositionB->setText(position);
        ui->label_H_AngleB->setText(h);
        ui->label_V_AngleB->setText(v);
        const pick::Point3 a = toPoint(m_points[0]), b = toPoint(m_points[1]);
        ui->label_Distance->setText(QString::number(pick::measuredDistance(a, b), 'g', 6));
        ui->label_Angle->setText(QString::number(pick::pairElevation(a, b), 'g', 6));
        return;
    }
    ui->label_PositionA->setText(position);
    ui->label_H_AngleA->setText(h);
    ui->label_V_AngleA->setText(v);
    // A new A clears B's fields and the pair results, which no longer match it; the stored B is
    // kept.
    for (QLabel* label : {ui->label_PositionB, ui->label_H_AngleB, ui->label_V_AngleB, ui->label_Distance,
                          ui->label_Angle})
        label->clear();
}

void PointAnalysisDlg::closeEvent(QCloseEvent* event)
{
    // The signal is emitted before the base handler closes the dialog.
    emit Sig_QuitPointAnalysis();
    QDialog::closeEvent(event);
}
