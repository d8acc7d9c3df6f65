#include "TextRoom.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The bounds the form gave a widget, kept the first time the rule changes them.
const char* const kFormMinimum = "cw_textRoomFormMinimum";
const char* const kFormMaximum = "cw_textRoomFormMaximum";

int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The label's text and what the label keeps around it (its own sizeHint would not do: it
// never falls below the label's minimum, so a widened label would stay wide).
int labelNeed(const QLabel* label)
{
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    int width = 0;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        width = static_cast<int>(std::ceil(document.idealWidth()));
    } else {
        width = label->fontMetrics()
                    .boundingRect(QRect(0, 0, 2000, 2000), Qt::TextShowMnemonic | Qt::TextExpandTabs, text)
                    .width();
    }
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QMargins margins = label->contentsMargins();
    return width + 2 * label->margin() + indent + margins.left() + margins.right();
}

int pushButtonNeed(const QPushButton* button)
{
    // The contents the style lays out (text, icon, menu arrow) and the frame and margin it
    // puts around them, without the style's wish for a wide button.
    const QStyle* style = button->style();
    int width = textWidth(button, button->text());
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    if (button->menu())
        width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    width += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (button->autoDefault() || button->isDefault())
        width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
    return width;
}

int groupTitleNeed(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    int width = textWidth(box, box->title() + QLatin1Char(' '));
    if (box->isCheckable())
        width += box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                 box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
    return box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, QSize(width, box->fontMetrics().height()), box)
        .width();
}

int comboNeed(const QComboBox* combo)
{
    int longest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        int width = textWidth(combo, combo->itemText(i));
        if (!combo->itemIcon(i).isNull())
            width += combo->iconSize().width() + 4;
        longest = std::max(longest, width);
    }
    if (combo->isEditable())
        longest = std::max(longest, textWidth(combo, combo->currentText()));
    if (longest == 0)
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, combo->fontMetrics().height()), combo)
        .width();
}

bool holds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && holds(item->layout(), widget)))
            return true;
    }
    return false;
}

// A layout keeps a widget at least as wide as its hint; a widget the form placed by hand
// keeps only the size it was given.
bool laidOut(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && holds(parent->layout(), widget);
}

// One widget's bounds from the form's own and what its content needs now: a minimum the
// form set below the need (or a layout that may squeeze it) is raised, a maximum below it
// too; bounds that are large enough stay the form's. Windows keep their maximum: their
// minimum wins over it when Qt sizes them.
void makeRoom(QWidget* widget, QSize need)
{
    const QVariant keptMinimum = widget->property(kFormMinimum);
    const QSize formMinimum = keptMinimum.isValid() ? keptMinimum.toSize() : widget->minimumSize();
    const QSize formMaximum = keptMinimum.isValid() ? widget->property(kFormMaximum).toSize() : widget->maximumSize();
    const QSizePolicy policy = widget->sizePolicy();
    const QSize hint = laidOut(widget) ? widget->minimumSizeHint() : QSize(0, 0);
    const auto minimumFor = [](int form, int hintValue, QSizePolicy::Policy rule, int needed) {
        // An unset minimum follows the hint, unless the policy lets the layout ignore it.
        const bool hintHolds = form == 0 && rule != QSizePolicy::Ignored && hintValue >= needed;
        return form >= needed || hintHolds ? form : needed;
    };
    QSize minimum(minimumFor(formMinimum.width(), hint.width(), policy.horizontalPolicy(), need.width()),
                  minimumFor(formMinimum.height(), hint.height(), policy.verticalPolicy(), need.height()));
    QSize maximum = formMaximum;
    if (!widget->isWindow())
        maximum = maximum.expandedTo(need);
    if (minimum == widget->minimumSize() && maximum == widget->maximumSize())
        return;
    if (!keptMinimum.isValid()) {
        widget->setProperty(kFormMinimum, formMinimum);
        widget->setProperty(kFormMaximum, formMaximum);
    }
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
}

QSize layoutNeed(const QWidget* widget)
{
    const QLayout* layout = widget->layout();
    return layout ? layout->totalMinimumSize() : QSize(0, 0);
}

}  // namespace

int TextRoom::neededWidth(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->wordWrap() || label->text().isEmpty() ? 0 : labelNeed(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return 0;
        if (const auto* push = qobject_cast<const QPushButton*>(button))
            return pushButtonNeed(push);
        if (const auto* tool = qobject_cast<const QToolButton*>(button))
            return tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? 0 : tool->sizeHint().width();
        return button->sizeHint().width();  // check and radio boxes: indicator, spacing, text
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title().isEmpty() ? 0 : groupTitleNeed(box);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return comboNeed(combo);
    return 0;
}

void TextRoom::fit(QWidget* window)
{
    // Deepest first, so that a container sees what its content needs after the content grew.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    std::reverse(widgets.begin(), widgets.end());
    widgets.append(window);
    for (QWidget* widget : widgets) {
        if (widget != window && widget->window() != window)
            continue;  // a window of its own, fitted when it shows
        const QSize need = layoutNeed(widget).expandedTo(QSize(neededWidth(widget), 0));
        if (need.width() > 0 || need.height() > 0)
            makeRoom(widget, need);
        if (QLayout* layout = widget->layout())
            layout->activate();  // the container's hints follow at once
    }
}
