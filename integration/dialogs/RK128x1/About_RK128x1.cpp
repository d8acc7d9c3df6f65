/*
 * Implements the RK128x1 About window. The generated form supplies the labels, AboutVersionLabels
 * keeps the software and driver version texts, and displayHardwareVersion fills the hardware rows
 * in order.
 */
#include "About_RK128x1.h"

#include "ui_About_RK128x1.h"

About_RK128x1::About_RK128x1(QWidget*) : ui(new Ui::About_RK128x1)
{
    ui->setupUi(this);
    // Closing this window is not counted toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_versions = std::make_unique<AboutVersionLabels>(ui->label, ui->label_CurrentDllVersion);
}

About_RK128x1::~About_RK128x1()
{
    delete ui;
}

QList<QLabel*> About_RK128x1::hardwareRows() const
{
    return {ui->label_LidarSerial_show,    ui->label_MasterControl_show,  ui->label_EmissionBoard_show,
            ui->label_ReceiveBoard_show, ui->label_StructureBoard_show, ui->label_FPGAProgramVersion_show};
}

void About_RK128x1::setSoftwareVersion(QString version)
{
    m_versions->setSoftwareVersion(version);
}

void About_RK128x1::setInfoLabelsHidden(bool hidden)
{
    ui->label_2->setHidden(hidden);
    ui->label_3->setHidden(hidden);
    ui->label_CurrentDllVersion->setHidden(hidden);
}

void About_RK128x1::setDllVersion(QString dllVersion)
{
    m_versions->setDllVersion(dllVersion);
}

void About_RK128x1::retranslate()
{
    const QString title = windowTitle();  // the integration object's, not the form's
    ui->retranslateUi(this);
    // retranslateUi resets the title, so the saved one is put back.
    setWindowTitle(title);
    // Called after retranslateUi, so the version labels follow the new captions.
    m_versions->captionsChanged();
}

void About_RK128x1::displayHardwareVersion(QStringList value)
{
    const QList<QLabel*> rows = hardwareRows();
    // Stops at the shorter of rows and list, e.g. four values fill only the first four rows.
    for (int i = 0; i < rows.size() && i < value.size(); ++i)
        rows[i]->setText(value[i]);
}
