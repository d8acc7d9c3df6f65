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
    virtual void onCancel_Clicked();

protected:
    struct CommonControls {
        QPushButton* ok;
        QPushButton* refresh;
        QPushButton* cancel;
        QComboBox* rotateSpeed;  // none where the lidars take no speed setting
        QComboBox* echo;
        QLineEdit* readSpeed;    // none with the speed row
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
        const char* separator = "    ";  // after the value
    };

    // The common controls carry the same names on every form; only the echo choice and the
    // speed read-back are named apart on some.
    template <class Ui>
    static CommonControls commonControls(Ui* ui)
    {
        return commonControls(ui, ui->comboBox_SingleOrDouble, ui->lineEdit_read__rotateSpeed);
    }
    template <class Ui>
    static CommonControls commonControls(Ui* ui, QComboBox* echo, QLineEdit* readSpeed)
    {
        return {ui->pushButton_OK,        ui->pushButton_Refresh, ui->pushButton_Cancel,
                ui->comboBox_rotateSpeed, echo,                   readSpeed,
                ui->lineEdit_write_MAC,   ui->lineEdit_read_MAC,  ui->lineEdit};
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
    // The serial number and the five board versions, where a form carries them.
    template <class Ui>
    static std::vector<RecordRow> identityRecordRows(Ui* ui)
    {
        return {{"上一雷达序列号 ：", ui->lineEdit_read_LidarSerial, "上一雷达序列号 ：", ui->lineEdit_LidarSerial},
                {"上一二号板硬件版本号 ：", ui->lineEdit_read_MasterControl_2, "上一二号板硬件版本号 ：",
                 ui->lineEdit_MasterControl_2},
                {"上一三号板硬件版本号 ：", ui->lineEdit_read_MasterControl_3, "上一三号板硬件版本号 ：",
                 ui->lineEdit_MasterControl_3},
                {"上一发射板硬件版本号 ：", ui->lineEdit_read_EmissionBoard, "上一发射板硬件版本号 ：",
                 ui->lineEdit_EmissionBoard},
                {"上一接收板硬件版本号 ：", ui->lineEdit_read_ReceiveBoard, "上一接收板硬件版本号 ：",
                 ui->lineEdit_ReceiveBoard},
                {"上一结构版本号 ：", ui->lineEdit_read_StructureBoard, "上一结构版本号 ：", ui->lineEdit_StructureBoard}};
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
    const char* recordTimeLabel = "时间:";    // the record's first label
    const char* refusalTitle = QT_TR_NOOP("警告");          // boxes of refused values and of a missing range
    const char* emptyRangeText = QT_TR_NOOP("请输入量程");

    virtual void applyFormTexts() = 0;
    virtual bool shiftedLayout() const { return false; }
    virtual size_t echoDeviceOffset() const = 0;
    virtual size_t echoConfigOffset() const { return cw::dialogs::kEchoConfigOffset; }
    virtual size_t markerOffset() const { return cw::dialogs::kRkMarkerOffset; }
    // The echo item a reported echo byte selects (an unknown byte keeps the selection), and
    // the byte an item writes.
    virtual int echoItem(int code) const;
    virtual int echoCode(int item) const { return item; }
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
    // The packet of a write from difopPacket and the form; nothing after a refusal box.
    virtual std::optional<cw::dialogs::Packet> buildCommand();
    // The sends of a write: two, 50 ms apart, unless the family says otherwise.
    virtual cw::config::SendPlan sendPlan(const cw::dialogs::Packet& command) const;
    // How many whole seconds after a write a device packet counts as its answer ("New"),
    // and what follows that packet's log.
    virtual int newPacketDelaySeconds() const { return 2; }
    virtual void afterNewPacket() {}
    // Whether a write ends with its "设置成功!" box, and a refill asked for by Refresh or by
    // showing the window with its "Refresh completed" box.
    virtual bool reportsOutcome() const { return true; }
    virtual bool reportsRefresh() const { return reportsOutcome(); }

    // A box text in the window's own translation context, else in its bases' (classText).
    QString text(const char* source) const;
    // A typed value the write cannot send: its box (caption, text, what the field takes).
    void refuseValue(QWidget* caption, const QLineEdit* edit, const QString& limits);
    // The change-record text of one write (GBK labels, "\r\n" line ends).
    QByteArray changeRecord() const;

private:
    // False when the record could not be written; warnUnrecorded tells the user where.
    bool appendChangeRecord();
    void warnUnrecorded();

    CommonControls m_common{};
    QString m_recordFolder;    // <result root>/AdvancedParameteChange/<display name>
    QString m_recordFileName;  // "/<yyyy-MM-dd>.txt", the day the window got its type
};
