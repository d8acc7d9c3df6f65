/*
 * Shows the channel choice held in a cw::ChannelGroupSelection as a table of check boxes, and
 * stores the form's values when OK is pressed. Each click goes into the selection model first, and
 * the other column of boxes is then redrawn from the model. A channel click re-reads the group
 * states, and a group click re-reads the channel states. The group boxes exist only once
 * setChannelCount has created them and placed them in rows. options() and frameCount() return what
 * was stored at the last OK, not what the edits show now.
 */
#include "SaveData.h"

#include "ProgramSettings.h"
#include "ui_SaveData.h"

#include <CsvFrameFormat.h>

#include <QCheckBox>
#include <QIntValidator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidgetItem>

namespace {
// Columns of the laser selection table: the row's group box, the channel box, and the channel
// number as text.
constexpr int GroupColumn = 0;
constexpr int ChannelColumn = 1;
constexpr int NumberColumn = 2;

// The sender's objectName is its index (channel or group).
int senderIndex(QObject* sender)
{
    // Gives -1 for a null sender or for an object name that is not an integer, so a caller can
    // skip the index.
    bool ok = false;
    const int index = sender ? sender->objectName().toInt(&ok) : -1;
    return ok ? index : -1;
}
}  // namespace

SaveData::SaveData(QWidget* parent) : QWidget(parent), ui(new Ui::SaveData)
{
    ui->setupUi(this);
    // The form keeps the size it was designed with and stays on top of other windows.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setFixedSize(size());
    // Until the first OK every channel counts as chosen, matching the channel boxes that
    // buildChannelRows creates checked.
    m_ChannelChecked.fill(1);

    // Frame counts run from 1 to 10000. The angle pattern takes an optional minus, digits and an
    // optional fraction. An edit can still hold an intermediate text such as "-" or nothing, which
    // toFloat reads as 0 at OK.
    ui->lineEdit_DataFrameNum->setValidator(new QIntValidator(1, 10000, this));
    auto* angle = new QRegularExpressionValidator(QRegularExpression("^(-?\\d+)(\\.\\d+)?$"), this);
    for (QLineEdit* edit : {ui->lineEdit_MinAngle, ui->lineEdit_MaxAngle, ui->lineEdit_MinAngle_v,
                            ui->lineEdit_MaxAngle_v})
        edit->setValidator(angle);
    buildChannelRows();

    connect(ui->pushButton_Cancel, &QPushButton::clicked, this, &SaveData::onCancel_Clicked);
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &SaveData::onOk_Clicked);
    connect(ui->checkBox, &QCheckBox::clicked, this, &SaveData::Checkstate);
    connect(ui->pushButton_toggleselection, &QPushButton::clicked, this, &SaveData::Parity);
}

SaveData::~SaveData()
{
    for (QCheckBox* box : m_GroupBoxes)
        if (box && !box->parent())
            delete box; // the table deletes only the boxes it holds
}

void SaveData::buildChannelRows()
{
    QTableWidget* table = ui->tableWidget_laserselection;
    table->setRowCount(cw::ChannelGroupSelection::ChannelSlots);
    for (int channel = 0; channel < cw::ChannelGroupSelection::ChannelSlots; ++channel) {
        auto* box = new QCheckBox;
        // The row number as object name lets OnCheckBoxChange find the channel through
        // senderIndex.
        box->setObjectName(QString::number(channel));
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, &SaveData::OnCheckBoxChange);
        table->setCellWidget(channel, ChannelColumn, box);
        m_ChannelBoxes[size_t(channel)] = box;
        table->setItem(channel, NumberColumn, new QTableWidgetItem(QString::number(channel)));
    }
}

void SaveData::setChannelCount(int count)
{
    m_Selection.setChannelCount(count);
    renewGroupBoxes();
    QTableWidget* table = ui->tableWidget_laserselection;
    table->setColumnHidden(GroupColumn, g_LidarTypeName.contains("T4"));
    for (int row = 0; row < cw::ChannelGroupSelection::ChannelSlots; ++row) {
        // Rows at and beyond the channel count are hidden but keep their boxes, so
        // showChannelStates and onOk_Clicked still walk all slots.
        table->setRowHidden(row, row >= m_Selection.channelCount());
        if (row >= m_Selection.channelCount())
            continue;
        const cw::GroupCell cell = cw::groupCellForRow(row, m_Selection.groupSize());
        // Only rows that the group layout marks get a group box. A box that is never placed stays
        // unparented, and the next renewal or the destructor deletes it.
        if (cell.kind == cw::GroupCell::Mark)
            table->setCellWidget(row, GroupColumn, m_GroupBoxes[size_t(cell.group)]);
    }
}

