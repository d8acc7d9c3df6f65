/*
 * Edits six crop bounds. showWithValues fills the edits from the public bound fields. OK parses
 * the edits back into those fields and then emits sendOkCliced, which is how a receiver learns the
 * new bounds.
 */
#include "SelectPointRange.h"

#include "ui_SelectPointRange.h"

#include <QRegularExpressionValidator>

SelectPointRange::SelectPointRange(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SelectPointRange>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Application-modal: while the form is shown, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_ShowModal, true);
    connect(ui->okButton, SIGNAL(clicked()), this, SLOT(okButton_clicked()));
    connect(ui->cancelButton, SIGNAL(clicked()), this, SLOT(cancelButton_clicked()));
    // One validator serves all six edits: an optional minus, digits and an optional fraction.
    auto* number = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^(-?\\d+)(\\.\\d+)?$")), this);
    for (QLineEdit* edit : {ui->lineEdit_Xmin, ui->lineEdit_Xmax, ui->lineEdit_Ymin, ui->lineEdit_Ymax,
                            ui->lineEdit_Zmin, ui->lineEdit_Zmax})
        edit->setValidator(number);
}

SelectPointRange::~SelectPointRange() = default;

void SelectPointRange::showWithValues()
{
    const double values[] = {xMin, xMax, yMin, yMax, zMin, zMax};
    QLineEdit* edits[] = {ui->lineEdit_Xmin, ui->lineEdit_Xmax, ui->lineEdit_Ymin,
                          ui->lineEdit_Ymax, ui->lineEdit_Zmin, ui->lineEdit_Zmax};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(QString::number(values[i], 'g', 6));
    show();
}

void SelectPointRange::retranslate()
{
    ui->retranslateUi(this);
}

void SelectPointRange::okButton_clicked()
{
    // toDouble gives 0 for a text that is no number ("", "-").
    xMin = ui->lineEdit_Xmin->text().toDouble();
    xMax = ui->lineEdit_Xmax->text().toDouble();
    yMin = ui->lineEdit_Ymin->text().toDouble();
    yMax = ui->lineEdit_Ymax->text().toDouble();
    zMin = ui->lineEdit_Zmin->text().toDouble();
    zMax = ui->lineEdit_Zmax->text().toDouble();
    // The form is not closed here; only Cancel closes it.
    emit sendOkCliced();
}

void SelectPointRange::cancelButton_clicked()
{
    close();
}
