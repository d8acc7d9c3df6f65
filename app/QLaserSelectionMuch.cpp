/*
 * Builds the channel chooser: one table row per channel with a check box, and group boxes in
 * column 0, each covering m_GroupSize consecutive channels. Channel boxes are made once in the
 * constructor, up to kMaxChannels, while setChannelCount rebuilds the group boxes on every call
 * and hides the rows past the count. A channel click re-derives the group boxes, a group click
 * sets all of its channels, and OK copies the box states into m_ChannelSelectValue and emits a
 * pointer to that array. Values and group states start at 1, so every channel is kept until OK
 * writes otherwise.
 */
#include "QLaserSelectionMuch.h"

#include "ProgramSettings.h"
#include "ui_QLaserSelectionMuch.h"

#include <QCheckBox>
#include <QHeaderView>

#include <algorithm>

namespace {
constexpr int kGroupColumn = 0;
constexpr int kChannelColumn = 1;
constexpr int kNumberColumn = 2;
}  // namespace

QLaserSelectionMuch::QLaserSelectionMuch(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::QLaserSelectionMuch>())
{
    ui->setupUi(this);
    // setWindowFlags replaces the previous flags rather than adding to them.
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setFixedSize(size());
    m_ChannelSelectValue.fill(1);
    m_GroupState.fill(1);

    // Boxes are made only for the line number at construction; a later, larger line number finds
    // no extra rows or boxes.
    m_BoxCount = std::clamp(g_LidarTypeLineNumber, 0, kMaxChannels);
    for (int c = 0; c < m_BoxCount; ++c) {
        auto* box = new QCheckBox();
        box->setChecked(true);
        box->setObjectName(QString::number(c));
        connect(box, SIGNAL(clicked()), this, SLOT(OnCheckBoxChange()));
        // The box has no parent until setCellWidget hands it to the table.
        m_ChannelBoxes[c] = box;
    }

    ui->checkBox->setChecked(true);
    QTableWidget* table = ui->tableWidget_laserselection;
    table->setColumnCount(3);
    table->setRowCount(m_BoxCount);
    table->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Channel")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < m_BoxCount; ++c) {
        table->setCellWidget(c, kChannelColumn, m_ChannelBoxes[c]);
        table->setItem(c, kNumberColumn, new QTableWidgetItem(QString::number(c)));
    }

    connect(ui->pushButton_OK, SIGNAL(clicked()), this, SLOT(onOk_Clicked()));
    connect(ui->pushButton_Cancel, SIGNAL(clicked()), this, SLOT(onCancel_Clicked()));
    connect(ui->checkBox, SIGNAL(clicked()), this, SLOT(Checkstate()));
    connect(ui->pushButton_toggleselection, SIGNAL(clicked()), this, SLOT(Parity()));
    table->show();
}

QLaserSelectionMuch::~QLaserSelectionMuch()
{
    // Group boxes outside the table have no parent to delete them.
    for (QCheckBox* box : m_GroupBoxes) {
        if (box && !box->parent())
            delete box;
    }
}

void QLaserSelectionMuch::retranslate()
{
    ui->retranslateUi(this);
}

void QLaserSelectionMuch::setGroupSize(int size)
{
    // A group size below 1 would make every channel its own division by zero.
    m_GroupSize = std::max(size, 1);
}

int QLaserSelectionMuch::channelsInUse() const
{
    // Example: line number 128 with 256 boxes gives 128; a line number above the box count is
    // capped at the box count.
    return std::clamp(g_LidarTypeLineNumber, 0, m_BoxCount);
}

void QLaserSelectionMuch::setChannelChecked(int channel, bool checked)
{
    // Out-of-range channels are ignored.
    if (channel >= 0 && channel < m_BoxCount)
        m_ChannelBoxes[channel]->setChecked(checked);
}

bool QLaserSelectionMuch::channelChecked(int channel) const
{
    return channel >= 0 && channel < m_BoxCount && m_ChannelBoxes[channel]->isChecked();
}

void QLaserSelectionMuch::discardGroupBoxes()
{
    // Boxes in the table go with their cells; the others have no owner.
    for (QCheckBox*& box : m_GroupBoxes) {
        if (box && !box->parent())
            delete box;
        // Nulling the pointers keeps syncGroupBoxes and OnCheckBoxChange_42 away from deleted
        // boxes.
        box = nullptr;
    }
    // removeCellWidget deletes the placed boxes, so the parent test above has to run first, while
    // those pointers are still valid.
    for (int row = 0; row < ui->tableWidget_laserselection->rowCount(); ++row)
        ui->tableWidget_laserselection->removeCellWidget(row, kGroupColumn);
}

