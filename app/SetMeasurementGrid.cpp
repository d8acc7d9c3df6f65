/*
 * Collects the measurement grid's centre, line count, spacing, unit and label axes, and sends them
 * with sendGridSetValue on OK. OK only hides the form. Cancel or the window's close button go
 * through closeEvent, which emits sendcloseGrid.
 */
#include "SetMeasurementGrid.h"

#include "ui_SetMeasurementGrid.h"

#include <QCloseEvent>

SetMeasurementGrid::SetMeasurementGrid(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SetMeasurementGrid>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->pushButton_OK, SIGNAL(clicked()), this, SLOT(onOK_Clicked()));
    connect(ui->pushButton_Cancel, SIGNAL(clicked()), this, SLOT(onCancel_Clicked()));
    ui->groupBox_hide->hide();
}

SetMeasurementGrid::~SetMeasurementGrid() = default;

void SetMeasurementGrid::retranslate()
{
    ui->retranslateUi(this);
}

void SetMeasurementGrid::onOK_Clicked()
{
    GridX = static_cast<float>(ui->doubleSpinBox_CentralX->value());
    GridY = static_cast<float>(ui->doubleSpinBox_CentralY->value());
    GridZ = static_cast<float>(ui->doubleSpinBox_CentralZ->value());
    // 0 (y), 1 (x) and 2 (both) are the same codes showGridText3D takes, so a sent value can be
    // fed back to set the radio buttons.
    int showGridD = 0;
    if (ui->radioButton_X->isChecked())
        showGridD = 1;
    else if (ui->radioButton_XY->isChecked())
        showGridD = 2;
    emit sendGridSetValue(GridX, GridY, GridZ, ui->spinBox_GridNumber->value(), ui->spinBox_unit->value(),
                          ui->comboBox_unit->currentText(), showGridD);
    // hide() sends no close event, so sendcloseGrid is not emitted after OK.
    hide();
}

void SetMeasurementGrid::onCancel_Clicked()
{
    close();
}

void SetMeasurementGrid::closeEvent(QCloseEvent* event)
{
    emit sendcloseGrid();
    QWidget::closeEvent(event);
}

void SetMeasurementGrid::showGridText3D(int SelectShowXY)
{
    if (SelectShowXY == 1)
        ui->radioButton_X->setChecked(true);
    else if (SelectShowXY == 2)
        ui->radioButton_XY->setChecked(true);
    else
        ui->radioButton_Y->setChecked(true);
}
