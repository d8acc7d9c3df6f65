#include "About_TQ_v4_0.h"

#include "ui_About_TQ_v4_0.h"

About_TQ_v4_0::About_TQ_v4_0(QWidget*) : ui(new Ui::About_TQ_v4_0)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_productCaption = ui->label->text();
    m_dllCaption = ui->label_CurrentDllVersion->text();
}

About_TQ_v4_0::~About_TQ_v4_0()
{
    delete ui;
}

QList<QLabel*> About_TQ_v4_0::hardwareRows() const
{
    return {ui->label_LidarSerial_show,    ui->label_MasterControl_2_show, ui->label_MasterControl_3_show,
            ui->label_EmissionBoard_show,  ui->label_ReceiveBoard_show,    ui->label_StructureBoard_show,
            ui->label_FPGAProgramVersion_2_show, ui->label_FPGAProgramVersion_3_show};
}

void About_TQ_v4_0::setSoftwareVersion(QString version)
{
    m_softwareVersion = version;
    showVersions();
}

void About_TQ_v4_0::setInfoLabelsHidden(bool hidden)
{
    ui->label_2->setHidden(hidden);
}

void About_TQ_v4_0::setDllVersion(QString dllVersion)
{
    m_dllVersion = dllVersion;
    showVersions();
}

void About_TQ_v4_0::retranslate()
{
    QStringList hardware;
    for (const QLabel* row : hardwareRows())
        hardware << row->text();
    const QString title = windowTitle();
    const int page = ui->tabWidget->currentIndex();
    ui->retranslateUi(this);
    setWindowTitle(title);
    ui->tabWidget->setCurrentIndex(page);
    m_productCaption = ui->label->text();
    m_dllCaption = ui->label_CurrentDllVersion->text();
    showVersions();
    displayHardwareVersion(hardware);
}

void About_TQ_v4_0::displayHardwareVersion(QStringList value)
{
    const QList<QLabel*> rows = hardwareRows();
    for (int i = 0; i < rows.size() && i < value.size(); ++i)
        rows[i]->setText(value[i]);
}

void About_TQ_v4_0::showVersions()
{
    ui->label->setText(m_productCaption + m_softwareVersion);
    ui->label_CurrentDllVersion->setText(m_dllCaption + m_dllVersion);
}
