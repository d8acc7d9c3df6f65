/*
 * Adds the TQ_v3_0 type's own fields to the packet and write cycle of TqAdvancedWindow: trailing
 * threshold and distance, pan, four angles, the per-speed flag and the identity. They are read
 * back from difopPacket and written through the tqv3 helpers. checkOwn validates the form and
 * stores m_write and m_identity, and writeOwn only encodes those stored values, so a write needs a
 * passing checkOwn first. A GPS time-jump test runs alongside. The checkbox enables it and Start
 * opens its logs. Each device packet then logs its GPS time and compares it with the previous
 * packet's, and any log failure stops the test.
 */
#include "AdvancedParameteSet_TQ_v3_0.h"

#include "ui_AdvancedParameteSet_TQ_v3_0.h"

#include <ByteOrder.h>
#include <IntegrationSeams.h>

#include <QRegExpValidator>

using namespace cw::dialogs;

namespace {

// Fixed folder the GPS test logs are opened in; the typed lidar number only names the files inside
// it.
const char* const kGpsTestFolder = "D:/NVT32_GPSTimeTest-V3.0/";

}  // namespace

AdvancedParameteSet_TQ_v3_0::AdvancedParameteSet_TQ_v3_0()
    : TqAdvancedWindow(tqv3::kEchoOffset), ui(new Ui::AdvancedParameteSet_TQ_v3_0)
{
    ui->setupUi(this);
    fieldRows = {{{FieldKind::Range, tqv3::kRangeOffset, tqv3::kRangeOffset}, ui->lineEdit_Measure_Span,
                  ui->lineEdit_read_Measure_Span, ui->label_Measure_Span}};
    recordRows = {{"上一测量量程 ：", ui->lineEdit_read_Measure_Span, "上一测量量程 ：", ui->lineEdit_Measure_Span}};
    setupTq(ui);
    connect(ui->checkBox_checkGPS, SIGNAL(stateChanged(int)), this, SLOT(GPS_Checkbox_clicked(int)));
    connect(ui->pushButton_startCheck, SIGNAL(clicked()), this, SLOT(onStartCheck_Clicked()));
    // One validator is shared by the four angle fields. A final text must match, so "30" and
    // "-12.5" are accepted, while "1." and ".5" are not.
    auto* number = new QRegExpValidator(QRegExp(QStringLiteral("^(-?\\d+)(\\.\\d+)?$")), this);
    for (QLineEdit* edit : {ui->lineEdit_angle_set, ui->lineEdit_angle_set_two, ui->lineEdit_angle_set_three,
                            ui->lineEdit_angle_set_four})
        edit->setValidator(number);
}

AdvancedParameteSet_TQ_v3_0::~AdvancedParameteSet_TQ_v3_0()
{
    // A test still running when the window goes away ends with its logs closed.
    gpsLog.close();
    delete ui;
}

void AdvancedParameteSet_TQ_v3_0::applyFormTexts()
{
    ui->retranslateUi(this);
}

void AdvancedParameteSet_TQ_v3_0::retranslate()
{
    TqAdvancedWindow::retranslate();
    // The form names the button after an idle test; a running test keeps its Stop.
    if (gpsTestRunning)
        ui->pushButton_startCheck->setText(text("Stop"));
}

// ---- device packets -------------------------------------------------------------------

void AdvancedParameteSet_TQ_v3_0::onLidarDifoData(const unsigned char* data)
{
    // A null packet is ignored before the base or the GPS test sees it.
    if (!data)
        return;
    TqAdvancedWindow::onLidarDifoData(data);
    // The GPS check runs once per packet and only while a test is running, after the base has
    // handled the packet.
    if (gpsTestRunning)
        GPSTimeTest(difopPacket.data());
}

