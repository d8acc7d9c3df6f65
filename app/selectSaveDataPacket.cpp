/*
 * A Qt dialog offering Pcap or PCD in record mode and open choices in open mode. The radio buttons
 * toggle which extra inputs are visible. OK reports the choice through SendSelectType; Cancel or
 * any other close reports sendCancel_Clicked through closeEvent.
 */
#include "selectSaveDataPacket.h"

#include "ui_selectSaveDataPacket.h"

#include <QCloseEvent>
#include <QIntValidator>

selectSaveDataPacket::selectSaveDataPacket(QWidget* parent) : QWidget(parent), ui(new Ui::selectSaveDataPacket)
{
    ui->setupUi(this);
    ui->radioButton_SourcePort->setChecked(true);
    connect(ui->pushButton_OK, SIGNAL(clicked()), this, SLOT(onOK_Clicked()));
    connect(ui->pushButton_Cencel, SIGNAL(clicked()), this, SLOT(onCancel_Clicked()));
    connect(ui->radioButton_Pcap, SIGNAL(toggled(bool)), this, SLOT(onToggled(bool)));
    connect(ui->radioButton_PCD, SIGNAL(toggled(bool)), this, SLOT(onToggled(bool)));
    // The validator limits typed values to 1..10000000, but an empty field still passes through.
    ui->lineEdit_savePCD_Number->setValidator(new QIntValidator(1, 10000000, this));
}

selectSaveDataPacket::~selectSaveDataPacket() { delete ui; }

void selectSaveDataPacket::setCountVisible(bool visible)
{
    ui->label_savePCD_Number->setVisible(visible);
    ui->lineEdit_savePCD_Number->setVisible(visible);
}

void selectSaveDataPacket::onToggled(bool)
{
    // Both radio buttons feed this slot and the argument is ignored; the state is read from the
    // PCD button, so either button's toggle gives the same layout.
    const bool pcd = ui->radioButton_PCD->isChecked();
    ui->groupBox_SelectSavePort->setVisible(!pcd);
    setCountVisible(pcd);
}

void selectSaveDataPacket::showRecordChoices()
{
    ui->label_SavePcap->show();
    ui->label_SavePCD->show();
    ui->label_OpenPCD->hide();
    ui->label_OpenPcap->hide();
    setCountVisible(ui->radioButton_PCD->isChecked());
}

void selectSaveDataPacket::showOpenChoices()
{
    ui->label_SavePcap->hide();
    ui->label_SavePCD->hide();
    // Open mode never shows the count, whichever type is checked.
    setCountVisible(false);
    ui->label_OpenPCD->show();
    ui->label_OpenPcap->show();
}

void selectSaveDataPacket::retranslate() { ui->retranslateUi(this); }

void selectSaveDataPacket::onOK_Clicked()
{
    if (ui->radioButton_Pcap->isChecked()) {
        // Strategy 0 is the source-port choice, which the constructor checks by default; 1 is the
        // destination-port choice.
        emit SendSelectType(0, ui->radioButton_DestinationPort->isChecked() ? 1 : 0);
    } else {
        // Read as typed: an empty field gives 0; what such a count means is the recorder's call.
        emit SendSelectType(1, ui->lineEdit_savePCD_Number->text().toInt());
    }
    // Confirming is not leaving: the close must not report a cancel.
    blockSignals(true);
    close();
    // Signals come back on so that later closes still report a cancel.
    blockSignals(false);
}

void selectSaveDataPacket::onCancel_Clicked()
{
    emit sendCancel_Clicked();
    close();
}

void selectSaveDataPacket::closeEvent(QCloseEvent* event)
{
    // Every close that happens with signals enabled ends up here, including the window's own close
    // button and the close in onCancel_Clicked.
    emit sendCancel_Clicked();
    event->accept();
}
