#pragma once
// The measurement grid's form: centre, number of lines, spacing and unit, label axes.
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class SetMeasurementGrid;
}

class SetMeasurementGrid : public QWidget {
    Q_OBJECT
public:
    explicit SetMeasurementGrid(QWidget* parent = nullptr);
    ~SetMeasurementGrid() override;
    void retranslate();

    float GridX = 0;
    float GridY = 0;
    float GridZ = 0;

public slots:
    void onOK_Clicked();
    void onCancel_Clicked();
    // 1 labels along x, 2 along both, anything else along y.
    void showGridText3D(int SelectShowXY);

signals:
    void sendGridSetValue(float GridX, float GridY, float GridZ, int GridNumberValue, int UnitIntValue,
                          QString UnitStrValue, int ShowGridD);
    void sendcloseGrid();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::SetMeasurementGrid> ui;
};
