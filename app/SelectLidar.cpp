/*
 * Lets the user pick one lidar type from those the configuration lists, and sends the chosen text
 * with sendLidarType. When the list is empty at construction, a selectable hint shows the config
 * file path and the keys to add.
 */
#include "SelectLidar.h"

#include "ProgramSettings.h"
#include "UiSeams.h"
#include "ui_SelectLidar.h"

#include <QDir>
#include <QLabel>

SelectLidar::SelectLidar(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SelectLidar>())
{
    ui->setupUi(this);
    connect(ui->PushButton1, SIGNAL(clicked()), this, SLOT(ReturnCurrentItem()));
    connect(ui->PushButton2, SIGNAL(clicked()), this, SLOT(CloseWindow()));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The list is filled only here, and the hint's visibility is decided once from this fill.
    ui->listWidget->addItems(allConfiguredTypes());

    m_NoTypesHint = new QLabel(ui->groupBox);
    m_NoTypesHint->setObjectName(QStringLiteral("label_NoTypes"));
    m_NoTypesHint->setWordWrap(true);
    m_NoTypesHint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui->verticalLayout_2->addWidget(m_NoTypesHint);
    m_NoTypesHint->setVisible(ui->listWidget->count() == 0);
    applyHintText();
}

SelectLidar::~SelectLidar() = default;

void SelectLidar::retranslate()
{
    ui->retranslateUi(this);
    // The hint label is created in code rather than in the form, so retranslateUi does not reach
    // it and its text has to be set again.
    applyHintText();
}

void SelectLidar::applyHintText()
{
    m_NoTypesHint->setText(tr("config.ini lists no lidar types. Name them in its group [Config] under "
                              "LidarType_RK, LidarType_oldRK, LidarType_VQ, LidarType_NV, LidarType_TQ, "
                              "LidarType_Z301 or LidarType_S (for example LidarType_RK=GetLidarDataType_RK16) "
                              "and start the program again:\n%1")
                               .arg(QDir::toNativeSeparators(programConfigPath())));
}

QListWidget* SelectLidar::list() const
{
    return ui->listWidget;
}

void SelectLidar::ReturnCurrentItem()
{
    QListWidgetItem* item = ui->listWidget->currentItem();
    // A current item can remain after its selection is cleared, so both are needed before a type
    // is sent.
    if (!item || !item->isSelected()) {
        cw::ui::showBox(cw::ui::BoxKind::Information, nullptr, tr("warring"), tr("Please select sensor."));
        return;
    }
    // Emits before closing, so the receiver gets the type while the window is still open.
    emit sendLidarType(item->text());
    close();
}

void SelectLidar::CloseWindow()
{
    close();
}
