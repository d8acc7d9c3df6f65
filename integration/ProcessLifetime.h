#pragma once
// Objects that stay alive until the process ends without an owner: the relay, which a
// driver may still call after the integration object has gone, and the windows that a
// model choice or the integration object's end leaves behind. They are held here, in a list
// that is itself never destroyed, so that they stay reachable (a leak check tells them apart
// from objects that were really lost).
class QObject;

void keepForProcessLifetime(QObject* object);
