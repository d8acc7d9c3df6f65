#include "TextRoom.h"

#include "LayoutSettle.h"
#include "ScreenFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The bounds the form gave a widget, kept when the rule changes them, and the bounds the
// rule set then: a bound that no longer holds what the rule set has been set by the program
// since, and is the form's from then on.
const char* const kFormMinimum = "cw_textRoomFormMinimum";
const char* const kFormMaximum = "cw_textRoomFormMaximum";
const char* const kSetMinimum = "cw_textRoomSetMinimum";
const char* const kSetMaximum = "cw_textRoomSetMaximum";
// Set on a caption this code made wrap: it goes back to one line before the next fit.
const char* const kWrapped = "cw_textRoomWrapped";

int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

bool isRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The width of the label's text on one line.
int labelTextWidth(const QLabel* label)
{
    if (isRich(label)) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        return static_cast<int>(std::ceil(document.idealWidth()));
    }
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, 2000, 2000), Qt::TextShowMnemonic | Qt::TextExpandTabs, label->text())
        .width();
}

// What the label keeps around its text: margins and indent.
int labelExtra(const QLabel* label)
{
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QMargins margins = label->contentsMargins();
    return 2 * label->margin() + indent + margins.left() + margins.right();
}

// The label's text and what the label keeps around it (its own sizeHint would not do: it
// never falls below the label's minimum, so a widened label would stay wide).
int labelNeed(const QLabel* label)
{
    return labelTextWidth(label) + labelExtra(label);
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

// QLineEdit keeps this much room on each side of its text.
constexpr int kLineEditTextMargin = 2;

// The width at which the field shows the text whole. Measured exactly, since the field
// elides a text that is a fraction of a pixel too wide.
int fieldNeed(const QLineEdit* edit, const QString& shown)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QFontMetricsF metrics(edit->font());
    const QMargins text = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    const int textWidth = int(std::ceil(metrics.horizontalAdvance(shown) +
                                        std::max(0.0, -metrics.minLeftBearing()))) +
                          2 * kLineEditTextMargin + text.left() + text.right() + contents.left() + contents.right();
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, edit->sizeHint().height()), edit)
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

struct FormBounds {
    QSize minimum;
    QSize maximum;
};

// In each dimension the form's value kept, where the widget still holds what the rule set.
QSize formValue(QSize now, const QVariant& set, const QVariant& kept)
{
    if (!kept.isValid())
        return now;
    const QSize rule = set.toSize();
    const QSize form = kept.toSize();
    return QSize(now.width() == rule.width() ? form.width() : now.width(),
                 now.height() == rule.height() ? form.height() : now.height());
}

// The bounds the form (or the program, since) gave the widget. A window's minimum that
// equals its layout's is the layout's (the form left it open), and stays open.
FormBounds formBounds(const QWidget* widget, QSize layoutMinimum = QSize())
{
    QSize minimum = formValue(widget->minimumSize(), widget->property(kSetMinimum), widget->property(kFormMinimum));
    const QSize maximum =
        formValue(widget->maximumSize(), widget->property(kSetMaximum), widget->property(kFormMaximum));
    if (widget->isWindow() && layoutMinimum.isValid()) {
        if (minimum.width() == layoutMinimum.width())
            minimum.setWidth(0);
        if (minimum.height() == layoutMinimum.height())
            minimum.setHeight(0);
    }
    return {minimum, maximum};
}

void setBounds(QWidget* widget, const FormBounds& form, QSize minimum, QSize maximum)
{
    widget->setProperty(kFormMinimum, form.minimum);
    widget->setProperty(kFormMaximum, form.maximum);
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
    // A label keeps its size hints, made with the minimum it had then: a lowered minimum (a
    // shorter language) would leave it as wide as before. Setting its indent anew drops them.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setIndent(label->indent());
    widget->setProperty(kSetMinimum, widget->minimumSize());
    widget->setProperty(kSetMaximum, widget->maximumSize());
}

