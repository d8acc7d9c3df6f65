// What the decoders compute once and reuse must give what computing it each time gives:
// the arcsine of the vertical angles and the seconds of a lidar's date, read as UTC or as
// local time across the clock changes of several zones.
#include <ArcSine.h>
#include <CalendarSeconds.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(ArcSine, MatchesTheLibraryToFourteenDigitsAndLeavesTheSteepEndsToIt)
{
    const cw::ArcSine& asin = cw::ArcSine::Table();
    double worst = 0;
    // A step that is no fraction of the node spacing, so every offset from a node occurs.
    for (double x = -0.9; x <= 0.9; x += 1.0 / 65536 / 3)
        worst = std::max(worst, std::fabs(asin(x) - std::asin(x)));
    EXPECT_LT(worst, 1e-13);
    for (double x : {-1.0, -0.95, -0.9000001, 0.9000001, 0.99, 1.0})
        EXPECT_EQ(asin(x), std::asin(x)) << x;
    EXPECT_TRUE(std::isnan(asin(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(asin(1.5)));
}

// Sets TZ for one test and puts the old value back.
class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ"))
            m_Saved = zone;
    }
    void TearDown() override
    {
        if (m_Saved)
            setenv("TZ", m_Saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    static tm Fields(const CalendarSeconds::Date& d)
    {
        tm fields{};
        fields.tm_year = d[0] - 1900, fields.tm_mon = d[1] - 1, fields.tm_mday = d[2];
        fields.tm_hour = d[3], fields.tm_min = d[4], fields.tm_sec = d[5];
        fields.tm_isdst = -1;
        return fields;
    }

private:
    std::optional<std::string> m_Saved;
};

TEST_F(ZoneTest, HourByHourConversionEqualsTheFullOneAcrossClockChanges)
{
    // POSIX zone rules, so no zone files are needed: no change, whole-hour and half-hour
    // offsets, and daylight saving of one hour and of half an hour (changed at 2:00).
    const char* zones[] = {"UTC0", "IST-5:30", "<+0545>-5:45", "CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0",
                           "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"};
    // The days of 2024 on which those zones change their clocks, and one plain day.
    const int days[][2] = {{3, 10}, {3, 31}, {4, 7}, {10, 6}, {10, 27}, {11, 3}, {5, 7}};
    for (const char* zone : zones) {
        UseZone(zone);
        CalendarSeconds calendar;
        for (const auto& day : days) {
            // Wall-clock readings every 61 s from 22:00 the day before to 4:00 the day after,
            // so that every minute and second turns up in hours with and without a change.
            tm start{};
            start.tm_year = 124, start.tm_mon = day[0] - 1, start.tm_mday = day[1] - 1, start.tm_hour = 22;
            const time_t first = timegm(&start);
            for (time_t reading = first; reading < first + 30 * 3600; reading += 61) {
                tm clock{};
                gmtime_r(&reading, &clock);
                const CalendarSeconds::Date date{clock.tm_year + 1900, clock.tm_mon + 1, clock.tm_mday,
                                                 clock.tm_hour,        clock.tm_min,     clock.tm_sec};
                time_t utc = 0, local = 0;
                ASSERT_TRUE(calendar.Convert(date, false, utc));
                ASSERT_TRUE(calendar.Convert(date, true, local));
                tm fields = Fields(date);
                ASSERT_EQ(utc, timegm(&fields)) << zone;
                fields = Fields(date);
                const time_t reference = mktime(&fields);
                tm back{};
                localtime_r(&reference, &back);
                const bool exists = back.tm_hour == date[3] && back.tm_min == date[4] && back.tm_sec == date[5];
                if (!exists) {
                    // Inside the hour the clock skips: whatever the full conversion makes of it.
                    EXPECT_EQ(local, reference) << zone << " " << date[1] << "/" << date[2] << " " << date[3] << ":"
                                                << date[4] << ":" << date[5];
                    continue;
                }
                // Inside the hour the clock repeats either reading is right.
                tm mine{};
                localtime_r(&local, &mine);
                EXPECT_TRUE(mine.tm_mday == back.tm_mday && mine.tm_hour == date[3] && mine.tm_min == date[4]
                            && mine.tm_sec == date[5])
                    << zone << " " << date[1] << "/" << date[2] << " " << date[3] << ":" << date[4] << ":" << date[5];
            }
        }
    }
}

TEST_F(ZoneTest, ChangeOfTheZoneTakesEffectAtTheNextDate)
{
    CalendarSeconds calendar;
    const CalendarSeconds::Date date{2024, 5, 7, 9, 3, 12};
    UseZone("UTC0");
    time_t first = 0, second = 0;
    ASSERT_TRUE(calendar.Convert(date, true, first));
    EXPECT_EQ(first, 1715072592);
    UseZone("JST-9");
    ASSERT_TRUE(calendar.Convert(date, true, second));
    EXPECT_EQ(second, first - 9 * 3600);
}

TEST_F(ZoneTest, OddFieldsAreNormalisedAsTheFullConversionDoes)
{
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    CalendarSeconds calendar;
    // A leap second, a minute past 59, month 0 and day 0 (the engine's date before any
    // device packet), and a normal date after them in the same hour.
    const CalendarSeconds::Date dates[] = {
        {2024, 6, 30, 23, 59, 60}, {2024, 5, 7, 9, 75, 0}, {2000, 0, 0, 0, 0, 0}, {2024, 5, 7, 9, 3, 12}};
    for (const auto& date : dates) {
        for (bool localTime : {false, true}) {
            time_t seconds = 0;
            ASSERT_TRUE(calendar.Convert(date, localTime, seconds));
            tm fields = Fields(date);
            EXPECT_EQ(seconds, localTime ? mktime(&fields) : timegm(&fields))
                << date[0] << "/" << date[1] << "/" << date[2] << " " << date[3] << ":" << date[4] << ":" << date[5];
        }
    }
}

}  // namespace
