/*
 * Drives the RK16-family About window. Software and library versions go to an AboutVersionLabels
 * helper built on two of the form's labels, while the FPGA version has a label of its own. Its
 * text is set only through displayHardwareVersion.
 */
#include "About_RK16.h"

#include "ui_About_RK16.h"

About_RK16::About_RK16() : ui(new Ui::About_RK16)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_versions = std::make_unique<AboutVersionLabels>(ui->label, ui->label_CurrentDllVersion);
}

About_RK16::~About_RK16()
{
    delete ui;
}

void About_RK16::setSoftwareVersion(QString version)
{
    m_versions->setSoftwareVersion(version);
}

void About_RK16::setInfoLabelsHidden(bool hidden)
{
    ui->label_2->setHidden(hidden);
    ui->label_3->setHidden(hidden);
}

void About_RK16::setDllVersion(QString dllVersion)
{
    m_versions->setDllVersion(dllVersion);
}

// retranslateUi resets texts from the form, so the FPGA version and the window title are saved
// first and restored afterwards. captionsChanged then lets the helper rebuild its labels.
void About_RK16::retranslate()
{
    const QString fpgaVersion = ui->label_FPGAProgramVersion_show->text();
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
    m_versions->captionsChanged();
    ui->label_FPGAProgramVersion_show->setText(fpgaVersion);
}

void About_RK16::displayHardwareVersion(QStringList value)
{
    // An empty list changes nothing. Otherwise only the first entry is shown, and the second tab
    // is hidden.
    if (value.isEmpty())
        return;
    // The settings windows of these types send the FPGA version alone: no board versions.
    ui->tabWidget->setTabVisible(ui->tabWidget->indexOf(ui->tab_2), false);
    ui->label_FPGAProgramVersion_show->setText(value.first());
}
