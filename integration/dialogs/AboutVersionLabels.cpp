/*
 * Keeps each label's caption apart from its version and rewrites both labels as caption plus
 * version on every change, so a version set again replaces the old one. Both labels must be
 * non-null.
 */
#include "AboutVersionLabels.h"

#include <QLabel>

AboutVersionLabels::AboutVersionLabels(QLabel* product, QLabel* dll) : m_product(product), m_dll(dll)
{
    captionsChanged();
}

void AboutVersionLabels::setSoftwareVersion(const QString& version)
{
    m_softwareVersion = version;
    show();
}

void AboutVersionLabels::setDllVersion(const QString& version)
{
    m_dllVersion = version;
    show();
}

void AboutVersionLabels::captionsChanged()
{
    m_productCaption = m_product->text();
    m_dllCaption = m_dll->text();
    show();
}

void AboutVersionLabels::show()
{
    m_product->setText(m_productCaption + m_softwareVersion);
    m_dll->setText(m_dllCaption + m_dllVersion);
}
