/*
 * Control window of the HVW lidar. Each button builds its fixed command from HvwCommand, and send
 * copies it into the shared commandPacket and sends it once to the fixed lidar address and command
 * port. A message box then tells whether it left. A typed line is parsed first and refused when it
 * has fewer than eight parts. The frame-count box only forwards its index through a signal. Device
 * packets are stored and nothing else.
 */
#include "InteractionMuchSet_HVW.h"

#include "ui_InteractionMuchSet_HVW.h"

#include <IntegrationSeams.h>

#include <QCoreApplication>

#include <algorithm>

using namespace cw::dialogs;

InteractionMuchSet_HVW::InteractionMuchSet_HVW(QWidget*) : ui(new Ui::InteractionMuchSet_HVW)
{
    ui->setupUi(this);
    // Closing this window never ends the program, even when it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->pushButton_DataUploadOn, &QPushButton::clicked, this, &InteractionMuchSet_HVW::on_pushButton_DataUploadOn);
    connect(ui->pushButton_DataUploadOff, &QPushButton::clicked, this,
            &InteractionMuchSet_HVW::on_pushButton_DataUploadOff);
    connect(ui->pushButton_LaserOn, &QPushButton::clicked, this, &InteractionMuchSet_HVW::on_pushButton_LaserOn);
    connect(ui->pushButton_LaserOff, &QPushButton::clicked, this, &InteractionMuchSet_HVW::on_pushButton_LaserOff);
    connect(ui->pushButton_set, &QPushButton::clicked, this, &InteractionMuchSet_HVW::on_pushButton_set);
    // The activated signal fires only when the user picks an item, so setting the index from code
    // sends nothing.
    connect(ui->comboBox_DieFrameSelect, SIGNAL(activated(int)), this, SLOT(setHVW_dieFrameSelect(int)));
}

InteractionMuchSet_HVW::~InteractionMuchSet_HVW()
{
    delete ui;
}

void InteractionMuchSet_HVW::setLidarType(int type, QString name)
{
    // The base class is set up first; the log location and name are set after it.
    InteractionMuchSetInit::setLidarType(type, name);
    logRoot = QStringLiteral("D:/NVLidar_Log/");
    logTypeName = name;
}

void InteractionMuchSet_HVW::retranslate()
{
    ui->retranslateUi(this);
}

QString InteractionMuchSet_HVW::text(const char* source) const
{
    return QCoreApplication::translate("InteractionMuchSet_HVW", source);
}

void InteractionMuchSet_HVW::send(const HvwCommand& command)
{
    // Only the first eight bytes of commandPacket are replaced and sent; the rest of it is left as
    // it was.
    std::copy(command.begin(), command.end(), commandPacket.begin());
    // The size argument limits the send to the eight command bytes.
    if (SendPacketToLidar(commandPacket.data(), kHvwLidarAddress, static_cast<int>(kHvwCommandSize), kHvwCommandPort))
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Tips"), text("Setup completed"), this);
    else
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warning"),
                                 text("The command could not be sent to %1, port %2!")
                                     .arg(QLatin1String(kHvwLidarAddress))
                                     .arg(kHvwCommandPort));
}

void InteractionMuchSet_HVW::on_pushButton_DataUploadOn()
{
    send(hvwDataUploadOn());
}

void InteractionMuchSet_HVW::on_pushButton_DataUploadOff()
{
    send(hvwDataUploadOff());
}

void InteractionMuchSet_HVW::on_pushButton_LaserOn()
{
    send(hvwLaserOn());
}

void InteractionMuchSet_HVW::on_pushButton_LaserOff()
{
    send(hvwLaserOff());
}

void InteractionMuchSet_HVW::on_pushButton_set()
{
    const auto command = parseHvwCommandLine(ui->lineEdit_loadData->text());
    if (!command) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warning"),
                                 text("Please enter eight bytes in hexadecimal, separated by single blanks!"));
        return;
    }
    send(*command);
}

void InteractionMuchSet_HVW::setHVW_dieFrameSelect(int)
{
    // The emitted value is the box's current index, which equals the activated index.
    emit sendSetNV500LineSetParam(ui->comboBox_DieFrameSelect->currentIndex());
}

void InteractionMuchSet_HVW::onLidarDifoData(const unsigned char* data)
{
    // A null packet is ignored.
    if (data)
        storeDevicePacket(data);
}
