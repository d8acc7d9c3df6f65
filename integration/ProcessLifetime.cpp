#include "ProcessLifetime.h"

#include <mutex>
#include <vector>

void keepForProcessLifetime(QObject* object)
{
    if (!object)
        return;
    // Never destroyed, so its entries outlast every static destructor as well.
    static auto* const kept = new std::vector<QObject*>;
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    kept->push_back(object);
}
