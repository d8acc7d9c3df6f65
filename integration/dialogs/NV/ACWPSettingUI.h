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
#include <QSet>
#include <QVariant>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui {
class ACWPSettingUI;
}
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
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
    // Reflectivity increment page: each committed change goes to the lidar at once.
    void onSliderReleased();
    void onValueChanged(int value);
    void onCheckBoxclicked(bool checked);
    void onEditingFinished();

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

    // How a write was started: what it confirms, whether it closes the gate until the next
    // device packet, and (the full write only) the QD500_View_V1 type's fixed address.
    enum class WriteKind { Full, SliderRelease, Edit, SpinBox };

    // One slider and spin box of the reflectivity page: channel 1-4, or 0 for all channels;
    // level 0 (200 %), 1 (70 %) or 2 (10 %).
    struct IncrementRow {
        int channel;
        int level;
        QSlider* slider;
        QSpinBox* spin;
    };
    // A parameter row of the JF01 page.
    struct Jf01Row {
        QSpinBox* address;
        QSpinBox* byteCount;
        QLineEdit* setValue;
        QLineEdit* readBack;
    };

    void installHostedTools();
    void bindFields();
    void bindPageFields();
    void connectIncrementPage();
    void applyScanModeTexts();
    void showStatus(const cw::nv::NvStatus& status);
    void showParameters(const uint8_t* device);

    // The full write's own fields; false (after a refusal box) when a typed value does not fit.
    bool writeFormFields(uint8_t* packet);
    bool writeGalvanometerParams(uint8_t* packet);
    void refreshGalvanometerParams(const uint8_t* device);
    bool writeAdcModuleParams(uint8_t* packet);
    void refreshAdcModuleParams(const uint8_t* device);
    void showAdcStateLamps(const uint8_t* device);
    bool writeNetDimmingParams(uint8_t* packet);
    void refreshNetDimmingParams(const uint8_t* device);
    // The steps of the JF01 and PD06 types (JF01 page) and of the WNT4 type.
    void onLidarDifoData_JF01(const uint8_t* device);
    void onRefreshCilcked_JF01(const uint8_t* device);
    bool onOK_Clicked_JF01(uint8_t* packet);
    void onLidarDifoData_WNT4(const uint8_t* device);
    void onRefreshCilcked_WNT4(const uint8_t* device);
    bool onOK_Clicked_WNT4(uint8_t* packet);
    void showIncrementPage(const uint8_t* device);
    // The page's edits with the text of the device packet's field.
    std::vector<std::pair<QLineEdit*, QString>> incrementEdits(const uint8_t* device) const;

    // Reflectivity page writes: one channel value (with its in-step partners), or the packet
    // that adds one increment to all four channels (nothing, after a refusal box, when a sum
    // would leave 16 bits).
    void sendChannelValue(const IncrementRow& row, int value, WriteKind kind);
    std::optional<Packet> allChannelIncrementPacket(int level, int increment);
    const IncrementRow* incrementRow(const QObject* control) const;
    static void setQuietly(QSpinBox* spin, int value);
    static void setQuietly(QSlider* slider, int value);
    static void setQuietly(QLineEdit* edit, const QString& text);
    static int reportedIncrement(const IncrementRow& row, const uint8_t* device);
    static void showRow(const IncrementRow& row, int value);
    // The gate for an entry of the reflectivity page (a released slider, a spin box, an
    // edit). An entry shows what was entered only until the first device packet that shows
    // every write: that one shows the lidar's value in it again (an all-channel row the
    // increment it last applied), so that an entry refused or not sent never looks sent;
    // entering the value again sends it.
    bool entryGateOpen(const QObject* control);
    void showEnteredAsReported();

    // skipPageSteps: leave the bytes a page of the type writes itself.
    bool writeNumbers(const std::vector<NumberField>& fields, uint8_t* packet, bool skipPageSteps = false);
    bool refuse(const QString& caption, const QString& typed, const QString& limits);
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
    bool sendCommand(Packet packet, WriteKind kind);
    std::optional<QString> destination(WriteKind kind);
    // A write waits for a device packet after the form's last write that closed the gate,
    // and for one newer than any write of the process (DevicePacketAge); false after a box.
    bool gateOpen();
    // What a write is built over: the device packet, or, after spin-box writes since it came,
    // the packet as the last of them went out, so that no write puts their values back.
    const Packet& writeBase() const;

    QList<QAbstractButton*> rawAngleButtons() const;
    QList<QWidget*> distanceRows5To8() const;  // the NV500W's values 5-8 with their labels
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
    std::vector<NumberField> m_nv500wCompensation;
    std::vector<NumberField> m_wnt4Fields;
    std::vector<NumberField> m_netAngleFields;
    std::vector<Jf01Row> m_jf01Rows;
    std::vector<IncrementRow> m_incrementRows;      // twelve channel rows, then three all-channel rows
    // Per level: the all-channel spin box was changed or typed into since its value last went
    // out, so finishing its edit applies it; untouched or applied, finishing sends nothing.
    std::array<bool, 3> m_incrementTyped{};
    std::array<int, 3> m_incrementApplied{};  // per level: the all-channel increment that last went out
    // Controls of the page entered (with the in-step partners an entry changed) since a device
    // packet showed every write.
    QSet<const QObject*> m_entered;
    std::array<QVector<QLabel*>, 8> adcStateLamps;  // per ADC channel, element b: the lamp of bit b
    QHash<const QWidget*, QVariant> m_refreshedState;
    // The last spin-box write since the device packet came: a spin box sends every step
    // without waiting for the lidar's report of the one before.
    std::optional<Packet> m_spinWritten;
};
