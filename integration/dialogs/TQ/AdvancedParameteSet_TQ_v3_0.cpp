#include "AdvancedParameteSet_TQ_v3_0.h"

#include "ui_AdvancedParameteSet_TQ_v3_0.h"

#include <ByteOrder.h>
#include <IntegrationSeams.h>

#include <QRegExpValidator>

using namespace cw::dialogs;

namespace {

const char* const kGpsTestFolder = "D:/NVT32_GPSTimeTest-V3.0/";
const char* const kVersionPattern = "\\b(?:(?:[0-9]|[0-1][0-5]?)\\.){2}(?:[0-9]|[0-1][0-5]?)\\b";

}  // namespace

AdvancedParameteSet_TQ_v3_0::AdvancedParameteSet_TQ_v3_0()
    : ui(new Ui::AdvancedParameteSet_TQ_v3_0), versionRegExp(QString::fromLatin1(kVersionPattern))
{
    ui->setupUi(this);
    setupCommon(commonControls(ui, ui->comboBox, ui->lineEdit_read_CurrentSpeed));
    connect(ui->checkBox_checkGPS, SIGNAL(stateChanged(int)), this, SLOT(GPS_Checkbox_clicked(int)));
    connect(ui->pushButton_startCheck, SIGNAL(clicked()), this, SLOT(onStartCheck_Clicked()));
    auto* number = new QRegExpValidator(QRegExp(QStringLiteral("^(-?\\d+)(\\.\\d+)?$")), this);
    for (QLineEdit* edit : {ui->lineEdit_angle_set, ui->lineEdit_angle_set_two, ui->lineEdit_angle_set_three,
                            ui->lineEdit_angle_set_four})
        edit->setValidator(number);
    for (QLineEdit* edit : versionEdits())
        edit->setValidator(new QRegExpValidator(versionRegExp, this));
    ui->lineEdit_LidarSerial->setMaxLength(20);
    ui->label_write_MAC->hide();
    ui->lineEdit_write_MAC->hide();

    refusalTitle = "warning";
    emptyRangeText = "Please enter the range !";
    recordTimeLabel = "时间：";
    fieldRows = {{{FieldKind::Range, tqv3::kRangeOffset, tqv3::kRangeOffset}, ui->lineEdit_Measure_Span,
                  ui->lineEdit_read_Measure_Span, ui->label_Measure_Span}};
    recordRows = {{"上一MAC：", ui->lineEdit_read_MAC, "上一MAC：", ui->lineEdit_write_MAC, "     "},
                  {"上一测量量程 ：", ui->lineEdit_read_Measure_Span, "上一测量量程 ：", ui->lineEdit_Measure_Span}};
    const std::vector<RecordRow> identity = identityRecordRows(ui);
    recordRows.insert(recordRows.end(), identity.begin(), identity.end());
}

AdvancedParameteSet_TQ_v3_0::~AdvancedParameteSet_TQ_v3_0()
{
    gpsLog.close();
    delete ui;
}

QList<QLineEdit*> AdvancedParameteSet_TQ_v3_0::versionEdits() const
{
    return {ui->lineEdit_MasterControl_2, ui->lineEdit_MasterControl_3, ui->lineEdit_EmissionBoard,
            ui->lineEdit_ReceiveBoard, ui->lineEdit_StructureBoard};
}

QList<QLineEdit*> AdvancedParameteSet_TQ_v3_0::versionReadBacks() const
{
    return {ui->lineEdit_read_MasterControl_2, ui->lineEdit_read_MasterControl_3, ui->lineEdit_read_EmissionBoard,
            ui->lineEdit_read_ReceiveBoard, ui->lineEdit_read_StructureBoard};
}

void AdvancedParameteSet_TQ_v3_0::applyFormTexts()
{
    ui->retranslateUi(this);
}

void AdvancedParameteSet_TQ_v3_0::retranslate()
{
    AdvancedWindowBase::retranslate();
    // The form names the button after an idle test; a running test keeps its Stop.
    if (gpsTestRunning)
        ui->pushButton_startCheck->setText(text("Stop"));
}

// ---- device packets -------------------------------------------------------------------

