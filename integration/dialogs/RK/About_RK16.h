#pragma once
// About window of the RK16, RK32, RK32_WideAngle, RK64, RK120 and RK128 types: product
// line with the library version, the driver version and the lidar's FPGA program version.
#include "AboutVersionLabels.h"

#include <About.h>

#include <memory>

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
    Ui::About_RK16* ui;
    std::unique_ptr<AboutVersionLabels> m_versions;
};
