/*
 * Turns a record button into an on/off switch around a recorder callback. Toggle asks for a save
 * path, names a refused path, and sets recordingOn and the caption only when the recorder accepts
 * the path. Switching off calls the recorder with false and an empty path; a write failure
 * reported later switches off and tells the user. The caption always follows recordingOn through
 * showCaption.
 */
#include "RecordingSwitch.h"

#include <ChosenFile.h>
#include <IntegrationSeams.h>

#include <QCoreApplication>
#include <QPushButton>

RecordingSwitch::RecordingSwitch(QPushButton* recordButton, QWidget* parentWindow, Recorder record)
    : button(recordButton)
    , window(parentWindow)
    , recorder(std::move(record))
{
}

void RecordingSwitch::toggle()
{
    // A press while recording stops it instead of asking for a path.
    if (recordingOn) {
        switchOff();
        return;
    }
    cw::seam::PathQuestion question;
    question.kind = cw::seam::PathKind::SaveFile;
    question.caption = QCoreApplication::translate("DimmingToolWindow", "Save Data");
    // The name goes down to the minute, so recordings started within the same minute are offered
    // the same name.
    question.proposed =
        QStringLiteral("NV_") + cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm")) + ".bin";
    question.filter = QStringLiteral("WireSharkCaptureFile (*.bin)");
    question.qtDialog = true;
    const QString path = cw::seam::askPath(window, question);
    // The recorder opens the file itself and refuses then what is no regular file; a path
    // that is none already is named at once.
    const QString refusal = cw::chosenFileRefusal(path);
    if (!refusal.isEmpty()) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information,
                                 QCoreApplication::translate("DimmingToolWindow", "Hint"), refusal, window);
        return;
    }
    // A file that cannot be opened would record nothing while the button says it does.
    if (path.isEmpty() || !recorder(true, path)) {
        cw::seam::showMessageBox(
            cw::seam::BoxKind::Information, QCoreApplication::translate("DimmingToolWindow", "Hint"),
            QCoreApplication::translate("DimmingToolWindow", "The path of saving the file is incorrect!"), window);
        return;
    }
    recordingOn = true;
    showCaption();
}

void RecordingSwitch::switchOff()
{
    // A second switch-off does not call the recorder again.
    if (!recordingOn)
        return;
    recordingOn = false;
    recorder(false, QString());
    showCaption();
}

void RecordingSwitch::writeFailed(const QString& path)
{
    // A failure reported after recording has already stopped is ignored.
    if (!recordingOn)
        return;
    // Switched off before the box, so the recorder is already stopped while the modal message is
    // up.
    switchOff();
    cw::seam::showMessageBox(
        cw::seam::BoxKind::Information, QCoreApplication::translate("DimmingToolWindow", "Hint"),
        QCoreApplication::translate("DimmingToolWindow", "The file %1 could not be written completely!").arg(path),
        window);
}

void RecordingSwitch::showCaption()
{
    button->setText(recordingOn ? QCoreApplication::translate("DimmingToolWindow", "停止保存曲线数据")
                                : QCoreApplication::translate("DimmingToolWindow", "开始保存曲线数据"));
}
