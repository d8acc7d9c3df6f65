/*
 * Keeps each line edit of a tool at least as wide as its values need. The constructor records
 * every edit outside combo and spin boxes, with its form text and width limits. It fits each edit
 * once, then refits it whenever its text, font or style changes. fit derives both width limits
 * from TextRoom::fieldWidth over the candidate texts.
 */
#include "WholeValueFields.h"

#include <TextRoom.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// QLineEdit's maximum length when none is set.
constexpr int kNoLengthLimit = 32767;

// The widest number the field's length limit lets it hold, or nothing without a limit.
QString fullLengthNumber(const QLineEdit* edit)
{
    // Qt's default maxLength means there is no limit, so there is no candidate number.
    if (edit->maxLength() >= kNoLengthLimit)
        return QString();
    // The digit with the widest advance stands for every character, so the width holds any number
    // of that length.
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (edit->fontMetrics().horizontalAdvance(QLatin1Char(digit)) > edit->fontMetrics().horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    return QString(edit->maxLength(), widest);
}

bool isOwnField(const QLineEdit* edit)
{
    const QWidget* parent = edit->parentWidget();
    return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
}

}  // namespace

void WholeValueFields::keep(QWidget* tool)
{
    // The object is parented to the tool through QObject(tool), so it is destroyed with the tool.
    new WholeValueFields(tool);
}

WholeValueFields::WholeValueFields(QWidget* tool)
    : QObject(tool)
{
    for (QLineEdit* edit : tool->findChildren<QLineEdit*>()) {
        if (!isOwnField(edit))
            continue;
        fields.push_back({edit, edit->text(), edit->minimumWidth(), edit->maximumWidth()});
        fit(fields.back());
        edit->installEventFilter(this);
        // An index is captured rather than a pointer because push_back may move the elements.
        // fields is appended to only here.
        const size_t index = fields.size() - 1;
        connect(edit, &QLineEdit::textChanged, this, [this, index] { fit(fields[index]); });
    }
}

bool WholeValueFields::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        for (const Field& field : fields)
            if (field.edit == watched)
                fit(field);
    return QObject::eventFilter(watched, event);
}

void WholeValueFields::fit(const Field& field) const
{
    QLineEdit* edit = field.edit;
    int floor = field.formMinimum;
    for (const QString& value : {field.formValue, edit->placeholderText(), fullLengthNumber(edit)})
        if (!value.isEmpty())
            floor = std::max(floor, TextRoom::fieldWidth(edit, value));
    const int maximum = std::max(field.formMaximum, floor);
    // The current text is capped at the maximum, so an over-long value scrolls. For example, floor
    // 40, maximum 80 and text needing 120 give minimum 80.
    const int now = edit->text().isEmpty() ? 0 : std::min(TextRoom::fieldWidth(edit, edit->text()), maximum);
    const int minimum = std::max(floor, now);
    // Limits are set only when they differ, so a refit that changes nothing touches nothing.
    if (edit->minimumWidth() != minimum || edit->maximumWidth() != maximum) {
        edit->setMinimumWidth(minimum);
        edit->setMaximumWidth(maximum);
    }
}
