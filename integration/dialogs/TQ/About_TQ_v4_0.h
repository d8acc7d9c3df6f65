#pragma once
// About window of the TQ_v3_0 and TQ_v4_0 types: product line with the library version,
// the driver version, and on its Hardware page (shown first) the serial number and the
// versions of both master-control boards, the emission, receive and structure boards and
// both FPGA programs.
#include <About.h>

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
    void retranslate() override;

public slots:
    void displayHardwareVersion(QStringList value) override;

private:
    QList<QLabel*> hardwareRows() const;
    // The captions come from the form; the versions are kept and shown after them, so a
    // repeated call replaces the version instead of appending it again.
    void showVersions();

    Ui::About_TQ_v4_0* ui;
    QString m_productCaption;
    QString m_dllCaption;
    QString m_softwareVersion;
    QString m_dllVersion;
};
