/*
 * Converts lidar dates to seconds through timegm or mktime, caching one hour each for UTC and
 * local time. Convert refreshes a cache whose hour or TZ text differs, then adds minutes and
 * seconds to its start if the hour is uniform; out-of-range fields and non-uniform hours go to
 * ConvertFully.
 */
#include "CalendarSeconds.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool CalendarSeconds::ConvertFully(const Date& date, bool localTime, time_t& seconds, long* utcOffset)
{
    tm fields{};
    fields.tm_year = date[0] - 1900;
    fields.tm_mon = date[1] - 1;
    fields.tm_mday = date[2];
    fields.tm_hour = date[3];
    fields.tm_min = date[4];
    fields.tm_sec = date[5];
    fields.tm_isdst = -1;
    errno = 0;
    seconds = localTime ? mktime(&fields) : timegm(&fields);
    if (utcOffset)
        *utcOffset = fields.tm_gmtoff;
    // -1 is also a real time, one second before 1970 in UTC, so only a set errno marks failure.
    return !(seconds == static_cast<time_t>(-1) && errno != 0);
}

bool CalendarSeconds::SameZone(const Hour& hour, const char* zone)
{
    return zone ? hour.zoneSet && hour.zone == zone : !hour.zoneSet;
}

void CalendarSeconds::Refresh(Hour& hour, const Date& date, bool localTime, const char* zone)
{
    hour.known = true;
    hour.year = date[0], hour.month = date[1], hour.day = date[2], hour.hour = date[3];
    hour.zoneSet = zone != nullptr;
    hour.zone = zone ? zone : "";
    Date first = date, last = date;
    first[4] = first[5] = 0;
    last[4] = last[5] = 59;
    time_t end = 0;
    long firstOffset = 0, lastOffset = 0;
    // 10:00:00 and 10:59:59 must lie 3599 s apart at one UTC offset for the hour to count as
    // uniform.
    hour.uniform = ConvertFully(first, localTime, hour.start, &firstOffset)
        && ConvertFully(last, localTime, end, &lastOffset) && end - hour.start == 3599 && firstOffset == lastOffset;
}

bool CalendarSeconds::Convert(const Date& date, bool localTime, time_t& seconds)
{
    const int minute = date[4], second = date[5];
    if (minute < 0 || minute > 59 || second < 0 || second > 59)
        return ConvertFully(date, localTime, seconds);
    Hour& hour = localTime ? m_Local : m_Utc;
    const char* zone = localTime ? std::getenv("TZ") : nullptr;
    if (!hour.known || hour.year != date[0] || hour.month != date[1] || hour.day != date[2] || hour.hour != date[3]
        || !SameZone(hour, zone))
        Refresh(hour, date, localTime, zone);
    if (!hour.uniform)
        return ConvertFully(date, localTime, seconds);
    // For example, minute 23 and second 45 add 1425 s to the hour's start.
    seconds = hour.start + minute * 60 + second;
    return true;
}
