#pragma once
// Every field of a dimming tool shows its value whole. The tools' rows share their width
// by fixed shares (1 : 3 for the plot's ranges), so a wider caption in another language
// or a smaller screen squeezed a field below its value ("1700" showed as "700"). Each
// field keeps at least the width of the widest of: the value it has when the tool is set
// up (the form's or its settings file's), its placeholder, a number as long as its maximum
// length allows (every field with a length limit holds a number) and the value it holds
// now, typed or read back. A wider minimum of the form stays; a value typed beyond a width
// limit of the form still scrolls.
#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

class WholeValueFields : public QObject {
    Q_OBJECT
public:
    // Keeps every field of the tool's form (those inside combo boxes excepted) wide enough
    // for its values, from now on; call once the form holds its values.
    static void keep(QWidget* tool);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* edit;
        QString formValue;
        int formMinimum;
        int formMaximum;
    };

    explicit WholeValueFields(QWidget* tool);
    void fit(const Field& field) const;

    std::vector<Field> fields;
};
