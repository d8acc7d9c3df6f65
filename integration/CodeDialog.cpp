#include "CodeDialog.h"

#include "ui_CodeDialog.h"

#include <QEvent>

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent), ui(new Ui::CodeDialog)
{
    ui->setupUi(this);
    // Closing the prompt must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->lineEdit->setEchoMode(QLineEdit::Password);
    connect(ui->pushButton_ok, SIGNAL(clicked()), this, SLOT(onOKClick()));
    connect(ui->pushButton_cancel, SIGNAL(clicked()), this, SLOT(onCancelClick()));
}

// Every window that owns a prompt keeps it for its life, hidden between uses: the prompt
// follows each change of the installed catalogues itself (the typed code is kept).
void CodeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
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