// A widget that shows text and lays out nothing: a minimum the form set below the need (or
// a layout that may squeeze it) is raised, a maximum below it too; bounds that are large
// enough stay the form's.
void makeRoomForText(QWidget* widget, int needWidth)
{
    const FormBounds form = formBounds(widget);
    const QSizePolicy policy = widget->sizePolicy();
    const int hint = laidOut(widget) ? widget->minimumSizeHint().width() : 0;
    // An unset minimum follows the hint, unless the policy lets the layout ignore it.
    const bool hintHolds = form.minimum.width() == 0 && policy.horizontalPolicy() != QSizePolicy::Ignored &&
                           hint >= needWidth;
    const QSize minimum(form.minimum.width() >= needWidth || hintHolds ? form.minimum.width() : needWidth,
                        form.minimum.height());
    const QSize maximum = widget->isWindow() ? form.maximum : form.maximum.expandedTo(QSize(needWidth, 0));
    if (minimum != widget->minimumSize() || maximum != widget->maximumSize())
        setBounds(widget, form, minimum, maximum);
}

// A widget with a layout (the window included) takes its minimum from its layout, which
// then follows pages and rows that show or hide later: where the form set a minimum below
// the need, the form's value gives way (0 hands that dimension back to the layout). A
// maximum below the need is raised, except a window's: its minimum wins over it when Qt
// sizes it.
void makeRoomForContent(QWidget* widget, int textNeed)
{
    QLayout* layout = widget->layout();
    layout->activate();  // the minimum the layout gives is current: what is left below the need is the form's
    const QSize laidOutMinimum = layout->totalMinimumSize();
    const QSize need = laidOutMinimum.expandedTo(QSize(textNeed, 0));
    const bool window = widget->isWindow();
    const FormBounds form = formBounds(widget, laidOutMinimum);
    const QSizePolicy policy = widget->sizePolicy();
    const auto minimumFor = [window](int formValue, int needed, QSizePolicy::Policy rule) {
        if (formValue >= needed)
            return formValue;
        // A layout takes only the set minimum of a widget whose policy is Ignored.
        return !window && rule == QSizePolicy::Ignored ? needed : 0;
    };
    const QSize minimum(minimumFor(form.minimum.width(), need.width(), policy.horizontalPolicy()),
                        minimumFor(form.minimum.height(), need.height(), policy.verticalPolicy()));
    const QSize maximum = window ? form.maximum : form.maximum.expandedTo(need);
    // A window's open dimension holds what its layout set there.
    const QSize effective(window && minimum.width() == 0 ? laidOutMinimum.width() : minimum.width(),
                          window && minimum.height() == 0 ? laidOutMinimum.height() : minimum.height());
    if (effective != widget->minimumSize() || maximum != widget->maximumSize())
        setBounds(widget, form, minimum, maximum);
}

// A caption that may wrap onto two lines instead of taking its whole text's width: plain
// text the form left on one line, with a place to break.
struct Caption {
    QLabel* label;
    QSize oneLine[2];  // its minimum and maximum on one line
    int twoLines;      // its width on two lines
    int height;        // its height on two lines
    int gain() const { return oneLine[0].width() - twoLines; }
};

const int kWrapFlags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::TextExpandTabs;

// The narrowest width, never below what the form gave the label, at which its text takes
// two lines.
std::optional<Caption> twoLineCaption(QLabel* label)
{
    if (isRich(label) || label->wordWrap() || label->text().isEmpty())
        return std::nullopt;
    const FormBounds form = formBounds(label);
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    const int extra = labelExtra(label);
    const auto textHeight = [&](int width) {
        return metrics.boundingRect(0, 0, width, 100000, kWrapFlags, text).height();
    };
    const auto fitsTwoLines = [&](int width) { return textHeight(width) <= metrics.height() + metrics.lineSpacing(); };
    const int oneLine = labelTextWidth(label);
    const int formWidth = form.maximum.width() < QWIDGETSIZE_MAX ? form.maximum.width() : form.minimum.width();
    int narrow = std::max(1, std::min(formWidth - extra, oneLine));  // may not take two lines
    int wide = oneLine;
    if (fitsTwoLines(narrow))
        wide = narrow;
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (fitsTwoLines(middle) ? wide : narrow) = middle;
    }
    if (wide >= oneLine)
        return std::nullopt;
    const QMargins margins = label->contentsMargins();
    const int height = textHeight(wide) + 2 * label->margin() + margins.top() + margins.bottom();
    return Caption{label, {label->minimumSize(), label->maximumSize()}, wide + extra,
                   std::max(height, label->minimumHeight())};
}