void AdvancedParameteSet_TQ_v3_0::onLidarDifoData(const unsigned char* data)
{
    if (!data)
        return;
    AdvancedWindowBase::onLidarDifoData(data);
    if (gpsTestRunning)
        GPSTimeTest(difopPacket.data());
}

void AdvancedParameteSet_TQ_v3_0::showOwnReadBack()
{
    const uint8_t* d = difopPacket.data();
    ui->lineEdit_APDtemperature->setText(tqv3::apdTemperatureText(d));
    ui->lineEdit_board2HV->setText(tqv3::board2HighVoltageText(d));
    ui->lineEdit_board2HV_adjust->setText(QString::number(cw::be16(d + 101)));
    ui->lineEdit_borad2Sill_adjust->setText(QString::number(d[103]));
    ui->lineEdit_read_LidarSerial->setText(latin1Text(d + tqv3::kSerialOffset, 20));
    const QStringList versions = tqv3::boardVersionTexts(d);
    const QList<QLineEdit*> readBacks = versionReadBacks();
    for (int i = 0; i < readBacks.size(); ++i)
        readBacks[i]->setText(versions[i]);
    const QStringList hardware = tqV3HardwareList(d);
    ui->lineEdit_read_FPGAProgramVersion_2->setText(hardware[6]);
    ui->lineEdit_read_FPGAProgramVersion_3->setText(hardware[7]);
}

void AdvancedParameteSet_TQ_v3_0::refillOwn()
{
    const uint8_t* d = difopPacket.data();
    common().writeMac->clear();  // no MAC is written from this form: the record shows none
    const tqv3::Refill r = tqv3::decodeRefill(d);
    ui->lineEdit_trailer_limit->setText(r.trailingThreshold);
    ui->lineEdit_trailer_distance->setText(r.trailingDistance);
    ui->checkBox_isChecked->setChecked(r.perSpeed);
    const QList<QLineEdit*> angles{ui->lineEdit_angle_set, ui->lineEdit_angle_set_two, ui->lineEdit_angle_set_three,
                                   ui->lineEdit_angle_set_four};
    for (int i = 0; i < angles.size(); ++i)
        angles[i]->setText(r.angles[static_cast<size_t>(i)]);
    ui->lineEdit_MaPanAngle->setText(r.pan);
    ui->lineEdit_LidarSerial->setText(ui->lineEdit_read_LidarSerial->text());
    // The versions as the form takes them: without the "v" of the read-back.
    const QList<QLineEdit*> edits = versionEdits();
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(versionReadBacks()[i]->text().mid(1));
}

// ---- write ----------------------------------------------------------------------------

bool AdvancedParameteSet_TQ_v3_0::checkOwn()
{
    tqv3::Write w;
    const QString threshold = ui->lineEdit_trailer_limit->text();
    const QString distance = ui->lineEdit_trailer_distance->text();
    if (!threshold.isEmpty() && !distance.isEmpty()) {  // either empty: both are written as 0
        const auto thresholdValue = wholeNumber(threshold, 0, 65535);
        const auto distanceValue = wholeNumber(distance, 0, 65535);
        if (!thresholdValue || !distanceValue) {
            refuseValue(thresholdValue ? ui->label_17 : ui->label_18,
                        thresholdValue ? ui->lineEdit_trailer_distance : ui->lineEdit_trailer_limit,
                        fieldLimits(FieldKind::Word));
            return false;
        }
        w.trailing = std::array<uint16_t, 2>{static_cast<uint16_t>(*thresholdValue), static_cast<uint16_t>(*distanceValue)};
    }
    const auto pan = tqv3::panStored(ui->lineEdit_MaPanAngle->text());
    if (!pan) {
        refuseValue(ui->label__MaPanAngle, ui->lineEdit_MaPanAngle, QStringLiteral("-327.67 to 327.67"));
        return false;
    }
    w.pan = *pan;
    w.perSpeed = ui->checkBox_isChecked->isChecked();
    const std::pair<QLineEdit*, QWidget*> angles[4] = {{ui->lineEdit_angle_set, ui->label_19},
                                                       {ui->lineEdit_angle_set_two, ui->label_20},
                                                       {ui->lineEdit_angle_set_three, ui->label_13},
                                                       {ui->lineEdit_angle_set_four, ui->label_14}};
    for (size_t i = 0; i < 4; ++i) {
        if (angles[i].first->text().isEmpty())
            continue;  // an empty angle keeps what the lidar reported
        w.angles[i] = tqv3::angleStored(angles[i].first->text());
        if (!w.angles[i]) {
            refuseValue(angles[i].second, angles[i].first, fieldLimits(FieldKind::Angle));
            return false;
        }
    }
    const auto serial = tqSerialBytes(ui->lineEdit_LidarSerial->text());
    if (!serial) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warning"),
                                 text("Please enter a 20 digit serial number without adding other symbols!!!"), this);
        return false;
    }
    w.serial = *serial;
    const QList<QLineEdit*> edits = versionEdits();
    for (int i = 0; i < edits.size(); ++i) {
        const auto version = tqVersionBytes(edits[i]->text());
        if (!version) {
            cw::seam::showMessageBox(
                cw::seam::BoxKind::Information, text("warning"),
                text("Please enter the correct version number, for example: 1.0.1!!! Each person cannot exceed 15 at most!!"),
                this);
            return false;
        }
        w.versions[static_cast<size_t>(i)] = *version;
    }
    m_write = w;
    return true;
}

