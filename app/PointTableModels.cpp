/*
 * Prepares the point and statistics item models and fills them with the texts built in
 * PointStatistics. The setup functions clear a model, set translated headers and fixed widths, and
 * attach it read-only to its view. The show functions replace all rows, while writePickedRows
 * overwrites only the rows it names. Headers and widths come only from setup; the other functions
 * touch rows alone.
 */
#include "PointTableModels.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Translated in the main window's context, where the catalogues keep them.
const char* const kPointHeaders[] = {
    QT_TRANSLATE_NOOP("manwindow", "Channel"),   QT_TRANSLATE_NOOP("manwindow", "Points_m_XYZ"),
    QT_TRANSLATE_NOOP("manwindow", "H_angle"),   QT_TRANSLATE_NOOP("manwindow", "V_angle"),
    QT_TRANSLATE_NOOP("manwindow", "Distance"),  QT_TRANSLATE_NOOP("manwindow", "Intensity"),
    QT_TRANSLATE_NOOP("manwindow", "Distance2"), QT_TRANSLATE_NOOP("manwindow", "Intensity2"),
    QT_TRANSLATE_NOOP("manwindow", "Timestamp")};
// When requested, replaces the label of the second-distance column; the cells still hold Distance2
// texts.
const char* const kSpeedHeader = QT_TRANSLATE_NOOP("manwindow", "Speed");
// Index of "Distance2" in kPointHeaders.
constexpr int kSecondDistanceColumn = 6;
// One width per point header, indexed by column in setupPointTable, so the two arrays must keep
// the same length.
const int kPointWidths[] = {50, 180, 80, 80, 80, 80, 90, 90, 185};

// Eighteen headers in the order of statisticsRowTexts' cells; column 5 heads the verdict.
const char* const kStatisticsHeaders[] = {
    QT_TRANSLATE_NOOP("manwindow", "Channel"),   QT_TRANSLATE_NOOP("manwindow", "Ymax(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Ymin(cm)"),  QT_TRANSLATE_NOOP("manwindow", "Ydiff(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Yave(cm)"),  QT_TRANSLATE_NOOP("manwindow", "YaveMzx-YaveMin(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Dmax(cm)"),  QT_TRANSLATE_NOOP("manwindow", "Dmin(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Ddiff(cm)"), QT_TRANSLATE_NOOP("manwindow", "Dave(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Xmax(cm)"),  QT_TRANSLATE_NOOP("manwindow", "Xmin(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Xdiff(cm)"), QT_TRANSLATE_NOOP("manwindow", "Xave(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Zmax(cm)"),  QT_TRANSLATE_NOOP("manwindow", "Zmin(cm)"),
    QT_TRANSLATE_NOOP("manwindow", "Zdiff(cm)"), QT_TRANSLATE_NOOP("manwindow", "Zave(cm)")};
constexpr int kStatisticsWidth = 100;
// The column statisticsRowTexts leaves null.
constexpr int kVerdictColumn = 5;

QString translated(const char* text)
{
    // The context must match the one given to QT_TRANSLATE_NOOP, or no translation is found and
    // the source text is returned.
    return QCoreApplication::translate("manwindow", text);
}

void prepareView(QTableView* view, QStandardItemModel* model)
{
    view->setModel(model);
    // The tables are read-only.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
}

void writeRow(QStandardItemModel* model, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        // A null cell leaves any existing item in place; an empty but non-null string still writes
        // an item.
        if (!cells[column].isNull())
            model->setItem(row, column, new QStandardItem(cells[column]));
    }
}

}  // namespace

void setupPointTable(QStandardItemModel* model, QTableView* view, bool speedHeader)
{
    // clear drops the header labels as well as the items, so both are set again below.
    model->clear();
    QStringList headers;
    for (const char* header : kPointHeaders)
        headers << translated(header);
    if (speedHeader)
        headers[kSecondDistanceColumn] = translated(kSpeedHeader);
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    prepareView(view, model);
    for (int column = 0; column < headers.size(); ++column)
        view->setColumnWidth(column, kPointWidths[column]);
}

void setupStatisticsTable(QStandardItemModel* model, QTableView* view)
{
    model->clear();
    QStringList headers;
    for (const char* header : kStatisticsHeaders)
        headers << translated(header);
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    prepareView(view, model);
    for (int column = 0; column < headers.size(); ++column)
        view->setColumnWidth(column, kStatisticsWidth);
}

void showPointRows(QStandardItemModel* model, const QVector<PointInfo>& points)
{
    // With an empty model the count is 0 and nothing is removed.
    model->removeRows(0, model->rowCount());
    for (int row = 0; row < points.size(); ++row)
        writeRow(model, row, pointRowTexts(points[row]));
}

void writePickedRows(QStandardItemModel* model, const QVector<PickedRow>& rows)
{
    // Rows are not removed first; setItem grows the model when a picked row lies beyond its
    // current rows.
    for (const PickedRow& picked : rows)
        writeRow(model, picked.row, pointRowTexts(picked.point));
}

void showStatisticsRows(QStandardItemModel* model, const PointTables& tables)
{
    model->removeRows(0, model->rowCount());
    // The row index is the channel number, so skipped channels leave empty rows, e.g. channels 0
    // and 3 give four rows with rows 1 and 2 empty.
    for (const StatisticsRow& row : tables.statistics)
        writeRow(model, row.channel, row.cells);
    // The verdict goes to row 0 even when channel 0 has no row.
    if (!tables.verdict.isEmpty())
        model->setItem(0, kVerdictColumn, new QStandardItem(tables.verdict));
}