void wrap(const Caption& caption)
{
    QLabel* label = caption.label;
    const FormBounds form = formBounds(label);
    label->setWordWrap(true);
    label->setProperty(kWrapped, true);
    setBounds(label, form, QSize(caption.twoLines, caption.height),
              QSize(caption.twoLines, std::max(caption.oneLine[1].height(), caption.height)));
    settleLayoutsUpwards(label);
}

void unwrap(const Caption& caption)
{
    QLabel* label = caption.label;
    const FormBounds form = formBounds(label);
    label->setProperty(kWrapped, QVariant());
    label->setWordWrap(false);
    setBounds(label, form, caption.oneLine[0], caption.oneLine[1]);
    settleLayoutsUpwards(label);
}

// One line again for the captions an earlier fit made wrap: the text may have changed.
void unwrapCaptions(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kWrapped).toBool()) {
            label->setProperty(kWrapped, QVariant());
            label->setWordWrap(false);
        }
}

// True when the widget takes part in its window's layouts: neither it nor a container
// above it is hidden, pages that are not shown now excepted.
bool laidOutInWindow(const QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (widget->isHidden() && !qobject_cast<const QStackedWidget*>(widget->parentWidget()))
            return false;
    return true;
}

// Whether the window's content, its fields unscrolled, takes no more width than the room,
// less a scroll bar where it will scroll up and down.
bool fitsWidth(const QWidget* window, QSize room)
{
    const QSize need = ScreenFit::unscrolledNeed(window, true);
    int width = room.width();
    if (need.height() > room.height())
        width -= window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    return need.width() <= width;
}

// Where captions on one line take the window wider than the room, the captions that gain
// most wrap onto two lines until it fits, and then those it can do without go back to one
// line. When wrapping cannot make it fit, every caption stays on one line: the window
// scrolls sideways then, with or without them.
void wrapCaptionsToFit(QWidget* window, const QList<QWidget*>& widgets, QSize room)
{
    if (fitsWidth(window, room))
        return;
    std::vector<Caption> captions;
    for (QWidget* widget : widgets)
        if (auto* label = qobject_cast<QLabel*>(widget); label && laidOutInWindow(label))
            if (std::optional<Caption> caption = twoLineCaption(label))
                captions.push_back(*caption);
    std::stable_sort(captions.begin(), captions.end(),
                     [](const Caption& a, const Caption& b) { return a.gain() > b.gain(); });
    size_t wrapped = 0;
    bool fits = false;
    while (wrapped < captions.size() && !fits) {
        wrap(captions[wrapped++]);
        fits = fitsWidth(window, room);
    }
    for (size_t i = wrapped; i-- > 0;) {
        unwrap(captions[i]);
        if (fits && !fitsWidth(window, room))
            wrap(captions[i]);
    }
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
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->placeholderText().isEmpty() ? 0 : fieldNeed(edit, edit->placeholderText());
    return 0;
}

int TextRoom::fieldWidth(const QLineEdit* field, const QString& text)
{
    return fieldNeed(field, text);
}

void TextRoom::fit(QWidget* window, const QSize& room)
{
    // Deepest first, so that a container sees what its content needs after the content grew.
    QList<QWidget*> widgets;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->window() == window)  // a window of its own is fitted when it shows
            widgets.append(widget);
    std::reverse(widgets.begin(), widgets.end());
    widgets.append(window);
    unwrapCaptions(widgets);

    for (QWidget* widget : widgets) {
        const int textNeed = TextRoom::neededWidth(widget);
        if (widget->layout())
            makeRoomForContent(widget, textNeed);
        else if (textNeed > 0)
            makeRoomForText(widget, textNeed);
        passHintsUp(widget);  // its container, next in turn or later, sees what it needs now
    }

    QLayout* layout = window->layout();
    if (!layout)
        return;
    layout->invalidate();  // the window's minimum follows what it gave way to at once
    layout->activate();
    if (room.isValid())
        wrapCaptionsToFit(window, widgets, room);
}
