#include "RecordingSwitch.h"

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
    if (recordingOn) {
        recordingOn = false;
        recorder(false, QString());
        button->setText(QCoreApplication::translate("DimmingToolWindow", "开始保存曲线数据"));
        return;
    }
    cw::seam::PathQuestion question;
    question.kind = cw::seam::PathKind::SaveFile;
    question.caption = QStringLiteral("Save Data");
    question.proposed =
        QStringLiteral("NV_") + cw::seam::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm")) + ".bin";
    question.filter = QStringLiteral("WireSharkCaptureFile (*.bin)");
    question.qtDialog = true;
    const QString path = cw::seam::askPath(window, question);
    // A file that cannot be opened would record nothing while the button says it does.
    if (path.isEmpty() || !recorder(true, path)) {
        cw::seam::showMessageBox(cw::seam::BoxKind::Information, QStringLiteral("Hint"),
                                 QStringLiteral("The path of saving the file is incorrect!"), window);
        return;
    }
    recordingOn = true;
    button->setText(QCoreApplication::translate("DimmingToolWindow", "停止保存曲线数据"));
}
