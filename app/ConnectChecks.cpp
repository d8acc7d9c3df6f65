/*
 * Accepts an address only when it has a non-empty fourth dotted part.
 */
#include "ConnectChecks.h"

#include <QStringList>

bool isCompleteComputerAddress(const QString& address)
{
    const QStringList parts = (address + QLatin1Char('.')).split(QLatin1Char('.'));
    return parts.size() >= 4 && !parts.at(3).isEmpty();
}