void AdvancedParameteSet_TQ_v3_0::writeOwn(Packet& packet)
{
    // Angles 1 and 2 go where the lidar keeps them at its present speed.
    tqv3::encodeWrite(m_write, static_cast<int>(cw::be16(difopPacket.data() + kRpmOffset)), packet);
}

// ---- GPS time-jump test ---------------------------------------------------------------

void AdvancedParameteSet_TQ_v3_0::GPS_Checkbox_clicked(int state)
{
    const bool enabled = state == Qt::Checked;
    if (!enabled)
        stopGpsTest();
    ui->lineEdit_LidarIDNumber->setEnabled(enabled);
    ui->pushButton_startCheck->setEnabled(enabled);
}

void AdvancedParameteSet_TQ_v3_0::onStartCheck_Clicked()
{
    if (gpsTestRunning) {
        stopGpsTest();
        return;
    }
    const QString id = ui->lineEdit_LidarIDNumber->text();
    if (id.isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warring"), text("The number can not be empty!"));
        return;
    }
    // The number names the log files; it never chooses their folder.
    if (id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) || id.contains(QStringLiteral(".."))) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warring"),
                                 text("The number \"%1\" names a folder; \"/\", \"\\\" and \"..\" cannot be used.").arg(id));
        return;
    }
    ui->lineEdit_LidarIDNumber->setEnabled(false);
    ui->pushButton_startCheck->setText(text("Stop"));
    QString folder = QString::fromLatin1(kGpsTestFolder);
    createTestFile(folder);
    gpsTestRunning = true;
    gpsErrorCount = 0;
    ui->lineEdit_errorCount->setText(QStringLiteral("0"));
}

void AdvancedParameteSet_TQ_v3_0::stopGpsTest()
{
    ui->lineEdit_LidarIDNumber->setEnabled(true);
    ui->pushButton_startCheck->setText(text("Start"));
    gpsTestRunning = false;
    gpsLog.close();
}

void AdvancedParameteSet_TQ_v3_0::createTestFile(QString& path)
{
    gpsLog.open(path, ui->lineEdit_LidarIDNumber->text(), cw::seam::currentDateTime());
    firstGpsPacket = true;
}

void AdvancedParameteSet_TQ_v3_0::GPSTimeTest(const unsigned char* data)
{
    const QDateTime local = cw::seam::currentDateTime();
    const GpsTime packetTime = gpsTimeOf(data);
    gpsLog.packetLine(local, gpsTimeText(packetTime));
    previousGpsTime = currentGpsTime;
    currentGpsTime = packetTime;
    if (firstGpsPacket) {
        firstGpsPacket = false;
        return;
    }
    if (!gpsTimeJumped(previousGpsTime, currentGpsTime))
        return;
    gpsLog.jumpLines(local, gpsTimeText(previousGpsTime), gpsTimeText(currentGpsTime));
    ++gpsErrorCount;
    ui->lineEdit_errorCount->setText(QString::number(gpsErrorCount));
}
