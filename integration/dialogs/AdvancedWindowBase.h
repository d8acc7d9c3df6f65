#pragma once
// The behaviour the advanced-parameter windows share: read-back of every device packet,
// refill on request, the write with its packet logs and change record, two sends 50 ms
// apart. A window supplies its field rows, the few controls that are no plain number, and
// where its packet carries the marker and the echo byte.
#include "AdvancedCodec.h"

#include <InteractionMuchSetInit.h>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

class AdvancedWindowBase : public InteractionMuchSetInit {
    Q_OBJECT
public:
    void setLidarType(int lidarType, QString displayName) override;
    void setOffLineMode(bool offLine) override;
    void retranslate() override;

public slots:
    void onLidarDifoData(const unsigned char* data) override;
    void onOK_Clicked();
    void onRefreshCilcked();
    void onCancel_Clicked();

protected:
    struct CommonControls {
        QPushButton* ok;
        QPushButton* refresh;
        QPushButton* cancel;
        QComboBox* rotateSpeed;
        QComboBox* echo;
        QLineEdit* readSpeed;
        QLineEdit* writeMac;
        QLineEdit* readMac;
        QLineEdit* recordFolder;
    };
    // A number field: its editor, its read-back editor (may be none) and its caption.
    struct FieldRow {
        cw::dialogs::AdvancedField field;
        QLineEdit* edit;
        QLineEdit* readBack;
        QWidget* caption;
        bool active = true;  // read, refilled and written for this type
    };
    // One entry of the change record.
    struct RecordRow {
        const char* previousLabel;
        QLineEdit* readBack;
        const char* newLabel;
        QLineEdit* edit;
    };

    // The common controls carry the same names on every form of these types.
    template <class Ui>
    static CommonControls commonControls(Ui* ui)
    {
        return {ui->pushButton_OK,         ui->pushButton_Refresh,      ui->pushButton_Cancel,
                ui->comboBox_rotateSpeed,  ui->comboBox_SingleOrDouble, ui->lineEdit_read__rotateSpeed,
                ui->lineEdit_write_MAC,    ui->lineEdit_read_MAC,       ui->lineEdit};
    }
    // Record entries every form of these types has, in record order.
    template <class Ui>
    static std::vector<RecordRow> angleRecordRows(Ui* ui)
    {
        return {{"上一两列角度:", ui->lineEdit_read_DoubleAngle, "新的两列角度:", ui->lineEdit_DoubleAngle},
                {"上一码盘角度：", ui->lineEdit_read_Morton, "新的码盘角度：", ui->lineEdit_Morton},
                {"上一棱镜角度1：：", ui->lineEdit_read_Prism1, "新的棱镜角度1：：", ui->lineEdit_Prism_1},
                {"上一棱镜角度2：：", ui->lineEdit_read_Prism2, "新的棱镜角度2：：", ui->lineEdit_Prism_2},
                {"上一棱镜角度3：：", ui->lineEdit_read_Prism3, "新的棱镜角度3：：", ui->lineEdit_Prism_3}};
    }
    template <class Ui>
    static std::vector<RecordRow> rangeAndFaceRecordRows(Ui* ui)
    {
        return {{"上一测量量程：", ui->lineEdit_22, "新的测量量程：", ui->lineEdit_21},
                {"上一棱镜垂直角度0 ：", ui->lineEdit_read_PrismFace_0, "新的棱镜垂直角度0 ：", ui->lineEdit_PrismFace_0},
                {"上一棱镜垂直角度1 ：", ui->lineEdit_read_PrismFace_1, "新的棱镜垂直角度1 ：", ui->lineEdit_PrismFace_1},
                {"上一棱镜垂直角度2 ：", ui->lineEdit_read_PrismFace_2, "新的棱镜垂直角度2 ：", ui->lineEdit_PrismFace_2},
                {"上一棱镜垂直角度3 ：", ui->lineEdit_read_PrismFace_3, "新的棱镜垂直角度3 ：", ui->lineEdit_PrismFace_3}};
    }

    AdvancedWindowBase() = default;
    void setupCommon(const CommonControls& controls);
    const CommonControls& common() const { return m_common; }

    std::vector<FieldRow> fieldRows;
    std::vector<RecordRow> recordRows;
    const char* lastValueSeparator = "    ";  // after the last new value
    const char* emptyRangeText = "请输入量程";  // the notice of a write without a range

    virtual void applyFormTexts() = 0;
    virtual bool shiftedLayout() const { return false; }
    virtual size_t echoDeviceOffset() const = 0;
    virtual size_t echoConfigOffset() const { return cw::dialogs::kEchoConfigOffset; }
    virtual size_t markerOffset() const { return cw::dialogs::kRkMarkerOffset; }
    // The rpm a write sends (below 0: the device's stays), and the speed item a reported
    // rpm selects on a refill.
    virtual int commandRpm() const;
    virtual void refillSpeed(int rpm);
    virtual void showOwnReadBack() {}  // read-only values that no edit row carries
    virtual void refillOwn() {}       // selections from difopPacket
    // Checks of the window's own fields after the rows; a refusal shows its box and
    // returns false, and nothing is sent.
    virtual bool checkOwn() { return true; }
    virtual void writeOwn(cw::dialogs::Packet&) {}

    QString text(const char* source) const;
    // The change-record text of one write (GBK labels, "\r\n" line ends).
    QByteArray changeRecord() const;

private:
    std::optional<cw::dialogs::Packet> buildCommand();
    void appendChangeRecord();

    CommonControls m_common{};
    QString m_recordFolder;  // "D:/AdvancedParameteChange/<display name>"
};
