#pragma once
// The point-analysis dialog: position and angles of the picked points A and B, their
// distance and the elevation of the segment between them.
#include "PointAsix.h"

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class PointAnalysisDlg;
}

class PointAnalysisDlg : public QDialog {
    Q_OBJECT
public:
    explicit PointAnalysisDlg(QWidget* parent = nullptr);
    ~PointAnalysisDlg() override;
    void retranslate();

public slots:
    // nPoint 0 is A, 1 is B; any other value is ignored (there are only two points).
    void onPointAnalysis(PointAsix pointXYZ, int nPoint);

signals:
    void Sig_QuitPointAnalysis();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::PointAnalysisDlg> ui;
    QVector<PointAsix> m_points;
};
