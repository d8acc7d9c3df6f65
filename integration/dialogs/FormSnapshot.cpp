/*
 * Records the current text, selection and value of every line edit, combo box and double spin box
 * under a root widget, together with its window title, so restore can put them back after the
 * form's texts are re-applied; the widgets are held by QPointer, so restore quietly skips any that
 * have been destroyed.
 */
#include "FormSnapshot.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

FormSnapshot::FormSnapshot(QWidget* root, Title title)
    : m_root(root), m_titleOwner(title), m_title(root->windowTitle())
{
    // findChildren searches all descendants, not just direct children.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        m_texts.append({edit, edit->text()});
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        m_selections.append({combo, combo->currentIndex()});
    for (QDoubleSpinBox* spin : root->findChildren<QDoubleSpinBox*>())
        m_values.append({spin, spin->value()});
}

void FormSnapshot::restore() const
{
    if (!m_root)
        return;
    // FromForm leaves the title that retranslation has just set.
    if (m_titleOwner == Title::Kept)
        m_root->setWindowTitle(m_title);  // set by the integration object, not by the form
    for (const auto& entry : m_texts)
        if (entry.first)
            entry.first->setText(entry.second);
    for (const auto& entry : m_selections)
        if (entry.first)
            entry.first->setCurrentIndex(entry.second);
    for (const auto& entry : m_values)
        if (entry.first)
            entry.first->setValue(entry.second);
}
