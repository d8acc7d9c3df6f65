#pragma once
// The one rule every bench and tool start applies to its form before anything runs or any
// file is made: the fields are checked in the form's order and the first one that is
// missing or malformed gives the refusal, which names it. A field keeps the refusal text its
// form always had (a count's "...为空！！！" also covers 0 and a text that is no number, as
// those forms say); the others get the common texts below, with the field's name as its
// label shows it. The caller shows the refusal in its own information box.
#include <QCoreApplication>
#include <QString>

#include <limits>

class QLabel;

class StartChecks {
    Q_DECLARE_TR_FUNCTIONS(StartChecks)
public:
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();
    // The largest count a form's int takes.
    static constexpr double kLargestInt = std::numeric_limits<int>::max();

    // A field's name as its label shows it, without the closing colon.
    static QString nameOf(const QLabel* label);

    // Not empty; blanks alone are empty.
    StartChecks& filled(const QString& name, const QString& text, const QString& refusal = QString());
    // A finite number within [min, max] (either bound may be unbounded). `emptyRefusal`
    // replaces the common text for an empty field.
    StartChecks& number(const QString& name, const QString& text, double min, double max,
                        const QString& emptyRefusal = QString());
    // The same for a field its run reads as a float: the value as a float must be the typed
    // one, so it lies within float's range and, when not 0, not below its smallest normal
    // number (a tolerance of 1e39 would run as infinite, an angle of 1e-50 as 0).
    StartChecks& floatNumber(const QString& name, const QString& text, double min, double max,
                             const QString& emptyRefusal = QString());
    // A value a spin box or a computation gives: finite and within [min, max].
    StartChecks& value(const QString& name, double value, double min, double max);
    // A value that must be above 0 (a count computed from other fields).
    StartChecks& positive(const QString& name, double value);
    // A whole number within [min, max]. `refusal`, when given, is the text of every failure.
    StartChecks& whole(const QString& name, const QString& text, double min, double max,
                       const QString& refusal = QString());
    // An angle window: two finite numbers, the first below the second. `refusal` replaces the
    // common text for an empty or inverted window; a bound that is no number is named as such.
    StartChecks& window(const QString& name, const QString& low, const QString& high,
                        const QString& refusal = QString());
    // The same for a window its run reads as floats: each bound as floatNumber, and the first
    // below the second as floats (two bounds that differ only beyond a float's digits are one).
    StartChecks& floatWindow(const QString& name, const QString& low, const QString& high,
                             const QString& refusal = QString());
    // A window that may be a single value (what a form only records): two finite numbers,
    // the first not above the second.
    StartChecks& span(const QString& name, const QString& low, const QString& high);
    // Two whole numbers within [min, max], the first not above the second.
    StartChecks& ordered(const QString& name, const QString& low, const QString& high, double min, double max);
    // Any other condition, with its own text.
    StartChecks& require(bool holds, const QString& refusal);

    bool passed() const { return refusal_.isEmpty(); }
    // The first failure's text; empty when every check passed.
    const QString& refusal() const { return refusal_; }

private:
    enum class Reading { AsDouble, AsFloat };

    StartChecks& numberAs(Reading reading, const QString& name, const QString& text, double min, double max,
                          const QString& emptyRefusal);
    StartChecks& windowAs(Reading reading, const QString& name, const QString& low, const QString& high,
                          const QString& refusal);
    void refuse(const QString& text);
    // Empty when the run reads `value` as typed, else the text saying what it must be.
    static QString floatRefusal(const QString& name, double value, double min, double max);
    // Empty when `value` lies within the bounds, else the text saying where it must lie.
    static QString rangeRefusal(const QString& name, double value, double min, double max);

    QString refusal_;
};
