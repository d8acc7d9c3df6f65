// The calibration page of the serial dimming tool: the calibration frame and query, the
// settings files Calibrationconfig.ini and dBmconfig.ini, and the picked angle window.
#include "DimmingTool_NV.h"

#include "ui_DimmingTool_NV.h"

#include <IntegrationSeams.h>

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>

#include <algorithm>

using namespace cw::dimming;

namespace {

// The keys of the single calibration edits, in the order the file lists them.
struct EditKey {
    // A pointer to a member of the generated form, read as ui->*edit, so one table drives seeding,
    // loading and saving of the same edits.
    QLineEdit* Ui::DimmingTool_NV::*edit;
    // The QSettings key in INI form: the group, then the name inside it.
    const char* key;
};
// Load and save walk this table the same way, so an entry added here is seeded, read and written
// without further code.
const EditKey kSingleKeys[] = {
    {&Ui::DimmingTool_NV::lineEdit_Parameter_7, "/OpticalAngle/LeftField_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_8, "/OpticalAngle/LeftField_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_15, "/OpticalAngle/RightField_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_16, "/OpticalAngle/RightField_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_17, "/OpticalAngle/Vertical_UP"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_18, "/OpticalAngle/Vertical_Down"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_19, "/OffsetAngle/LeftField_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_20, "/OffsetAngle/LeftField_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_21, "/OffsetAngle/RightField_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_22, "/OffsetAngle/RightField_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_23, "/MirrorFreq/FastAxis_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_24, "/MirrorFreq/FastAxis_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_25, "/MirrorAngle/FastAxis_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_26, "/MirrorAngle/FastAxis_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_27, "/MirrorAmplitude/FastAxis_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_28, "/MirrorAmplitude/FastAxis_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_29, "/PSDDistance/FastAxis_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_30, "/PSDDistance/FastAxis_R"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_31, "/AngleDelayed/FastAxis_L"},
    {&Ui::DimmingTool_NV::lineEdit_Parameter_32, "/AngleDelayed/FastAxis_R"},
    {&Ui::DimmingTool_NV::lineEdit_Threshold, "/State/Threshold"},
    {&Ui::DimmingTool_NV::lineEdit_SignalGain, "/State/SignalGain"},
    {&Ui::DimmingTool_NV::lineEdit_DeadZone, "/State/DeadZone"},
    {&Ui::DimmingTool_NV::lineEdit_ChannelOffset_1, "/State/ChannelOffset_1"},
    {&Ui::DimmingTool_NV::lineEdit_ChannelOffset_2, "/State/ChannelOffset_2"},
    {&Ui::DimmingTool_NV::lineEdit_ChannelOffset_3, "/State/ChannelOffset_3"},
    {&Ui::DimmingTool_NV::lineEdit_ChannelOffset_4, "/State/ChannelOffset_4"},
};
// Kept by the test page, written by "保存校准参数" only.
const EditKey kTestKeys[] = {
    {&Ui::DimmingTool_NV::lineEdit_CollectionTimes, "/TestDimming/CollectionTimes"},
    {&Ui::DimmingTool_NV::lineEdit_XaxialValue, "/TestDimming/XaxialValue"},
    {&Ui::DimmingTool_NV::lineEdit_ThresholdSetting, "/TestDimming/ThresholdSetting"},
};
// The %1 is the edit's index plus one, as the file numbers the start angles from 1.
const QString kLeftStartKey = QStringLiteral("/LeftStartAngle/StartAngle_%1");
// Keep this key text exactly as it stands: load and save both use it, so a changed spelling would
// leave values already in the file unread.
const QString kRightStartKey = QStringLiteral("/RigthStartAngle/StartAngle_%1");

}  // namespace

// Rebuilds the mode table from dBmconfig.ini: mode numbers 1..count map to the value
// parsePowerValue gives for that mode's power_array_1 text, and each mode adds one item to the
// power combo box.
void DimmingTool_NV::loadPowerModes()
{
    powerModes.clear();
    // The rollback resets the flag on every way out, so the combo handler reacts to a value that
    // does not fit silently only while modes load.
    const QScopedValueRollback<bool> loading(loadingPowerModes, true);
    QSettings file(powerConfigPath, QSettings::IniFormat);
    // Each mode holds one power byte, so more than 256 modes say nothing new; a damaged count
    // must not fill the list until the tool stops answering.
    constexpr int kMostPowerModes = 256;
    // A missing or non-numeric count reads as 0 and loads no mode, and so does a negative one, as
    // the loop starts at 1; Number=300 loads 256 modes.
    const int count = std::min(file.value(QStringLiteral("/ModeNumber/Number")).toInt(), kMostPowerModes);
    for (int mode = 1; mode <= count; ++mode) {
        powerModes[mode] = parsePowerValue(file.value(QStringLiteral("/Mode%1/power_array_1").arg(mode)).toString());
        // The first item becomes current and its handler writes mode 1 into the record.
        ui->CBox_dBm->addItem(tr("模式%1").arg(mode));
    }
}

// Fills the calibration and test-page edits from Calibrationconfig.ini, first writing a file with
// every calibration key set to "0" when none exists.
void DimmingTool_NV::loadCalibrationConfig()
{
    // Checked before anything is written, since the seeding below would make the file exist.
    const bool existed = QFileInfo::exists(calibrationConfigPath);
    QSettings file(calibrationConfigPath, QSettings::IniFormat);
    // Seeding covers the start angles, the single keys, four clock phases and six phase locations;
    // the test-page keys are not seeded, and the phase keys are written but not read back here.
    if (!existed) {
        const QString zero = QStringLiteral("0");
        for (int i = 1; i <= leftStartEdits.size(); ++i)
            file.setValue(kLeftStartKey.arg(i), zero);
        for (int i = 1; i <= rightStartEdits.size(); ++i)
            file.setValue(kRightStartKey.arg(i), zero);
        for (const EditKey& k : kSingleKeys)
            file.setValue(QString::fromLatin1(k.key), zero);
        for (int i = 1; i <= 4; ++i)
            file.setValue(QStringLiteral("/State/ClockPhase_%1").arg(i), zero);
        for (int i = 1; i <= 6; ++i)
            file.setValue(QStringLiteral("/PhaseLocation/PhaseLocation_%1").arg(i), zero);
    }
    // A key missing from an existing file reads back as empty text, so its edit is blanked rather
    // than set to 0.
    const QString none;
    for (int i = 0; i < leftStartEdits.size(); ++i)
        leftStartEdits[i]->setText(file.value(kLeftStartKey.arg(i + 1), none).toString());
    for (int i = 0; i < rightStartEdits.size(); ++i)
        rightStartEdits[i]->setText(file.value(kRightStartKey.arg(i + 1), none).toString());
    for (const EditKey& k : kSingleKeys)
        (ui->*k.edit)->setText(file.value(QString::fromLatin1(k.key), none).toString());
    for (const EditKey& k : kTestKeys)
        (ui->*k.edit)->setText(file.value(QString::fromLatin1(k.key), none).toString());
}

// Writes each edit's text as it stands, unchecked, to the keys the load reads; QSettings puts them
// on disk at the latest when this object is destroyed on return.
void DimmingTool_NV::saveCalibrationConfig()
{
    QSettings file(calibrationConfigPath, QSettings::IniFormat);
    for (int i = 0; i < leftStartEdits.size(); ++i)
        file.setValue(kLeftStartKey.arg(i + 1), leftStartEdits[i]->text());
    for (int i = 0; i < rightStartEdits.size(); ++i)
        file.setValue(kRightStartKey.arg(i + 1), rightStartEdits[i]->text());
    for (const EditKey& k : kSingleKeys)
        file.setValue(QString::fromLatin1(k.key), (ui->*k.edit)->text());
    for (const EditKey& k : kTestKeys)
        file.setValue(QString::fromLatin1(k.key), (ui->*k.edit)->text());
}

void DimmingTool_NV::on_Btn_SaveConfig_clicked()
{
    saveCalibrationConfig();
}

// Checks every calibration edit before building anything, so one bad value sends no frame at all;
// otherwise the frame is head, one parameter per edit in calibrationEdits order, then tail.
void DimmingTool_NV::on_Btn_Calibration_Set_clicked()
{
    for (QLineEdit* edit : calibrationEdits) {
        // Example: 70000 is refused; -32768, -1 and 65535 all pass.
        if (!DimmingCalibrationFrame::parameterFits(editInteger(edit->text()))) {
            // Two bytes carry -32768..65535; anything else would reach the board cut off.
            refuse(tr("校准参数须在-32768到65535之间！"));
            // Only the first edit out of range gets the focus; the edits after it are not checked.
            edit->setFocus();
            return;
        }
    }
    QByteArray frame = DimmingCalibrationFrame::head();
    AddCalibrationDada(calibrationEdits, frame);
    frame.append(DimmingCalibrationFrame::tail());
    emit Sig_SendToMachine(frame);
}

// Shared by the calibration edits: the whole frame goes out only when the sending edit holds a
// typed change, so Return and the later loss of focus send once.
void DimmingTool_NV::on_Edit_CalibrationEditingFinished()
{
    if (takeTypedChange(qobject_cast<QLineEdit*>(sender())))
        on_Btn_Calibration_Set_clicked();
}

// The parameters go in vector order and the board takes them by position, so the order of the
// given edits is the frame layout.
void DimmingTool_NV::AddCalibrationDada(QVector<QLineEdit*> vEdit, QByteArray& paramData)
{
    for (QLineEdit* edit : vEdit)
        DimmingCalibrationFrame::appendParameter(paramData, editInteger(edit->text()));
}

void DimmingTool_NV::on_Btn_Calibration_query_clicked()
{
    emit Sig_SendToMachine(DimmingCalibrationQuery().bytes());
}

void DimmingTool_NV::GetCalibrationData(QByteArray)
{
    // The board's calibration reply changes nothing: the edits keep what the user typed.
}

// Margins are added before writing: +40 to both horizontal values, +5 to vertical max, -5 to
// vertical min; {-6000, 6000, 1200, -1200} writes -5960, 6040, 1205 and -1205.
void DimmingTool_NV::setAngleRange(QVector<int> angles)
{
    if (angles.size() < 4)
        return;
    const struct {
        QLineEdit* edit;
        QLineEdit* twin;
        int value;
    } targets[] = {{ui->lineEdit_Parameter_17, ui->lineEdit_Parameter_17_2, angles[0] + 40},
                   {ui->lineEdit_Parameter_18, ui->lineEdit_Parameter_18_2, angles[1] + 40},
                   {ui->lineEdit_Parameter_19, ui->lineEdit_Parameter_19_2, angles[2] + 5},
                   {ui->lineEdit_Parameter_20, ui->lineEdit_Parameter_20_2, angles[3] - 5}};
    for (const auto& t : targets) {
        t.edit->setText(QString::number(t.value));
        // The twin gets the same value, so both pages show what was sent.
        t.twin->setText(QString::number(t.value));
    }
    // Goes through the same range check as a button press: a value the margins push out of range
    // brings the refusal box and sends nothing.
    on_Btn_Calibration_Set_clicked();
}

// A typed change in a twin on the other page is copied into its calibration edit, then the frame
// is built and sent as by the set button.
void DimmingTool_NV::copyTwinAndSendCalibration(QLineEdit* twin, QLineEdit* primary)
{
    // An untouched twin, or a second finish for the same change, does nothing.
    if (!takeTypedChange(twin))
        return;
    primary->setText(twin->text());
    on_Btn_Calibration_Set_clicked();
}

void DimmingTool_NV::on_lineEdit_Parameter_17_2_editingFinished()
{
    copyTwinAndSendCalibration(ui->lineEdit_Parameter_17_2, ui->lineEdit_Parameter_17);
}

void DimmingTool_NV::on_lineEdit_Parameter_18_2_editingFinished()
{
    copyTwinAndSendCalibration(ui->lineEdit_Parameter_18_2, ui->lineEdit_Parameter_18);
}

void DimmingTool_NV::on_lineEdit_Parameter_19_2_editingFinished()
{
    copyTwinAndSendCalibration(ui->lineEdit_Parameter_19_2, ui->lineEdit_Parameter_19);
}

void DimmingTool_NV::on_lineEdit_Parameter_20_2_editingFinished()
{
    copyTwinAndSendCalibration(ui->lineEdit_Parameter_20_2, ui->lineEdit_Parameter_20);
}
