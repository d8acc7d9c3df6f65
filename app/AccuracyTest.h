#pragma once
// Turntable accuracy bench (stand-in: the interface the main window uses).
#include <QString>
#include <QWidget>

class AccuracyTest : public QWidget {
    Q_OBJECT
public:
    explicit AccuracyTest(QWidget* parent = nullptr) : QWidget(parent) {}
    // The model code: the type string without its prefix "GetLidarDataType_".
    void setLidarType(QString typeName) { m_ModelCode = typeName.mid(17); }
    QString modelCode() const { return m_ModelCode; }

private:
    QString m_ModelCode;
};
