#include "FreedMemoryReturn.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cw {

FreedMemoryReturn::~FreedMemoryReturn()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = false;  // one under way ends; no other follows
        thread = std::move(m_thread);
    }
    if (thread.joinable())
        thread.join();
}

void FreedMemoryReturn::request()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = true;
    if (m_running)
        return;
    // An earlier thread has left its loop: it only has to return.
    if (m_thread.joinable())
        m_thread.join();
    m_running = true;
    m_thread = std::thread(&FreedMemoryReturn::run, this);
}

void FreedMemoryReturn::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_pending) {
                m_running = false;
                return;
            }
            m_pending = false;
        }
#ifdef __GLIBC__
        // Every arena, and free pages inside it too, not only its top.
        malloc_trim(0);
#endif
    }
}

}  // namespace cw
