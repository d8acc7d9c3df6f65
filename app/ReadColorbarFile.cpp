#include "ReadColorbarFile.h"

#include <QFile>
#include <QIcon>

ReadColorbarFile::ReadColorbarFile(QWidget* parent) : QComboBox(parent)
{
    loadColorbarCount();
    addColorbarItems();
}

ReadColorbarFile::~ReadColorbarFile() = default;

QString ReadColorbarFile::colorbarPath()
{
    return QStringLiteral("colorbar/colorbar.bin");
}

void ReadColorbarFile::loadColorbarCount()
{
    // A missing or unreadable file offers no table; the bytes of an incomplete last table
    // are not a table either.
    QFile file(colorbarPath());
    m_ColorbarCount = file.open(QIODevice::ReadOnly) ? static_cast<int>(file.size() / kTableBytes) : 0;
}

void ReadColorbarFile::addColorbarItems()
{
    const QIcon icon(QStringLiteral(":/image/Resources/images/Measure_mentGrid.png"));
    for (int n = 0; n < m_ColorbarCount; ++n)
        addItem(icon, QStringLiteral("Colorbar %1").arg(n));
}