// Every layout starts from 64 new group boxes, all checked; the old ones go with their cells.
void SaveData::renewGroupBoxes()
{
    QTableWidget* table = ui->tableWidget_laserselection;
    // Unparented boxes go first. Removing the cell widgets below deletes the placed boxes, and
    // this loop reads parent() of every stored box, so it must run while all of them still exist.
    for (QCheckBox* box : m_GroupBoxes)
        if (box && !box->parent())
            delete box; // never placed in the table
    for (int row = 0; row < table->rowCount(); ++row)
        table->removeCellWidget(row, GroupColumn);
    for (int group = 0; group < cw::ChannelGroupSelection::GroupSlots; ++group) {
        auto* box = new QCheckBox(QString::number(group));
        box->setObjectName(QString::number(group));
        box->setChecked(true);
        connect(box, &QCheckBox::clicked, this, &SaveData::OnCheckBoxChange_42);
        m_GroupBoxes[size_t(group)] = box;
    }
}

void SaveData::setHAngleLimits(int min, int max)
{
    ui->lineEdit_MinAngle->setText(QString::number(min));
    ui->lineEdit_MaxAngle->setText(QString::number(max));
}

void SaveData::retranslate()
{
    ui->retranslateUi(this);
}

void SaveData::showChannelStates()
{
    // Writes the model's states into every channel box. setChecked does not emit clicked, so this
    // does not loop back into OnCheckBoxChange.
    for (int channel = 0; channel < cw::ChannelGroupSelection::ChannelSlots; ++channel)
        m_ChannelBoxes[size_t(channel)]->setChecked(m_Selection.isChecked(channel));
}

void SaveData::syncGroupBoxes()
{
    const std::vector<bool> states = m_Selection.groupStates();
    for (size_t group = 0; group < states.size(); ++group)
        m_GroupBoxes[group]->setChecked(states[group]);
}

void SaveData::Checkstate()
{
    // The model changes first, then both columns are redrawn from it, since toggling all channels
    // can change the state of every group.
    m_Selection.toggleAll();
    showChannelStates();
    syncGroupBoxes();
}

void SaveData::Parity()
{
    m_Selection.toggleParity();
    showChannelStates();
    syncGroupBoxes();
}

void SaveData::OnCheckBoxChange()
{
    const int channel = senderIndex(sender());
    // The box's new state becomes that channel's choice. The group boxes follow, since the model
    // may now report different group states.
    if (channel >= 0)
        m_Selection.setChecked(channel, m_ChannelBoxes[size_t(channel)]->isChecked());
    syncGroupBoxes();
}

void SaveData::OnCheckBoxChange_42()
{
    const int group = senderIndex(sender());
    // Only boxes from renewGroupBoxes, named 0 to GroupSlots-1, get past this check. The channel
    // boxes are then redrawn from the model.
    if (group < 0 || group >= cw::ChannelGroupSelection::GroupSlots)
        return;
    m_Selection.setGroup(group, m_GroupBoxes[size_t(group)]->isChecked());
    showChannelStates();
}

void SaveData::onOk_Clicked()
{
    // Takes a snapshot of the boxes, edits and radio button into members; options() and
    // frameCount() read only these.
    for (int channel = 0; channel < cw::ChannelGroupSelection::ChannelSlots; ++channel)
        m_ChannelChecked[size_t(channel)] = m_ChannelBoxes[size_t(channel)]->isChecked() ? 1 : 0;
    m_FrameNumber = ui->lineEdit_DataFrameNum->text().toInt();
    m_HMinAngle = ui->lineEdit_MinAngle->text().toFloat();
    m_HMaxAngle = ui->lineEdit_MaxAngle->text().toFloat();
    m_VMinAngle = ui->lineEdit_MinAngle_v->text().toFloat();
    m_VMaxAngle = ui->lineEdit_MaxAngle_v->text().toFloat();
    m_bSaveDistanceOnly = ui->radioButton_Save->isChecked();
    // Closes before emitting, so a receiver of sendOkSignal finds the form closed and the new
    // values already stored.
    close();
    emit sendOkSignal(true);
}

void SaveData::onCancel_Clicked()
{
    // Cancel leaves the values of the last OK in place.
    close();
    emit sendCancel();
}

cw::CsvOptions SaveData::options() const
{
    cw::CsvOptions options;
    options.frameNumber = m_FrameNumber;
    options.hMinAngle = m_HMinAngle;
    options.hMaxAngle = m_HMaxAngle;
    options.vMinAngle = m_VMinAngle;
    options.vMaxAngle = m_VMaxAngle;
    // Stored 1/0 channel flags become bools; every other field is copied as stored.
    for (size_t channel = 0; channel < m_ChannelChecked.size(); ++channel)
        options.channelChecked[channel] = m_ChannelChecked[channel] != 0;
    options.saveDistanceOnly = m_bSaveDistanceOnly;
    return options;
}
