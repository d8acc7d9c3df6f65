#pragma once
// What tests of a language change share. MarkingTranslator stands in for another language:
// it translates every text to the text in guillemets, so a text shown marked has followed
// the change and one shown bare has not; installing it and removing it each deliver the
// change to every window, as the program's language switch does. FormEntries is what a user
// typed and chose in a form, which a change must leave as it was.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QTranslator>
#include <QWidget>

#include <map>
#include <string>

class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator()
    {
        QCoreApplication::installTranslator(this);
        deliver();
    }
    ~MarkingTranslator() override
    {
        QCoreApplication::removeTranslator(this);
        deliver();
    }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    static QString marked(const QString& source) { return QStringLiteral("«%1»").arg(source); }
    static std::string marked(const char* source) { return marked(QString::fromUtf8(source)).toStdString(); }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return source && *source ? marked(QString::fromUtf8(source)) : QString();
    }

private:
    static void deliver() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
};

// Every editable field's text, every list's choice and every number box's value of a form,
// by object name (as standard strings: a failure prints them readably).
using FormEntries = std::map<std::string, std::string>;

inline FormEntries formEntries(const QWidget& form)
{
    FormEntries entries;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) && !qobject_cast<QComboBox*>(edit->parentWidget()))
            entries[edit->objectName().toStdString()] = edit->text().toStdString();
    for (const QComboBox* list : form.findChildren<QComboBox*>())
        entries[list->objectName().toStdString() + "#index"] = std::to_string(list->currentIndex());
    for (const QDoubleSpinBox* box : form.findChildren<QDoubleSpinBox*>())
        entries[box->objectName().toStdString()] = QString::number(box->value()).toStdString();
    return entries;
}

// Types a value of its own into every enabled field that is not read-only, picks the last
// entry of every list of two or more and the top of every number box: no form default
// looks like that. Returns the form's entries after the form has reacted to them.
inline FormEntries typeIntoEveryField(QWidget& form)
{
    int n = 0;
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        if (edit->isEnabled() && !edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) &&
            !qobject_cast<QComboBox*>(edit->parentWidget()))
            edit->setText(QString::number(17 + n++));
    for (QComboBox* list : form.findChildren<QComboBox*>())
        if (list->count() > 1)
            list->setCurrentIndex(list->count() - 1);
    for (QDoubleSpinBox* box : form.findChildren<QDoubleSpinBox*>())
        box->setValue(box->maximum());
    return formEntries(form);
}
