#pragma once
// The NV family's factory and engineering form (types 22-31): the lidar's live status, its
// parameter block on eleven pages, one "Set" that writes the block back, and the pages of
// the tools it hosts (calibration-table writer, serial and network dimming tools,
// calibration bench), which it feeds with device packets and the picked angle window.
#include "NvHostedTools.h"
#include "NvParamCodec.h"

#include <InteractionMuchSetInit.h>

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class ACWPSettingUI;
}
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class ACWPSettingUI : public InteractionMuchSetInit {
    Q_OBJECT
public:
    // A top-level window whatever the parent: the integration object creates it without one.
    explicit ACWPSettingUI(QWidget* parent = nullptr);
    ~ACWPSettingUI() override;

    void setLidarType(int lidarType, QString displayName) override;
    void setOffLineMode(bool offLine) override;
    void showSelectAngleRange(int) override;
    void retranslate() override;

public slots:
    void onLidarDifoData(const unsigned char* data) override;
    void onOK_Clicked();
    void onRefreshCilcked();
    void onCancel_Clicked();
    void onSaveSettingFile();
    void onToggled_OriginalAngleOutput(bool);
    void getStarOrStopCalibaration(float ActualDistance, bool RunStartBool, std::string saveFilePath,
                                   bool isFinishOutFile);

private:
    using Packet = InteractionMuchSetInit::Packet;

    // A typed number of the parameter block: its editor, the label that names it in a
    // refusal, how it is carried and where.
    struct NumberField {
        QLineEdit* edit;
        QLabel* caption;
        cw::nv::NvNumber kind;
        size_t offset;
    };
    // A combo box whose item index is the byte.
    struct ItemField {
        QComboBox* combo;
        size_t offset;
    };

    void installHostedTools();
    void bindFields();
    void applyScanModeTexts();
    void showStatus(const cw::nv::NvStatus& status);
    void showParameters(const uint8_t* device);

    // The full write's own fields; false (after a refusal box) when a typed value does not fit.
    bool writeFormFields(uint8_t* packet);
    bool writeGalvanometerParams(uint8_t* packet);
    void refreshGalvanometerParams(const uint8_t* device);
    bool writeNumbers(const std::vector<NumberField>& fields, uint8_t* packet);
    void showNumbers(const std::vector<NumberField>& fields, const uint8_t* device);
    void writeItems(const std::vector<ItemField>& fields, uint8_t* packet) const;

    // Fields the user has not touched since the last refresh go back with the lidar's own
    // bytes: a refresh records what it showed, a write compares.
    void recordRefreshedState();
    bool changedSinceRefresh(const QWidget* widget) const;
    static QVariant widgetState(const QWidget* widget);
    QList<QWidget*> parameterWidgets() const;

    // The common send procedure after the gate and the fields: marker and tail, one
    // datagram, the pause, the confirmation and the flags. False when nothing left.
    bool sendCommand(Packet packet, bool fullWrite, bool confirm, bool clearsGate);
    std::optional<QString> destination(bool fullWrite);
    bool gateOpen();

    QList<QAbstractButton*> rawAngleButtons() const;
    std::array<QSpinBox*, cw::nv::kCompensationFactorCount> compensationFactorBoxes() const;

    std::unique_ptr<Ui::ACWPSettingUI> ui;
    NvHostedTools m_tools;
    QPointer<QWidget> m_dimmingTool;
    QPointer<QWidget> m_calibrationBench;
    QPointer<QWidget> m_netDimmingTool;

    std::vector<float> angleOutputParams;  // stays empty: the driver only needs the kind
    bool m_rawAngleOutput = false;         // the kind last sent: 100 on, 0 off

    std::vector<NumberField> m_numberFields;
    std::vector<NumberField> m_galvanometerFields;
    std::vector<ItemField> m_itemFields;
    QHash<const QWidget*, QVariant> m_refreshedState;
};
