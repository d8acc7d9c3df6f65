/*
 * Runs a chain of checks over a form's fields. Each check acts only while no earlier one has
 * refused, so the first failure's text is the one kept and every later call changes nothing. Text
 * fields are trimmed and parsed here. Numbers are compared with [min, max], where an infinite
 * bound means no limit on that side. Fields a run reads as float are also checked against float's
 * range and compared as the float they become. The public checks each return *this, so a form
 * lists its checks in its own order and reads passed() and refusal() at the end.
 */
#include "StartChecks.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A text of only whitespace counts as empty, so "  " gets the empty-field text rather than the
// not-a-number one.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The number a field holds; nothing for a text that is none, or for inf and nan.
std::optional<double> finiteNumber(const QString& text)
{
    bool ok = false;
    // Trimming first lets " 12.5 " parse like "12.5".
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qlonglong> wholeNumber(const QString& text)
{
    bool ok = false;
    // Base 10 only, so "0x10" and "12.0" are no whole number, and whole() gives them the
    // not-an-integer text.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString shown(double bound)
{
    // Ten significant digits, so float's largest value shows as 3.402823466e+38.
    return QString::number(bound, 'g', 10);
}

constexpr double kFloatTop = std::numeric_limits<float>::max();
constexpr double kFloatSmallest = std::numeric_limits<float>::min();  // the smallest normal float

// What a run that reads the field as a float works with.
double asRead(double value)
{
    // Rounding through float gives the value the run will compare: 1.00000001 becomes exactly 1.
    return double(float(value));
}

}  // namespace

QString StartChecks::nameOf(const QLabel* label)
{
    // A null label gives an empty name. The loop drops every trailing ASCII or full-width colon,
    // and the second trim removes a space left before it, so "Tolerance :" gives "Tolerance".
    QString name = label ? label->text().trimmed() : QString();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    return name.trimmed();
}

void StartChecks::refuse(const QString& text)
{
    // Only the first refusal is kept, and an empty text changes nothing. Helpers that return an
    // empty string on success can therefore be passed straight in.
    if (refusal_.isEmpty())
        refusal_ = text;
}

QString StartChecks::rangeRefusal(const QString& name, double value, double min, double max)
{
    // A non-finite bound such as kUnbounded means no limit on that side, and the text then names
    // only the finite side. With min 0, max kUnbounded and value -1, the result is the
    // cannot-be-less-than text with 0.
    const bool low = std::isfinite(min);
    const bool high = std::isfinite(max);
    if ((!low || value >= min) && (!high || value <= max))
        return QString();
    if (low && high)
        return tr("%1应在%2到%3之间！！！").arg(name, shown(min), shown(max));
    return low ? tr("%1不能小于%2！！！").arg(name, shown(min)) : tr("%1不能大于%2！！！").arg(name, shown(max));
}

StartChecks& StartChecks::filled(const QString& name, const QString& text, const QString& refusal)
{
    if (passed() && isBlank(text))
        refuse(refusal.isEmpty() ? tr("%1为空！！！").arg(name) : refusal);
    return *this;
}

QString StartChecks::floatRefusal(const QString& name, double value, double min, double max)
{
    // A value beyond float's range gets a range text with the bounds clamped to float's. With both
    // bounds unbounded, 1e39 gets the between text from -3.402823466e+38 to 3.402823466e+38.
    if (std::fabs(value) > kFloatTop)
        return rangeRefusal(name, value, std::max(min, -kFloatTop), std::min(max, kFloatTop));
    // A nonzero value below the smallest normal float is refused even inside [min, max]: 1e-50 is
    // refused here, while 0 itself passes.
    if (value != 0 && std::fabs(value) < kFloatSmallest)
        return tr("%1不为0时，绝对值不能小于%2！！！").arg(name, shown(kFloatSmallest));
    return QString();
}

StartChecks& StartChecks::number(const QString& name, const QString& text, double min, double max,
                                 const QString& emptyRefusal)
{
    return numberAs(Reading::AsDouble, name, text, min, max, emptyRefusal);
}

StartChecks& StartChecks::floatNumber(const QString& name, const QString& text, double min, double max,
                                      const QString& emptyRefusal)
{
    return numberAs(Reading::AsFloat, name, text, min, max, emptyRefusal);
}

StartChecks& StartChecks::numberAs(Reading reading, const QString& name, const QString& text, double min,
                                   double max, const QString& emptyRefusal)
{
    if (!passed())
        return *this;
    if (isBlank(text)) {
        refuse(emptyRefusal.isEmpty() ? tr("%1为空！！！").arg(name) : emptyRefusal);
    } else if (const auto value = finiteNumber(text)) {
        // Both checks run, but refuse keeps the first, so an out-of-float-range text reports that.
        // The [min, max] test uses the float value: with max 1, typed 1.00000001 passes because
        // its float is 1.
        if (reading == Reading::AsFloat) {
            refuse(floatRefusal(name, *value, min, max));
            refuse(rangeRefusal(name, asRead(*value), min, max));
        } else {
            refuse(rangeRefusal(name, *value, min, max));
        }
    } else {
        refuse(tr("%1不是有效的数字！！！").arg(name));
    }
    return *this;
}

StartChecks& StartChecks::value(const QString& name, double value, double min, double max)
{
    // A NaN or infinity gets the not-a-number text instead of a range text.
    if (passed())
        refuse(std::isfinite(value) ? rangeRefusal(name, value, min, max) : tr("%1不是有效的数字！！！").arg(name));
    return *this;
}

StartChecks& StartChecks::positive(const QString& name, double value)
{
    // NaN fails both the finite test and the comparison, so it gets the must-be-above-0 text.
    return require(std::isfinite(value) && value > 0, tr("%1必须大于0！！！").arg(name));
}

StartChecks& StartChecks::whole(const QString& name, const QString& text, double min, double max,
                                const QString& refusal)
{
    if (!passed())
        return *this;
    QString failure;
    // Each failure, whether blank, not an integer or out of range, is gathered into one text
    // first, so a given refusal can replace any of them.
    if (isBlank(text))
        failure = tr("%1为空！！！").arg(name);
    else if (const auto value = wholeNumber(text))
        failure = rangeRefusal(name, double(*value), min, max);
    else
        failure = tr("%1应为整数！！！").arg(name);
    if (!failure.isEmpty())
        refuse(refusal.isEmpty() ? failure : refusal);
    return *this;
}

StartChecks& StartChecks::window(const QString& name, const QString& low, const QString& high, const QString& refusal)
{
    return windowAs(Reading::AsDouble, name, low, high, refusal);
}

StartChecks& StartChecks::floatWindow(const QString& name, const QString& low, const QString& high,
                                      const QString& refusal)
{
    return windowAs(Reading::AsFloat, name, low, high, refusal);
}

StartChecks& StartChecks::windowAs(Reading reading, const QString& name, const QString& low, const QString& high,
                                   const QString& refusal)
{
    if (!passed())
        return *this;
    // One text serves both an empty bound and an inverted window. Only a bound that is no number
    // gets its own text.
    const QString emptyOrInverted =
        refusal.isEmpty() ? tr("%1为空，左边角度不能大于或等于右边！！！").arg(name) : refusal;
    if (isBlank(low) || isBlank(high))
        return require(false, emptyOrInverted);
    auto first = finiteNumber(low);
    auto second = finiteNumber(high);
    if (!first || !second)
        return require(false, tr("%1不是有效的数字！！！").arg(name));
    // Float bounds are checked against float's range with no limits of their own, then compared as
    // floats. 1.00000001 and 1.00000002 both become 1, so that window is refused as inverted. If
    // floatRefusal already refused, the require below does nothing.
    if (reading == Reading::AsFloat) {
        refuse(floatRefusal(name, *first, -kUnbounded, kUnbounded));
        refuse(floatRefusal(name, *second, -kUnbounded, kUnbounded));
        first = asRead(*first);
        second = asRead(*second);
    }
    return require(*first < *second, emptyOrInverted);
}

StartChecks& StartChecks::span(const QString& name, const QString& low, const QString& high)
{
    if (!passed())
        return *this;
    if (isBlank(low) || isBlank(high))
        return require(false, tr("%1为空！！！").arg(name));
    const auto first = finiteNumber(low);
    const auto second = finiteNumber(high);
    if (!first || !second)
        return require(false, tr("%1不是有效的数字！！！").arg(name));
    // Equal bounds pass here, unlike window.
    return require(*first <= *second, tr("%1左边不能大于右边！！！").arg(name));
}

StartChecks& StartChecks::ordered(const QString& name, const QString& low, const QString& high, double min,
                                  double max)
{
    // Both halves go through whole, which does nothing after a failure. Reaching require therefore
    // means both texts parsed, so the dereferences below hold values.
    whole(name, low, min, max);
    whole(name, high, min, max);
    if (passed())
        require(*wholeNumber(low) <= *wholeNumber(high), tr("%1左边不能大于右边！！！").arg(name));
    return *this;
}

StartChecks& StartChecks::require(bool holds, const QString& refusal)
{
    if (passed() && !holds)
        refuse(refusal);
    return *this;
}
