#pragma once
// What the bench windows share besides their result files: the road of their messages
// (a log line, or a warning box) and the re-applying of their form's texts after a language
// change. Their start checks are StartChecks.
#include <dialogs/FormSnapshot.h>

#include <QString>

class DimmingMessageLog;
class QWidget;

namespace bench {

// contrl 0: a line in the log; otherwise a warning box "警告" over the window.
void showMessage(QWidget* window, DimmingMessageLog& log, const QString& text, int contrl);

// The k of the k-sigma interval the form's radio buttons pick: 3, 2, or else 1.
template <class Form>
int sigmaMultiple(const Form& form)
{
    if (form.radioButton_3->isChecked())
        return 3;
    return form.radioButton_2->isChecked() ? 2 : 1;
}

// The form's texts in the language now installed, the title included; what the user typed
// and chose stays. Texts that follow the bench's state are the caller's to set again.
template <class Form>
void retranslateForm(QWidget* window, Form& form)
{
    const FormSnapshot typed(window, FormSnapshot::Title::FromForm);
    form.retranslateUi(window);
    typed.restore();
}

}  // namespace bench