void AdvancedParameteSet_TQ_v3_0::showOwnReadBack()
{
    const uint8_t* d = difopPacket.data();
    ui->lineEdit_APDtemperature->setText(tqv3::apdTemperatureText(d));
    ui->lineEdit_board2HV->setText(tqv3::board2HighVoltageText(d));
    // Bytes 101 and 102 are read as one big-endian word, so 0x01 0x2C shows 300. Byte 103 is shown
    // as a plain number.
    ui->lineEdit_board2HV_adjust->setText(QString::number(cw::be16(d + 101)));
    ui->lineEdit_borad2Sill_adjust->setText(QString::number(d[103]));
    showIdentity(d + tqv3::kSerialOffset, tqv3::boardVersionTexts(d));
    const QStringList hardware = tqV3HardwareList(d);
    // Entries 6 and 7 of the hardware list are the two FPGA program versions.
    ui->lineEdit_read_FPGAProgramVersion_2->setText(hardware[6]);
    ui->lineEdit_read_FPGAProgramVersion_3->setText(hardware[7]);
}

void AdvancedParameteSet_TQ_v3_0::refillOwn()
{
    const tqv3::Refill r = tqv3::decodeRefill(difopPacket.data());
    ui->lineEdit_trailer_limit->setText(r.trailingThreshold);
    ui->lineEdit_trailer_distance->setText(r.trailingDistance);
    ui->checkBox_isChecked->setChecked(r.perSpeed);
    const QList<QLineEdit*> angles{ui->lineEdit_angle_set, ui->lineEdit_angle_set_two, ui->lineEdit_angle_set_three,
                                   ui->lineEdit_angle_set_four};
    for (int i = 0; i < angles.size(); ++i)
        angles[i]->setText(r.angles[static_cast<size_t>(i)]);
    ui->lineEdit_MaPanAngle->setText(r.pan);
    refillIdentity();
}

// ---- write ----------------------------------------------------------------------------

bool AdvancedParameteSet_TQ_v3_0::checkOwn()
{
    tqv3::Write w;
    const QString threshold = ui->lineEdit_trailer_limit->text();
    const QString distance = ui->lineEdit_trailer_distance->text();
    if (!threshold.isEmpty() && !distance.isEmpty()) {  // either empty: both are written as 0
        // Each value must be a whole number from 0 to 65535, so it fits the uint16_t it is stored
        // in.
        const auto thresholdValue = wholeNumber(threshold, 0, 65535);
        const auto distanceValue = wholeNumber(distance, 0, 65535);
        if (!thresholdValue || !distanceValue) {
            // The box names the field that failed. label_18 goes with the threshold and label_17
            // with the distance. If both fail, the threshold is reported.
            refuseValue(thresholdValue ? ui->label_17 : ui->label_18,
                        thresholdValue ? ui->lineEdit_trailer_distance : ui->lineEdit_trailer_limit,
                        fieldLimits(FieldKind::Word));
            return false;
        }
        w.trailing = std::array<uint16_t, 2>{static_cast<uint16_t>(*thresholdValue), static_cast<uint16_t>(*distanceValue)};
    }
    // An unreadable or out-of-range pan gives no value and is refused, with its range shown in the
    // box.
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
    // The loop stops at the first bad angle. The partly filled w is then dropped, because m_write
    // is only assigned once every check has passed.
    for (size_t i = 0; i < 4; ++i) {
        if (angles[i].first->text().isEmpty())
            continue;  // an empty angle keeps what the lidar reported
        w.angles[i] = tqv3::angleStored(angles[i].first->text());
        if (!w.angles[i]) {
            refuseValue(angles[i].second, angles[i].first, fieldLimits(FieldKind::Angle));
            return false;
        }
    }
    // The identity is read last, so it is checked only after all the type's own fields have
    // passed.
    const auto identity = readIdentity();
    if (!identity)
        return false;
    // A refusal at any earlier step leaves m_write and m_identity as the last passing check set
    // them.
    m_write = w;
    m_identity = *identity;
    return true;
}

