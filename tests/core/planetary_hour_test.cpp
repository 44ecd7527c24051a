#include "reading/planetary_hour.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/houses.h"
#include "engine/precise.h"

namespace zodiara {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

// Weekdays from the calendar: 2000-01-01 was a Saturday, 1980-07-15 a Tuesday.
TEST(PlanetaryHour, WeekdayOfTheLocalDate) {
    struct Case {
        const char* what;
        double julianDayUt;
        int offsetSeconds;
        int weekday;  // 0 Monday
    };
    const Case cases[] = {
        {"2000-01-01 12:00 UT", 2451545.0, 0, 5},
        {"2000-01-01 00:00 UT", 2451544.5, 0, 5},
        {"a second before: Friday", 2451544.5 - 1.0 / 86400.0, 0, 4},
        {"1980-07-15 09:37 UT, New York daylight time 05:37", JulianDayUt(1980, 7, 15, 9, 37), -4 * 3600, 1},
        {"1980-07-15 20:57 UT is 06:57 on Wednesday in Sydney", JulianDayUt(1980, 7, 15, 20, 57), 10 * 3600, 2},
        {"1980-07-15 02:00 UT is still Monday in New York", JulianDayUt(1980, 7, 15, 2, 0), -4 * 3600, 0},
        {"half-hour zone over midnight", JulianDayUt(1980, 7, 14, 18, 45), 5 * 3600 + 1800, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WeekdayFromMonday(c.julianDayUt, c.offsetSeconds), c.weekday);
    }
}

// A day of 14 hours and a night of 10 (hours of 70 and 50 minutes), rising on a Tuesday in
// Universal Time. Mars rules Tuesday; its hours run Mars, Sun, Venus, Mercury, Moon, Saturn,
// Jupiter, Mars, ... so hour n is ruled by the (n − 1) mod 7-th of these: hour 12 the Moon,
// 13 Saturn, 14 Jupiter, 24 Venus (and hour 25 would be Mercury's, Wednesday's ruler).
TEST(PlanetaryHour, HoursOfDayAndNight) {
    const double sunrise = JulianDayUt(1980, 7, 15, 6, 0);
    const SolarDay day{sunrise, sunrise + 14.0 / 24.0, sunrise + 1.0};
    struct Case {
        const char* what;
        double minutesAfterSunrise;
        int number;
        Body ruler;
    };
    const Case cases[] = {
        {"just after sunrise: the day's ruler", 1.0, 1, Body::Mars},
        {"the first hour's last minute", 69.0, 1, Body::Mars},
        {"the second hour", 71.0, 2, Body::Sun},
        {"hour 4", 4 * 70.0 - 1.0, 4, Body::Mercury},
        {"the last hour of daylight", 14 * 60.0 - 1.0, 12, Body::Moon},
        {"just after sunset", 14 * 60.0 + 1.0, 13, Body::Saturn},
        {"the second hour of the night", 14 * 60.0 + 51.0, 14, Body::Jupiter},
        {"just before the next sunrise", 24 * 60.0 - 1.0, 24, Body::Venus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlanetaryHour hour = PlanetaryHourOf(day, sunrise + c.minutesAfterSunrise * kMinute, 0);
        EXPECT_EQ(hour.dayRuler, Body::Mars);
        EXPECT_EQ(hour.number, c.number);
        EXPECT_EQ(hour.hourRuler, c.ruler);
    }
    // Each weekday's ruler opens its day.
    const Body rulers[] = {Body::Moon, Body::Mars, Body::Mercury, Body::Jupiter, Body::Venus, Body::Saturn, Body::Sun};
    for (int d = 0; d < 7; ++d) {
        const double monday = JulianDayUt(1980, 7, 14, 6, 0);
        const SolarDay other{monday + d, monday + d + 0.5, monday + d + 1.0};
        const PlanetaryHour first = PlanetaryHourOf(other, monday + d + kMinute, 0);
        EXPECT_EQ(first.dayRuler, rulers[d]) << d;
        EXPECT_EQ(first.hourRuler, rulers[d]) << d;
    }
}

// New York on 1980-07-15 (daylight time, UT − 4 h) with the precise Sun: a minute after that
// day's sunrise (09:37:43 UT by scripts/reference-sun-events) the first hour of Tuesday,
// Mars's; a minute before it the 24th hour of Monday, whose hours run from the Moon: hour 24
// is the (24 − 1) mod 7 = 2nd after it in Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon
// order, Jupiter.
TEST(PlanetaryHour, AroundSunriseWithThePreciseSun) {
    const AltitudeAt newYork = [](double t) { return PreciseSunAltitudeDeg(t, 40.716667, -74.0); };
    const double sunrise = JulianDayUt(1980, 7, 15, 9, 37) + 43.0 / 86400.0;
    struct Case {
        const char* what;
        double moment;
        Body dayRuler;
        int number;
        Body hourRuler;
    };
    const Case cases[] = {
        {"a minute after sunrise", sunrise + kMinute, Body::Mars, 1, Body::Mars},
        {"a minute before sunrise", sunrise - kMinute, Body::Moon, 24, Body::Jupiter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<std::optional<SolarDay>> day = SolarDayAround(newYork, c.moment);
        ASSERT_TRUE(day.ok() && day->has_value());
        const PlanetaryHour hour = PlanetaryHourOf(**day, c.moment, -4 * 3600);
        EXPECT_EQ(hour.dayRuler, c.dayRuler);
        EXPECT_EQ(hour.number, c.number);
        EXPECT_EQ(hour.hourRuler, c.hourRuler);
    }
}

}  // namespace
}  // namespace zodiara
