/*
 * Keeps the recent asks (newest last), the time of the latest ask, and a due flag that only a
 * report of the newest ask clears; answers() and onItsWay() read these three.
 */
#include "AskedGeometries.h"

namespace {

// Enough for the geometries of one fit and a stale answer or two before the window system
// has reported them back.
constexpr int kAskedKept = 8;

}  // namespace

void AskedGeometries::ask(const QRect& geometry, Clock::time_point now)
{
    m_askedAt = now;
    m_due = true;
    // Repeating the newest ask only renews its time and due flag, so it pushes no older ask out.
    if (!m_asked.isEmpty() && m_asked.last() == geometry)
        return;
    m_asked.append(geometry);
    while (m_asked.size() > kAskedKept)
        m_asked.removeFirst();
}

void AskedGeometries::reported(const QRect& geometry)
{
    if (m_due && !m_asked.isEmpty() && m_asked.last() == geometry)
        m_due = false;
}

bool AskedGeometries::answers(bool resized, const QRect& geometry, Clock::time_point now) const
{
    if (m_placing)
        return true;
    for (const QRect& asked : m_asked)
        if (resized ? asked.size() == geometry.size() : asked.topLeft() == geometry.topLeft())
            return true;
    // A move that matches no ask can still answer, but only within kAnswerTime of the latest ask
    // and only while that ask is due.
    return !resized && m_due && now - m_askedAt < kAnswerTime;
}

std::optional<QRect> AskedGeometries::onItsWay(Clock::time_point now) const
{
    if (m_due && !m_asked.isEmpty() && now - m_askedAt < kAnswerTime)
        return m_asked.last();
    return std::nullopt;
}

void AskedGeometries::forget()
{
    m_asked.clear();
    m_due = false;
}
