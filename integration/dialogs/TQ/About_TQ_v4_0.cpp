/*
 * Keeps the TQ types' About window filled. AboutVersionLabels holds the software and library
 * versions on two labels, and displayHardwareVersion fills the hardware rows. Reloading the form's
 * texts would reset the hardware rows, the title and the open page, so retranslate saves all three
 * first and puts them back.
 */
#include "About_TQ_v4_0.h"

#include "ui_About_TQ_v4_0.h"

About_TQ_v4_0::About_TQ_v4_0(QWidget*) : ui(new Ui::About_TQ_v4_0)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Built after setupUi, because it is handed two of the form's labels.
    m_versions = std::make_unique<AboutVersionLabels>(ui->label, ui->label_CurrentDllVersion);
}

About_TQ_v4_0::~About_TQ_v4_0()
{
    delete ui;
}

QList<QLabel*> About_TQ_v4_0::hardwareRows() const
{
    // The order here is the index order displayHardwareVersion uses: entry 0 goes to the serial
    // row and entries 6 and 7 go to the two FPGA rows.
    return {ui->label_LidarSerial_show,    ui->label_MasterControl_2_show, ui->label_MasterControl_3_show,
            ui->label_EmissionBoard_show,  ui->label_ReceiveBoard_show,    ui->label_StructureBoard_show,
            ui->label_FPGAProgramVersion_2_show, ui->label_FPGAProgramVersion_3_show};
}

void About_TQ_v4_0::setSoftwareVersion(QString version)
{
    m_versions->setSoftwareVersion(version);
}

void About_TQ_v4_0::setInfoLabelsHidden(bool hidden)
{
    ui->label_2->setHidden(hidden);
}

void About_TQ_v4_0::setDllVersion(QString dllVersion)
{
    m_versions->setDllVersion(dllVersion);
}

void About_TQ_v4_0::retranslate()
{
    // The hardware texts are read before retranslateUi, which would set these labels back to the
    // form's own texts.
    QStringList hardware;
    for (const QLabel* row : hardwareRows())
        hardware << row->text();
    const QString title = windowTitle();  // the integration object's, not the form's
    const int page = ui->tabWidget->currentIndex();
    ui->retranslateUi(this);
    setWindowTitle(title);
    ui->tabWidget->setCurrentIndex(page);
    m_versions->captionsChanged();
    displayHardwareVersion(hardware);
}

void About_TQ_v4_0::displayHardwareVersion(QStringList value)
{
    const QList<QLabel*> rows = hardwareRows();
    // The shorter list decides. Given 6 values, rows 0 to 5 change and the last two keep their
    // text; values beyond the eighth are dropped.
    for (int i = 0; i < rows.size() && i < value.size(); ++i)
        rows[i]->setText(value[i]);
}
