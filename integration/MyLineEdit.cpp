/*
 * Fixes the accepted input by one regex validator, parented to the field.
 */
#include "MyLineEdit.h"

#include <QRegExp>
#include <QRegExpValidator>

MyLineEdit::MyLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^-?[0-9]+([.][0-9]+){0,1}$")), this));
}