void AdvancedParameteSet_TQ_v3_0::writeOwn(Packet& packet)
{
    // Angles 1 and 2 go where the lidar keeps them at its present speed.
    tqv3::encodeWrite(m_write, static_cast<int>(cw::be16(difopPacket.data() + kRpmOffset)), packet);
    putIdentity(m_identity, packet, tqv3::kSerialOffset, tqv3::kVersionsOffset);
}

// ---- GPS time-jump test ---------------------------------------------------------------

void AdvancedParameteSet_TQ_v3_0::GPS_Checkbox_clicked(int state)
{
    // Unchecking also stops a running test. When no test runs, stopGpsTest only resets the button
    // and the number field and closes the log.
    const bool enabled = state == Qt::Checked;
    if (!enabled)
        stopGpsTest();
    ui->lineEdit_LidarIDNumber->setEnabled(enabled);
    ui->pushButton_startCheck->setEnabled(enabled);
}

void AdvancedParameteSet_TQ_v3_0::onStartCheck_Clicked()
{
    // The same button starts and stops the test, depending on gpsTestRunning.
    if (gpsTestRunning) {
        stopGpsTest();
        return;
    }
    const QString id = ui->lineEdit_LidarIDNumber->text();
    if (id.isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, text("warring"), text("The number can not be empty!"));
        return;
    }
    // The number names the log files; it never chooses their folder.
    if (id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) || id.contains(QStringLiteral(".."))) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, text("warring"),
                                 text("The number \"%1\" names a folder; \"/\", \"\\\" and \"..\" cannot be used.").arg(id));
        return;
    }
    QString folder = QString::fromLatin1(kGpsTestFolder);
    // createTestFile opens the log, and whether that worked is read back through isOpen, not
    // through a return value.
    createTestFile(folder);
    if (!gpsLog.isOpen()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Warning, text("warring"),
                                 text("The GPS test log %1 cannot be created; the test does not start.")
                                     .arg(gpsLog.failure()));
        return;
    }
    // The running state and a zero error count are set only once the log is open, so each new test
    // counts from 0.
    ui->lineEdit_LidarIDNumber->setEnabled(false);
    ui->pushButton_startCheck->setText(text("Stop"));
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
    // The first packet after opening has nothing of this test to compare with, so GPSTimeTest only
    // records it.
    firstGpsPacket = true;
}

void AdvancedParameteSet_TQ_v3_0::GPSTimeTest(const unsigned char* data)
{
    const QDateTime local = cw::seam::currentDateTime();
    const GpsTime packetTime = gpsTimeOf(data);
    // Every packet's line is written before any comparison. If the write fails, the test stops and
    // this packet is not checked for a jump.
    if (!gpsLog.packetLine(local, gpsTimeText(packetTime)))
        return stopOnLogFailure();
    // The times shift on each packet. With packets A, B and C, B is compared with A and C with B.
    previousGpsTime = currentGpsTime;
    currentGpsTime = packetTime;
    if (firstGpsPacket) {
        firstGpsPacket = false;
        return;
    }
    if (!gpsTimeJumped(previousGpsTime, currentGpsTime))
        return;
    ++gpsErrorCount;
    ui->lineEdit_errorCount->setText(QString::number(gpsErrorCount));
    // A jump is logged with both times. A failed write stops the test, but the count shown above
    // already includes this jump.
    if (!gpsLog.jumpLines(local, gpsTimeText(previousGpsTime), gpsTimeText(currentGpsTime)))
        stopOnLogFailure();
}

// A test whose lines are no longer kept is no test: it stops, and the logs end with their
// last whole line.
void AdvancedParameteSet_TQ_v3_0::stopOnLogFailure()
{
    // The test is off before the box appears, so packets handled while the box is open write
    // nothing more.
    stopGpsTest();
    cw::seam::showMessageBox(cw::seam::BoxKind::Warning, text("warring"),
                             text("The GPS test log %1 cannot be written; the test has stopped and the log keeps "
                                  "the lines written before.")
                                 .arg(gpsLog.failure()));
}
