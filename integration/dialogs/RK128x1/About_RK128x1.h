#pragma once
// About window of the RK128x1, WD64S1, NV, HVW and GZ types: product line with the library
// version, the driver version, and on its hardware page the lidar's serial number and the
// versions of its boards and FPGA program, as the settings window reads them.
#include "AboutVersionLabels.h"

#include <About.h>

#include <memory>

class QLabel;

namespace Ui {
class About_RK128x1;
}

class About_RK128x1 : public About {
    Q_OBJECT
public:
    explicit About_RK128x1(QWidget* parent = nullptr);  // always a top-level window
    ~About_RK128x1() override;

    void setSoftwareVersion(QString version) override;
    void setInfoLabelsHidden(bool hidden) override;
    void setDllVersion(QString dllVersion) override;
    // The form's texts in the new language; versions and hardware rows stay.
    void retranslate() override;

public slots:
    // Serial number, main control, emission, receive and structure board versions, FPGA
    // program version; rows the list does not reach keep their text.
    void displayHardwareVersion(QStringList value) override;

private:
    QList<QLabel*> hardwareRows() const;

    Ui::About_RK128x1* ui;
    std::unique_ptr<AboutVersionLabels> m_versions;
};
