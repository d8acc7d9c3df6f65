#include "SelectLidar.h"

#include "ProgramSettings.h"
#include "UiSeams.h"
#include "ui_SelectLidar.h"

SelectLidar::SelectLidar(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SelectLidar>())
{
    ui->setupUi(this);
    connect(ui->PushButton1, SIGNAL(clicked()), this, SLOT(ReturnCurrentItem()));
    connect(ui->PushButton2, SIGNAL(clicked()), this, SLOT(CloseWindow()));
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->listWidget->addItems(allConfiguredTypes());
}

SelectLidar::~SelectLidar() = default;

void SelectLidar::retranslate()
{
    ui->retranslateUi(this);
}

QListWidget* SelectLidar::list() const
{
    return ui->listWidget;
}

void SelectLidar::ReturnCurrentItem()
{
    QListWidgetItem* item = ui->listWidget->currentItem();
    if (!item || !item->isSelected()) {
        cw::ui::showBox(cw::ui::BoxKind::Information, nullptr, tr("warring"), tr("Please select sensor."));
        return;
    }
    emit sendLidarType(item->text());
    close();
}

void SelectLidar::CloseWindow()
{
    close();
}
