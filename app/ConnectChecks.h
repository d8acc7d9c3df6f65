#pragma once
// The address check of the Connect step.
#include <QString>

// False for an address with fewer than four dotted parts or an empty fourth part
// ("192.168.1." and "192.168.1" are incomplete).
bool isCompleteComputerAddress(const QString& address);
