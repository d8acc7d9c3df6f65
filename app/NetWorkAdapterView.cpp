/*
 * Drives the capture-adapter window from the adapter list to a running capture. The constructor
 * builds and fills the table. A confirmed row stores its device name, hides the window and starts
 * a cw::LiveCapture whose filter comes from the ports and filter choice given by prepareCapture
 * and setFilterChoice. Translated table texts are rebuilt from m_ShownAdapters, which keeps the
 * untranslated adapter data row for row. Each capture gets a generation number, so queued errors
 * from a replaced capture are dropped. Cancel, a close before any confirmation and a failed start
 * all emit Sig_CancelRecord.
 */
#include "NetWorkAdapterView.h"

#include "LibraryTexts.h"
#include "ProgramSettings.h"
#include "UiSeams.h"
#include "ui_NetWorkAdapterView.h"

#include <LiveCapture.h>

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidgetItem>

namespace {
// Pixel widths of the Number, Name, Description and Type columns; the last one is then stretched
// to fill the table.
constexpr int ColumnWidths[] = {60, 100, 240, 60};
}

NetWorkAdapterView::NetWorkAdapterView(QWidget* parent) : QWidget(parent), ui(new Ui::NetWorkAdapterView)
{
    ui->setupUi(this);
    setUpTable();
    connect(ui->Btn_Ensure, &QPushButton::clicked, this, &NetWorkAdapterView::OnBtnEnSureClicked);
    connect(ui->Btn_Cancel, &QPushButton::clicked, this, &NetWorkAdapterView::OnBtnCancelClicked);
    // m_RefreshAction is created in setUpTable, so this connect must come after it or it would
    // connect a null pointer.
    connect(m_RefreshAction, &QAction::triggered, this, &NetWorkAdapterView::on_triggered);
    connect(ui->tableWidget, &QWidget::customContextMenuRequested, this,
            &NetWorkAdapterView::on_customContextMenuRequested);
    refreshAdapterTable();
}

NetWorkAdapterView::~NetWorkAdapterView()
{
    // Joins the capture thread while this window can still take its queued reports.
    m_Capture.reset();
}

void NetWorkAdapterView::setUpTable()
{
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(4);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, ColumnWidths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Parented to this window, so Qt deletes the menu with it.
    m_ContextMenu = new QMenu(this);
    // Created without text; applyTableTexts sets the translated text, the same path retranslate
    // uses.
    m_RefreshAction = m_ContextMenu->addAction(QString());
    applyTableTexts();
}

void NetWorkAdapterView::applyTableTexts()
{
    QTableWidget* table = ui->tableWidget;
    table->setHorizontalHeaderLabels({tr("Number"), tr("Name"), tr("Description"), tr("Type")});
    m_RefreshAction->setText(tr("Refresh"));
    // The library's English captions serve as translation keys in this class's context, each
    // replaced by its translation before tooltips are built.
    cw::AdapterTooltipCaptions captions = cw::adapterTooltipCaptions();
    for (std::string& caption : captions)
        caption = tr(caption.c_str()).toStdString();
    for (int row = 0; row < table->rowCount(); ++row) {
        // A copy, so the translated type text goes into it while m_ShownAdapters keeps the source
        // text a later retranslate must look up again. This relies on the vector holding one entry
        // per table row, which showAdapters keeps.
        cw::AdapterInfo adapter = m_ShownAdapters.at(size_t(row));
        adapter.typeText = tr(adapter.typeText.c_str()).toStdString();  // a fixed text of the program
        table->item(row, TypeColumn)->setText(QString::fromStdString(adapter.typeText));
        const QString tooltip = QString::fromStdString(cw::adapterTooltip(adapter, captions));
        for (int column = 0; column < table->columnCount(); ++column)
            table->item(row, column)->setToolTip(tooltip);
    }
}

void NetWorkAdapterView::retranslate()
{
    ui->retranslateUi(this);
    // The table and its menu follow as well: the window may be open while the language changes.
    applyTableTexts();
}

void NetWorkAdapterView::refreshAdapterTable()
{
    showAdapters(cw::listCaptureAdapters());
}

