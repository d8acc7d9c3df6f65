#pragma once
// About window of the TQ_v3_0 and TQ_v4_0 types: product line with the library version,
// the driver version, and on its Hardware page (shown first) the serial number and the
// versions of both master-control boards, the emission, receive and structure boards and
// both FPGA programs.
#include "dialogs/AboutVersionLabels.h"

#include <About.h>

#include <memory>

namespace Ui {
class About_TQ_v4_0;
}

class QLabel;

class About_TQ_v4_0 : public About {
    Q_OBJECT
public:
    explicit About_TQ_v4_0(QWidget* parent = nullptr);  // always without parent
    ~About_TQ_v4_0() override;

    void setSoftwareVersion(QString version) override;
    void setInfoLabelsHidden(bool hidden) override;  // the maker line only
    void setDllVersion(QString dllVersion) override;
    // The form's texts in the new language; versions and hardware rows stay.
    void retranslate() override;

public slots:
    void displayHardwareVersion(QStringList value) override;

private:
    QList<QLabel*> hardwareRows() const;

    Ui::About_TQ_v4_0* ui;
    std::unique_ptr<AboutVersionLabels> m_versions;
};
