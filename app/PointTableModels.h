#pragma once
// Writes the point table and the statistics table into their item models. GUI thread only:
// the models belong to the views that show them.
#include "PointStatistics.h"

class QStandardItemModel;
class QTableView;

// Columns, headers, widths and view properties of the point table; header 6 reads "Speed"
// for the HVW family, whose second distance carries the radial velocity.
void setupPointTable(QStandardItemModel* model, QTableView* view, bool speedHeader);
void setupStatisticsTable(QStandardItemModel* model, QTableView* view);

// Replaces the rows of the point table with one row per point.
void showPointRows(QStandardItemModel* model, const QVector<PointInfo>& points);
// Overwrites the rows of the point table that the picked points name; the other rows stay.
void writePickedRows(QStandardItemModel* model, const QVector<PickedRow>& rows);
// Replaces the rows of the statistics table: row r holds channel r, the verdict goes to
// row 0, column 5.
void showStatisticsRows(QStandardItemModel* model, const PointTables& tables);
