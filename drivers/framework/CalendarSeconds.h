#pragma once
// Seconds since 1970 of a lidar's calendar date, read as UTC or as the computer's local time.
// A decoder converts one date per datagram, and the date moves on a second at a time, while
// the conversion itself is slow (the local form reads the zone file at every call). So the
// start of each hour is converted once and the minutes and seconds are added to it, for
// hours with no clock change inside (their last second lies 3599 s after their first, at the
// same offset from UTC). Any other date, a change of the TZ variable and every date that
// cannot be converted take the full conversion. One object per decoder thread.
#include <array>
#include <ctime>
#include <string>

class CalendarSeconds {
public:
    // Year, month (1-12), day, hour, minute, second, as the lidar sent them.
    using Date = std::array<int, 6>;

    // False, with errno set, when the date has no such time.
    bool Convert(const Date& date, bool localTime, time_t& seconds);

private:
    struct Hour {
        bool known = false;    // the fields below describe an hour
        bool uniform = false;  // no clock change inside it: start + minutes and seconds
        int year = 0, month = 0, day = 0, hour = 0;
        bool zoneSet = false;  // local time: the TZ variable as it was (set, and its text)
        std::string zone;
        time_t start = 0;
    };
    static bool ConvertFully(const Date& date, bool localTime, time_t& seconds, long* utcOffset = nullptr);
    static bool SameZone(const Hour& hour, const char* zone);
    void Refresh(Hour& hour, const Date& date, bool localTime, const char* zone);

    Hour m_Utc, m_Local;
};
