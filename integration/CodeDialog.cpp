#include "CodeDialog.h"

#include "ui_CodeDialog.h"

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent), ui(new Ui::CodeDialog)
{
    ui->setupUi(this);
    // Closing the prompt must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->lineEdit->setEchoMode(QLineEdit::Password);
    connect(ui->pushButton_ok, SIGNAL(clicked()), this, SLOT(onOKClick()));
    connect(ui->pushButton_cancel, SIGNAL(clicked()), this, SLOT(onCancelClick()));
}

CodeDialog::~CodeDialog()
{
    delete ui;
}

void CodeDialog::onOKClick()
{
    emit sendCode(ui->lineEdit->text());
    ui->lineEdit->clear();
    close();
}

void CodeDialog::onCancelClick()
{
    ui->lineEdit->clear();
    close();
}