void NetWorkAdapterView::showAdapters(const std::vector<cw::AdapterRow>& adapters)
{
    QTableWidget* table = ui->tableWidget;
    // Rows and the vector are emptied together so that row index and vector index stay equal.
    table->setRowCount(0);
    m_ShownAdapters.clear();
    for (const cw::AdapterRow& adapter : adapters) {
        // An adapter without a friendly name is left out of both the table and the vector. The
        // numbers count shown rows: adapters A, unnamed, B are numbered 0 and 1.
        if (adapter.info.friendlyName.empty())
            continue;
        m_ShownAdapters.push_back(adapter.info);
        const int row = table->rowCount();
        const QString texts[] = {QString::number(row), QString::fromStdString(adapter.info.friendlyName),
                                 QString::fromStdString(adapter.info.description),
                                 QString()};  // the type, in the current language: applyTableTexts below
        table->insertRow(row);
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignCenter);
            if (column == 0)
                item->setData(DeviceNameRole, QString::fromStdString(adapter.deviceName));
            table->setItem(row, column, item);
            table->setCurrentItem(item);
        }
    }
    // Fills the type column that was left empty above, and the tooltips, in the current language.
    applyTableTexts();
    // Makes the first row current whatever cell the loop left current, so Ensure without a click
    // picks it.
    if (table->rowCount() > 0)
        table->setCurrentCell(0, 0);
}

void NetWorkAdapterView::prepareCapture(const QString& savePath, int dataPort, int devPort)
{
    // Stored in the file system's local encoding, the bytes handed to the capture as its path.
    m_SavePath = QFile::encodeName(savePath);
    m_DataPort = dataPort;
    m_DevPort = devPort;
    // Cleared so that closing the newly shown window without confirming reports a cancel.
    m_bAdapterChosen = false;
}

void NetWorkAdapterView::on_customContextMenuRequested(QPoint)
{
    m_ContextMenu->exec(QCursor::pos());
}

void NetWorkAdapterView::on_triggered()
{
    // Only the refresh action refreshes; a direct call has no sender and does nothing.
    if (sender() == m_RefreshAction)
        refreshAdapterTable();
}

void NetWorkAdapterView::OnBtnEnSureClicked()
{
    const int row = ui->tableWidget->currentRow();
    // currentRow is -1 when no row is current, for example when the table is empty.
    if (row < 0) {
        cw::ui::showBox(cw::ui::BoxKind::Information, nullptr, tr("warring"),
                        tr("Please Select the captured network adapter"));
        return;
    }
    confirmRow(row);
}

void NetWorkAdapterView::OnItemDoubleClicked(QTableWidgetItem* item)
{
    if (item)
        confirmRow(item->row());
}

void NetWorkAdapterView::confirmRow(int row)
{
    m_DeviceName = ui->tableWidget->item(row, 0)->data(DeviceNameRole).toString().toUtf8();
    // Set before the window is hidden and the capture starts, so a later close is not taken as a
    // cancel.
    m_bAdapterChosen = true;
    // Hidden first, so a failure box does not sit over a window that is done with.
    hide();
    startCapture();
}

void NetWorkAdapterView::OnBtnCancelClicked()
{
    m_bAdapterChosen = false;
    emit Sig_CancelRecord();
    close();
}

void NetWorkAdapterView::closeEvent(QCloseEvent* event)
{
    if (!m_bAdapterChosen)
        emit Sig_CancelRecord();
    QWidget::closeEvent(event);
}

void NetWorkAdapterView::startCapture()
{
    m_Capture.reset(); // an earlier capture is stopped and joined, never continued
    const cw::CaptureSettings settings{
        m_DeviceName.toStdString(), m_SavePath.toStdString(),
        cw::captureFilterExpression(g_LidarDataType, cw::CaptureFilterChoice(m_FilterChoice), m_DataPort,
                                    m_DevPort)};
    auto capture = std::make_unique<cw::LiveCapture>();
    // Incremented before the callback captures it; a late error from an earlier capture carries an
    // older number.
    const int generation = ++m_CaptureGeneration;
    // The callback may run on the capture thread. The queued call runs the lambda on this object's
    // thread, and the error is captured by value so it outlives the caller.
    capture->setErrorCallback([this, generation](const cw::UserText& error) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, error] {
                // Compared on the GUI thread, where m_CaptureGeneration is only changed.
                if (generation == m_CaptureGeneration)
                    captureFailed(translated(error));
            },
            Qt::QueuedConnection);
    });
    // An immediate failure comes back here rather than through the callback and is shown at once.
    // m_Capture was reset above and stays empty, so isCapturing is false.
    const cw::UserText error = capture->start(settings);
    if (!error.empty()) {
        captureFailed(translated(error));
        return;
    }
    // Stored only after a successful start.
    m_Capture = std::move(capture);
    emit captureStarted();
}

void NetWorkAdapterView::stopCapture()
{
    // Only asks: the object is kept, so isCapturing can stay true until its thread ends.
    if (m_Capture)
        m_Capture->requestStop();
}

bool NetWorkAdapterView::isCapturing() const
{
    return m_Capture && m_Capture->isRunning();
}

void NetWorkAdapterView::captureFailed(const QString& reason)
{
    emit Sig_CancelRecord();
    // No parent widget: the window has usually been hidden by confirmRow before a failure is
    // reported.
    cw::ui::showBox(cw::ui::BoxKind::Warning, nullptr, tr("Hint"), reason);
}
