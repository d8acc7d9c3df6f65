#pragma once
// What a user has typed and chosen in a form, kept across a language change: re-applying
// the form's texts must not reset a field or a selection, or the next write would change
// lidar settings nobody touched.
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

class FormSnapshot {
public:
    // Whose the window title is: set from outside the form (kept as it is), or the form's
    // own text (left to the retranslation).
    enum class Title { Kept, FromForm };

    explicit FormSnapshot(QWidget* root, Title title = Title::Kept);
    void restore() const;

private:
    QPointer<QWidget> m_root;
    Title m_titleOwner;
    QString m_title;
    QList<QPair<QPointer<QLineEdit>, QString>> m_texts;
    QList<QPair<QPointer<QComboBox>, int>> m_selections;
    QList<QPair<QPointer<QDoubleSpinBox>, double>> m_values;
};
