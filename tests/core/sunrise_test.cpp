#include "engine/sunrise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "engine/angles.h"
#include "engine/houses.h"
#include "engine/precise.h"

namespace zodiara {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

AltitudeAt SunAt(double latitudeDeg, double eastLongitudeDeg) {
    return [=](double julianDayUt) { return PreciseSunAltitudeDeg(julianDayUt, latitudeDeg, eastLongitudeDeg); };
}

double At(int year, int month, int day, int hour, int minute, int second) {
    return JulianDayUt(year, month, day, hour, minute) + second * kSecond;
}

// Reference moments from scripts/reference-sun-events (the Sun from Meeus's low-accuracy
// theory, ch. 25, in 40-digit arithmetic, independent of the ephemeris library): the Sun's
// centre 0°50′ below the horizon, geocentric, printed to the second. The two agree to about a
// second; three seconds allow for the rounding and the search's own second, while a line a
// minute of arc off (−49′) moves these sunrises by some six seconds.
TEST(SolarDay, SunriseSunsetAndNextSunriseAgreeWithTheIndependentReference) {
    struct Case {
        const char* what;
        double latitudeDeg, longitudeDeg, moment;
        double sunrise, sunset, nextSunrise;
    };
    const Case cases[] = {
        {"New York, the worked birth", 40.716667, -74.0, At(1980, 7, 15, 14, 30, 0), At(1980, 7, 15, 9, 37, 43),
         At(1980, 7, 16, 0, 25, 44), At(1980, 7, 16, 9, 38, 31)},
        {"New York before sunrise: the day before's", 40.716667, -74.0, At(1980, 7, 15, 9, 30, 0),
         At(1980, 7, 14, 9, 36, 57), At(1980, 7, 15, 0, 26, 20), At(1980, 7, 15, 9, 37, 43)},
        {"Sydney: sunrise on the Universal date before the local one", -33.87, 151.21, At(1980, 7, 15, 22, 0, 0),
         At(1980, 7, 15, 20, 57, 39), At(1980, 7, 16, 7, 4, 51), At(1980, 7, 16, 20, 57, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<std::optional<SolarDay>> day = SolarDayAround(SunAt(c.latitudeDeg, c.longitudeDeg), c.moment);
        ASSERT_TRUE(day.ok()) << day.error().message;
        ASSERT_TRUE(day->has_value());
        EXPECT_NEAR((*day)->sunriseJulianDayUt, c.sunrise, 3 * kSecond);
        EXPECT_NEAR((*day)->sunsetJulianDayUt, c.sunset, 3 * kSecond);
        EXPECT_NEAR((*day)->nextSunriseJulianDayUt, c.nextSunrise, 3 * kSecond);
    }
}

// Tromsø, 69°39′N 18°58′E: the midnight Sun at the June solstice and the polar night at the
// December one (the reference script finds no sunrise in the 24 hours before either).
TEST(SolarDay, NoneWhereTheSunDoesNotRiseOrSet) {
    for (const double moment : {At(1980, 6, 21, 12, 0, 0), At(1980, 12, 21, 12, 0, 0)}) {
        const Result<std::optional<SolarDay>> day = SolarDayAround(SunAt(69.65, 18.96), moment);
        ASSERT_TRUE(day.ok()) << day.error().message;
        EXPECT_FALSE(day->has_value());
    }
}

// A made-up sky whose altitude is a cosine of the hour, crossing the line of sunrise at known
// moments: the search itself, to the second, and the three windows of 24 hours.
TEST(SolarDay, SearchOnAKnownCurve) {
    constexpr double t0 = 2444400.0;
    // Above the line from t0 + 0.25 to t0 + 0.75 of each day (a cosine around noon).
    const AltitudeAt daily = [](double t) -> Result<double> {
        return kSunriseAltitudeDeg - 30.0 * std::cos(kTwoPi * (t - t0));
    };
    const Result<std::optional<SolarDay>> day = SolarDayAround(daily, t0 + 0.5);
    ASSERT_TRUE(day.ok() && day->has_value());
    EXPECT_NEAR((*day)->sunriseJulianDayUt, t0 + 0.25, 1.5 * kSecond);
    EXPECT_NEAR((*day)->sunsetJulianDayUt, t0 + 0.75, 1.5 * kSecond);
    EXPECT_NEAR((*day)->nextSunriseJulianDayUt, t0 + 1.25, 1.5 * kSecond);

    // Two seconds after a sunrise the day is that sunrise's; two seconds before, the day
    // before's, whose sunrise lies just inside the 24 hours.
    for (const auto& [moment, sunrise] : {std::pair{t0 + 0.25 + 2 * kSecond, t0 + 0.25},
                                          std::pair{t0 + 0.25 - 2 * kSecond, t0 - 0.75}}) {
        const Result<std::optional<SolarDay>> around = SolarDayAround(daily, moment);
        ASSERT_TRUE(around.ok() && around->has_value());
        EXPECT_NEAR((*around)->sunriseJulianDayUt, sunrise, 1.5 * kSecond);
    }

    // The edge of the midnight Sun: the Sun dips below the line for 22 minutes around t0 each
    // day, 41.95 − 42 cos(2π(t − t0)) degrees above it, below for |t − t0| < 0.186 hours
    // (cos x > 41.95/42 for |x| < 0.0488 radians, x = 2π × hours/24). Hourly samples both lie
    // above the line there; the night must be found all the same.
    constexpr double dip = 0.0488 / kTwoPi;  // days, 0.186 hours
    const AltitudeAt grazing = [](double t) -> Result<double> {
        return kSunriseAltitudeDeg + 41.95 - 42.0 * std::cos(kTwoPi * (t - t0));
    };
    const Result<std::optional<SolarDay>> brief = SolarDayAround(grazing, t0 + 0.5);
    ASSERT_TRUE(brief.ok() && brief->has_value());
    EXPECT_NEAR((*brief)->sunriseJulianDayUt, t0 + dip, 3 * kSecond);
    EXPECT_NEAR((*brief)->sunsetJulianDayUt, t0 + 1.0 - dip, 3 * kSecond);
    EXPECT_NEAR((*brief)->nextSunriseJulianDayUt, t0 + 1.0 + dip, 3 * kSecond);

    // Risen once and never set again (the first day of the midnight Sun): no sunset within
    // 24 hours of the sunrise.
    const AltitudeAt risingForGood = [](double t) -> Result<double> { return t < t0 + 0.25 ? -5.0 : 5.0; };
    const Result<std::optional<SolarDay>> noSunset = SolarDayAround(risingForGood, t0 + 0.5);
    ASSERT_TRUE(noSunset.ok());
    EXPECT_FALSE(noSunset->has_value());

    // Set and not risen again within 24 hours (the first day of the polar night).
    const AltitudeAt settingForGood = [](double t) -> Result<double> {
        return t >= t0 + 0.25 && t < t0 + 0.5 ? 5.0 : -5.0;
    };
    const Result<std::optional<SolarDay>> noNextSunrise = SolarDayAround(settingForGood, t0 + 0.4);
    ASSERT_TRUE(noNextSunrise.ok());
    EXPECT_FALSE(noNextSunrise->has_value());

    const AltitudeAt failing = [](double) -> Result<double> { return Error{"no ephemeris"}; };
    EXPECT_FALSE(SolarDayAround(failing, t0).ok());
}

}  // namespace
}  // namespace zodiara
