#pragma once
// Base of every About window. The integration object writes the library's version text,
// the driver's version text and the hardware information of each device packet into it.
#include <QStringList>
#include <QWidget>

class About : public QWidget {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void setSoftwareVersion(QString version) = 0;  // appended to the product label
    virtual void setInfoLabelsHidden(bool hidden) = 0;     // maker lines and driver-version line
    virtual void setDllVersion(QString version) = 0;       // the driver's version text
    virtual void retranslate() = 0;

public slots:
    virtual void displayHardwareVersion(QStringList info) = 0;  // serial number and board versions
};
