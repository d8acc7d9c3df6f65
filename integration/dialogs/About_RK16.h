#pragma once
// About window of the RK16, RK32, RK32_WideAngle, RK64, RK120 and RK128 types: product
// line with the library version, the driver version and the lidar's FPGA program version.
#include <About.h>

namespace Ui {
class About_RK16;
}

class About_RK16 : public About {
    Q_OBJECT
public:
    About_RK16();
    ~About_RK16() override;

    void setSoftwareVersion(QString version) override;
    void setInfoLabelsHidden(bool hidden) override;
    void setDllVersion(QString dllVersion) override;
    void retranslate() override;

public slots:
    void displayHardwareVersion(QStringList value) override;

private:
    // The captions come from the form; the versions are kept and shown after them, so a
    // repeated call replaces the version instead of appending it again.
    void showVersions();

    Ui::About_RK16* ui;
    QString m_productCaption;
    QString m_dllCaption;
    QString m_softwareVersion;
    QString m_dllVersion;
};
