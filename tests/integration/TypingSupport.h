#pragma once
// Text entered into the edits of a window under test, the two ways the tests need it.
#include <QLineEdit>
#include <QString>
#include <QTest>

// Typed text, finished (by Return or by leaving the edit): set at once, marked modified as
// typing marks it, then editingFinished.
inline void finish(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
}

// As the user does it: the editor's text replaced by typing, key by key; nothing finishes it.
template <class Editor>
void typeInto(Editor* editor, const QString& text)
{
    editor->selectAll();
    QTest::keyClicks(editor, text);
}