void QLaserSelectionMuch::setChannelCount(int count)
{
    // After a model choice, every group state and every channel in use is checked again before the
    // group boxes are rebuilt, so the new boxes start checked.
    if (m_bResetPending) {
        m_bResetPending = false;
        m_GroupState.fill(1);
        for (int c = 0; c < channelsInUse(); ++c)
            setChannelChecked(c, true);
    }

    discardGroupBoxes();
    for (int g = 0; g < kMaxGroups; ++g) {
        auto* box = new QCheckBox();
        // Outside a reset, each rebuilt box takes over its group's last state.
        box->setChecked(m_GroupState[g] == 1);
        box->setObjectName(QString::number(g));
        box->setText(QString::number(g));
        connect(box, SIGNAL(clicked()), this, SLOT(OnCheckBoxChange_42()));
        m_GroupBoxes[g] = box;
    }

    QTableWidget* table = ui->tableWidget_laserselection;
    // The group column is hidden for type names containing WNT4.
    table->setColumnHidden(kGroupColumn, g_LidarTypeName.contains(QLatin1String("WNT4")));
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHidden(row, row >= count);
        // Example: with group size 4, row 9 belongs to group 2, and boxes sit only on rows 0, 4, 8
        // and so on.
        const int group = row / m_GroupSize;
        // The form holds 64 groups: with small groups the later rows carry no group box.
        if (row < count && row % m_GroupSize == 0 && group < kMaxGroups)
            table->setCellWidget(row, kGroupColumn, m_GroupBoxes[group]);
    }
}

void QLaserSelectionMuch::syncGroupBoxes()
{
    // Example: 128 channels in groups of 4 give 32 groups; a trailing partial group, such as
    // channels 8 and 9 of 10, is never synced.
    const int groups = std::min(channelsInUse() / m_GroupSize, kMaxGroups);
    for (int g = 0; g < groups; ++g) {
        bool all = true;
        for (int c = g * m_GroupSize; c < (g + 1) * m_GroupSize; ++c)
            all = all && channelChecked(c);
        m_GroupState[g] = all ? 1 : 0;
        if (m_GroupBoxes[g])
            m_GroupBoxes[g]->setChecked(all);
    }
}

void QLaserSelectionMuch::OnCheckBoxChange()
{
    syncGroupBoxes();
}

void QLaserSelectionMuch::OnCheckBoxChange_42()
{
    bool isNumber = false;
    // The group number comes from the sender's object name; a direct call has no sender and
    // returns.
    const int g = sender() ? sender()->objectName().toInt(&isNumber) : -1;
    if (!isNumber || g < 0 || g >= kMaxGroups || !m_GroupBoxes[g])
        return;
    const bool checked = m_GroupBoxes[g]->isChecked();
    // Channels past the box count are skipped by setChannelChecked.
    for (int c = g * m_GroupSize; c < (g + 1) * m_GroupSize; ++c)
        setChannelChecked(c, checked);
    m_GroupState[g] = checked ? 1 : 0;
}

void QLaserSelectionMuch::Checkstate()
{
    // m_bAllToggle starts false, so the first click unchecks every channel and the next click
    // checks them all.
    for (int c = 0; c < channelsInUse(); ++c)
        setChannelChecked(c, m_bAllToggle);
    m_bAllToggle = !m_bAllToggle;
    syncGroupBoxes();
}

void QLaserSelectionMuch::Parity()
{
    for (int c = 0; c < channelsInUse(); ++c) {
        // Example with group size 4: the first click checks channels 0-3 and unchecks 4-7, and the
        // next click inverts that.
        const bool evenGroup = (c / m_GroupSize) % 2 == 0;
        setChannelChecked(c, m_bParityToggle ? !evenGroup : evenGroup);
    }
    m_bParityToggle = !m_bParityToggle;
    syncGroupBoxes();
}

void QLaserSelectionMuch::onOk_Clicked()
{
    for (int c = 0; c < channelsInUse(); ++c)
        m_ChannelSelectValue[c] = channelChecked(c) ? 1 : 0;
    // The receiver gets the widget's own array, not a copy, so later OK clicks change what it
    // points at.
    emit sendChannelSelectValue(m_ChannelSelectValue.data());
}

void QLaserSelectionMuch::onCancel_Clicked()
{
    // Cancel emits nothing, so the values sent last stay in effect.
    close();
}
