/*
 * Declares a widget that records a page number and keeps the last reflectivity values handed to
 * disposeRef, and declares the setRefParam and finishACC signals it can emit.
 */
#pragma once
// Repeatability and reflectivity bench (stand-in: the interface the main window uses).
#include <QVector>
#include <QWidget>

class RepAccuracy : public QWidget {
    Q_OBJECT
public:
    explicit RepAccuracy(QWidget* parent = nullptr) : QWidget(parent) {}
    void setCurrentPage(int page) { m_Page = page; }

public slots:
    void disposeRef(QVector<double>& values) { m_LastValues = values; }
    void on_pushButton_clear_clicked() {}

signals:
    void setRefParam(float minHangle, float maxHangle, int id, int count);
    void finishACC();

private:
    int m_Page = 0;
    QVector<double> m_LastValues;
};
